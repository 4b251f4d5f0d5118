// The asset registry's caches, lists and lookup rules.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Resources;

// Stand-ins for the road-module and traffic-car components the registry reads.
enum class TestRoadType { campo = 1, ciudad = 2, bosque = 3 };
// Has a getEnvironment() like the one getRandomRoad<TestRoad> filters on. Each template in the
// road test gets one and sets environment by hand.
struct TestRoad : engine::MonoBehaviour {
  TestRoadType environment = TestRoadType::campo;
  TestRoadType getEnvironment() const { return environment; }
};
struct TestCar : engine::MonoBehaviour {
  int type = 0;
  int Type() const { return type; }
};

// Counts how often the builder of Ui/UiCoreTestScreen has run. It lives as long as the process and
// is not reset, so a test must compare it with a value taken beforehand.
int g_screenBuilds = 0;
// The lambda runs while this file's globals are initialised, before a test starts. The bool exists
// only to give the lambda something to initialise. The persistent template gets a child, so
// loading it clones more than a bare root.
const bool templatesRegistered = [] {
  Resources::RegisterTemplate("Ui/UiCoreTestScreen", [](GameObject&) { ++g_screenBuilds; });
  Resources::RegisterTemplate("CoreTestPersistent", [](GameObject& root) { GameObject::Create("Part", root.transform()); });
  engine::SceneManager::RegisterScene("CoreTestNextScene", [] { GameObject::Create("Other"); });
  return true;
}();

// Puts Main and PrefabsList on one object named Main, since the persistent-prefab test expects the
// loaded object under the Main root. The base fixture is constructed first, so world() can be used
// by the time this constructor body creates objects.
class PrefabsListTest : public testsupport::WorldFixture {
 protected:
  PrefabsListTest() {
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<Main>();
    registry = root->AddComponent<PrefabsList>();
  }

  // Makes an empty object in the world's template scene. The caller adds the component that turns
  // it into a road or a car and then puts it in the registry's list.
  GameObject* Template(const std::string& name) {
    GameObject* t = GameObject::CreateIn(world().templateScene(), name);
    return t;
  }

  PrefabsList* registry = nullptr;
};

TEST_F(PrefabsListTest, InstanceIsFoundInTheScene) { EXPECT_EQ(PrefabsList::Instance(), registry); }

TEST_F(PrefabsListTest, ScreenIsLoadedOnceAndMissingOnesAreNotCached) {
  // Only the growth from here on is checked, because an earlier request in the same process may
  // have raised the counter already.
  int before = g_screenBuilds;
  GameObject* first = registry->getGui("UiCoreTestScreen");
  GameObject* second = registry->getGui("UiCoreTestScreen");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->name(), "UiCoreTestScreen");
  EXPECT_EQ(g_screenBuilds - before, 1);

  engine::LogCapture log;
  // The caller passes the bare name, and the log shows the full path with the Ui/ folder in front.
  // The second request must give null again: a miss leaves nothing behind that a later call could
  // return.
  EXPECT_EQ(registry->getGui("UiCoreTestMissing"), nullptr);
  EXPECT_TRUE(log.contains("Ui/UiCoreTestMissing"));
  EXPECT_EQ(registry->getGui("UiCoreTestMissing"), nullptr);
}

