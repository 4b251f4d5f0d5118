// The standalone properties client against a local server: the reply's
// groups become preferences within the reply's bounds, failures keep what
// earlier replies stored, and one request runs at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoServerStandalone.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::PlayerPrefs;
using Standalone = QzoServerStandalone;

class QzoServerStandaloneTest : public testsupport::WorldFixture {
 protected:
  QzoServerStandaloneTest() {
    PlayerPrefs::Open(dataDir());
    engine::Settings::Instance().ResetForTests();
    // Whether a fetch is running or finished is shared by all clients, so it is reset before and
    // after each test.
    Standalone::ResetForTests();
    server.OnGet("/web_services/RequestInfo.aspx", [this](const testsupport::LoopbackRequest&) {
      // The handler runs on the server's side while the test may be setting the next answer, so
      // both take the lock.
      std::lock_guard lock(answerMutex);
      return testsupport::LoopbackReply{status, reply};
    });
  }
  ~QzoServerStandaloneTest() override {
    Standalone::ResetForTests();
    engine::Settings::Instance().ResetForTests();
    PlayerPrefs::Close();
  }

  Standalone* Client(const std::string& url) {
    auto* client = engine::GameObject::Create("QzoServerStandalone")->AddComponent<Standalone>();
    // Replaces the address that the component took from the settings when it was added.
    client->_url = url;
    return client;
  }
  std::string Url() const { return server.url("/web_services/RequestInfo.aspx?package=com.kyrel.redline"); }

  // Starts a fetch and runs frames until its reply has been handled.
  bool Fetch(Standalone* client, size_t requestsBefore = 0) {
    client->Initialize();
    bool ended = RunUntil([&] { return server.requestCount() > requestsBefore && !Standalone::IsFetching(); });
    world().Frame(1.0f / 60);  // the routine sees the ended request and parses
    return ended;
  }

  void Answer(std::string body, int code = 200) {
    std::lock_guard lock(answerMutex);
    reply = std::move(body);
    status = code;
  }

  // Keeps a missing key apart from a stored empty text, which is a valid value here.
  static std::optional<std::string> Pref(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return PlayerPrefs::GetString(key);
  }

  // What the server answers; set between requests. Declared before the
  // server, which stops (and so stops reading them) before they go.
  std::mutex answerMutex;
  int status = 200;
  std::string reply;
  testsupport::LoopbackServer server;
};

