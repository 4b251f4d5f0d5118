// The road spawner (placing, clearing, freezing, a missing template) and the
// components that ride on the road modules and the bikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Messenger.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/core/GameMessenger.h"
#include "game/core/PrefabsList.h"
#include "game/world/EnteredRoad.h"
#include "game/world/RoadChain.h"
#include "game/world/RoadDestroyer.h"
#include "game/world/RoadLightController.h"
#include "game/world/RoadLights.h"
#include "game/world/RoadSpawner.h"
#include "game/world/RoadTypeEnvironment.h"
#include "tests/game/world/RaceFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using T = eRoadType;

// What a spawner did over a story race: its trace, the kinds of the modules
// still standing, the generator's state and the error lines about missing
// kinds.
struct StoryRoad {
  // Names the kinds the chain asked for, which can differ from the templates that were really
  // placed.
  std::vector<std::string> trace;
  // Covers the modules left at the end of the ride, as those far behind have been cleared by then.
  std::vector<T> placed;
  engine::RandomGenerator::State random;
  int errors;
};

class RoadSpawnerTest : public testsupport::RaceFixture {
 protected:
  // Leaves both registries out, so a test can choose when they appear and which templates they
  // list.
  RoadSpawnerTest() {
    spawner = GameObject::Create("RoadSpawner")->AddComponent<RoadSpawner>();
    player = AddBike("Player", 0.0f);
    spawner->setPlayerBike(player->gameObject());
  }

  // Starts the road with both registries present, the first modules placed.
  void StartRoad() {
    AddLightingRegistry();
    // Ride adds its own registry first, and a second one here would compete with its template
    // list.
    if (!PrefabsList::Instance()) AddRoadRegistry();
    spawner->Init();
    world().RunFrames(1);
    // A failed assertion leaves this helper but not the calling test, which then goes on with a
    // road that has not started.
    ASSERT_TRUE(spawner->Initialized());
  }

  // Rides 40 modules of a story level of road type `first`, the registry
  // listing `roads` (every template when empty), from a fixed seed.
  StoryRoad Ride(T first, const std::vector<std::string>& roads) {
    SetMode(eGameMode::OneWay, true);
    StoryModeLevel level;
    // Distance and Time are not set here; SetStoryLevel fills them in if they are not positive.
    level.RoadType = first;
    SetStoryLevel(level);
    if (roads.empty()) {
      AddRoadRegistry();
    } else {
      AddRoadRegistry(roads);
    }
    // Capturing begins before the road does, so errors about the first two modules are counted
    // too.
    engine::LogCapture log;
    MoveTo(player, 0.0f);
    // The seed is set after the registry is built and before Init, so two rides with different
    // template lists start from the same draws.
    engine::Random::InitState(11);
    StartRoad();
    for (int i = 0; i < 40; ++i) {
      MoveTo(player, spawner->BackLimit() + 0.5f);
      world().RunFrames(1);
    }
    // The generator's state is taken after the last module, which lets two rides be compared by
    // how much they drew. The empty list is filled below.
    StoryRoad road{trace, {}, engine::Random::shared().state(), log.count("no road module of type")};
    for (Transform* child : spawner->RoadParent()->transform()->children())
      road.placed.push_back(child->gameObject()->GetComponent<RoadTypeEnvironment>()->getEnvironment());
    return road;
  }

  std::vector<float> ModuleZ() const {
    std::vector<float> z;
    for (Transform* child : spawner->RoadParent()->transform()->children()) z.push_back(child->position().z);
    return z;
  }

  RoadSpawner* spawner = nullptr;
  CarController* player = nullptr;
};

