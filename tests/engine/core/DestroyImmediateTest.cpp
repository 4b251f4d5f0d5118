// DestroyImmediate from inside a notice: the notices of what is destroyed run
// at once, but its memory stays until the end of the frame, so the walk that
// sent the notice, and the component that is running, never touch freed
// memory, and no other component misses its own notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> g_notices;

// Destroys `victim` (or its own object when none) from the notice named by `when`.
struct Destroyer : MonoBehaviour {
  std::string when;
  Ref<GameObject> victim;
  int updates = 0;
  void fire(const char* notice) {
    if (when != notice) return;
    DestroyImmediate(victim ? victim.get() : gameObject());
  }
  void Awake() override { fire("Awake"); }
  void OnEnable() override { fire("OnEnable"); }
  void Update() override {
    fire("Update");
    ++updates;  // still this component's memory after destroying its object
  }
  void OnApplicationPause(bool) override { fire("OnApplicationPause"); }
};

struct Witness : MonoBehaviour {
  std::string id = "w";
  void Awake() override { g_notices.push_back(id + ".Awake"); }
  void OnEnable() override { g_notices.push_back(id + ".OnEnable"); }
  void OnDestroy() override { g_notices.push_back(id + ".OnDestroy"); }
  void OnApplicationPause(bool) override { g_notices.push_back(id + ".OnApplicationPause"); }
};

struct SelfRemover : MonoBehaviour {
  void OnEnable() override { DestroyImmediate(this); }
};

class DestroyImmediateTest : public ::testing::Test {
 protected:
  void SetUp() override { g_notices.clear(); }
  World world;
};

TEST_F(DestroyImmediateTest, FromAnApplicationNoticeTheVictimIsNotNotifiedAgain) {
  auto* a = GameObject::Create("a")->AddComponent<Destroyer>();
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Witness>();
  a->when = "OnApplicationPause";
  a->victim = b;
  Ref<GameObject> bRef(b);
  g_notices.clear();

  world.SendApplicationPause(true);
  EXPECT_EQ(g_notices, (std::vector<std::string>{"w.OnDestroy"}));
  EXPECT_FALSE(bRef);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(g_notices.size(), 1u);
}

TEST_F(DestroyImmediateTest, FromAwakeDuringASceneBuildALaterObjectIsSkipped) {
  SceneManager::RegisterScene("DestroyInAwake", [] {
    auto* a = GameObject::Create("a")->AddComponent<Destroyer>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Witness>();
    a->when = "Awake";
    a->victim = b;
  });
  world.loadSceneNow("DestroyInAwake", LoadSceneMode::Single);
  // b was destroyed before its turn came: never woken, so no OnDestroy either.
  EXPECT_TRUE(g_notices.empty());
  EXPECT_EQ(GameObject::Find("b"), nullptr);
  EXPECT_NE(GameObject::Find("a"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1);
}

TEST_F(DestroyImmediateTest, AComponentRemovingItselfLeavesTheNextOneItsNotices) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<SelfRemover>();
  go->AddComponent<Witness>();
  go->SetActive(true);
  EXPECT_EQ(g_notices, (std::vector<std::string>{"w.Awake", "w.OnEnable"}));
  EXPECT_EQ(go->GetComponent<SelfRemover>(), nullptr);
  EXPECT_EQ(go->components().size(), 2u);  // the transform and the witness
}

TEST_F(DestroyImmediateTest, AComponentDestroyingItsOwnObjectInUpdateRunsToTheEnd) {
  auto* d = GameObject::Create("a")->AddComponent<Destroyer>();
  d->when = "Update";
  Ref<Destroyer> ref(d);
  world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  world.Frame(1.0f / 60.0f);  // nothing of it runs again
}

}  // namespace
