/*
 * Turns authoring calls into tables an Animator can run: each added item is checked, and the names
 * in transitions become state indices and parameter hashes at once. States must therefore be added
 * before SetDefaultState or AddTransition names them. States are only appended, so stored indices
 * stay valid.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace engine {

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue) {
  for (const auto& p : parameters_) {
    if (p.name == name) {
      Debug::LogWarning("AnimatorController " + name_ + ": parameter \"" + name + "\" is already defined");
      return;
    }
  }
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = type;
  // One number fills all three forms whatever the type: 2.7 is kept as 2.7, 2 and true.
  p.defaultFloat = defaultValue;
  p.defaultInt = static_cast<int>(defaultValue);
  p.defaultBool = defaultValue != 0.0f;
  parameters_.push_back(std::move(p));
}

void AnimatorController::AddState(AnimatorState state) {
  if (FindState(state.name) >= 0) {
    Debug::LogWarning("AnimatorController " + name_ + ": state \"" + state.name + "\" is already defined");
    return;
  }
  // 1-D blends look their neighbours up in order of the parameter.
  if (!state.blend.twoD())
    std::stable_sort(state.blend.points.begin(), state.blend.points.end(),
                     [](const BlendPoint& a, const BlendPoint& b) { return a.x < b.x; });
  states_.push_back(std::move(state));
  if (defaultState_ < 0) defaultState_ = 0;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
  const int i = FindState(name);
  if (i < 0) {
    Debug::LogError("AnimatorController " + name_ + ": no state \"" + std::string(name) + "\" to make the default");
    return false;
  }
  defaultState_ = i;
  return true;
}

void AnimatorController::AddTransition(AnimatorStateTransition transition) {
  Resolved r;
  // -1 means both "any state" and "not found", so the check below also looks at the text of `from`
  // to tell them apart.
  r.from = transition.from.empty() ? -1 : FindState(transition.from);
  r.to = FindState(transition.to);
  if (r.to < 0 || (!transition.from.empty() && r.from < 0)) {
    Debug::LogError("AnimatorController " + name_ + ": transition \"" + transition.from + "\" -> \"" + transition.to +
                    "\" names a state that does not exist");
    return;
  }
  for (const auto& c : transition.conditions) r.conditionHashes.push_back(Animator::StringToHash(c.parameter));
  // Any-state transitions are tried before the others; keep them in front.
  size_t at = transitions_.size();
  if (r.from < 0) {
    // With two any-state transitions and one from "Idle" stored, a new any-state one goes in at
    // index 2, after its own kind and before "Idle".
    at = 0;
    while (at < resolved_.size() && resolved_[at].from < 0) ++at;
  }
  transitions_.insert(transitions_.begin() + static_cast<std::ptrdiff_t>(at), std::move(transition));
  // Both vectors take the insert at the same index; otherwise a transition would be paired with
  // another's states and hashes.
  resolved_.insert(resolved_.begin() + static_cast<std::ptrdiff_t>(at), std::move(r));
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int nameHash) const {
  // Names are hashed on each call; if two names shared a hash, the state added first would answer.
  for (size_t i = 0; i < states_.size(); ++i)
    if (Animator::StringToHash(states_[i].name) == nameHash) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