// Init alone is not enough without the lighting registry: the spawner keeps waiting over the
// frames and starts by itself once the registry exists. The parent object is there from Init on,
// still empty.
TEST_F(RoadSpawnerTest, FirstModulesWaitForTheLightingRegistry) {
  AddRoadRegistry();
  spawner->Init();
  world().RunFrames(5);
  EXPECT_FALSE(spawner->Initialized());
  EXPECT_TRUE(ModuleZ().empty());
  EXPECT_EQ(spawner->RoadParent()->name(), "Roads");

  AddLightingRegistry();
  world().RunFrames(1);
  EXPECT_TRUE(spawner->Initialized());
  EXPECT_EQ(ModuleZ(), (std::vector<float>{0.0f, 200.0f}));
  // The front limit is the end of the second module, 200 + 200, and the back limit starts 400 m
  // behind it.
  EXPECT_EQ(spawner->FrontLimit(), 400.0f);
  EXPECT_EQ(spawner->BackLimit(), 0.0f);
}

// The comparison is strict. At 0 nothing happens, while 0.01 places the module at 400 and moves
// the back limit to 200, so a bike at exactly 200 has to wait again.
TEST_F(RoadSpawnerTest, TheLeaderPassingTheBackLimitPlacesTheNextModule) {
  StartRoad();
  struct Step {
    float z;
    std::vector<float> modules;
  };
  const Step steps[] = {
      {0.0f, {0.0f, 200.0f}},
      {0.01f, {0.0f, 200.0f, 400.0f}},
      {200.0f, {0.0f, 200.0f, 400.0f}},
      {200.01f, {0.0f, 200.0f, 400.0f, 600.0f}},
  };
  for (const Step& s : steps) {
    MoveTo(player, s.z);
    world().RunFrames(1);
    EXPECT_EQ(ModuleZ(), s.modules) << "bike at " << s.z;
  }
}

TEST_F(RoadSpawnerTest, OneModuleAFrameAndTheLimitsKeepTheirGap) {
  StartRoad();
  // Far past all the limits to come: after 50 frames the front is at 10400 and the back at 10000,
  // still behind the bike. Each frame must nevertheless add one module and no more.
  MoveTo(player, 10000.5f);
  for (int i = 0; i < 50; ++i) {
    world().RunFrames(1);
    EXPECT_EQ(spawner->FrontLimit(), 400.0f + 200.0f * static_cast<float>(i + 1));
  }
  EXPECT_EQ(spawner->BackLimit(), spawner->FrontLimit() - 400.0f);
  // Modules more than 400 m behind the bike went with the spawns.
  const std::vector<float> z = ModuleZ();
  ASSERT_FALSE(z.empty());
  // Allows one module length beyond the 400 m clearing distance, which makes the lowest z accepted
  // 9400.5.
  EXPECT_GE(*std::min_element(z.begin(), z.end()), 10000.5f - 400.0f - 200.0f);
}

TEST_F(RoadSpawnerTest, InRaceTheLeaderSpawnsAndTheTrailerClears) {
  SetMode(eGameMode::Race);
  CarController* opponent = AddBike("Opponent", 0.0f, true);
  // Race mode and the opponent are set before the road starts, so the spawner knows both bikes
  // from its first frame.
  spawner->setRaceMode(true);
  spawner->setIARaceBike(opponent->gameObject());
  StartRoad();
  // The opponent, 1 m ahead, is past each limit while the player is not.
  for (float limit : {0.0f, 200.0f, 400.0f, 600.0f}) {
    MoveTo(player, limit - 0.5f);
    MoveTo(opponent, limit + 0.5f);
    world().RunFrames(1);
  }
  EXPECT_EQ(spawner->FrontLimit(), 1200.0f);
  // Clearing goes by the player: 400 m behind it is z 400 exactly, which stays.
  MoveTo(player, 800.0f);
  // The opponent passes the back limit of 800, which adds the module at 1200. Measured from the
  // opponent, the clearing line would be 401 and the module at 400 would be gone.
  MoveTo(opponent, 801.0f);
  world().RunFrames(1);
  EXPECT_EQ(ModuleZ(), (std::vector<float>{400.0f, 600.0f, 800.0f, 1000.0f, 1200.0f}));
}

