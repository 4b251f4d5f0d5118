// Push messaging: the token in the preferences, received messages, and the
// push send against a local server.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace engine;

// The tests look for this exact text in the request header, the log and the settings listing, so
// it must not occur in any of them by chance.
constexpr const char* kKey = "AAAA-test-server-key-000000000000000001";

// Each test has its own local server in place of the push service, so request counts start at
// zero. Outgoing pushes are judged by what the server received, incoming tokens and messages by
// injecting them into the SDK and reading the log.
class MessagingTest : public servicestest::ServicesFixture {
 protected:
  MessagingTest() {
    server_.OnPost("/fcm/send", [](const testsupport::LoopbackRequest&) {
      return testsupport::LoopbackReply{200, R"({"success":1})", "application/json"};
    });
  }

  FirebaseMessagingManager* InitMessaging() {
    FirebaseManager* holder = MakeBackend();
    InitBackend(holder);
    return holder->Messaging.get();
  }

  // Both settings are needed for a send. The test for a missing key sets the address alone instead
  // of calling this.
  void Configure() {
    Settings::Instance().SetOverride(FirebaseMessagingManager::kPushUrlSetting, server_.url("/fcm/send"));
    Settings::Instance().SetOverride(FirebaseMessagingManager::kPushKeySetting, kKey);
  }

  testsupport::LoopbackServer server_;
};

TEST_F(MessagingTest, PushBodiesCarryTheirKeysInOrderWithTheKeyHeader) {
  struct Case {
    const char* name;
    std::optional<PushData> data;
    const char* tag;
    bool high;
    const char* body;
  };
  // The cases vary one optional part at a time. High priority adds an empty "sound" and
  // "priority":"high", otherwise there is no sound and the priority is "normal". An empty tag is
  // left out, and so is data that is absent or empty. Bodies are compared as text, so the order of
  // the keys counts too.
  const Case cases[] = {
      {"friend, no tag, data", PushData{{"NotificationType", "NotificationChallenged"}, {"from", "p1"}}, "", true,
       R"({"to":"tok-123456","notification":{"body":"Ann challenged you","title":"Challenge!","sound":""},)"
       R"("priority":"high","data":{"NotificationType":"NotificationChallenged","from":"p1"}})"},
      {"random player, tag, no data", std::nullopt, "race", false,
       R"({"to":"tok-123456","notification":{"body":"Ann challenged you","title":"Challenge!","tag":"race"},)"
       R"("priority":"normal"})"},
      {"empty data is left out", PushData{}, "", false,
       R"({"to":"tok-123456","notification":{"body":"Ann challenged you","title":"Challenge!"},"priority":"normal"})"},
  };
  Configure();
  FirebaseMessagingManager* messaging = InitMessaging();
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the second case would already see the request of the first and the wait for a
    // count of 1 would mean nothing.
    server_.ClearRequests();
    // The title comes before the text in the arguments, but in the JSON "body" comes before
    // "title".
    messaging->SendNotification(c.data, "tok-123456", "Challenge!", "Ann challenged you", c.tag, c.high);
    // The request arrives some time after the call, so frames run until the server has it. The
    // ASSERT stops the test before at(0) could throw on an empty list.
    ASSERT_TRUE(RunUntil([&] { return server_.requestCount() == 1; }));
    auto request = server_.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Authorization"), std::string("key=") + kKey);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.body, c.body);
  }
  // Neither the key nor a whole token reaches the log.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("tok-123456"), std::string::npos) << line.text;
  }
  // Only the last six characters of the token are logged: tok-123456 becomes ...123456.
  EXPECT_TRUE(log.contains("SendNotification Ann challenged you to ...123456"));
}

