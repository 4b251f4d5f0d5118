#pragma once
// Behaviour: a component that takes the per-frame notices (FixedUpdate,
// Update, LateUpdate). MonoBehaviour adds routines, delayed calls and named
// messages; game components derive from it.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool ticks() const override { return true; }
};

class MonoBehaviour : public Behaviour {
 public:
  MonoBehaviour() = default;
  // Copies authored fields only: running routines and message handlers
  // belong to the original (handlers are registered again in Awake).
  MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}
  ~MonoBehaviour() override;

  // Runs the routine at once up to its first wait. Answers an empty handle
  // (and runs nothing) when the object is inactive.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Calls `fn` after `delaySeconds` of scaled time (and then every
  // `repeatSeconds` if positive) unless cancelled.
  void Invoke(std::function<void()> fn, float delaySeconds);
  void InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  bool IsInvoking() const;

  // Named message handlers for GameObject::SendMessage; register in Awake.
  void AcceptMessage(std::string name, std::function<void(const std::any&)> handler);
  // Calls the handler for `name`, if any; answers whether there was one.
  bool ReceiveMessage(std::string_view name, const std::any& arg);

 private:
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messages_;
  std::vector<RoutineHandle> invokes_;
};

}  // namespace engine
