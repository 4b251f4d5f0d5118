// The achievements screen from its real template over the games service's
// stand-in: a row for every achievement with the texts of its role, the
// completed look, and, shared with the leaderboard screen, a refused
// sign-in and a held back key.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputInjector.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementIds.h"
#include "game/ui/AchievementContainer.h"
#include "game/ui/UiAchievements.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "tests/game/ui/GamesScreensFixture.h"

namespace {

using engine::GameObject;

// Opens the achievements and leaderboard screens by name and checks what a player would see,
// reading texts and visibility through object paths. The sign-in outcome is chosen, and an
// achievement unlocked, before the screen opens, because the rows and the popup are checked soon
// afterwards. Two tests look only at achievement rows, which are found by using the achievement id
// as the object name. The parameterised tests run the same steps on both screens and end by
// expecting the menu alone to be open.
class UiAchievementsTest : public gamesscreenstest::GamesScreensFixture {
 protected:
  static std::string Row(const std::string& id) { return "Canvas/UiAchievements/**/" + id + "/"; }
};

TEST_F(UiAchievementsTest, EveryAchievementIsARowWithTheTextsOfItsRole) {
  SignIn();
  GameObject* go = Open("UiAchievements");
  ASSERT_NE(go, nullptr);
  auto* screen = go->GetComponent<UiAchievements>();
  EXPECT_EQ(screen->scrollCant, static_cast<int>(kAchievements.size()));
  EXPECT_EQ(screen->_scroll->pageCount(), static_cast<int>(kAchievements.size()) + 1) << "rows and the template";
  // The template counts as a page above but stays inactive, so the player sees no blank row.
  EXPECT_FALSE(screen->_btnAchievement->gameObject()->activeSelf());

  const std::string checkpoint = LanguageSettings::GetString("txtAchievements1");
  struct Case {
    std::string id, name, description, points;
  };
  // Replaces the first "{0}" only, which is the 3 characters passed to replace. "a {0} b" with
  // "100" becomes "a 100 b", and a text without the placeholder comes back unchanged.
  auto fill = [](std::string text, const std::string& arg) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, arg);
    return text;
  };
  // The checkpoint row puts its number into both name and description. The distance rows have a
  // fixed name and fill only the description, and the remaining rows use their texts as they are.
  const Case cases[] = {
      {"achievement_checkpoint_3", fill(checkpoint, "3"), fill(LanguageSettings::GetString("txtAchievements2"), "3"),
       "30"},
      {"achievement_distance_100km", "100 K", fill(LanguageSettings::GetString("txtAchievements3"), "100"), "50"},
      {"achievement_distance_500km", "500 K", fill(LanguageSettings::GetString("txtAchievements3"), "500"), "100"},
      {"achievement_fast_overtake", LanguageSettings::GetString("txtAchievements4"),
       LanguageSettings::GetString("txtAchievements5"), "20"},
      {"achievement_fast_crash", LanguageSettings::GetString("txtAchievements6"),
       LanguageSettings::GetString("txtAchievements7"), "15"},
      {"achievement_bike_bought", LanguageSettings::GetString("txtAchievements8"),
       LanguageSettings::GetString("txtAchievements9"), "10"},
      {"achievement_paint", LanguageSettings::GetString("txtAchievements10"),
       LanguageSettings::GetString("txtAchievements11"), "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Text(Row(c.id) + "name"), c.name);
    EXPECT_EQ(Text(Row(c.id) + "description"), c.description);
    EXPECT_EQ(Text(Row(c.id) + "points"), c.points);
    EXPECT_FALSE(Shown(Row(c.id) + "tick"));
  }
  // The rows are paged through one by one, a step every 0.15 s.
  const int before = screen->_scroll->CurrentPage();
  // 180 frames are three seconds at 60 a second, room for 20 steps of 0.15 s.
  Frames(60 * 3);
  // Going from the first row to the last takes one step fewer than there are rows. This is a lower
  // bound, so paging further also passes.
  EXPECT_GE(screen->_scroll->CurrentPage(), before + static_cast<int>(kAchievements.size()) - 1);
}

TEST_F(UiAchievementsTest, ACompletedAchievementIsHalfFadedWithAGreenCompletedAndATick) {
  SignIn();
  GooglePlayServicesHandler::Instance()->Achievements.UnlockingAchievement("achievement_fast_crash");
  ASSERT_NE(Open("UiAchievements"), nullptr);
  auto done = GameObject::Find("Canvas/UiAchievements")->GetComponentsInChildren<AchievementContainer>(true);
  AchievementContainer* row = nullptr;
  AchievementContainer* open = nullptr;
  // The second row is left uncompleted and serves as the baseline for the fading checks.
  for (AchievementContainer* r : done) {
    if (r->gameObject()->name() == "achievement_fast_crash") row = r;
    if (r->gameObject()->name() == "achievement_paint") open = r;
  }
  ASSERT_NE(row, nullptr);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(row->completed());
  EXPECT_EQ(row->_points->text(), LanguageSettings::GetString("txtCompleted"));
  EXPECT_EQ(row->_points->color().g, 1.0f);
  EXPECT_EQ(row->_points->color().r, 0.0f);
  EXPECT_TRUE(row->_tick->activeSelf());
  // The fade is measured against the uncompleted row, not a fixed number, so the template's own
  // alpha may change: if that row has 0.8, this one must have 0.3.
  EXPECT_NEAR(row->_bg->color().a, open->_bg->color().a - 0.5f, 1e-5f);
  EXPECT_NEAR(row->_sprite->color().a, open->_sprite->color().a - 0.5f, 1e-5f);
  const auto* name = row->_name->gameObject()->GetComponent<engine::Text>();
  const auto* openName = open->_name->gameObject()->GetComponent<engine::Text>();
  EXPECT_NEAR(name->color().a, openName->color().a - 0.5f, 1e-5f);
  EXPECT_FALSE(open->_tick->activeSelf());
}

// ---- shared by both screens ----

class GamesScreensTest : public gamesscreenstest::GamesScreensFixture,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(GamesScreensTest, ARefusedSignInTellsThePlayerThenGoesBackToTheMenu) {
  RefuseSignIn();
  ASSERT_NE(Open(GetParam()), nullptr);
  Frames(3);
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtError") + " / " + LanguageSettings::GetString("txtNotLogged"));
  Popup()->Accept();
  Frames(2);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiPlay"});
}

TEST_P(GamesScreensTest, AHeldBackKeyClosesOnce) {
  SignIn();
  ASSERT_NE(Open(GetParam()), nullptr);
  // The key goes down without coming up, so it is still held while the screen closes and the menu
  // opens during the 20 frames.
  engine::InputInjector::KeyDown(engine::KeyCode::Escape);
  Frames(20);
  engine::InputInjector::KeyUp(engine::KeyCode::Escape);
  Frames(2);
  // The menu that came reacts only to a new press: no exit question.
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiPlay"});
}

// Each value reaches the tests through GetParam as the screen to open, so one more name here runs
// both tests on that screen too.
INSTANTIATE_TEST_SUITE_P(Screens, GamesScreensTest, ::testing::Values("UiAchievements", "UiLeaderboard"));

}  // namespace
