// The spender category: the setting, else the authored default, first on the
// next frame.
#include <gtest/gtest.h>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "game/services/GooglePlayServicesPlayerStats.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using namespace engine;

// A component settles its category when it is first asked and then keeps it. For that reason the
// tests create a new one for each case and set the default or the setting before the first
// question.
class PlayerStatsTest : public servicestest::ServicesFixture {};

TEST_F(PlayerStatsTest, TheFirstAnswerComesOnTheNextFrameAndLaterOnesAtOnce) {
  struct Case {
    ePlayerStatType authored;
    ePlayerStatType answered;
  };
  // An authored "uncategorized" is not passed on but answered as churner. The other two come back
  // unchanged.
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
    // The second caller asks in the same frame as the first and is answered before it: the first
    // answer is held until the next frame, the later one is given inside the call.
    stats->GetPlayerStatType([&](ePlayerStatType t) { second.push_back(t); });
    EXPECT_EQ(second, std::vector<ePlayerStatType>{c.answered}) << "known once asked: at once";
    world().Frame(1.0f / 60.0f);
    EXPECT_EQ(first, std::vector<ePlayerStatType>{c.answered});
    world().RunFrames(3);
    // Three more frames bring no repeat: each question gets one answer.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(stats->PlayerStatType(), c.answered);
  }
}

TEST_F(PlayerStatsTest, TheSettingNamesTheCategory) {
  struct Case {
    const char* setting;  // "" leaves it unset
    ePlayerStatType answered;
    bool error;
  };
  // Names must match exactly, upper and lower case included, so "NOSPENDER" is refused while
  // "noSpender" is taken. An unknown name logs an error and falls back to churner. "uncategorized"
  // also ends as churner, but it is a known name and logs nothing.
  const Case cases[] = {
      {"", ePlayerStatType::churner, false},
      {"highNPSpenders", ePlayerStatType::highNPSpenders, false},
      {"noSpender", ePlayerStatType::noSpender, false},
      {"uncategorized", ePlayerStatType::churner, false},  // as the service reads it
      {"big spender", ePlayerStatType::churner, true},
      {"NOSPENDER", ePlayerStatType::churner, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Settings::Instance().SetOverride(GooglePlayServicesPlayerStats::kCategorySetting, c.setting);
    auto* stats = GameObject::Create("Stats")->AddComponent<GooglePlayServicesPlayerStats>();
    LogCapture log;
    std::vector<ePlayerStatType> answers;
    stats->GetPlayerStatType([&](ePlayerStatType t) { answers.push_back(t); });
    // The first answer of a new component needs this frame; before it, answers would still be
    // empty.
    world().Frame(1.0f / 60.0f);
    EXPECT_EQ(answers, std::vector<ePlayerStatType>{c.answered});
    // Comparing with c.error checks both directions: bad names must log the error, and good or
    // unset ones must not.
    EXPECT_EQ(log.contains("not a spender category"), c.error);
  }
}

}  // namespace
