/*
 * Runs a controller's state machine and poses the bones below this object from the current state.
 * Callers set parameters by name or hash; Step advances the state's time and tests the transitions
 * against them. LateUpdate drives each frame in a fixed order: step, pose, IK listeners, IK, pass
 * listeners. Parameters, state and time belong to each Animator, while the controller is held
 * through a shared pointer.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TwoBoneIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// A goal outside 0 to 3 falls back to 0, which keeps the indexing of chains_ and ik_ within
// bounds.
int goalIndex(AvatarIKGoal g) {
  const int i = static_cast<int>(g);
  return i >= 0 && i < 4 ? i : 0;
}
const char* typeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

// The copy starts afresh: parameters and state return to the controller's defaults. Cached bones
// are not taken over, since they point into the other object's hierarchy, and neither are
// listeners or IK goals.
Animator::Animator(const Animator& other) : Behaviour(other), controller_(other.controller_), speed_(other.speed_) {
  for (int i = 0; i < 4; ++i) chains_[i] = other.chains_[i];
  reset();
}

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and platforms.
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Bones are looked up again for the new controller's poses, and parameter values set so far are
// lost to the new defaults.
void Animator::setRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  bones_.clear();
  reset();
}

// With no controller state_ stays -1, which Step, applyPose and the state query take as "nothing
// plays".
void Animator::reset() {
  params_.clear();
  state_ = -1;
  normalizedTime_ = 0.0f;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    Param q;
    q.hash = StringToHash(p.name);
    q.name = p.name;
    q.type = p.type;
    q.f = p.defaultFloat;
    q.i = p.defaultInt;
    // A trigger starts unset whatever its default says, so no transition fires from one before
    // SetTrigger.
    q.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
    params_.push_back(std::move(q));
  }
  state_ = controller_->defaultState();
}

const Animator::Param* Animator::find(int id) const {
  for (const Param& p : params_)
    if (p.hash == id) return &p;
  return nullptr;
}

// Warnings are limited by id, not by text: once an id has warned, a different complaint about the
// same id stays silent. This keeps a setter called every frame from flooding the log.
void Animator::warnOnce(int id, const std::string& text) const {
  if (warned_.insert(id).second) Debug::LogWarning("Animator " + (gameObject() ? name() : std::string()) + ": " + text);
}

// Finds a parameter for writing. The type must match exactly, with no conversion, and on nullptr
// the setters change nothing. The name serves the message only; the overloads that take an id pass
// it empty.
Animator::Param* Animator::param(int id, std::string_view name, AnimatorControllerParameterType type,
                                 const char* what) {
  for (Param& p : params_) {
    if (p.hash != id) continue;
    if (p.type != type) {
      warnOnce(id, std::string(what) + " on " + typeName(p.type) + " parameter \"" + p.name + "\"");
      return nullptr;
    }
    return &p;
  }
  warnOnce(id, std::string(what) + ": no parameter " +
                   (name.empty() ? "with id " + std::to_string(id) : "\"" + std::string(name) + "\""));
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = param(StringToHash(name), name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
void Animator::SetFloat(int id, float value) {
  if (Param* p = param(id, {}, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
// Unlike the setters, the getters give no warning: an unknown id or a wrong type reads as zero or
// false.
float Animator::GetFloat(int id) const {
  const Param* p = find(id);
  return p && p->type == AnimatorControllerParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = param(StringToHash(name), name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
void Animator::SetInteger(int id, int value) {
  if (Param* p = param(id, {}, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(int id) const {
  const Param* p = find(id);
  return p && p->type == AnimatorControllerParameterType::Int ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = param(StringToHash(name), name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (Param* p = param(id, {}, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(int id) const {
  const Param* p = find(id);
  return p && (p->type == AnimatorControllerParameterType::Bool || p->type == AnimatorControllerParameterType::Trigger)
             ? p->b
             : false;
}
// The trigger stays set over any number of frames until a transition that lists it fires or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = param(StringToHash(name), name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::SetTrigger(int id) {
  if (Param* p = param(id, {}, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = param(StringToHash(name), name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::ResetTrigger(int id) {
  if (Param* p = param(id, {}, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

void Animator::enter(int state, float normalizedTime) {
  state_ = state;
  normalizedTime_ = normalizedTime;
}

// There is one layer, reached as 0 or -1. An unknown state leaves the current one playing; a known
// one is entered at once, and naming the current state moves it to normalizedTime.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const int i = controller_ && (layer == 0 || layer == -1) ? controller_->FindState(stateName) : -1;
  if (i < 0) {
    warnOnce(StringToHash(stateName),
             "Play: no state \"" + std::string(stateName) + "\" in layer " + std::to_string(layer));
    return;
  }
  enter(i, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  const int i = controller_ && (layer == 0 || layer == -1) ? controller_->FindState(stateNameHash) : -1;
  if (i < 0) {
    warnOnce(stateNameHash, "Play: no state with id " + std::to_string(stateNameHash));
    return;
  }
  enter(i, normalizedTime);
}

// Only layer 0 is answered here, not the -1 that Play accepts; otherwise the info keeps its
// default values.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0 || !controller_ || state_ < 0) return info;
  const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
  info.name = s.name;
  info.shortNameHash = StringToHash(s.name);
  info.length = s.length;
  info.normalizedTime = normalizedTime_;
  info.loop = s.loop;
  info.speed = s.speed;
  return info;
}

// Compares through float whatever the parameter's type: an int 3 with Greater and threshold 2
// holds, and a set bool counts as 1. An unknown parameter fails each mode, even IfNot.
bool Animator::holds(const AnimatorCondition& c, int parameterHash) const {
  const Param* p = find(parameterHash);
  if (!p) return false;
  float value = 0.0f;
  switch (p->type) {
    case AnimatorControllerParameterType::Float: value = p->f; break;
    case AnimatorControllerParameterType::Int: value = static_cast<float>(p->i); break;
    case AnimatorControllerParameterType::Bool:
    case AnimatorControllerParameterType::Trigger: value = p->b ? 1.0f : 0.0f; break;
  }
  switch (c.mode) {
    case AnimatorConditionMode::If: return value != 0.0f;
    case AnimatorConditionMode::IfNot: return value == 0.0f;
    case AnimatorConditionMode::Greater: return value > c.threshold;
    case AnimatorConditionMode::Less: return value < c.threshold;
    case AnimatorConditionMode::Equals: return value == c.threshold;
    case AnimatorConditionMode::NotEqual: return value != c.threshold;
  }
  return false;
}

// hashes runs parallel to t.conditions, one entry for each. All conditions must hold, so a
// transition with neither conditions nor exit time fires at the first test.
bool Animator::canFire(const AnimatorStateTransition& t, const std::vector<int>& hashes, float previousTime) const {
  if (t.hasExitTime) {
    const bool loop = controller_->states()[static_cast<size_t>(state_)].loop;
    // With exitTime 0.75, going from 1.70 to 1.80 raises the floor from 0 to 1 and passes; going
    // on to 1.90 keeps it at 1 and does not. Conditions that fail in the passing frame wait for
    // the next loop.
    if (loop && t.exitTime < 1.0f) {
      // Once per loop: when the time passes the next whole pass + exitTime.
      if (std::floor(normalizedTime_ - t.exitTime) <= std::floor(previousTime - t.exitTime)) return false;
    } else if (normalizedTime_ < t.exitTime) {
      // Without looping, or with an exit time of 1 or more, the test keeps passing once the time
      // is reached, so conditions may still come true later.
      return false;
    }
  }
  for (size_t i = 0; i < t.conditions.size(); ++i)
    if (!holds(t.conditions[i], hashes[i])) return false;
  return true;
}

// Clears each trigger the fired transition names, whatever its condition mode. Triggers of other
// transitions stay set.
void Animator::consumeTriggers(const std::vector<int>& hashes) {
  for (int id : hashes)
    for (Param& p : params_)
      if (p.hash == id && p.type == AnimatorControllerParameterType::Trigger) p.b = false;
}

void Animator::Step(float seconds) {
  if (!controller_ || state_ < 0) return;
  const auto& states = controller_->states();
  const AnimatorState& s = states[static_cast<size_t>(state_)];
  const float previous = normalizedTime_;
  // Time is counted in lengths of the state: 0.5 s at speed 1 in a 2 s state adds 0.25. It is not
  // wrapped, so 2.3 means the third pass of a loop, which canFire relies on.
  const float advance = seconds * speed_ * s.speed;
  // A state without length is over as soon as it starts.
  normalizedTime_ = s.length > 0.0f ? normalizedTime_ + advance / s.length : std::max(normalizedTime_, 1.0f);

  const auto& transitions = controller_->transitions();
  const auto& resolved = controller_->resolved_;
  // List order is priority: the first transition that can fire wins. resolved holds the looked-up
  // states and hashes at the same index.
  for (size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorStateTransition& t = transitions[i];
    const AnimatorController::Resolved& r = resolved[i];
    // A negative from means "from any state". Such a transition skips its own target unless
    // allowed, or it could restart that state every frame while its conditions hold.
    if (r.from >= 0 && r.from != state_) continue;
    if (r.from < 0 && r.to == state_ && !t.canTransitionToSelf) continue;
    if (!canFire(t, r.conditionHashes, previous)) continue;
    consumeTriggers(r.conditionHashes);
    // The new state starts at 0; time left over from the old one is dropped.
    enter(r.to, 0.0f);
    break;  // one transition per frame
  }
}

void Animator::LateUpdate() {
  Step(Time::deltaTime());
  applyPose();
  // The count is taken before the loop, so a listener added during the calls first runs next
  // frame.
  const size_t n = ikListeners_.size();
  for (size_t i = 0; i < n; ++i) {
    auto fn = ikListeners_[i].second;  // a listener may add listeners
    if (fn) fn(*this, 0);
  }
  // Removal only empties an entry; it is erased here, after the loop, so indices stay valid when a
  // listener removes itself or another.
  std::erase_if(ikListeners_, [](const auto& e) { return !e.second; });
  applyIK();
  const size_t m = passListeners_.size();
  for (size_t i = 0; i < m; ++i) {
    auto fn = passListeners_[i].second;
    if (fn) fn(*this);
  }
  std::erase_if(passListeners_, [](const auto& e) { return !e.second; });
}

namespace {
// Depth first, starting with the object itself; where names repeat, the first one met wins.
Transform* FindByName(Transform* t, const std::string& name) {
  if (t->gameObject()->name() == name) return t;
  for (Transform* child : t->children())
    if (Transform* found = FindByName(child, name)) return found;
  return nullptr;
}
}  // namespace

Transform* Animator::FindBone(const std::string& name) {
  for (Bone& b : bones_) {
    if (b.name != name) continue;
    // An empty entry is searched for again on each call, so a bone added later is still found, at
    // the price of a walk through the hierarchy.
    if (!b.transform) b.transform = FindByName(transform(), name);
    return b.transform.get();
  }
  // A pose may name bones this rig lacks (one controller shared by rigs
  // that each hold part of the bones): they are passed over.
  Transform* found = FindByName(transform(), name);
  bones_.push_back({name, found});
  return found;
}

// Writes local rotations only, and from the current state alone: a change of state cuts to the new
// pose. Bones the pose does not name keep their rotation.
void Animator::applyPose() {
  if (!controller_ || state_ < 0) return;
  const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
  if (s.blend.empty()) {
    for (const BoneRotation& r : s.pose)
      if (Transform* bone = FindBone(r.bone)) bone->setLocalRotation(r.localRotation);
    return;
  }
  const BlendTree& tree = s.blend;
  const size_t n = tree.points.size();
  blendWeights_.assign(n, 0.0f);
  const float x = GetFloat(StringToHash(tree.parameterX));
  if (!tree.twoD()) {
    // Points are sorted by x: the pair around the value, or the nearest end.
    if (x <= tree.points.front().x) {
      blendWeights_.front() = 1.0f;
    } else if (x >= tree.points.back().x) {
      blendWeights_.back() = 1.0f;
    } else {
      for (size_t i = 0; i + 1 < n; ++i) {
        const float lo = tree.points[i].x, hi = tree.points[i + 1].x;
        if (x < lo || x > hi) continue;
        // With points at 0 and 10 and a value of 2.5, t is 0.25 and the weights are 0.75 and 0.25.
        // Two points at the same x would divide by zero, so the lower one takes all.
        const float t = hi > lo ? (x - lo) / (hi - lo) : 0.0f;
        blendWeights_[i] = 1.0f - t;
        blendWeights_[i + 1] = t;
        break;
      }
    }
  } else {
    const float y = GetFloat(StringToHash(tree.parameterY));
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
      const float dx = tree.points[i].x - x, dy = tree.points[i].y - y;
      const float d2 = dx * dx + dy * dy;
      // A point hit exactly takes the whole weight, as 1 / d2 would blow up; total becomes 1 so
      // the division below changes nothing.
      if (d2 < 1e-8f) {
        blendWeights_.assign(n, 0.0f);
        blendWeights_[i] = 1.0f;
        total = 1.0f;
        break;
      }
      // Nearer points count by the inverse square: distances 1 and 2 give 1 and 0.25, which become
      // 0.8 and 0.2 after dividing by the total.
      blendWeights_[i] = 1.0f / d2;
      total += blendWeights_[i];
    }
    for (float& w : blendWeights_) w /= total;
  }
  // Weighted sum of each bone's rotations, on one side of the 4-D sphere,
  // normalised: close to a slerp for poses near each other.
  blended_.clear();
  for (size_t i = 0; i < n; ++i) {
    const float w = blendWeights_[i];
    if (w <= 0.0f) continue;
    for (const BoneRotation& r : tree.points[i].pose) {
      auto it = std::find_if(blended_.begin(), blended_.end(), [&](const BoneRotation& b) { return b.bone == r.bone; });
      if (it == blended_.end()) {
        blended_.push_back({r.bone, Quaternion(0.0f, 0.0f, 0.0f, 0.0f)});
        it = blended_.end() - 1;
      }
      Quaternion q = r.localRotation;
      // q and -q are the same rotation, but added with opposite signs they would cancel out.
      if (Quaternion::Dot(it->localRotation, q) < 0.0f) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
      it->localRotation = Quaternion(it->localRotation.x + q.x * w, it->localRotation.y + q.y * w,
                                     it->localRotation.z + q.z * w, it->localRotation.w + q.w * w);
    }
  }
  // Normalising also covers bones named by only some points: one found in a single point of weight
  // 0.25 gets that point's full rotation.
  for (const BoneRotation& r : blended_)
    if (Transform* bone = FindBone(r.bone)) bone->setLocalRotation(Quaternion::Normalize(r.localRotation));
}

void Animator::applyIK() {
  for (int g = 0; g < 4; ++g) {
    const IKChain& chain = chains_[g];
    const IKGoal& goal = ik_[g];
    // An empty end name means no chain was set for this goal.
    if (chain.end.empty() || (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f)) continue;
    Transform* upper = FindBone(chain.upper);
    Transform* middle = FindBone(chain.middle);
    Transform* end = FindBone(chain.end);
    if (!upper || !middle || !end) continue;
    SolveTwoBoneIK(*upper, *middle, *end, goal.position, goal.positionWeight);
    // The end bone is turned after the solve, because moving the bones above it changes its
    // rotation too.
    if (goal.rotationWeight > 0.0f) end->setRotation(Quaternion::Slerp(end->rotation(), goal.rotation, goal.rotationWeight));
  }
}

void Animator::SetIKChain(AvatarIKGoal goal, std::string upper, std::string middle, std::string end) {
  chains_[goalIndex(goal)] = {std::move(upper), std::move(middle), std::move(end)};
}

// Both listener lists draw ids from one counter, so an id is never shared between them. Pass
// listeners run last and see the final pose.
int Animator::AddPassListener(std::function<void(Animator&)> listener) {
  const int id = nextListenerId_++;
  passListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Animator::RemovePassListener(int id) {
  for (auto& e : passListeners_)
    if (e.first == id) e.second = nullptr;
}

// These run between pose and IK with layer 0, so goals set in them take effect in the same frame.
int Animator::AddIKListener(std::function<void(Animator&, int)> listener) {
  const int id = nextListenerId_++;
  ikListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Animator::RemoveIKListener(int id) {
  for (auto& e : ikListeners_)
    if (e.first == id) e.second = nullptr;
}

// Goals and weights stay until set again; nothing in the frame clears them. Weights are clamped to
// 0..1 on the way in.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { ik_[goalIndex(goal)].position = position; }
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ik_[goalIndex(goal)].position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { ik_[goalIndex(goal)].rotation = rotation; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return ik_[goalIndex(goal)].rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) { ik_[goalIndex(goal)].positionWeight = Mathf::Clamp01(w); }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[goalIndex(goal)].positionWeight; }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) { ik_[goalIndex(goal)].rotationWeight = Mathf::Clamp01(w); }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[goalIndex(goal)].rotationWeight; }

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  lookAtWeight_[0] = Mathf::Clamp01(weight);
  lookAtWeight_[1] = Mathf::Clamp01(bodyWeight);
  lookAtWeight_[2] = Mathf::Clamp01(headWeight);
  lookAtWeight_[3] = Mathf::Clamp01(eyesWeight);
  lookAtWeight_[4] = Mathf::Clamp01(clampWeight);
}

}  // namespace engine
