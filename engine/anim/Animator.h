#pragma once
// Runs an AnimatorController on an object: parameters set by game code,
// the current state and its normalised time (0 at the start, 1 at the end of
// one pass; it keeps growing past 1), transitions tried once per frame, and
// inverse-kinematics goals kept for the rig to read.
//
// Each frame, after every Update (in the LateUpdate pass, so values set in
// Update are seen the same frame): normalised time += scaled frame time x
// speed x state speed / state length; then the first transition whose
// conditions hold fires (triggers it tested are consumed); then the state's
// pose (or blend of poses) is written to the bones, objects found by name
// among the animator's object and its children; then the IK listeners run
// and the hand and foot goals that have a chain and a weight are applied by
// two-bone IK; last the pass listeners hear that the bones are posed. A
// disabled animator does none of it, so the bones keep what physics or code
// gives them.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;
  float length = 0.0f;  // seconds at speed 1
  float normalizedTime = 0.0f;
  bool loop = false;
  float speed = 1.0f;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Behaviour {
 public:
  Animator() = default;
  // Copies the controller and speed; the copy starts in the default state
  // with default parameters.
  Animator(const Animator& other);

  // A stable id for a parameter or state name (same name, same id).
  static int StringToHash(std::string_view name);

  // Setting a controller (also the same one again) starts it over: default
  // state at time 0, parameters at their defaults.
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  void setRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  // Unknown names, or a parameter of another type, log one warning per name
  // and change nothing; getters then answer 0 / false.
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  // Also reads a trigger.
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }

  // Jumps to a state at once. Only layer 0 exists (-1 means it too); an
  // unknown state or layer logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  void Play(int stateNameHash, int layer = 0, float normalizedTime = 0.0f);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Advances the state machine by `seconds` of scaled time (LateUpdate does
  // it with the frame time).
  void Step(float seconds);

  // ---- inverse kinematics, kept for the rig ----
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  // Weights are clamped to [0, 1].
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
  Vector3 lookAtPosition() const { return lookAtPosition_; }
  void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                       float clampWeight = 0.5f);
  float lookAtWeight() const { return lookAtWeight_[0]; }

  // Called each frame after the state update with the layer index (the
  // inverse-kinematics pass). Answers an id for RemoveIKListener.
  int AddIKListener(std::function<void(Animator&, int)> listener);
  void RemoveIKListener(int id);

  // The bones (object names) a goal moves: the chain's root, middle joint
  // and end (shoulder, elbow, hand). Goals without a chain are kept only.
  void SetIKChain(AvatarIKGoal goal, std::string upper, std::string middle, std::string end);

  // Called at the end of each frame's pass, after the pose and the IK, so
  // a bone can correct what the pass did. Answers an id for removal.
  int AddPassListener(std::function<void(Animator&)> listener);
  void RemovePassListener(int id);

  // The bone object of that name among the animator's object and its
  // children, or null: poses and chains pass over bones the rig lacks.
  // Looked up once per name, again while missing or gone.
  Transform* FindBone(const std::string& name);

  void LateUpdate() override;

 private:
  struct Param {
    int hash = 0;
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct IKGoal {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  struct IKChain {
    std::string upper, middle, end;
  };
  struct Bone {
    std::string name;
    Ref<Transform> transform;
  };

  void reset();
  // The parameter to set; `name` (may be empty) is for the warning.
  Param* param(int id, std::string_view name, AnimatorControllerParameterType type, const char* what);
  const Param* find(int id) const;
  bool holds(const AnimatorCondition& c, int parameterHash) const;
  bool canFire(const AnimatorStateTransition& t, const std::vector<int>& hashes, float previousTime) const;
  void consumeTriggers(const std::vector<int>& hashes);
  void warnOnce(int id, const std::string& text) const;
  void enter(int state, float normalizedTime);
  void applyPose();
  void applyIK();

  std::shared_ptr<AnimatorController> controller_;
  float speed_ = 1.0f;
  std::vector<Param> params_;
  int state_ = -1;
  float normalizedTime_ = 0.0f;
  IKGoal ik_[4];
  Vector3 lookAtPosition_;
  float lookAtWeight_[5] = {0.0f, 0.0f, 1.0f, 0.0f, 0.5f};
  std::vector<std::pair<int, std::function<void(Animator&, int)>>> ikListeners_;
  std::vector<std::pair<int, std::function<void(Animator&)>>> passListeners_;
  int nextListenerId_ = 1;
  IKChain chains_[4];
  std::vector<Bone> bones_;
  // Reused by each blend so a frame allocates nothing.
  std::vector<float> blendWeights_;
  std::vector<BoneRotation> blended_;
  mutable std::set<int> warned_;
};

}  // namespace engine
