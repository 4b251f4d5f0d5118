// The rating prompt: five finished races first, once per app run, never
// again once answered.
#include "game/core/PushRateConfiguration.h"

#include <gtest/gtest.h>

#include "tests/game/core/ConfigurationFixture.h"

namespace {

class PushRateConfigurationTest : public configtest::ConfigurationFixture {
 protected:
  PushRateConfiguration& rate() { return config().PushRate(); }
  void FinishRaces(int n) {
    for (int i = 0; i < n; ++i) rate().addGamePlayed();
  }
};

TEST_F(PushRateConfigurationTest, PromptComesAfterFiveRacesAndOncePerRun) {
  FinishRaces(4);
  EXPECT_FALSE(rate().getCanShowRate());
  FinishRaces(1);
  EXPECT_TRUE(rate().getCanShowRate());
  rate().setRatedInSession(true);  // the game-over screen showed it
  FinishRaces(10);
  EXPECT_FALSE(rate().getCanShowRate());

  // The next run counts its own races again.
  Restart();
  FinishRaces(4);
  EXPECT_FALSE(rate().getCanShowRate());
  FinishRaces(1);
  EXPECT_TRUE(rate().getCanShowRate());
}

TEST_F(PushRateConfigurationTest, AnsweredPromptNeverComesBack) {
  rate().setIsRatePushed();
  FinishRaces(5);
  EXPECT_FALSE(rate().getCanShowRate());
  Restart();
  FinishRaces(5);
  EXPECT_FALSE(rate().getCanShowRate());
  EXPECT_TRUE(rate().getIsRatePushed());
}

}  // namespace