TEST_F(PrefabsListTest, BikesKeepTheOrderTheyWereFirstLoaded) {
  // This one bike is requested before the list, so the cache already holds it when getBikes()
  // fills in the rest.
  GameObject* seven = registry->getBike(eBike::BmwR1200);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(registry->getBike(eBike::BmwR1200), seven);

  std::vector<GameObject*> bikes = registry->getBikes();
  ASSERT_EQ(bikes.size(), 21u);
  std::vector<int> order;
  for (GameObject* b : bikes) order.push_back(static_cast<int>(b->GetComponent<CarController>()->BikeType()));
  // Number 7 leads because it was loaded first. The others follow in rising order with 7 left out,
  // so the list has 21 entries and no duplicate.
  std::vector<int> expected = {7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(bikes.front(), seven);
  // A full cache is answered as it is.
  EXPECT_EQ(registry->getBikes(), bikes);

  // After the caches are emptied, the order starts again from the next request.
  registry->UnloadAssets();
  // A different first bike shows that the old order is gone. The second entry is then the
  // lowest-numbered bike that was not loaded yet, just as 0 followed 7 above.
  registry->getBike(eBike::HarleyFXDR);
  bikes = registry->getBikes();
  ASSERT_EQ(bikes.size(), 21u);
  EXPECT_EQ(bikes.front()->GetComponent<CarController>()->BikeType(), eBike::HarleyFXDR);
  EXPECT_EQ(bikes[1]->GetComponent<CarController>()->BikeType(), eBike::Vespa);
}

TEST_F(PrefabsListTest, DriversAreListedByNumber) {
  std::vector<GameObject*> drivers = registry->getDrivers();
  ASSERT_EQ(drivers.size(), 33u);
  // Position equals enum number here, unlike the bike list. That is why index 32 can be compared
  // with DriverMaleAstronaut below, and it also shows that the single lookup and the list share
  // one object.
  for (int i = 0; i < 33; ++i) EXPECT_EQ(drivers[i]->GetComponent<CarDriver>()->DriverType(), static_cast<eDriver>(i));
  EXPECT_EQ(registry->getDriver(eDriver::DriverMaleAstronaut), drivers[32]);
}

TEST_F(PrefabsListTest, RandomRoadDrawsAmongTheMatchingTemplates) {
  // Builds a road template of the given type and appends it to the registry's list directly,
  // without loading the shipped roads.
  auto road = [&](const char* name, TestRoadType type) {
    GameObject* t = Template(name);
    t->AddComponent<TestRoad>()->environment = type;
    registry->_Roads.emplace_back(t);
    return t;
  };
  GameObject* fieldA = road("FieldA", TestRoadType::campo);
  road("City", TestRoadType::ciudad);
  GameObject* fieldB = road("FieldB", TestRoadType::campo);

  std::map<GameObject*, int> drawn;
  // With two matching roads drawn evenly, the chance that 200 draws miss one of them is about 2 *
  // 0.5^200, so the test does not fail by bad luck.
  for (int i = 0; i < 200; ++i) ++drawn[registry->getRandomRoad<TestRoad>(TestRoadType::campo)];
  // The size is checked before the lookups below, because operator[] on a map would add an absent
  // road with a count of 0. A size of 2 also rules out the City road.
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_GT(drawn[fieldA], 0);
  EXPECT_GT(drawn[fieldB], 0);

  // No template of the type: none and a log line, and the shared generator
  // is not touched.
  engine::Random::InitState(7);
  // The expected number comes from a separate generator with the same seed, so the shared one
  // stays at its start. Had the failed lookup drawn even one number, the final value() would be
  // the second of the sequence and differ from this.
  float next = engine::RandomGenerator(7).value();
  engine::LogCapture log;
  EXPECT_EQ(registry->getRandomRoad<TestRoad>(TestRoadType::bosque), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "getRandomRoad"));
  EXPECT_FLOAT_EQ(engine::Random::value(), next);
}

TEST_F(PrefabsListTest, TrafficCarIsTheLastTemplateOfItsType) {
  auto car = [&](const char* name, int type) {
    GameObject* t = Template(name);
    t->AddComponent<TestCar>()->type = type;
    registry->IACars.emplace_back(t);
    return t;
  };
  car("Van", 1);
  GameObject* truck = car("Truck", 2);
  GameObject* van2 = car("Van2", 1);
  // Van and Van2 both have type 1, and the later addition wins.
  EXPECT_EQ(registry->getIACar<TestCar>(1), van2);
  EXPECT_EQ(registry->getIACar<TestCar>(2), truck);
  EXPECT_EQ(registry->getIACar<TestCar>(9), nullptr);
  // Van is hidden from the lookup by type but stays in the list, so three entries remain.
  EXPECT_EQ(registry->getIACarsList().size(), 3u);
}

