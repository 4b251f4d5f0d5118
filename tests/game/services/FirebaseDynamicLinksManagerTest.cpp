// Invite links: building and sharing an invite, and recording the ids of
// links the app was opened with.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Runner.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/SharePluginStandIn.h"
#include "engine/resources/Resources.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoNativeShare.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using namespace engine;

class DynamicLinksTest : public servicestest::ServicesFixture {
 protected:
  DynamicLinksTest() {
    JavaBridge::Instance().SetRecording(true);
    GameObject::Create(QzoAds::kObjectName)->AddComponent<QzoAds>();
    GameObject::Create("QzoNativeShare")->AddComponent<QzoNativeShare>();
    holder_ = MakeBackend();
  }
  // The bridge and the resources are shared by the whole process, so recording and the assets
  // directory are reset for the next test.
  ~DynamicLinksTest() override {
    JavaBridge::Instance().SetRecording(false);
    Resources::ResetForTests();
  }

  FirebaseDynamicLinksManager* links() { return holder_->DynamicLinks.get(); }

  std::vector<JavaCall> Shares() const {
    return JavaBridge::Instance().RecordedCalls(SharePluginStandIn::kClassName, "Share");
  }

  FirebaseManager* holder_ = nullptr;
  testsupport::TempDir assets_{"redline-services-assets"};
};

TEST_F(DynamicLinksTest, ReceivedIdsAreAppendedInOrderAndInvalidOnesRefused) {
  InitBackend(holder_);
  struct Case {
    const char* url;
    bool accepted;
  };
  // 64 characters is the longest id accepted; the same id with one more letter is refused below.
  const std::string longest(64, 'a');
  const Case cases[] = {
      {"https://www.kyrel.example/moto?id=player-1", true},
      {"https://www.kyrel.example/moto?id=Player_2&utm=x", true},
      {"https://www.kyrel.example/moto", false},                  // no id
      {"https://www.kyrel.example/moto?id=", false},              // empty
      {"https://www.kyrel.example/moto?id=../../etc", false},
      {"https://www.kyrel.example/moto?id=a%20b", false},
      {"https://www.kyrel.example/moto?id=a&id=b", false},        // joined as "a,b"
      {"https://www.kyrel.example/moto?id=x'--", false},
  };
  LogCapture log;
  for (const Case& c : cases) BackendSdk::Instance().links().InjectReceivedLink(c.url);
  BackendSdk::Instance().links().InjectReceivedLink("https://www.kyrel.example/moto?id=" + longest);
  BackendSdk::Instance().links().InjectReceivedLink("https://www.kyrel.example/moto?id=" + longest + "b");
  Settle();

  // Each accepted id is stored with a slash after it, so an id containing slashes, such as
  // ../../etc, would break the list apart.
  EXPECT_EQ(PlayerPrefs::GetString("dynamiclink_ids"), "player-1/Player_2/" + longest + "/");
  // Six refused cases from the table and the 65-character id make 7.
  EXPECT_EQ(log.count("the invite link's id is"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("challenge_mode_deeplink"), 1);
  // The event counts links received, not ids accepted: eight from the table and the two long ones.
  // Url() likewise holds the last link, although its id was refused.
  EXPECT_EQ(CountEvents("backend", "ChallengesAcceptedInvite"), 10);
  EXPECT_EQ(links()->Url(), "https://www.kyrel.example/moto?id=" + longest + "b");
  EXPECT_TRUE(log.contains("Received dynamic link https://www.kyrel.example/moto?id=player-1"));
}

TEST_F(DynamicLinksTest, LinksBeforeInitAreIgnoredAndAfterDisableSendNoEvent) {
  // This link is dropped, not queued: the list read at the end holds late/ alone, so starting the
  // backend did not bring it back.
  BackendSdk::Instance().links().InjectReceivedLink("https://x/moto?id=early");
  Settle();
  EXPECT_EQ(PlayerPrefs::GetString("dynamiclink_ids"), "");

  InitBackend(holder_);
  // Disabling stops the event but not the recording of the id.
  holder_->Disable();
  BackendSdk::Instance().links().InjectReceivedLink("https://x/moto?id=late");
  Settle();
  EXPECT_EQ(PlayerPrefs::GetString("dynamiclink_ids"), "late/");
  EXPECT_EQ(CountEvents("backend", "ChallengesAcceptedInvite"), 0);
}

TEST_F(DynamicLinksTest, TheStartUpLinkOfTheOpenLinkOptionIsRecorded) {
  std::string error;
  auto options = ParseRunOptions({"--headless", "--open-link", "https://www.kyrel.example/moto?id=friend7"}, error);
  ASSERT_TRUE(options) << error;
  // The option is handed over before the backend starts, and its link must last until then, unlike
  // a link injected early, which is lost.
  RunnerExtensions::runWorldCreated(world(), *options);
  InitBackend(holder_);
  EXPECT_EQ(PlayerPrefs::GetString("dynamiclink_ids"), "friend7/");
  EXPECT_NE(RunnerHelpText().find("--open-link"), std::string::npos);
}

TEST_F(DynamicLinksTest, AnInviteIsSharedOnTheMainThreadWithItsEvent) {
  // The first file names the language, folder and file name that lead to
  // Language/English/Strings.xml. Both must exist before InitLanguage reads them.
  assets_.WriteFile("Language/Configuration.xml", R"(<resources>
    <string name="languagessupported">English</string><string name="defaultlanguage">English</string>
    <string name="namefile">Strings</string><string name="pathstrings">Language</string></resources>)");
  assets_.WriteFile("Language/English/Strings.xml",
                    R"(<resources><string name="txtShareDynamicLinkText">{0} challenges you!</string></resources>)");
  Resources::SetAssetsDirectory(assets_.path());
  LanguageSettings::InitLanguage();
  Configuration::Instance().SetPlayerName("Ann");
  InitBackend(holder_);
  // Calls made while the backend started are cleared, so the share counted below can only come
  // from this invite.
  JavaBridge::Instance().ClearRecordedCalls();

  LogCapture log;
  links()->CreateLongDynamicLink("player42", "unused", "unused");
  EXPECT_EQ(links()->components().link, "https://www.kyrel.example/moto?id=player42");
  EXPECT_EQ(links()->components().androidPackageName, Application::identifier());
  // Waiting for the pool runs no frame, which separates the worker's part from the main thread's:
  // the link is ready, but the share and its event are still to come.
  WorkerPool::Shared().WaitIdle();
  // The short link has answered on the pool; nothing is shared until the main thread runs.
  EXPECT_TRUE(log.contains("Generated short link /moto?id=player42"));
  EXPECT_TRUE(Shares().empty());
  EXPECT_EQ(CountEvents("backend", "ChallengesInvite"), 0);

  world().Frame(1.0f / 60.0f);
  auto shares = Shares();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].args.at(0).AsString(), FirebaseDynamicLinksManager::kGameTitle);
  // The player name replaces {0}, then a space and the long link follow.
  EXPECT_EQ(shares[0].args.at(1).AsString(), "Ann challenges you! https://www.kyrel.example/moto?id=player42");
  EXPECT_EQ(CountEvents("backend", "ChallengesInvite"), 1);
}

