// The holder: the dependency check, the managers' order, a failed check and
// the consent switch-off.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using namespace engine;

// These tests build a holder with MakeBackend, start it through Init or InitBackend, and judge the
// result from outside: the captured log, each manager's initialized flag, the SDK's fetch count
// and the analytics records. A manager that was never started must leave no trace in them.
class FirebaseManagerTest : public servicestest::ServicesFixture {};

TEST_F(FirebaseManagerTest, InitialisesTheManagersInOrderThenCallsBackOnAPoolThread) {
  FirebaseManager* holder = MakeBackend();
  LogCapture log;
  std::promise<bool> onPool;
  // The promise carries the answer out of the callback. get() blocks this thread and no frame runs
  // meanwhile, so the test would hang if the callback waited for the frame loop.
  holder->Init([&] { onPool.set_value(WorkerPool::Shared().OnWorkerThread()); });
  EXPECT_TRUE(onPool.get_future().get());
  Settle();

  const char* order[] = {"FirebaseManager.Instance.Messaging.Init();", "FirebaseManager.Instance.Analytics.Init();",
                         "FirebaseDynamicLinksManager.Init();", "RemoteConfig.Init()", "Firebase Init finished"};
  // Only lines equal to a whole expected text are collected, in log order. Unrelated lines in
  // between do no harm, while a missing, swapped or repeated step makes the two lists differ.
  std::vector<std::string> seen;
  for (const auto& line : log.lines())
    for (const char* o : order)
      if (line.text == o) seen.push_back(o);
  EXPECT_EQ(seen, std::vector<std::string>(std::begin(order), std::end(order)));
  EXPECT_TRUE(holder->Messaging->initialized());
  EXPECT_TRUE(holder->Analytics->initialized());
  EXPECT_TRUE(holder->DynamicLinks->initialized());
  EXPECT_TRUE(holder->RemoteConfig->IsInitialized());
}

TEST_F(FirebaseManagerTest, AFailedDependencyCheckStartsNothingButStillAnswersAndRaisesTheNotice) {
  BackendSdk::Instance().SetDependencyStatusForTests(DependencyStatus::UnavailableMissing);
  FirebaseManager* holder = MakeBackend();
  FirebaseRemoteConfigManager* rc = holder->RemoteConfig.get();
  // Atomic because Init's callback, and so the handler it adds, can run on a pool thread while
  // this thread owns the variables.
  std::atomic<int> notices{0};
  std::atomic<bool> callbackAfterError{false};
  LogCapture log;
  holder->Init([&] {
    callbackAfterError = log.contains(LogLevel::Error,
                                      "Firebase Messaging : Could not resolve all Firebase dependencies: "
                                      "UnavailableMissing");
    // The start-up subscribes here: it still hears the notice.
    rc->onFetchCompleted.Add([&] { ++notices; });
  });
  Settle();

  EXPECT_TRUE(callbackAfterError);
  // One call exactly, although the handler was added only inside the callback, after the check had
  // failed.
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(log.contains("Firebase Init finished"));
  EXPECT_FALSE(holder->Messaging->initialized());
  EXPECT_FALSE(holder->Analytics->initialized());
  EXPECT_FALSE(holder->DynamicLinks->initialized());
  // The built-in defaults stay in force.
  EXPECT_FALSE(rc->IsInitialized());
  EXPECT_TRUE(rc->GetValueBool("show_onloaded_ad"));
  // The notice does not mean that a fetch took place: none was started.
  EXPECT_EQ(BackendSdk::Instance().remoteConfig().fetchCount(), 0);
  holder->Analytics->SendEvent("StartedDemoRace");
  EXPECT_EQ(CountEvents("backend", "StartedDemoRace"), 0);
}

TEST_F(FirebaseManagerTest, AnalyticsIsDroppedBeforeInitAndAfterDisable) {
  FirebaseManager* holder = MakeBackend();
  LogCapture log;
  holder->Analytics->SendEvent("StartedDemoRace");
  InitBackend(holder);
  holder->Analytics->SendEvent("Quickmatch", "difficulty", "gold", "bike", "Moto7", "driver", "Driver2", "coins", 1500);
  holder->Disable();
  holder->Analytics->SendEvent("ChallengesJugados");
  // Senders that bypass the manager are stopped by the SDK's collection switch.
  BackendSdk::Instance().analytics().LogEvent("qzo_splash_shown");

  auto records = AnalyticsLog::ReadAll();
  // Four events were sent: before Init, between Init and Disable, after Disable, and straight to
  // the SDK after Disable. Only the second leaves a record.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["event"], "Quickmatch");
  // The parameters keep the order of the call, and the number 1500 stays a number, without quotes.
  EXPECT_EQ(records[0]["params"].dump(),
            R"({"difficulty":"gold","bike":"Moto7","driver":"Driver2","coins":1500})");
  EXPECT_EQ(log.count("FirebaseAnalytics: "), 1);
}

TEST_F(FirebaseManagerTest, ALaterHolderDestroysItself) {
  FirebaseManager* first = MakeBackend();
  auto* second = GameObject::Create("Again")->AddComponent<FirebaseManager>();
  // The raw pointer must not be used once the frame has run, because the component is gone by
  // then. The Ref can still be asked, and it turns false.
  Ref<FirebaseManager> secondRef(second);
  world().Frame(1.0f / 60.0f);
  EXPECT_EQ(FirebaseManager::Instance(), first);
  EXPECT_FALSE(secondRef);
}

}  // namespace
