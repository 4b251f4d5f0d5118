// Remote configuration: the built-in table before the fetch, the SDK after
// it, and the fetch-completed notice in every ending.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using namespace engine;

// A read is answered by the built-in table until the fetch has ended, and by the SDK from then on.
// The tests read the same keys on both sides of InitBackend, or script how the fetch ends, and
// count how often onFetchCompleted reaches its handlers.
class RemoteConfigTest : public servicestest::ServicesFixture {
 protected:
  FirebaseRemoteConfigManager* config(FirebaseManager* holder) { return holder->RemoteConfig.get(); }

  // Call this before Init, which starts the fetch. The temporary stream closes at the end of its
  // statement, so the file is completely written before its path becomes the source.
  void UseConfigFile(const std::string& json) {
    auto path = dataDir() / "remote.json";
    std::ofstream(path) << json;
    Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting, path.string());
  }
};

TEST_F(RemoteConfigTest, ReadsComeFromTheTableUntilTheFetchEndsThenFromTheSdk) {
  // Both values differ from the built-in ones, "APPA;APPB" and true, so each later read shows
  // which source answered.
  UseConfigFile(R"({"splash_crosspromotion_ad_order": "APPB;APPA", "reward_enabled": "false"})");
  FirebaseManager* holder = MakeBackend();
  FirebaseRemoteConfigManager* rc = config(holder);

  EXPECT_FALSE(rc->IsInitialized());
  EXPECT_EQ(rc->GetValueString("splash_crosspromotion_ad_order"), "APPA;APPB");
  EXPECT_TRUE(rc->GetValueBool("reward_enabled"));
  EXPECT_FALSE(rc->GetValueBool("splash_crosspromotion_enabled"));
  // A true flag reads as 1 when asked for as a number.
  EXPECT_EQ(rc->GetValueLong("show_onloaded_ad"), 1);
  EXPECT_EQ(rc->GetValueLong("splash_crosspromotion_ad_order"), 0) << "a text that is no number reads 0";
  // The bytes are those of the text: "APPA;APPB" has 4 + 1 + 4 = 9, with no terminator counted.
  EXPECT_EQ(rc->GetValueBytes("splash_crosspromotion_ad_order").size(), 9u);
  // Keys not in the table.
  EXPECT_FALSE(rc->GetValueBool("nope"));
  // An unknown key is no error: each getter answers the empty or zero value of its type.
  EXPECT_EQ(rc->GetValueString("nope"), "");
  EXPECT_EQ(rc->GetValueLong("nope"), 0);
  EXPECT_EQ(rc->GetValueDouble("nope"), 0.0);
  EXPECT_TRUE(rc->GetValueBytes("nope").empty());

  LogCapture log;
  InitBackend(holder);
  EXPECT_TRUE(rc->IsInitialized());
  EXPECT_TRUE(log.contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.contains("Remote data loaded and ready (last fetch time "));
  EXPECT_EQ(rc->GetValueString("splash_crosspromotion_ad_order"), "APPB;APPA");
  EXPECT_FALSE(rc->GetValueBool("reward_enabled"));
  // Keys the fetch did not carry answer the defaults handed over, unread ones included.
  EXPECT_TRUE(rc->GetValueBool("multiplayer_lobby_enabled"));
  EXPECT_TRUE(rc->GetValueBool("banner_enabled"));
}

TEST_F(RemoteConfigTest, ForcedDefaultsFetchNothingAndRaiseTheNoticeOnce) {
  FirebaseManager* holder = MakeBackend(/*forceDefault=*/true);
  FirebaseRemoteConfigManager* rc = config(holder);
  std::atomic<int> early{0};
  // Added before Init, so this handler waits for the real notice. The next test covers handlers
  // that come after it.
  rc->onFetchCompleted.Add([&] { ++early; });
  InitBackend(holder);
  EXPECT_TRUE(rc->IsInitialized());
  // With forced defaults the manager counts as initialized although nothing was fetched.
  EXPECT_EQ(BackendSdk::Instance().remoteConfig().fetchCount(), 0);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(rc->GetValueString("splash_crosspromotion_ad_order"), "APPA;APPB");
}