TEST_F(RoadSpawnerTest, TheRoadFreezesOutsidePlay) {
  StartRoad();
  // Far past the back limit, so that any spawning in a frozen state would show at once.
  MoveTo(player, 5000.0f);
  for (eGameState state : {eGameState::countdown, eGameState::pause, eGameState::showrevive, eGameState::end}) {
    SetState(state);
    world().RunFrames(3);
    EXPECT_EQ(ModuleZ(), (std::vector<float>{0.0f, 200.0f})) << ToString(state);
  }
  SetState(eGameState::play);
  world().RunFrames(1);
  // The three frames spent in each frozen state are not made up for: the first frame of play adds
  // one module, taking the front from 400 to 600.
  EXPECT_EQ(spawner->FrontLimit(), 600.0f);
}

TEST_F(RoadSpawnerTest, ANewRaceClearsTheOldRoad) {
  StartRoad();
  MoveTo(player, 300.0f);
  // The two frames place modules at 400 and 600, so four are standing when the race starts anew.
  world().RunFrames(2);
  GameObject* roads = spawner->RoadParent();
  // Moved back before Init, or the new road would see the bike past its back limit and grow beyond
  // two modules.
  MoveTo(player, 0.0f);
  spawner->Init();
  world().RunFrames(1);
  EXPECT_EQ(spawner->RoadParent(), roads);
  EXPECT_EQ(ModuleZ(), (std::vector<float>{0.0f, 200.0f}));
  EXPECT_EQ(spawner->FrontLimit(), 400.0f);
}

TEST_F(RoadSpawnerTest, AKindWithoutATemplateGetsOneOfItsLandscape) {
  const StoryRoad full = Ride(T::canyon, {});
  ASSERT_EQ(full.errors, 0);
  EXPECT_EQ(full.trace.front(), "road z=0 type=canyon");
  EXPECT_EQ(full.trace[1], "road z=200 type=canyon");

  // The same seed with only the two plain canyon modules and a campo one.
  engine::DestroyImmediate(PrefabsList::Instance()->gameObject());
  engine::DestroyImmediate(spawner->RoadParent());
  spawner->_roadParent = nullptr;
  // The fixture's trace keeps growing and Ride copies all of it, so the first ride's lines have to
  // be dropped.
  trace.clear();
  const StoryRoad sparse = Ride(T::canyon, {"Roads/canyon_1", "Roads/canyon_2", "Roads/campo_1"});

  EXPECT_EQ(sparse.trace, full.trace) << "the chain went another way";
  EXPECT_EQ(sparse.random.s0, full.random.s0);
  EXPECT_EQ(sparse.random.s3, full.random.s3);
  int missing = 0;
  // A kind such as canyon_tunnel does not end in "type=canyon" and counts as missing. Each such
  // module must log one error.
  for (const std::string& line : sparse.trace) missing += line.ends_with("type=canyon") ? 0 : 1;
  EXPECT_GT(missing, 0);
  EXPECT_EQ(sparse.errors, missing);
  // The campo template is in the list to show that it is passed over while one of the canyon
  // landscape exists.
  for (T placed : sparse.placed) EXPECT_EQ(placed, T::canyon);
}

TEST_F(RoadSpawnerTest, WithNothingOfItsLandscapeAnyTemplateStands) {
  const StoryRoad road = Ride(T::tokio, {"Roads/campo_1"});
  EXPECT_EQ(road.trace.front(), "road z=0 type=tokio");
  // With a single campo template no module of this ride finds its own kind, so errors and trace
  // lines match one to one.
  EXPECT_EQ(road.errors, static_cast<int>(road.trace.size()));
  ASSERT_FALSE(road.placed.empty());
  for (T placed : road.placed) EXPECT_EQ(placed, T::campo);
}

