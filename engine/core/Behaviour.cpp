/*
 * Gives components routines, delayed calls and named messages. Routines go to the current World
 * with the component as their owner, while the handles of delayed calls and the message handlers
 * stay in the component.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A repeat of zero or less ends the routine after one call, which is how Invoke gets its single
// shot. With delay 2 and repeat 0.5, fn runs after about 2, 2.5 and 3 seconds, and so on.
Routine invokeRoutine(std::function<void()> fn, float delay, float repeat) {
  co_await WaitForSeconds(delay);
  if (fn) fn();
  while (repeat > 0.0f) {
    co_await WaitForSeconds(repeat);
    if (fn) fn();
  }
}

}  // namespace

MonoBehaviour::~MonoBehaviour() {
  // A component can outlive the World, so this must not assume there is one.
  if (World* w = World::currentOrNull()) w->stopRoutinesOf(this);
}

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine) {
  return World::current().startRoutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(RoutineHandle handle) {
  if (handle) World::current().stopRoutine(handle.id());
}

void MonoBehaviour::StopAllCoroutines() { World::current().stopRoutinesOf(this); }

void MonoBehaviour::Invoke(std::function<void()> fn, float delaySeconds) {
  InvokeRepeating(std::move(fn), delaySeconds, 0.0f);
}

void MonoBehaviour::InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds) {
  // Handles of finished calls are dropped here, or the list would grow with each Invoke.
  std::erase_if(invokes_, [](const RoutineHandle& h) { return !h.running(); });
  RoutineHandle h = StartCoroutine(invokeRoutine(std::move(fn), delaySeconds, repeatSeconds));
  if (h) invokes_.push_back(h);
}

void MonoBehaviour::CancelInvoke() {
  for (auto& h : invokes_) StopCoroutine(h);
  invokes_.clear();
}

bool MonoBehaviour::IsInvoking() const {
  for (auto& h : invokes_)
    if (h.running()) return true;
  return false;
}

void MonoBehaviour::AcceptMessage(std::string name, std::function<void(const std::any&)> handler) {
  for (auto& [n, h] : messages_) {
    if (n == name) {
      h = std::move(handler);
      return;
    }
  }
  messages_.emplace_back(std::move(name), std::move(handler));
}

bool MonoBehaviour::ReceiveMessage(std::string_view name, const std::any& arg) {
  for (auto& [n, h] : messages_) {
    // An empty handler counts as none, so registering one under a name turns that message off.
    if (n == name && h) {
      auto copy = h;  // the handler may replace itself
      copy(arg);
      return true;
    }
  }
  return false;
}

}  // namespace engine
