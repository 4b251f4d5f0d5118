/*
 * Drives scene loads and unloads through a World, advancing frames by hand, and checks when
 * objects appear, wake and vanish. Two small scenes are registered by name before the tests run;
 * loading one calls its builder, which creates the objects. LoadScene and the async calls only
 * queue work that later frames carry out, while loadSceneNow acts at once, so the tests use it to
 * set the starting scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

int g_awakeCount = 0;
struct Marker : MonoBehaviour {
  int configured = 0;
  // Starts at -1 so a missing Awake (-1) can be told from one that ran before configured was set
  // (0).
  int seenInAwake = -1;
  void Awake() override {
    ++g_awakeCount;
    seenInAwake = configured;
  }
};

const bool registered = [] {
  SceneManager::RegisterScene("TestMenu", [] {
    auto* m = GameObject::Create("MenuRoot")->AddComponent<Marker>();
    m->configured = 3;  // set after AddComponent: a scene wakes once built
  });
  SceneManager::RegisterScene("TestExtra", [] { GameObject::Create("ExtraRoot"); });
  return true;
}();

TEST(SceneTest, SingleLoadReplacesAndWakesAfterBuilding) {
  World world;
  // The counter outlives each World, and other tests load TestMenu too, so it must be zeroed
  // before counting.
  g_awakeCount = 0;
  world.loadSceneNow("TestExtra", LoadSceneMode::Single);
  SceneManager::LoadScene("TestMenu");
  EXPECT_NE(GameObject::Find("ExtraRoot"), nullptr);  // takes effect during the frame
  world.Frame(0.016f);
  EXPECT_EQ(GameObject::Find("ExtraRoot"), nullptr);
  auto* menu = GameObject::Find("MenuRoot");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetComponent<Marker>()->seenInAwake, 3);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestMenu");
  EXPECT_EQ(g_awakeCount, 1);
}

TEST(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  World world;
  world.loadSceneNow("TestExtra", LoadSceneMode::Single);
  auto op = SceneManager::LoadSceneAsync("TestMenu");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  // However many frames pass, a load whose activation is held stays at 0.9 and builds nothing
  // visible.
  world.RunFrames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
  op->allowSceneActivation = true;
  world.Frame(0.016f);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST(SceneTest, AdditiveLoadKeepsActiveSceneAndUnloadRemoves) {
  World world;
  world.loadSceneNow("TestMenu", LoadSceneMode::Single);
  auto op = SceneManager::LoadSceneAsync("TestExtra", LoadSceneMode::Additive);
  int loadedNotices = 0;
  // Added after the load was requested, yet still in time: the notice comes during the frames run
  // below.
  SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode mode) {
    if (s.name() == "TestExtra" && mode == LoadSceneMode::Additive) ++loadedNotices;
  });
  world.RunFrames(4);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestMenu");
  EXPECT_NE(GameObject::Find("ExtraRoot"), nullptr);
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  EXPECT_EQ(loadedNotices, 1);

  auto unload = SceneManager::UnloadSceneAsync("TestExtra");
  world.Frame(0.016f);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(GameObject::Find("ExtraRoot"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(SceneTest, UnknownSceneIsLoggedNotLoaded) {
  World world;
  // An unknown name gives a null operation, so callers must test the result before using it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
  EXPECT_EQ(world.loadSceneNow("NoSuchScene", LoadSceneMode::Single), nullptr);
}

}  // namespace
