// Templates by resource path: built once per World into the template store,
// readable without instantiating, cloned by Instantiate.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Resources;

// Counts its notices so a test can tell a template (no notices) from a live copy.
struct BikeEngine : engine::MonoBehaviour {
  float topSpeed = 0.0f;
  int awakes = 0;
  int starts = 0;
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
};

class TemplatesTest : public testsupport::WorldFixture {};

// Builds "<path>" with an BikeEngine on the root and a "Wheel" child; counts builds.
void RegisterBike(const std::string& path, int* builds, float topSpeed) {
  Resources::RegisterTemplate(path, [builds, topSpeed](GameObject& root) {
    ++*builds;
    root.AddComponent<BikeEngine>()->topSpeed = topSpeed;
    GameObject::Create("Wheel", root.transform());
  });
}

TEST_F(TemplatesTest, LoadBuildsOnceAndLeavesTheTemplateInert) {
  int builds = 0;
  RegisterBike("Test/Bikes/MotoA", &builds, 42.0f);

  GameObject* first = Resources::Load("Test/Bikes/MotoA");
  GameObject* second = Resources::Load("Test/Bikes/MotoA");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(first->name(), "MotoA");

  // Readable without instantiating, and it never came alive.
  auto* motor = first->GetComponent<BikeEngine>();
  ASSERT_NE(motor, nullptr);
  EXPECT_FLOAT_EQ(motor->topSpeed, 42.0f);
  world().RunFrames(3);
  EXPECT_EQ(motor->awakes, 0);
  EXPECT_EQ(motor->starts, 0);

  // The whole tree sits in the template store, out of every live search.
  engine::Transform* wheel = first->transform()->Find("Wheel");
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(first->scene(), &world().templateScene());
  EXPECT_EQ(wheel->gameObject()->scene(), &world().templateScene());
  EXPECT_EQ(engine::FindObjectOfType<BikeEngine>(), nullptr);
}

TEST_F(TemplatesTest, InstantiateMakesALiveCopy) {
  int builds = 0;
  RegisterBike("Test/Bikes/MotoB", &builds, 7.5f);
  GameObject* tpl = Resources::Load("Test/Bikes/MotoB");
  ASSERT_NE(tpl, nullptr);

  GameObject* copy = engine::Instantiate(tpl);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, tpl);
  world().RunFrames(1);
  auto* motor = copy->GetComponent<BikeEngine>();
  ASSERT_NE(motor, nullptr);
  EXPECT_FLOAT_EQ(motor->topSpeed, 7.5f);
  EXPECT_EQ(motor->awakes, 1);
  EXPECT_EQ(motor->starts, 1);
  EXPECT_NE(copy->transform()->Find("Wheel"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<BikeEngine>(), motor);
  // The template is untouched and still not alive.
  EXPECT_EQ(tpl->GetComponent<BikeEngine>()->awakes, 0);
  EXPECT_EQ(builds, 1);
}

TEST_F(TemplatesTest, UnknownPathAnswersNullAndLogsOnce) {
  engine::LogCapture log;
  EXPECT_EQ(Resources::Load("Test/Nowhere/Missing"), nullptr);
  EXPECT_EQ(Resources::Load("Test/Nowhere/Missing"), nullptr);
  EXPECT_EQ(log.count("Test/Nowhere/Missing"), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Test/Nowhere/Missing"));
}

TEST_F(TemplatesTest, LoadAllTakesTheFolderInRegistrationOrder) {
  int builds = 0;
  RegisterBike("Test/Garage/Zed", &builds, 1.0f);
  RegisterBike("Test/GarageAnnex/NotMine", &builds, 2.0f);  // same prefix, other folder
  RegisterBike("Test/Garage/Deep/Alpha", &builds, 3.0f);
  RegisterBike("Test/Garage/Beta", &builds, 4.0f);

  std::vector<GameObject*> all = Resources::LoadAll("Test/Garage");
  std::vector<std::string> names;
  for (GameObject* go : all) names.push_back(go->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Zed", "Alpha", "Beta"}));
  EXPECT_EQ(Resources::LoadAll("Test/Garage/").size(), 3u);
  EXPECT_EQ(builds, 3);
}

TEST_F(TemplatesTest, EachWorldBuildsItsOwn) {
  int builds = 0;
  RegisterBike("Test/Bikes/MotoC", &builds, 1.0f);
  ASSERT_NE(Resources::Load("Test/Bikes/MotoC"), nullptr);
  {
    engine::World other;
    GameObject* again = Resources::Load("Test/Bikes/MotoC");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->scene(), &other.templateScene());
    EXPECT_EQ(builds, 2);
  }
  // Back in the fixture's world, its own template is still there.
  EXPECT_EQ(Resources::Load("Test/Bikes/MotoC")->scene(), &world().templateScene());
  EXPECT_EQ(builds, 2);
}

TEST_F(TemplatesTest, ATemplateThatNeedsItselfIsRefused) {
  int builds = 0;
  Resources::RegisterTemplate("Test/Loop/Self", [&builds](GameObject& root) {
    ++builds;
    EXPECT_EQ(Resources::Load("Test/Loop/Self"), nullptr);
    root.setTag("built");
  });
  engine::LogCapture log;
  GameObject* tpl = Resources::Load("Test/Loop/Self");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Test/Loop/Self"));
}

}  // namespace
