// Race set-up: the grid, the participants of each mode, the traffic seed,
// the line, restarts, the lighting scene, and races that cannot be set up.
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/GameMessenger.h"
#include "game/riding/CarDriver.h"
#include "game/riding/CarRaceIA.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/world/IACarSpawner.h"
#include "tests/game/race/RaceFixture.h"

namespace racetest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Adds nothing to the shared fixture. GoogleTest builds a fresh one for each test, so a test
// starts from generator state 0 and an empty refusal reason, while the passes of a loop inside one
// test share both.
class RaceSetupTest : public RaceFixture {};

TEST_F(RaceSetupTest, GridSlotsStandInRowsBehindTheStart) {
  BikeSpawner spawner;
  spawner._backDistance = 2.0f;
  // Slot 0 is centred one back distance behind the start. From slot 1 the sides alternate, odd
  // slots at +1.25 and even ones at -1.25, each a further back distance behind: with 2.0, slot 3
  // stands at -3 * 2 = -6. Slot 5 is past the grid and gets no displacement.
  const Vector3 expected[] = {{0.0f, 0.0f, -2.0f},   {1.25f, 0.0f, -2.0f}, {-1.25f, 0.0f, -4.0f},
                              {1.25f, 0.0f, -6.0f},  {-1.25f, 0.0f, -8.0f}, {0.0f, 0.0f, 0.0f}};
  for (int slot = 0; slot < 6; ++slot) {
    SCOPED_TRACE(slot);
    const Vector3 got = spawner.GetInitialDisplacement(slot);
    EXPECT_FLOAT_EQ(got.x, expected[slot].x);
    EXPECT_FLOAT_EQ(got.z, expected[slot].z);
  }
  // A negative slot is off the grid too and must answer zero, like slot 5.
  EXPECT_FLOAT_EQ(spawner.GetInitialDisplacement(-1).z, 0.0f);
}

// Training: the computer bike of the strength in slot 1, the player in slot
// 2; the computer rider is a woman only against the first three men.
TEST_F(RaceSetupTest, TrainingPutsTheComputerBikeOfItsStrengthBesideThePlayer) {
  struct Case {
    eIALevel level;
    eDriver playerRider;
    const char* opponentName;
    eDriver opponentRider;
  };
  // The riders cover both sides of the rule: DriverMale1 and DriverMale3 meet a woman, while
  // DriverMale4 and a female player meet DriverMale1.
  const Case cases[] = {
      {eIALevel::Easy, eDriver::DriverMale1, "Bike_IA_YamahaXmax", eDriver::DriverFemale1},
      {eIALevel::Normal, eDriver::DriverMale3, "Bike_IA_HondaXR650L", eDriver::DriverFemale1},
      {eIALevel::Hard, eDriver::DriverFemale2, "Bike_IA_HondaVt750", eDriver::DriverMale1},
      {eIALevel::Extreme, eDriver::DriverMale4, "Bike_IA_LotusC01", eDriver::DriverMale1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opponentName);
    // Strength, rider and bike have to be in the configuration before StartRace, because the
    // set-up builds the grid from them.
    config().GameMode().setIALevel(c.level);
    config().setDriverType(c.playerRider);
    config().Bike().SetBike(eBike::DucatiM1200);
    // From the second pass on a race is already loaded, and StartRace waits for that one to go.
    // Pointers taken in an earlier pass must not be used after this call.
    Game* game = StartRace(kTraining);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getOpponentBikeController().size(), 1u);
    CarController* opponent = Opponent();
    EXPECT_EQ(opponent->gameObject()->name(), c.opponentName);
    EXPECT_EQ(opponent->gameObject()->tag(), BikeSpawner::kOpponentTag);
    EXPECT_TRUE(opponent->IsIA());
    EXPECT_TRUE(opponent->InGame());
    auto* driver = opponent->GetComponent<CarRaceIA>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->_playerCar.get(), game->getPlayerBike());
    auto* rider = opponent->gameObject()->GetComponentInChildren<CarDriver>();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->DriverType(), c.opponentRider);
    EXPECT_TRUE(rider->_isIA);
    EXPECT_EQ(rider->_carController.get(), opponent);
    EXPECT_EQ(rider->gameObject()->tag(), BikeSpawner::kRiderTag);

    EXPECT_EQ(game->getPlayerBike()->name(), "Bike_Player_DucatiM1200");
    auto* playerRider = game->getPlayerBike()->GetComponentInChildren<CarDriver>();
    ASSERT_NE(playerRider, nullptr);
    EXPECT_EQ(playerRider->DriverType(), c.playerRider);
    EXPECT_FALSE(playerRider->_isIA);

    const Vector3 o = opponent->transform()->position();
    const Vector3 p = Player()->transform()->position();
    // Both bikes are placed from z = 50 with a back distance of 2: slot 1 gives 50 - 2 = 48, slot
    // 2 gives 50 - 4 = 46.
    EXPECT_FLOAT_EQ(o.x, 1.25f);
    EXPECT_FLOAT_EQ(o.z, 48.0f);
    EXPECT_FLOAT_EQ(p.x, -1.25f);
    EXPECT_FLOAT_EQ(p.z, 46.0f);
    EXPECT_EQ(game->DistanciaCheckpoint(), 3000);
    // The line stands 55 beyond the race distance: 3000 + 55 here, 500 + 55 in the endless runs.
    EXPECT_FLOAT_EQ(game->Checkpoint()->Position(), 3055.0f);
    EXPECT_FLOAT_EQ(game->Timer(), 0.0f);
    EXPECT_EQ(game->GetBikeRaceInfo().size(), 2u);
  }
}

