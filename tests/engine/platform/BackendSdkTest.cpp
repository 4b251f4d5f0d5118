// The backend SDK stand-in: remote configuration, messaging, invite links,
// analytics and the dependency check, with their pool-thread answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/BackendSdk.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

// Starts and ends each test with a reset SDK, since BackendSdk is a singleton that would otherwise
// carry state from test to test. The helpers turn the SDK's callback calls into blocking ones, so
// tests can read from top to bottom.
class BackendSdkTest : public testsupport::WorldFixture {
 protected:
  BackendSdkTest() {
    BackendSdk::Instance().ResetForTests();
    // Gives the source setting a known value at the start; tests that need a source override it
    // again.
    Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting, "");
  }
  ~BackendSdkTest() override { BackendSdk::Instance().ResetForTests(); }

  BackendSdkRemoteConfig& config() { return BackendSdk::Instance().remoteConfig(); }

  // Runs a fetch to its end; answers the outcome and whether it came on a pool thread.
  std::pair<BackendTaskOutcome, bool> Fetch(double cacheSeconds = 1800) {
    std::promise<std::pair<BackendTaskOutcome, bool>> answer;
    auto got = answer.get_future();
    // The callback notes which thread it runs on before handing over the outcome. The promise is a
    // local captured by reference, so Fetch has to wait for the answer before it returns.
    config().FetchAsync(cacheSeconds, [&](BackendTaskOutcome o) {
      answer.set_value({o, WorkerPool::Shared().OnWorkerThread()});
    });
    EXPECT_EQ(got.wait_for(10s), std::future_status::ready);
    return got.get();
  }

  // Waits for the activation and returns its answer: true if newly fetched values took effect,
  // false if there was nothing new.
  bool Activate() {
    std::promise<bool> answer;
    auto got = answer.get_future();
    config().ActivateAsync([&](bool a) { answer.set_value(a); });
    return got.get();
  }

  // Each call writes the same remote.json, replacing what was there, and returns its path. The
  // temporary stream closes at the end of its statement, so the content is on disk before a fetch
  // reads it.
  std::string WriteConfig(const std::string& json) {
    auto path = dataDir() / "remote.json";
    std::ofstream(path) << json;
    return path.string();
  }
};

TEST_F(BackendSdkTest, RemoteValuesComeFromDefaultsUntilAFetchIsActivatedAndStayForTheNextRun) {
  config().SetDefaultsAsync({{"banner_enabled", true}, {"order", std::string("A;B")}});
  EXPECT_EQ(config().GetValue("banner_enabled").source, RemoteValueSource::Default);
  EXPECT_TRUE(config().GetValue("banner_enabled").BooleanValue());
  // A name with neither a remote value nor a default still yields a value object, marked Static.
  EXPECT_EQ(config().GetValue("missing").source, RemoteValueSource::Static);

  Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting,
                                   WriteConfig(R"({"banner_enabled": false, "order": "B;A", "count": 7})"));
  auto [outcome, onPool] = Fetch();
  EXPECT_EQ(outcome, BackendTaskOutcome::Completed);
  EXPECT_TRUE(onPool);
  EXPECT_EQ(config().info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_GT(config().info().fetchTimeMs, 0);
  // Fetched values wait for activation.
  EXPECT_EQ(config().GetValue("order").StringValue(), "A;B");
  // The first activation moves the fetched values into use and the second finds nothing left, so
  // the answer tells whether anything changed.
  EXPECT_TRUE(Activate());
  EXPECT_FALSE(Activate()) << "nothing new to activate";
  EXPECT_FALSE(config().GetValue("banner_enabled").BooleanValue());
  EXPECT_EQ(config().GetValue("order").StringValue(), "B;A");
  EXPECT_EQ(config().GetValue("count").LongValue(), 7);
  EXPECT_EQ(config().GetValue("count").source, RemoteValueSource::Remote);

  // A new run: the activated values are read back, and a fetch within the
  // cache time does not read the source again.
  BackendSdk::Instance().ResetForTests();
  EXPECT_EQ(config().GetValue("order").StringValue(), "B;A");
  // The file now says "C", but the last fetch is recent enough for the 1800 second cache time.
  // This fetch completes without reading the file, nothing waits for activation and "B;A" stays.
  Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting, WriteConfig(R"({"order": "C"})"));
  EXPECT_EQ(Fetch().first, BackendTaskOutcome::Completed);
  EXPECT_FALSE(Activate());
  EXPECT_EQ(config().GetValue("order").StringValue(), "B;A");
  // With no cache time the source is read.
  EXPECT_EQ(Fetch(0).first, BackendTaskOutcome::Completed);
  EXPECT_TRUE(Activate());
  EXPECT_EQ(config().GetValue("order").StringValue(), "C");
}