// A reply is read as groups of kind, name and value, so "setprop#reward#300" is stored as "300"
// under "rmcfg_setprop_reward". The consent field takes just a value. A group that is cut short
// ends the reading: what came before stays stored, but the reply does not count as finished. A bad
// name or an oversized value costs only its own group, and the reply still finishes.
TEST_F(QzoServerStandaloneTest, RepliesBecomePreferencesWithinTheirBounds) {
  const std::string longName(65, 'n');
  // One byte over the limit, the shortest value that has to be refused.
  const std::string longValue(Standalone::kMaxValueBytes + 1, 'v');
  std::string manyGroups;
  // The loop includes the limit itself and so writes one group too many. The last number below the
  // limit must be stored and the limit's own number must not.
  for (int i = 0; i <= Standalone::kMaxProperties; ++i) manyGroups += "setprop#p" + std::to_string(i) + "#" + std::to_string(i) + "#";
  using Prefs = std::map<std::string, std::optional<std::string>>;
  struct Case {
    const char* name;
    std::string reply;
    Prefs expected;  // none: the key is not stored
    bool finished;
  };
  const std::vector<Case> cases = {
      {"an integer and a text group", "setprop#reward#300#setstringprop#market_url#x",
       {{"rmcfg_setprop_reward", "300"}, {"rmcfg_setstringprop_market_url", "x"}}, true},
      {"the consent field", "should_consent_gdpr#1#setprop#a#2", {{"ShouldConsentGDPR", "1"}, {"rmcfg_setprop_a", "2"}},
       true},
      {"a stray field between groups", "setprop#a#1#junk#setstringprop#b#y",
       {{"rmcfg_setprop_a", "1"}, {"rmcfg_setstringprop_b", "y"}, {"rmcfg_setprop_junk", std::nullopt}}, true},
      {"an empty reply", "", {}, true},
      {"empty fields are kept, so an empty value is a value", "setstringprop#e##setprop#a#1",
       {{"rmcfg_setstringprop_e", ""}, {"rmcfg_setprop_a", "1"}}, true},
      {"a group cut short", "setprop#a#1#setstringprop#b",
       {{"rmcfg_setprop_a", "1"}, {"rmcfg_setstringprop_b", std::nullopt}}, false},
      {"a consent field cut short", "setprop#a#1#should_consent_gdpr",
       {{"rmcfg_setprop_a", "1"}, {"ShouldConsentGDPR", std::nullopt}}, false},
      {"bad names are skipped, their neighbours kept",
       "setprop#bad name#1#setprop##2#setprop#" + longName + "#3#setstringprop#../x#4#setprop#ok-1.b_c#5",
       {{"rmcfg_setprop_bad name", std::nullopt},
        {"rmcfg_setprop_", std::nullopt},
        {"rmcfg_setprop_" + longName, std::nullopt},
        {"rmcfg_setstringprop_../x", std::nullopt},
        {"rmcfg_setprop_ok-1.b_c", "5"}},
       true},
      {"a value over the limit", "setstringprop#big#" + longValue + "#setprop#after#7",
       {{"rmcfg_setstringprop_big", std::nullopt}, {"rmcfg_setprop_after", "7"}}, true},
      {"properties over the limit", manyGroups,
       {{"rmcfg_setprop_p0", "0"},
        {"rmcfg_setprop_p" + std::to_string(Standalone::kMaxProperties - 1),
         std::to_string(Standalone::kMaxProperties - 1)},
        {"rmcfg_setprop_p" + std::to_string(Standalone::kMaxProperties), std::nullopt}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no preferences, no fetch state and no counted requests, so nothing
    // from the case before can satisfy its checks.
    PlayerPrefs::DeleteAll();
    Standalone::ResetForTests();
    server.ClearRequests();
    Answer(c.reply);
    ASSERT_TRUE(Fetch(Client(Url())));
    for (const auto& [key, value] : c.expected) EXPECT_EQ(Pref(key), value) << key;
    EXPECT_EQ(Standalone::RequestFinished(), c.finished);
  }
  // The list is cleared for each case, so the first entry is the last case's request.
  EXPECT_EQ(server.requests()[0].param("package"), "com.kyrel.redline");
}

// Reads go straight to the preferences and need neither a client nor a server. Integer and text
// properties have different key prefixes, so a name stored as one kind is not found as the other.
TEST_F(QzoServerStandaloneTest, ReadsAnswerTheStoredValueOrTheDefault) {
  PlayerPrefs::SetString("rmcfg_setprop_reward", "300");
  PlayerPrefs::SetString("rmcfg_setprop_word", "abc");
  // One more than 2147483647, the largest signed 32-bit value.
  PlayerPrefs::SetString("rmcfg_setprop_huge", "2147483648");
  PlayerPrefs::SetString("rmcfg_setstringprop_market_url", "x");
  EXPECT_EQ(Standalone::GetIntProperty("reward", 7), 300);
  EXPECT_EQ(Standalone::GetIntProperty("word", 7), 7) << "not a number";
  EXPECT_EQ(Standalone::GetIntProperty("huge", 7), 7) << "beyond 32 bits";
  EXPECT_EQ(Standalone::GetIntProperty("missing", -4), -4);
  EXPECT_EQ(Standalone::GetIntProperty("market_url", 7), 7) << "a text property is not an integer one";
  EXPECT_EQ(Standalone::GetStringProperty("market_url", "d"), "x");
  EXPECT_EQ(Standalone::GetStringProperty("reward", "d"), "d");
}

TEST_F(QzoServerStandaloneTest, FailedRequestsStoreNothingAndKeepEarlierProperties) {
  // Stores 300 first. Every failing reply below carries 1 instead, so a write by mistake would
  // show.
  Answer("setprop#reward#300");
  ASSERT_TRUE(Fetch(Client(Url())));
  ASSERT_TRUE(Standalone::RequestFinished());
  Standalone::ResetForTests();

  std::string refused;
  {
    // Lives only to the end of this block, so its address is well formed but no server answers
    // there any more.
    testsupport::LoopbackServer gone;
    refused = gone.url("/web_services/RequestInfo.aspx");
  }
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string url;
  };
  const std::vector<Case> cases = {
      {"a server error", [this] { Answer("setprop#reward#1", 500); }, Url()},
      {"a reply over 64 KiB",
       [this] { Answer("setprop#reward#1#" + std::string(Standalone::kMaxReplyBytes, 'x')); }, Url()},
      {"a time-out", [this] { server.SetDelay(std::chrono::milliseconds(3000)); }, Url()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer("setprop#reward#1");
    // The usual answer and no delay are set first, and arrange then changes the one thing its case
    // needs.
    server.SetDelay(std::chrono::milliseconds(0));
    c.arrange();
    Standalone* client = Client(c.url);
    // Far below the 3000 ms delay of the time-out case, and ample for the replies that come at
    // once.
    client->_timeoutMs = 300;
    engine::LogCapture log;
    // Requests are not cleared between cases, so the current count is handed over as the starting
    // point.
    ASSERT_TRUE(Fetch(client, server.requestCount()));
    EXPECT_EQ(PlayerPrefs::GetString("rmcfg_setprop_reward"), "300");
    EXPECT_FALSE(Standalone::RequestFinished()) << "a failure is not a finished reply";
    EXPECT_TRUE(log.contains("the stored properties stay"));
  }
  server.SetDelay(std::chrono::milliseconds(0));

  // Nothing listens on a freed port.
  Standalone* client = Client(refused);
  engine::LogCapture log;
  // Fetch cannot be used here: no request reaches the fixture's server, so the count it waits for
  // would never rise.
  client->Initialize();
  ASSERT_TRUE(RunUntil([] { return !Standalone::IsFetching(); }));
  world().Frame(1.0f / 60);
  EXPECT_EQ(PlayerPrefs::GetString("rmcfg_setprop_reward"), "300");
  EXPECT_FALSE(Standalone::RequestFinished());
  EXPECT_TRUE(log.contains("the stored properties stay"));
}

TEST_F(QzoServerStandaloneTest, OneRequestAtATimeAndNoneWithoutAnAddress) {
  Answer("setprop#a#1");
  // Keeps the first request open long enough for the two further starts to fall inside it.
  server.SetDelay(std::chrono::milliseconds(200));
  Standalone* client = Client(Url());
  client->Initialize();
  EXPECT_TRUE(Standalone::IsFetching());
  client->Initialize();  // under way: ends at once
  // A second client is held back as well, because the running fetch is shared and not kept per
  // component.
  Client(Url())->Initialize();
  ASSERT_TRUE(RunUntil([] { return !Standalone::IsFetching(); }));
  world().Frame(1.0f / 60);
  EXPECT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(PlayerPrefs::GetString("rmcfg_setprop_a"), "1");
  server.SetDelay(std::chrono::milliseconds(0));
  // One request has been counted already, so this waits for the second.
  ASSERT_TRUE(Fetch(client, 1));
  EXPECT_EQ(server.requestCount(), 2u) << "a new start once the first has ended";

  // The address comes from the settings; by default there is none.
  engine::LogCapture log;
  auto* unset = engine::GameObject::Create("Unset")->AddComponent<Standalone>();
  // The address is read from the settings when the component is added. The override below is
  // therefore set before the next component is created and does not reach this one.
  EXPECT_EQ(unset->_url, "");
  unset->Initialize();
  // Without an address no fetch begins, and the log says so.
  EXPECT_FALSE(Standalone::IsFetching());
  EXPECT_TRUE(log.contains("QzoServerStandalone.Initialize()"));
  EXPECT_TRUE(log.contains("nothing is fetched"));
  engine::Settings::Instance().SetOverride(Standalone::kUrlSetting, Url());
  auto* set = engine::GameObject::Create("Set")->AddComponent<Standalone>();
  EXPECT_EQ(set->_url, Url());
}

}  // namespace