// The training traffic seed is drawn from the shared generator, 0..99, so
// a seeded run repeats it.
TEST_F(RaceSetupTest, TrainingTrafficSeedFollowsTheSharedGenerator) {
  // Holds the traffic seeds drawn under generator seed 1 only. A repeated value collapses in the
  // set, so size 1 at the end means both runs drew the same number; two different draws would
  // leave 2.
  std::set<int> seen;
  // Seeds 2 and 3 run between the two passes of 1, so the repeat has to come from the seeding and
  // not from a generator left untouched.
  for (int seed : {1, 2, 3, 1}) {
    engine::Random::InitState(seed);
    Game* game = StartRace(kTraining);
    ASSERT_NE(game, nullptr);
    const int traffic = engine::FindObjectOfType<IACarSpawner>()->TrafficSeed();
    EXPECT_GE(traffic, 0);
    EXPECT_LT(traffic, 100);
    if (seed == 1) seen.insert(traffic);
  }
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(RaceSetupTest, EndlessRunsRideAloneFromTheMiddleSlot) {
  for (const Mode& mode : {kOneWay, kTwoWay}) {
    SCOPED_TRACE(ToString(mode.game));
    // Plays through the countdown; without throttle the bike must still be on its slot afterwards,
    // at 50 - 2 = 48.
    Game* game = StartAndPlay(mode);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->getOpponentBikeController().empty());
    const Vector3 p = Player()->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 48.0f);
    EXPECT_EQ(game->DistanciaCheckpoint(), 500);
    EXPECT_FLOAT_EQ(game->Checkpoint()->Position(), 555.0f);
    // The tolerance leaves room for the clock to have run for a few frames once play begins: 0.1 s
    // is six frames of 1/60 s.
    EXPECT_NEAR(game->Timer(), 40.0f, 0.1f);
    ASSERT_EQ(game->GetBikeRaceInfo().size(), 1u);
    EXPECT_EQ(game->GetPlayerPosition(), 1);
  }
}

