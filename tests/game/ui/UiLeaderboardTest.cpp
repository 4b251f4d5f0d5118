// The leaderboard screen from its real template over the games service's
// stand-in: six rows, the player's own undimmed, empty rows dimmed with
// "0 km", the titles on the first row; the internet probe holds no frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/GamesService.h"
#include "game/core/AchievementIds.h"
#include "game/ui/LeaderboardContainer.h"
#include "game/ui/UiLeaderboard.h"
#include "tests/game/ui/GamesScreensFixture.h"

namespace {

using engine::GameObject;

class UiLeaderboardTest : public gamesscreenstest::GamesScreensFixture {
 protected:
  static std::string Row(int i) { return "Canvas/UiLeaderboard/**/body/Row" + std::to_string(i) + "/"; }
  static float Alpha(int i) {
    GameObject* row = engine::UiTestDriver::Find("Canvas/UiLeaderboard/**/body/Row" + std::to_string(i));
    return row ? row->GetComponent<LeaderboardContainer>()->_bg->color().a : -1.0f;
  }
};

TEST_F(UiLeaderboardTest, SixRowsAroundThePlayerTheOthersDimmed) {
  SignIn();
  const std::string board(kLeaderboardDistance);
  engine::GamesService::Instance().AddScoreForTests(board, "p1", "Bea", 900);
  GooglePlayServicesHandler::Instance()->Achievements.ReportScore(500, board);
  holdProbe = true;
  GameObject* go = Open("UiLeaderboard");
  ASSERT_NE(go, nullptr);
  auto* screen = go->GetComponent<UiLeaderboard>();
  Frames(5);  // the frames go on while the probe is out
  EXPECT_EQ(screen->rowCount(), 0);
  holdProbe = false;
  Settle();
  ASSERT_EQ(screen->rowCount(), UiLeaderboard::kRows);

  const float authored = screen->_lbItem->_bg->color().a;
  const std::string me = GooglePlayServicesHandler::Instance()->getUserName();
  struct Case {
    int row;
    std::string position, name, points;
    float alpha;
    bool titles;
  };
  const Case cases[] = {
      {0, "1", "Bea", "900 km", LeaderboardContainer::kOthersAlpha, true},
      {1, "2", me, "500 km", authored, false},
      {2, "0", "", "0 km", LeaderboardContainer::kOthersAlpha, false},
      {5, "0", "", "0 km", LeaderboardContainer::kOthersAlpha, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Text(Row(c.row) + "position"), c.position);
    EXPECT_EQ(Text(Row(c.row) + "name"), c.name);
    EXPECT_EQ(Text(Row(c.row) + "points"), c.points);
    EXPECT_FLOAT_EQ(Alpha(c.row), c.alpha);
    EXPECT_EQ(Shown(Row(c.row) + "titles"), c.titles);
  }
  EXPECT_FALSE(screen->_lbItem->gameObject()->activeSelf());
}

}  // namespace