// A dozen seeds of free play: every change of type is one the table allows,
// from the first module on, and the modules follow each other every 200 m.
TEST_F(RoadSpawnerTest, ADozenSeedsKeepTheFreePlayTable) {
  AddLightingRegistry();
  AddRoadRegistry();
  for (int seed = 1; seed <= 12; ++seed) {
    trace.clear();
    MoveTo(player, 0.0f);
    engine::Random::InitState(seed);
    // The same spawner starts again for each seed, and Init has to reset its limits, or the z
    // values checked below would not begin at 0.
    spawner->Init();
    for (int i = 0; i < 120; ++i) {
      MoveTo(player, spawner->BackLimit() + 0.5f);
      world().RunFrames(1);
    }
    // Two starting modules and one for each of the 120 frames.
    ASSERT_EQ(trace.size(), 122u) << "seed " << seed;
    T previous{};
    for (size_t i = 0; i < trace.size(); ++i) {
      const std::string& line = trace[i];
      const std::string name = line.substr(line.find("type=") + 5);
      // The search starts at index 7, the first digit after "road z=", and so skips the space
      // after "road". The module with index 3 must give "road z=600".
      EXPECT_EQ(line.substr(0, line.find(' ', 7)), "road z=" + std::to_string(200 * i)) << line;
      T type{};
      for (int t = 0; t < kRoadTypeCount; ++t)
        if (ToString(static_cast<T>(t)) == name) type = static_cast<T>(t);
      // An unknown name leaves type at its default value, and this comparison catches that.
      ASSERT_EQ(ToString(type), name);
      // A repeated kind may just be a run going on, so only changes are checked against the table.
      if (i > 0 && type != previous) {
        bool allowed = false;
        // Tries all 100 values of the draw, since the trace does not tell which one led here.
        for (int a = 0; a < 100; ++a) allowed |= FindRoadSuccessor(kFreePlayRoadChain, previous, a)->next == type;
        EXPECT_TRUE(allowed) << "seed " << seed << ": " << ToString(previous) << " -> " << name;
      }
      previous = type;
    }
  }
}

// ---- on the modules and the bikes ----

// A placed copy of a road-module template at z.
GameObject* PlaceModule(const std::string& path, float z) {
  return engine::Instantiate(engine::Resources::Load(path), engine::Vector3{0.0f, 0.0f, z},
                             engine::Quaternion::identity());
}

// A bike that the physics world moves (a kinematic body with a box).
CarController* PhysicalBike(CarController* bike) {
  bike->gameObject()->AddComponent<engine::BoxCollider>()->setSize({0.6f, 1.2f, 2.0f});
  // Kinematic, so the body follows the positions the test sets and gravity does not pull it down
  // between frames.
  bike->gameObject()->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
  bike->gameObject()->AddComponent<EnteredRoad>();
  engine::Vector3 p = bike->transform()->position();
  // MoveTo leaves y alone, so this height holds for the whole ride.
  p.y = 0.8f;
  bike->transform()->setPosition(p);
  return bike;
}

TEST_F(RoadSpawnerTest, OnlyThePlayersBikeAnnouncesTheModulesItEnters) {
  // Declared before the listener, whose callback refers to it, so it is destroyed after the
  // listener.
  std::vector<int> announced;
  engine::Subscription listener =
      GameMessenger::AddListener(GameMessageType::enteredRoadModule, [&](int type) { announced.push_back(type); });
  PlaceModule("Roads/ciudad_1", 200.0f);
  PlaceModule("Roads/canyon_tunnel", 400.0f);
  // A trigger tagged like an entry but with no road module above it.
  GameObject* stray = GameObject::Create("Stray");
  stray->setTag("RoadLPFix");
  stray->transform()->setPosition({0.0f, 1.0f, 300.0f});
  auto* box = stray->AddComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize({14.0f, 4.0f, 1.0f});

  PhysicalBike(player);
  CarController* computer = PhysicalBike(AddBike("Computer", 0.0f, true));
  // Gives the component time to take itself off the computer's bike, which the next check expects.
  world().RunFrames(2);
  EXPECT_EQ(computer->GetComponent<EnteredRoad>(), nullptr);
  EXPECT_NE(player->GetComponent<EnteredRoad>(), nullptr);

  // Steps of 1 m are shorter than the 2 m box of the bike, so it cannot jump over a trigger
  // between two frames.
  for (float z = 190.0f; z < 420.0f; z += 1.0f) {
    MoveTo(player, z);
    MoveTo(computer, z);
    world().RunFrames(1);
  }
  // The exact list also rules out a second announcement of the same module and one caused by the
  // computer's bike, which rides alongside.
  EXPECT_EQ(announced, (std::vector<int>{static_cast<int>(T::ciudad), static_cast<int>(T::canyon_tunnel)}));
}