TEST_F(RemoteConfigTest, AHandlerAddedAfterTheFetchEndedIsCalledAtOnceAndOnlyOnce) {
  // The start-up subscribes in Init's callback, which runs after a forced
  // default notice; it must not wait for ever.
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced defaults" : "fetched");
    // Both passes share the SDK singleton, so it is reset before each one.
    BackendSdk::Instance().ResetForTests();
    FirebaseManager* holder = MakeBackend(forced);
    FirebaseRemoteConfigManager* rc = config(holder);
    std::atomic<int> calls{0};
    holder->Init([&] { rc->onFetchCompleted.Add([&] { ++calls; }); });
    Settle();
    EXPECT_EQ(calls, 1);
    // Once the notice has been raised, Add calls the handler before it returns and answers 0. That
    // is why calls goes from 1 to 2 with no frame in between.
    EXPECT_EQ(rc->onFetchCompleted.Add([&] { ++calls; }), 0);
    EXPECT_EQ(calls, 2);
    // A second Raise reaches neither the handler added in the callback nor the late one.
    rc->onFetchCompleted.Raise();
    EXPECT_EQ(calls, 2) << "raised once per run";
    DestroyImmediate(holder->gameObject());
    // The configuration manager sits on an object of its own. It has to go as well, or the next
    // pass would create a later copy, which destroys itself in favour of the registered one.
    DestroyImmediate(rc->gameObject());
  }
}

TEST_F(RemoteConfigTest, EveryFetchEndingIsLoggedAndStillRaisesTheNoticeOnce) {
  struct Case {
    const char* name;
    std::optional<RemoteFetchScript> script;  // none: the real fetch, with no source
    const char* outcomeLine;
    const char* statusLine;  // nullptr: no status line
  };
  // The first line logged follows from how the task ended, the second from the fetch status and
  // the failure reason. A cancelled task logs no status line although its status is Failure, and a
  // completed one can still be Pending.
  const Case cases[] = {
      {"no source", std::nullopt, "Fetch encountered an error.", "Fetch failed for unknown reason"},
      {"cancelled", RemoteFetchScript{BackendTaskOutcome::Cancelled, LastFetchStatus::Failure, FetchFailureReason::Invalid, 0, {}},
       "Fetch canceled.", nullptr},
      {"throttled",
       RemoteFetchScript{BackendTaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled,
                         1704067200000, {}},
       "Fetch encountered an error.", "Fetch throttled until "},
      {"pending", RemoteFetchScript{BackendTaskOutcome::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid, 0, {}},
       "Fetch completed successfully!", "Latest Fetch call still pending."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackendSdk::Instance().ResetForTests();
    // The script has to be in place before InitBackend starts the fetch.
    if (c.script) BackendSdk::Instance().remoteConfig().ScriptNextFetch(*c.script);
    FirebaseManager* holder = MakeBackend();
    FirebaseRemoteConfigManager* rc = config(holder);
    std::atomic<int> calls{0};
    rc->onFetchCompleted.Add([&] { ++calls; });
    LogCapture log;
    InitBackend(holder);
    EXPECT_EQ(calls, 1);
    // Initialized means that the fetch has ended, not that it succeeded. Otherwise a failed fetch
    // would leave the game waiting.
    EXPECT_TRUE(rc->IsInitialized());
    EXPECT_FALSE(rc->IsFetching());
    EXPECT_TRUE(log.contains(c.outcomeLine));
    if (c.statusLine) {
      EXPECT_TRUE(log.contains(c.statusLine));
    }
    // That line belongs to a successful fetch, and no case here is one, not even "pending", whose
    // task completed.
    EXPECT_FALSE(log.contains("Remote data loaded and ready"));
    // Reads now come from the SDK, which answers the handed-over defaults.
    EXPECT_EQ(rc->GetValueString("splash_crosspromotion_ad_order"), "APPA;APPB");
    EXPECT_TRUE(rc->GetValueBool("show_onloaded_ad"));
    DestroyImmediate(holder->gameObject());
    DestroyImmediate(rc->gameObject());
  }
}

TEST_F(RemoteConfigTest, ALaterCopyDestroysItselfAndTheFirstStaysRegistered) {
  auto* first = GameObject::Create("A")->AddComponent<FirebaseRemoteConfigManager>();
  auto* second = GameObject::Create("B")->AddComponent<FirebaseRemoteConfigManager>();
  // The Ref watches the whole object: a surplus copy takes its GameObject with it, not just the
  // component.
  Ref<GameObject> secondObject(second->gameObject());
  world().Frame(1.0f / 60.0f);
  EXPECT_EQ(FirebaseRemoteConfigManager::Instance(), first);
  EXPECT_FALSE(secondObject);
  DestroyImmediate(first->gameObject());
  // Destroying the registered copy clears Instance(), which leaves the place free for a new one.
  EXPECT_EQ(FirebaseRemoteConfigManager::Instance(), nullptr);
}

}  // namespace
