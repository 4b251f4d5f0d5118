// The analytics facade and its bridge to the maker's analytics plugin.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "game/core/Main.h"
#include "game/services/WyqAnalyticsController.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using namespace engine;

// Each test starts with its own facade on which Init has not been called, so the test decides when
// events may start to flow.
class AnalyticsFacadeTest : public servicestest::ServicesFixture {
 protected:
  AnalyticsFacadeTest() { facade_ = GameObject::Create("Analytics")->AddComponent<WyqAnalyticsController>(); }

  // The plugin calls in the log, as "Method [args]".
  static std::vector<std::string> PluginCalls() {
    std::vector<std::string> calls;
    // Several sources write to the same log, so entries are picked by source. The arguments are
    // dumped as compact JSON, which keeps types apart: text reads "1500" with its quotes, a number
    // reads 250.
    for (const auto& r : AnalyticsLog::ReadAll())
      if (r["source"] == "plugin") calls.push_back(r["event"].get<std::string>() + " " + r["args"].dump());
    return calls;
  }

  WyqAnalyticsController* facade_;
};

TEST_F(AnalyticsFacadeTest, EventsBeforeInitAreDroppedAndMakeNoJavaObject) {
  facade_->LevelStart("Race");
  facade_->ButtonPress("Play");
  InputInjector::KeyPress(KeyCode::Escape);
  // These frames give the facade the chance to see the Escape press, so the back key is covered as
  // well as the direct calls.
  world().RunFrames(3);
  EXPECT_FALSE(WyqQzoAnalytics::Created());
  EXPECT_TRUE(PluginCalls().empty());
}

// ItemBuy sends the amount 1 and the price as text. "Endless" goes ahead of the revive kind, and
// "Bonus " ahead of a completed level's name, even an empty one.
TEST_F(AnalyticsFacadeTest, TheFacadeAddsTheFixedPartsOfItsEvents) {
  facade_->Init();
  facade_->ItemBuy("Moto3", 1500);
  facade_->ItemWin("coin1", 250);
  facade_->LevelRevive("Video");
  facade_->LevelComplete("");
  facade_->LevelComplete("Race");
  facade_->LevelDie("Race");
  facade_->EnterScreen("UiPlay");
  facade_->SetGPSSpender(2);
  EXPECT_EQ(PluginCalls(), (std::vector<std::string>{
                               R"(ItemBuy ["Moto3",1,"1500"])", R"(ItemWin ["coin1",250])",
                               R"(LevelRevive ["Endless","Video"])", R"(LevelComplete ["Bonus "])",
                               R"(LevelComplete ["Bonus Race"])", R"(LevelDie ["Race"])",
                               R"(EnterScreen ["UiPlay"])", R"(SetGPSSpender [2])"}));
}

TEST_F(AnalyticsFacadeTest, TheBackKeyIsReportedOnceWhenReleased) {
  facade_->Init();
  InputInjector::KeyDown(KeyCode::Escape);
  // The key stays down for three frames with nothing reported, which ties the event to the release
  // and not to the press or the hold.
  world().RunFrames(3);
  EXPECT_TRUE(PluginCalls().empty());
  InputInjector::KeyUp(KeyCode::Escape);
  world().RunFrames(3);
  EXPECT_EQ(PluginCalls(), std::vector<std::string>{"BackButtonPress []"});
}

TEST_F(AnalyticsFacadeTest, DebugLinesFollowTheDebugToolsWhenTheBridgeIsMade) {
  Main* root = GameObject::Create("Main")->AddComponent<Main>();
  // This must come before Init, because the bridge takes the setting when it is made and keeps it.
  root->setDebugTools(true);
  facade_->Init();
  LogCapture log;
  facade_->ItemBuy("Moto3", 1500);
  facade_->LevelRevive("Lives");
  facade_->ButtonPress("goBack");
  EXPECT_TRUE(log.contains("WyqAnalytics ItemBuy - item: Moto3 amount: 1 price: 1500"));
  EXPECT_TRUE(log.contains("WyqAnalytics ButtonPress - button goBack"));
  EXPECT_FALSE(log.contains("LevelRevive")) << "LevelRevive has no debug line";

  // Switching debug tools off later does not change a bridge already made.
  root->setDebugTools(false);
  facade_->LevelStart("OneWay");
  EXPECT_TRUE(log.contains("WyqAnalytics LevelStart - level: OneWay"));

  WyqQzoAnalytics::ResetForTests();  // the next bridge is made with debug tools off
  // The capture still holds debug lines from the calls above, which would fail the next check.
  log.clear();
  facade_->LevelStart("TwoWay");
  EXPECT_FALSE(log.contains("WyqAnalytics"));
}

}  // namespace