TEST_F(RoadSpawnerTest, LampsShineAtNightOnly) {
  for (bool night : {false, true}) {
    // Set before the module is placed, so the lamps find the right time of day on their first
    // frame.
    SetNight(night);
    GameObject* module = PlaceModule("Roads/campo_1", 0.0f);
    world().RunFrames(1);
    RoadLights* lamps = module->GetComponentInChildren<RoadLights>();
    ASSERT_NE(lamps, nullptr);
    ASSERT_NE(lamps->lights.get(), nullptr);
    EXPECT_EQ(lamps->lights->activeSelf(), night) << (night ? "night" : "day");
  }
}

// The scenery stands at z 0, so bikeZ is also the distance. Exactly 1000 m keeps it and 1000.5 m
// removes it, while race mode or a crashed bike keeps it at any distance tried here.
TEST_F(RoadSpawnerTest, SceneryGoesFarBehindOutsideRaceUnlessTheBikeCrashed) {
  struct Case {
    const char* name;
    eGameMode mode;
    float bikeZ;
    bool collided;
    bool stays;
  };
  const Case cases[] = {
      {"1000 m behind", eGameMode::OneWay, 1000.0f, false, true},
      {"past 1000 m", eGameMode::OneWay, 1000.5f, false, false},
      {"two-way", eGameMode::TwoWay, 1500.0f, false, false},
      {"race", eGameMode::Race, 5000.0f, false, true},
      {"crashed", eGameMode::OneWay, 1500.0f, true, true},
  };
  SetPlayer(player);
  for (const Case& c : cases) {
    SetMode(c.mode);
    MoveTo(player, c.bikeZ);
    player->setCollided(c.collided);
    auto* scenery = GameObject::Create("Scenery")->AddComponent<RoadDestroyer>();
    // The reference turns null when the object is destroyed, which makes it possible to ask
    // afterwards whether the scenery survived.
    engine::Ref<GameObject> ref(scenery->gameObject());
    world().RunFrames(2);
    EXPECT_EQ(ref.get() != nullptr, c.stays) << c.name;
    // Scenery that stayed is removed by hand, so that it does not linger into the next case.
    if (ref) engine::DestroyImmediate(ref.get());
  }
  // Without a player bike nothing goes.
  SetPlayer(nullptr);
  SetMode(eGameMode::OneWay);
  engine::Ref<GameObject> ref(GameObject::Create("Scenery"));
  ref->AddComponent<RoadDestroyer>();
  world().RunFrames(2);
  EXPECT_NE(ref.get(), nullptr);
}

TEST_F(RoadSpawnerTest, APassedPostLeapsAheadOntoTheAxis) {
  SetPlayer(player);
  GameObject* post = GameObject::Create("Post");
  post->transform()->setPosition({3.0f, 1.0f, 25.0f});
  // The leap is added to the post's own z: 25 + 200 gives 225. Its x and y become 0.
  post->AddComponent<RoadLightController>()->_desplazamiento = 200.0f;
  // Level with the post does not count as past it, so the first frame must leave it alone.
  MoveTo(player, 25.0f);
  world().RunFrames(1);
  EXPECT_EQ(post->transform()->position(), (engine::Vector3{3.0f, 1.0f, 25.0f}));
  MoveTo(player, 25.5f);
  world().RunFrames(1);
  EXPECT_EQ(post->transform()->position(), (engine::Vector3{0.0f, 0.0f, 225.0f}));
  // The post is now far ahead of the bike at 25.5, so another frame must not move it again.
  world().RunFrames(1);
  EXPECT_EQ(post->transform()->position().z, 225.0f);
}

}  // namespace
