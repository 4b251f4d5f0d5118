#include "game/online/ChallengesWebService.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/WorkerPool.h"
#include "game/core/Configuration.h"

using namespace engine;

// The pool thread's answer; shared so that it outlives a facade destroyed
// while the probe runs.
struct InternetProbe {
  std::atomic<bool> done{false};
  std::atomic<bool> reachable{false};
};

namespace {

std::function<bool()>& Probe() {
  static std::function<bool()> probe;
  return probe;
}

}  // namespace

void ChallengesWebService::SetProbeForTests(std::function<bool()> probe) { Probe() = std::move(probe); }

void ChallengesWebService::GetInternetConnectionAvailable(std::function<void(bool)> callback) {
  _internetCallback = std::move(callback);
  StopCoroutine(_internetRoutine);
  auto probe = std::make_shared<InternetProbe>();
  std::function<bool()> check = Probe() ? Probe() : [] { return Configuration::GetInternetConnectionAvailable(); };
  WorkerPool::Shared().Submit([probe, check] {
    probe->reachable = check();
    probe->done = true;
  });
  _internetRoutine = StartCoroutine(iWaitInternet(probe));
}

Routine ChallengesWebService::iWaitInternet(std::shared_ptr<InternetProbe> probe) {
  const WallDeadline deadline(kInternetTimeout);
  while (!probe->done && !deadline.passed()) co_await NextFrame();
  const bool reachable = probe->done && probe->reachable;
  std::function<void(bool)> callback = std::move(_internetCallback);
  _internetCallback = nullptr;
  if (callback) callback(reachable);
}

Routine ChallengesWebService::iAnswerNothing(std::string operation, std::function<void()> answer) {
  co_await NextFrame();
  Debug::Log("ChallengesWebService: " + operation + " answers nothing: the challenge service is not reached yet");
  if (answer) answer();
}

void ChallengesWebService::StartChallange(const std::string&, const std::string&, const std::string&,
                                          ChallengeCallback callback) {
  StartCoroutine(iAnswerNothing("StartChallange", [callback] {
    if (callback) callback(nullptr);
  }));
}

void ChallengesWebService::FinishChallange(std::shared_ptr<Challenge>, bool, std::function<void(bool)>) {
  StartCoroutine(iAnswerNothing("FinishChallange", nullptr));
}

void ChallengesWebService::GetPlayerByFacebookId(const std::string&, PlayerCallback callback) {
  StartCoroutine(iAnswerNothing("GetPlayerByFacebookId", [callback] {
    if (callback) callback(nullptr);
  }));
}
