#pragma once
// An animator's state machine, authored in code: parameters with defaults,
// states with a length in seconds, and transitions between them (from one
// state, or from any state) guarded by conditions on the parameters and an
// optional exit time.
//
//   auto c = std::make_shared<AnimatorController>("Door");
//   c->AddParameter("Open", AnimatorControllerParameterType::Int);
//   c->AddState({.name = "Idle", .length = 1.0f, .loop = true});
//   c->AddState({.name = "Opening", .length = 0.5f});
//   c->AddTransition({.from = "Idle", .to = "Opening",
//                     .conditions = {{AnimatorConditionMode::Equals, "Open", 1}}});
//
// A state may carry a pose: local rotations of named bones, which the
// animator writes each frame while the state plays. In place of one pose a
// state may blend poses over one float parameter (1-D: the two points on
// either side of the value, weighted linearly; outside the points' range the
// nearest one) or over two (2-D: each point weighted by the inverse square
// of its distance to the parameters' value, a point at that value taking
// all). Bones that no pose of the state names keep their rotations.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"

namespace engine {

// One bone of a pose: the bone's object name and its local rotation.
struct BoneRotation {
  std::string bone;
  Quaternion localRotation = Quaternion::identity();
};
using AnimationPose = std::vector<BoneRotation>;

struct BlendPoint {
  float x = 0.0f;  // value of parameterX where the pose holds whole
  float y = 0.0f;  // value of parameterY (2-D blends only)
  AnimationPose pose{};
};

// Empty (no points) when the state has no blend.
struct BlendTree {
  std::string parameterX{};
  std::string parameterY{};  // empty: a 1-D blend over parameterX
  std::vector<BlendPoint> points{};

  bool empty() const { return points.empty(); }
  bool twoD() const { return !parameterY.empty(); }
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If / IfNot test bools and triggers; the others compare a float or int
// parameter with the threshold.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  float speed = 1.0f;
  AnimationPose pose{};  // written while the state plays, unless it blends
  BlendTree blend{};
};

struct AnimatorStateTransition {
  std::string from{};  // empty: from any state
  std::string to{};
  std::vector<AnimatorCondition> conditions{};  // all must hold
  bool hasExitTime = false;
  // Normalised time of the source state at which the transition may fire;
  // below 1 on a looping state it is checked once per loop.
  float exitTime = 1.0f;
  float duration = 0.0f;  // kept for backends that blend; the switch is immediate
  // For transitions from any state: may fire while already in `to`.
  bool canTransitionToSelf = true;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  void AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0.0f);
  // The first state added is the default until SetDefaultState.
  void AddState(AnimatorState state);
  // Logs and answers false for an unknown state.
  bool SetDefaultState(std::string_view name);
  // Transitions are tried in the order added, those from any state first.
  // Both states must exist already; otherwise the transition is logged and
  // dropped.
  void AddTransition(AnimatorStateTransition transition);
  void AddAnyStateTransition(AnimatorStateTransition transition) {
    transition.from.clear();
    AddTransition(std::move(transition));
  }

  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorStateTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  // -1 when there is no such state.
  int FindState(std::string_view name) const;
  int FindState(int nameHash) const;

 private:
  friend class Animator;
  // A transition with its states and parameters looked up once.
  struct Resolved {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<int> conditionHashes;
  };

  std::string name_;
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorStateTransition> transitions_;
  std::vector<Resolved> resolved_;  // parallel to transitions_
  int defaultState_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace engine