TEST_F(DynamicLinksTest, TheInviteAddressIsTheAdsPropertyWhenSet) {
  auto file = dataDir() / "ads.json";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the backend starts.
  std::ofstream(file) << R"({"dynamic_link": "https://invite.example/r?id="})";
  Settings::Instance().SetOverride(AdsPluginStandIn::kPropertiesFileKey, file.string());
  InitBackend(holder_);
  links()->CreateLongDynamicLink("p9", "", "");
  // The id is appended to the property as it is, so the property has to end in ?id= itself.
  EXPECT_EQ(links()->components().link, "https://invite.example/r?id=p9");
}

TEST_F(DynamicLinksTest, AFailedShortLinkSharesNothing) {
  InitBackend(holder_);
  JavaBridge::Instance().ClearRecordedCalls();
  for (auto outcome : {BackendTaskOutcome::Cancelled, BackendTaskOutcome::Faulted}) {
    // A fresh capture for each outcome keeps the first pass's message from satisfying the second
    // check.
    LogCapture log;
    BackendSdk::Instance().links().ScriptNextShortLink(outcome, "no service");
    links()->CreateLongDynamicLink("player42", "", "");
    Settle();
    EXPECT_TRUE(log.contains(LogLevel::Error, outcome == BackendTaskOutcome::Cancelled
                                                  ? "the short-link request was cancelled"
                                                  : "the short-link request met an error: no service"));
  }
  // Checked after both passes, so neither a cancelled nor a faulted request may have shared
  // anything or sent the event.
  EXPECT_TRUE(Shares().empty());
  EXPECT_EQ(CountEvents("backend", "ChallengesInvite"), 0);
}

}  // namespace