TEST_F(MessagingTest, WithoutTheKeyOrBeforeInitNothingIsSent) {
  FirebaseManager* holder = MakeBackend();
  LogCapture log;
  holder->Messaging->SendNotification(std::nullopt, "tok", "t", "d", "", true);
  // Before Init the call returns without even its own log line, unlike the case below, which logs
  // that push is not configured.
  EXPECT_FALSE(log.contains("SendNotification"));

  InitBackend(holder);
  // The address is set and the key is not, so the missing key alone must stop the send.
  Settings::Instance().SetOverride(FirebaseMessagingManager::kPushUrlSetting, server_.url("/fcm/send"));
  holder->Messaging->SendNotification(std::nullopt, "tok", "t", "d", "", true);
  // Ten frames give a request sent by mistake time to reach the server before the count is read.
  world().RunFrames(10);
  EXPECT_EQ(log.count("push is not configured"), 1);
  EXPECT_EQ(server_.requestCount(), 0u);
  EXPECT_TRUE(Settings::Instance().IsSecret(FirebaseMessagingManager::kPushKeySetting));
}

// The push key is secret from the start of the run, before any send, so a
// settings listing made first never shows it.
TEST_F(MessagingTest, ThePushKeyIsSecretBeforeAnythingIsSent) {
  // No holder is made in this test, so the secret mark cannot depend on a messaging manager having
  // been created.
  Settings::Instance().ResetForTests();
  EXPECT_TRUE(Settings::Instance().IsSecret(FirebaseMessagingManager::kPushKeySetting));
  Configure();
  const std::string listing = Settings::Instance().Describe();
  // The listing still tells that a key is present, by "(set)" in place of its value.
  EXPECT_NE(listing.find("push.key = (set)"), std::string::npos) << listing;
  EXPECT_EQ(listing.find(kKey), std::string::npos) << listing;
}

TEST_F(MessagingTest, TheLastTokenDeliveredIsKeptAndLoggedByItsTailOnly) {
  FirebaseManager* holder = MakeBackend();
  // Before Init there is no token, and the getter answers an empty text.
  EXPECT_EQ(holder->Messaging->GetFirebaseMessagingToken(), "");
  LogCapture log;
  InitBackend(holder);
  std::string first = holder->Messaging->GetFirebaseMessagingToken();
  EXPECT_EQ(first, BackendSdk::Instance().messaging().Token());

  // A second token arrives while the first is stored. The later one must replace it.
  BackendSdk::Instance().messaging().InjectToken("second-token-abcdef");
  Settle();
  EXPECT_EQ(holder->Messaging->GetFirebaseMessagingToken(), "second-token-abcdef");
  EXPECT_TRUE(log.contains("Firebase Messaging : Received Registration Token: ...abcdef"));
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(first), std::string::npos) << line.text;
    // Looking for the front part alone is stricter than looking for the whole token: it also
    // catches a log line that shows more than the last six characters.
    EXPECT_EQ(line.text.find("second-token"), std::string::npos) << line.text;
  }
}

TEST_F(MessagingTest, ReceivedMessagesAreLoggedInOrderAndIgnoredBeforeInit) {
  FirebaseManager* holder = MakeBackend();
  LogCapture log;
  PushMessage message{"sender-1", PushNotification{"Hi", "You were challenged"}, "https://x/l",
                      {{"NotificationType", "NotificationChallenged"}, {"k", "v"}}};
  // The same message is injected twice, before and after Init, so the only difference between the
  // two outcomes is whether the manager has started.
  BackendSdk::Instance().messaging().InjectMessage(message);
  Settle();
  EXPECT_FALSE(log.contains("Received a new message"));

  InitBackend(holder);
  BackendSdk::Instance().messaging().InjectMessage(message);
  Settle();
  std::vector<std::string> lines;
  // Lines are collected from the first "Received a new message" onwards, which skips whatever Init
  // logged before it.
  bool started = false;
  for (const auto& l : log.lines()) {
    if (l.text == "Firebase Messaging : Received a new message") started = true;
    if (started) lines.push_back(l.text);
  }
  const std::vector<std::string> expected = {"Firebase Messaging : Received a new message",
                                             "title: Hi",
                                             "body: You were challenged",
                                             "from: sender-1",
                                             "link: https://x/l",
                                             "data:",
                                             "  NotificationType: NotificationChallenged",
                                             "  k: v"};
  // More lines may follow the message, so only the first eight are compared. This check must come
  // first: with fewer lines, begin() + expected.size() would run past the end.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

}  // namespace
