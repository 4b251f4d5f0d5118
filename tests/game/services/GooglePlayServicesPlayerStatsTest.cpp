// The spender category: the authored default, first on the next frame.
#include <gtest/gtest.h>

#include "game/services/GooglePlayServicesPlayerStats.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using namespace engine;

class PlayerStatsTest : public servicestest::ServicesFixture {};

TEST_F(PlayerStatsTest, TheFirstAnswerComesOnTheNextFrameAndLaterOnesAtOnce) {
  struct Case {
    ePlayerStatType authored;
    ePlayerStatType answered;
  };
  const Case cases[] = {{ePlayerStatType::churner, ePlayerStatType::churner},
                        {ePlayerStatType::uncategorized, ePlayerStatType::churner},
                        {ePlayerStatType::highNPSpenders, ePlayerStatType::highNPSpenders}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.authored));
    auto* stats = GameObject::Create("Stats")->AddComponent<GooglePlayServicesPlayerStats>();
    stats->_defaultEditorType = c.authored;
    std::vector<ePlayerStatType> first, second;
    stats->GetPlayerStatType([&](ePlayerStatType t) { first.push_back(t); });
    EXPECT_TRUE(first.empty());
    stats->GetPlayerStatType([&](ePlayerStatType t) { second.push_back(t); });
    EXPECT_EQ(second, std::vector<ePlayerStatType>{c.answered}) << "known once asked: at once";
    world().Frame(1.0f / 60.0f);
    EXPECT_EQ(first, std::vector<ePlayerStatType>{c.answered});
    world().RunFrames(3);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(stats->PlayerStatType(), c.answered);
  }
}

}  // namespace