// A restart reuses the player's bike (back on the grid, with one new
// rider), makes a new opponent and counts one more race.
TEST_F(RaceSetupTest, RestartReusesThePlayersBike) {
  Game* game = StartAndPlay(kTraining);
  ASSERT_NE(game, nullptr);
  // These references turn null when their object is destroyed, which is how the wait below notices
  // that the old opponent has gone.
  engine::Ref<GameObject> bike = game->getPlayerBike();
  engine::Ref<CarController> opponent = Opponent();
  // Read after the first start, which has already been counted, so the restart alone accounts for
  // the + 1.
  const int played = config().GameMode().GetGamesPlayed();
  // Takes the bike far from its slot, so that finding it at 46 later proves the restart moved it
  // back.
  MoveTo(Player(), 900.0f);
  world().RunFrames(5);

  game->goRestart(false);
  // Both conditions are needed: right after goRestart the old opponent may still be listed, and a
  // check for any opponent would pass at once.
  ASSERT_TRUE(RunUntil([&] { return !opponent && Opponent() != nullptr; }, 60));
  ASSERT_TRUE(RunUntilState(game, eGameState::countdown, 10));
  EXPECT_EQ(game->getPlayerBike(), bike.get());
  EXPECT_FLOAT_EQ(bike->transform()->position().z, 46.0f);
  // A count of 2 would mean the previous rider was left on the reused bike.
  EXPECT_EQ(bike->GetComponentsInChildren<CarDriver>().size(), 1u);
  EXPECT_EQ(config().GameMode().GetGamesPlayed(), played + 1);
  EXPECT_FALSE(game->getFinishRace());
}

// Quick matches and challenges race recorded runs: with none usable the
// race is refused before anything is counted, and an error popup leads back
// to the menu.
TEST_F(RaceSetupTest, RaceWithoutUsableRecordedRunIsRefusedBeforeAnythingCounts) {
  for (const Mode& mode : {kQuickmatch, kChallenge}) {
    SCOPED_TRACE(ToString(mode.race));
    // The reason outlives a pass; without clearing it, the challenge could pass on the quick
    // match's refusal.
    refused_.clear();
    int started = 0;
    // The listener writes to a local by reference. Declared after that counter, it is destroyed
    // first and cannot outlive it.
    engine::Subscription listener = GameMessenger::AddListener(GameMessageType::initIngame, [&started] { ++started; });
    const int played = config().GameMode().GetGamesPlayed();
    // StartRace also answers null when its frames run out, so the reason checked next is what
    // tells a refusal from a slow set-up.
    EXPECT_EQ(StartRace(mode), nullptr);
    EXPECT_FALSE(refused_.empty());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(config().GameMode().GetGamesPlayed(), played);
    EXPECT_EQ(config().GameMode().getQuickMatchPlayed(), 0);
    GameObject* popup = GameObject::Find("Canvas/UiGenericPopUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<UIGenericPopUp>()->title->text(), LanguageSettings::GetString("txtError"));
    popup->GetComponent<UIGenericPopUp>()->Accept();
    // Waiting for the menu also lets the next mode start from there.
    ASSERT_TRUE(RunUntil([this] { return world().sceneByName("SceneMenu") != nullptr; }, 120));
  }
}

TEST_F(RaceSetupTest, QuickMatchOpponentsStayWithinTheResultsTable) {
  struct Case {
    int remote;
    int opponents;
  };
  // Zero and negative settings fall back to 3 opponents; positive ones are kept up to 4, so 5 and
  // 40 both give 4.
  const Case cases[] = {{-2, 3}, {0, 3}, {1, 1}, {3, 3}, {4, 4}, {5, 4}, {40, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    SetRemote("quickmatch_opponents", c.remote);
    EXPECT_EQ(config().GameMode().GetQuickmatchOpponentNumber(), c.opponents);
  }
}

// The lighting scene follows the race's night flag, also across a restart.
TEST_F(RaceSetupTest, NightRaceAddsTheNightSceneAndARestartByDaySwapsIt) {
  config().Weather().setNightMode(true, false, false, false);
  Game* game = StartRace(kOneWay);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->NightMode());
  EXPECT_NE(world().sceneByName("SceneInGameNight"), nullptr);
  EXPECT_EQ(world().sceneByName("SceneInGameDay"), nullptr);

  // Changed before the restart, since the restarted race takes its lighting from the
  // configuration.
  config().Weather().setNightMode(false, false, false, false);
  game->goRestart(false);
  // Waited for separately, because the day scene may be loaded while the night scene is still
  // there.
  ASSERT_TRUE(RunUntil([this] { return world().sceneByName("SceneInGameDay") != nullptr; }, 60));
  ASSERT_TRUE(RunUntil([this] { return world().sceneByName("SceneInGameNight") == nullptr; }, 60));
  EXPECT_FALSE(game->NightMode());
  ASSERT_TRUE(RunUntilState(game, eGameState::countdown, 60));
}

}  // namespace
}  // namespace racetest
