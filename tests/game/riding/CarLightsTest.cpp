// The bike's lamps: in a race they follow the night flag and the flares
// hide; in the garage the flares show and the lamps stay off.
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/riding/CarLights.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

// The tests let a bike run a few steps and then condense its lamps, flares and dashboard glow into
// one Seen value. The first test sets the night flag and the race state and leaves the switching
// to the steps; the second calls SwitchLightState itself. Both need steps before the lights are
// read.
class CarLightsTest : public RidingFixture {
 protected:
  struct Seen {
    bool lampsOn;
    bool flaresShown;
    float glow;
  };
  // Both flags start true and are and-ed over the lists, so one dark lamp is enough to clear
  // lampsOn, and an empty list would pass as lit.
  static Seen Look(const CarLights& lights) {
    Seen seen{true, true, -1.0f};
    for (const auto* list : {&lights.frontLights, &lights.rearLights})
      for (const Ref<Light>& l : *list) seen.lampsOn = seen.lampsOn && l->enabled();
    for (const Ref<GameObject>& f : lights._flares) seen.flaresShown = seen.flaresShown && f->activeSelf();
    Renderer* dash = lights._dashboardLights.front()->GetComponent<Renderer>();
    seen.glow = dash->material()->GetFloat(CarLights::kEmissionStrength);
    return seen;
  }
};

TEST_F(CarLightsTest, RaceAtNightDayAndTheGarage) {
  struct Case {
    const char* name;
    bool inRace;
    bool night;
    Seen expected;
  };
  const Case cases[] = {
      {"night race", true, true, {true, false, 0.7f}},
      {"day race", true, false, {false, false, 0.0f}},
      {"garage at night", false, true, {false, true, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestAccess::SetNight(game(), c.night);
    CarController* bike = Bike();
    bike->setInGame(c.inRace);
    auto* lights = bike->GetComponent<CarLights>();
    ASSERT_NE(lights, nullptr);
    ASSERT_FALSE(lights->frontLights.empty());
    ASSERT_FALSE(lights->rearLights.empty());
    ASSERT_FALSE(lights->_flares.empty());
    // Look calls front() on the dashboard list, so an empty one has to end the test here.
    ASSERT_FALSE(lights->_dashboardLights.empty());
    // The other test gets a glow of 1 without setting an intensity, so reading 0.7 at night proves
    // that this field is used.
    lights->_dashboardLightsIntensity = 0.7f;
    Steps(2);
    const Seen seen = Look(*lights);
    EXPECT_EQ(seen.lampsOn, c.expected.lampsOn);
    EXPECT_EQ(seen.flaresShown, c.expected.flaresShown);
    EXPECT_FLOAT_EQ(seen.glow, c.expected.glow);
    EXPECT_FLOAT_EQ(lights->DashboardLightsIntensity, c.expected.glow);
    DestroyImmediate(bike->gameObject());
  }
}

// With all lamps off, no lamp stays lit: every light answers the switch.
TEST_F(CarLightsTest, TheSwitchReachesEveryLampAndTheGlow) {
  CarController* bike = Bike();
  auto* lights = bike->GetComponent<CarLights>();
  Steps(2);
  lights->SwitchLightState(true);
  EXPECT_TRUE(Look(*lights).lampsOn);
  EXPECT_FLOAT_EQ(Look(*lights).glow, 1.0f);
  lights->SwitchLightState(false);
  const Seen off = Look(*lights);
  // Look's lampsOn is already false when a single lamp is off, so each lamp is checked on its own
  // here.
  for (const auto* list : {&lights->frontLights, &lights->rearLights})
    for (const Ref<Light>& l : *list) EXPECT_FALSE(l->enabled());
  EXPECT_FLOAT_EQ(off.glow, 0.0f);
}

}  // namespace
}  // namespace ridingtest