TEST_F(BackendSdkTest, AFetchWithoutAUsableSourceFailsAndKeepsTheDefaults) {
  struct Case {
    const char* name;
    std::string source;
    const char* errorLine;  // nullptr: an info line only
  };
  const Case cases[] = {
      {"no source", "", nullptr},
      {"missing file", (dataDir() / "absent.json").string(), "cannot read"},
      {"not an object", WriteConfig("[1, 2]"), "not a JSON object"},
      {"malformed", WriteConfig("{\"a\": "), "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets between cases so that the fetch status checked below belongs to this case. The
    // defaults are then set again for the new round.
    BackendSdk::Instance().ResetForTests();
    config().SetDefaultsAsync({{"show_onloaded_ad", true}});
    Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting, c.source);
    // Created for each case just before the fetch, so the log line looked for below comes from
    // this fetch.
    LogCapture log;
    EXPECT_EQ(Fetch().first, BackendTaskOutcome::Faulted);
    EXPECT_EQ(config().info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config().info().lastFetchFailureReason, FetchFailureReason::Error);
    // A failed fetch leaves nothing to activate, and the default set above still answers.
    EXPECT_FALSE(Activate());
    EXPECT_TRUE(config().GetValue("show_onloaded_ad").BooleanValue());
    if (c.errorLine)
      EXPECT_TRUE(log.contains(LogLevel::Error, c.errorLine));
    else
      EXPECT_TRUE(log.contains("no remote configuration source is set"));
  }
}

TEST_F(BackendSdkTest, FetchesOverHttp) {
  testsupport::LoopbackServer server;
  server.OnGet("/config", [](const testsupport::LoopbackRequest&) {
    return testsupport::LoopbackReply{200, R"({"reward_enabled": false})", "application/json"};
  });
  server.OnGet("/broken", [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{500, "no"}; });

  // The broken address comes first on purpose for the cache rule: the next fetch uses the same
  // 1800 second cache time and must still go to the server, so a failed fetch can't count as a
  // recent one.
  Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting, server.url("/broken"));
  EXPECT_EQ(Fetch().first, BackendTaskOutcome::Faulted);

  Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting, server.url("/config"));
  EXPECT_EQ(Fetch().first, BackendTaskOutcome::Completed);
  EXPECT_TRUE(Activate());
  // The JSON boolean can also be read as text and gives "false".
  EXPECT_EQ(config().GetValue("reward_enabled").StringValue(), "false");
  // One request for each of the two fetches; the 500 reply is not retried.
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(BackendSdkTest, ValueTextConvertsLikeThePhone) {
  struct Case {
    const char* text;
    bool asBool;
    std::int64_t asLong;
    double asDouble;
  };
  // A number must fill the whole text: "12abc" gives 0 and not 12, and "2.5" is 2.5 as a double
  // but 0 as a long. Words count as true without regard to case, while "-42" is a valid number but
  // not true.
  const Case cases[] = {
      {"true", true, 0, 0.0}, {"TRUE", true, 0, 0.0},    {"1", true, 1, 1.0},       {"on", true, 0, 0.0},
      {"false", false, 0, 0.0}, {"", false, 0, 0.0},     {"-42", false, -42, -42.0}, {"2.5", false, 0, 2.5},
      {"APPA;APPB", false, 0, 0.0}, {"12abc", false, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RemoteConfigValue v{c.text, RemoteValueSource::Remote};
    EXPECT_EQ(v.BooleanValue(), c.asBool);
    EXPECT_EQ(v.LongValue(), c.asLong);
    EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble);
    // The byte form is as long as the text, with no terminator added.
    EXPECT_EQ(v.ByteArrayValue().size(), std::string(c.text).size());
  }
}