TEST_F(PrefabsListTest, CountryFlagFallsBackToTheDefault) {
  // Makes a small picture named after its code, so the name of a returned flag tells which
  // registration it came from.
  auto plate = [](const char* name) {
    auto sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4));
    sprite->setName(name);
    return sprite;
  };
  // Points the lookup at the test's own folder, which keeps the shipped flags out of the answers.
  registry->_flagsFolder = "CoreTestFlags";
  Resources::RegisterSprite("CoreTestFlags/fr", plate("fr"));
  Resources::RegisterSprite("CoreTestFlags/usa", plate("usa"));
  Resources::RegisterSprite("CoreTestFlags/default", plate("default"));
  // Pictures that exist but whose codes must never be asked for.
  Resources::RegisterSprite("CoreTestFlags/abcd", plate("abcd"));
  Resources::RegisterSprite("CoreTestFlags/f1", plate("f1"));

  struct Case {
    const char* code;
    const char* expected;
  };
  // The code's form decides before any picture is looked up. "zz" is well formed but has no
  // picture. "abcd" and "f1" have pictures and still give the default, one for its length and one
  // for its digit. The accented entry is three bytes long like "usa", so length alone would let it
  // through.
  const Case cases[] = {
      {"fr", "fr"},           {"usa", "usa"},        {"zz", "default"},  {"", "default"},
      {"default", "default"}, {"abcd", "default"},   {"f1", "default"},  {"..", "default"},
      {"f/", "default"},      {"\xc3\xa9s", "default"}, {"f r", "default"},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    engine::SpritePtr flag = registry->GetCountryFlag(c.code);
    ASSERT_NE(flag, nullptr) << c.code;
    EXPECT_EQ(flag->name(), c.expected) << c.code;
  }
  // No code reached the resources as a path they had to refuse.
  EXPECT_FALSE(log.contains(engine::LogLevel::Error, "CoreTestFlags"));
}

TEST_F(PrefabsListTest, PersistentPrefabGoesUnderTheRootAndSurvivesSceneChanges) {
  GameObject* made = registry->loadPrefab("CoreTestPersistent", true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "CoreTestPersistent");
  Main* root = Main::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(made->transform()->parent(), root->transform());
  // The Ref can still be tested after the scene change, when the raw pointer alone could not tell
  // whether the object was destroyed.
  Ref<GameObject> kept = made;

  // Single mode replaces the current scene. The frame that follows gives pending destruction time
  // to happen before survival is checked.
  world().loadSceneNow("CoreTestNextScene", engine::LoadSceneMode::Single);
  world().Frame(1.0f / 60.0f);
  EXPECT_TRUE(kept);
  EXPECT_EQ(GameObject::Find("CoreTestPersistent"), made);

  // Without persist nothing stays behind.
  EXPECT_EQ(registry->loadPrefab("CoreTestPersistent", false), nullptr);
  int copies = 0;
  // Counting transforms finds duplicates, which GameObject::Find would hide by returning one
  // object. The single copy is the one kept by the first call.
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
    if (t->name() == "CoreTestPersistent") ++copies;
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(registry->loadPrefab("CoreTestNoSuchPrefab", true), nullptr);
}

TEST_F(PrefabsListTest, IconsAndPicturesComeFromTheSpriteLists) {
  for (int i = 0; i < kBikeCount; ++i) {
    engine::SpritePtr icon = registry->GetBikeIcon(static_cast<eBike>(i));
    ASSERT_NE(icon, nullptr);
    // A non-null icon is not enough, since a missing picture could be answered with the
    // placeholder.
    EXPECT_NE(icon, Resources::PlaceholderSprite()) << ToString(static_cast<eBike>(i));
  }
  for (int i = 0; i < kDriverCount; ++i) {
    engine::SpritePtr icon = registry->GetCharacterIcon(static_cast<eDriver>(i));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon, Resources::PlaceholderSprite()) << ToString(static_cast<eDriver>(i));
  }
  EXPECT_EQ(registry->GetBikeIcons().size(), 21u);
  EXPECT_EQ(registry->GetCharacterIcons().size(), 33u);
  engine::SpritePtr paint = registry->GetAchievementImage("achievement_paint");
  ASSERT_NE(paint, nullptr);
  EXPECT_EQ(paint->name(), "achievement_paint");
  // An unknown achievement gives null, with no default picture as for flags.
  EXPECT_EQ(registry->GetAchievementImage("no_such_achievement"), nullptr);

  // Unloading forgets the lists; the next request reads them again.
  registry->UnloadAssets();
  EXPECT_NE(registry->GetBikeIcon(eBike::Vespa), nullptr);
}

TEST_F(PrefabsListTest, ShippedFlagsCoverTheGeneratedOpponents) {
  engine::SpritePtr fallback = registry->GetCountryFlag("default");
  // The fallback must be a real picture. The loop below relies on its name: a missing flag would
  // come back named "default" and fail the comparison with its code.
  ASSERT_NE(fallback, Resources::PlaceholderSprite());
  EXPECT_EQ(fallback->name(), "default");
  // The countries recorded opponents are given.
  for (const char* code : {"in", "us", "do", "gb", "ar", "bo", "cl", "co", "es", "hu", "ve", "mx", "br", "pt", "ru",
                           "it", "fr", "de"}) {
    engine::SpritePtr flag = registry->GetCountryFlag(code);
    EXPECT_EQ(flag->name(), code);
  }
}

}  // namespace