TEST_F(BackendSdkTest, TheTokenIsMadeOnceKeptAndNeverLoggedWhole) {
  // This reference is used again after the reset further down, so ResetForTests must keep the same
  // messaging object alive.
  auto& messaging = BackendSdk::Instance().messaging();
  // Captures before the handler is added, so that lines logged while the token is made are checked
  // too.
  LogCapture log;
  std::promise<std::pair<std::string, bool>> first;
  // Adding a handler is enough to get the token; the test triggers nothing else.
  int id = messaging.AddTokenReceived([&](const std::string& t) {
    first.set_value({t, WorkerPool::Shared().OnWorkerThread()});
  });
  auto [token, onPool] = first.get_future().get();
  // The handler refers to the local promise, so it is removed once the token has arrived.
  messaging.RemoveTokenReceived(id);
  EXPECT_TRUE(onPool);
  EXPECT_GE(token.size(), 32u);
  // No captured line may hold the full token. The check below expects the shortened form from
  // TokenTail, so the log still shows which token it was.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
  EXPECT_TRUE(log.contains(TokenTail(token)));

  // The next run finds the same token.
  BackendSdk::Instance().ResetForTests();
  EXPECT_EQ(messaging.Token(), token);
}

TEST_F(BackendSdkTest, EventsArriveInOrderAndARemovedHandlerHearsNothingMore) {
  auto& links = BackendSdk::Instance().links();
  // Guards both lists, because the handlers run on pool threads and not on the test's own.
  std::mutex m;
  std::vector<std::string> heard, second;
  int a = links.AddLinkReceived([&](const std::string& url) {
    std::lock_guard l(m);
    heard.push_back(url);
  });
  int b = links.AddLinkReceived([&](const std::string& url) {
    std::lock_guard l(m);
    second.push_back(url);
  });
  for (int i = 0; i < 20; ++i) links.InjectReceivedLink("https://x/moto?id=" + std::to_string(i));
  // Lets all 20 links reach both handlers before one is removed. Without the wait, the number
  // heard by the second handler would depend on timing.
  WorkerPool::Shared().WaitIdle();
  links.RemoveLinkReceived(b);
  links.InjectReceivedLink("https://x/moto?id=last");
  WorkerPool::Shared().WaitIdle();
  links.RemoveLinkReceived(a);

  // The first handler heard the 20 numbered links and the last one, 21 in all, while the removed
  // one stays at 20. The lists are read without the lock because the pool is idle and both
  // handlers are gone.
  ASSERT_EQ(heard.size(), 21u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(heard[i], "https://x/moto?id=" + std::to_string(i));
  EXPECT_EQ(heard.back(), "https://x/moto?id=last");
  EXPECT_EQ(second.size(), 20u);
}

TEST_F(BackendSdkTest, MessagesReachHandlersWithTheirData) {
  auto& messaging = BackendSdk::Instance().messaging();
  std::promise<PushMessage> got;
  int id = messaging.AddMessageReceived([&](const PushMessage& m) { got.set_value(m); });
  messaging.InjectMessage({"sender", PushNotification{"Title", "Body"}, "", {{"NotificationType", "X"}, {"b", "2"}}});
  // Waits for the handler's copy of the message, which allows the handler to be removed before the
  // checks.
  PushMessage m = got.get_future().get();
  messaging.RemoveMessageReceived(id);
  // ASSERT and not EXPECT, because the notification is optional and is dereferenced on the next
  // line.
  ASSERT_TRUE(m.notification);
  EXPECT_EQ(m.notification->title, "Title");
  ASSERT_EQ(m.data.size(), 2u);
  EXPECT_EQ(m.data[0].first, "NotificationType");
}

TEST_F(BackendSdkTest, ShortLinksAnswerTheLongLinkOnAPoolThread) {
  auto& links = BackendSdk::Instance().links();
  // Sends one request and waits for its answer, returning the result and whether the callback ran
  // on a pool thread. The prefix and package name are the same for each request.
  auto request = [&](std::string longLink) {
    std::promise<std::pair<ShortDynamicLink, bool>> p;
    links.GetShortLinkAsync({std::move(longLink), "https://links.example", "com.example"},
                            DynamicLinkPathLength::Unguessable, [&](const ShortDynamicLink& r) {
                              p.set_value({r, WorkerPool::Shared().OnWorkerThread()});
                            });
    return p.get_future().get();
  };
  auto [ok, onPool] = request("https://www.kyrel.example/moto?id=abc");
  EXPECT_TRUE(onPool);
  EXPECT_EQ(ok.outcome, BackendTaskOutcome::Completed);
  EXPECT_EQ(ok.url, "https://www.kyrel.example/moto?id=abc");
  // The path begins after the host and keeps the query string.
  EXPECT_EQ(ok.path, "/moto?id=abc");

  EXPECT_EQ(request("").first.outcome, BackendTaskOutcome::Faulted);
  // Scripts the outcome in advance: the next request is answered as cancelled although its link is
  // well formed.
  links.ScriptNextShortLink(BackendTaskOutcome::Cancelled);
  EXPECT_EQ(request("https://x/y").first.outcome, BackendTaskOutcome::Cancelled);
}

TEST_F(BackendSdkTest, TheStartUpLinkReachesTheFirstLinkHandlerOnly) {
  auto& links = BackendSdk::Instance().links();
  // Set while no handler exists. The link is kept until the first handler is added and is then
  // delivered to it.
  links.SetStartupLink("https://www.kyrel.example/moto?id=p1");
  std::promise<std::string> got;
  int first = links.AddLinkReceived([&](const std::string& url) { got.set_value(url); });
  EXPECT_EQ(got.get_future().get(), "https://www.kyrel.example/moto?id=p1");
  int later = links.AddLinkReceived([&](const std::string& url) { ADD_FAILURE() << url; });
  // Gives a wrong second delivery time to happen, so that the later handler's failure would show
  // before it is removed.
  WorkerPool::Shared().WaitIdle();
  links.RemoveLinkReceived(first);
  links.RemoveLinkReceived(later);
}

TEST_F(BackendSdkTest, AnalyticsEventsKeepParameterOrderAndTypesAndStopWhenCollectionIsOff) {
  auto& analytics = BackendSdk::Instance().analytics();
  // One parameter each of text, 64-bit integer and floating point. "coins" sorts before
  // "difficulty", so the expected text below also shows that the order given is kept and not an
  // alphabetical one.
  analytics.LogEvent("Quickmatch", {{"difficulty", "gold"}, {"coins", std::int64_t{1500}}, {"ratio", 0.5}});
  analytics.SetAnalyticsCollectionEnabled(false);
  analytics.LogEvent("Dropped");
  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.LogEvent("StartedDemoRace");

  auto records = AnalyticsLog::ReadAll();
  // "Dropped" was logged while collection was off. It is discarded and not held back, since
  // turning collection on again doesn't bring it into the log.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["source"], "backend");
  EXPECT_EQ(records[0]["event"], "Quickmatch");
  EXPECT_EQ(records[0]["params"].dump(), R"({"difficulty":"gold","coins":1500,"ratio":0.5})");
  EXPECT_EQ(records[1]["event"], "StartedDemoRace");
  // An event without parameters has an empty "params".
  EXPECT_TRUE(records[1]["params"].empty());
}

TEST_F(BackendSdkTest, TheDependencyCheckAnswersOnAPoolThread) {
  for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
    // Must come before the check, which answers with the status set here. A missing dependency is
    // passed on as it is and not turned into Available.
    BackendSdk::Instance().SetDependencyStatusForTests(status);
    std::promise<std::pair<DependencyStatus, bool>> p;
    BackendSdk::Instance().CheckAndFixDependenciesAsync([&](DependencyStatus s) {
      p.set_value({s, WorkerPool::Shared().OnWorkerThread()});
    });
    auto [answer, onPool] = p.get_future().get();
    EXPECT_EQ(answer, status);
    EXPECT_TRUE(onPool);
  }
  EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

}  // namespace
