// The persistent root: one copy survives scene changes, later copies vanish,
// and its manager lookups follow the scenes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Main.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;

// Stands in for a manager the root looks up by type.
struct FakeStoryMode : engine::MonoBehaviour {};
struct FakeSavedGames : engine::MonoBehaviour {};

const bool scenesRegistered = [] {
  engine::SceneManager::RegisterScene("CoreTestFirst", [] {
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<Main>();
    GameObject::Create("Keeper", root->transform());
  });
  engine::SceneManager::RegisterScene("CoreTestStory", [] { GameObject::Create("Story")->AddComponent<FakeStoryMode>(); });
  engine::SceneManager::RegisterScene("CoreTestEmpty", [] { GameObject::Create("Nothing"); });
  return true;
}();

class MainTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override { engine::PlayerPrefs::Open(dataDir()); }
  void TearDown() override { engine::PlayerPrefs::Close(); }
};

TEST_F(MainTest, ReloadingTheFirstSceneKeepsTheFirstRoot) {
  world().loadSceneNow("CoreTestFirst", LoadSceneMode::Single);
  Main* first = Main::Instance();
  ASSERT_NE(first, nullptr);

  world().loadSceneNow("CoreTestFirst", LoadSceneMode::Single);
  // The copy is out of every search at once, and gone by the end of the frame.
  EXPECT_EQ(Main::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<Main>().size(), 1u);
  world().Frame(1.0f / 60.0f);
  EXPECT_EQ(engine::FindObjectsOfType<Main>(true).size(), 1u);
  EXPECT_EQ(Main::Instance(), first);
  // The first root kept its own children across the load.
  EXPECT_NE(first->transform()->Find("Keeper"), nullptr);
}

TEST_F(MainTest, SecondRootInTheSameSceneDestroysItself) {
  GameObject* a = GameObject::Create("MainA");
  a->AddComponent<Main>();
  GameObject* b = GameObject::Create("MainB");
  b->AddComponent<Main>();
  Ref<GameObject> second = b;

  EXPECT_EQ(Main::Instance(), a->GetComponent<Main>());
  EXPECT_FALSE(b->activeInHierarchy());
  world().Frame(1.0f / 60.0f);
  EXPECT_FALSE(second);
  EXPECT_EQ(Main::Instance(), a->GetComponent<Main>());
}

TEST_F(MainTest, DestroyedRootClearsTheInstance) {
  GameObject* a = GameObject::Create("Main");
  a->AddComponent<Main>();
  engine::Destroy(a);
  world().Frame(1.0f / 60.0f);
  EXPECT_EQ(Main::Instance(), nullptr);

  // A new root takes over.
  GameObject* b = GameObject::Create("Main");
  b->AddComponent<Main>();
  EXPECT_EQ(Main::Instance(), b->GetComponent<Main>());
}

TEST_F(MainTest, LookupsSearchAgainUntilFoundAndAfterTheSceneGoes) {
  world().loadSceneNow("CoreTestFirst", LoadSceneMode::Single);
  Main* root = Main::Instance();
  ASSERT_NE(root, nullptr);

  // Nothing there: none, and the next call searches again.
  EXPECT_EQ(root->StoryMode<FakeStoryMode>(), nullptr);
  world().loadSceneNow("CoreTestStory", LoadSceneMode::Additive);
  FakeStoryMode* story = root->StoryMode<FakeStoryMode>();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(root->StoryMode<FakeStoryMode>(), story);

  // A scene change destroys the cached manager; the lookup reads none...
  Ref<FakeStoryMode> first = story;
  const uint64_t firstId = story->GetInstanceID();
  world().loadSceneNow("CoreTestEmpty", LoadSceneMode::Single);
  world().Frame(1.0f / 60.0f);
  EXPECT_FALSE(first);
  EXPECT_EQ(root->StoryMode<FakeStoryMode>(), nullptr);
  // ...and finds the next scene's one (a new object: the allocator may hand
  // it the old one's address, never its instance id).
  world().loadSceneNow("CoreTestStory", LoadSceneMode::Single);
  FakeStoryMode* again = root->StoryMode<FakeStoryMode>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetInstanceID(), firstId);

  // Each lookup keeps its own cache.
  GameObject::Create("Saves")->AddComponent<FakeSavedGames>();
  EXPECT_NE(root->SavedGames<FakeSavedGames>(), nullptr);
  EXPECT_EQ(root->StoryMode<FakeStoryMode>(), again);
}

TEST_F(MainTest, DebugConsentFlagLivesInThePreferences) {
  EXPECT_FALSE(Main::DebugGDPR_isConsentAccepted());
  Main::setDebugGDPR_isConsentAccepted(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DebugGDPR_isConsentAccepted", -1), 1);
  EXPECT_TRUE(Main::DebugGDPR_isConsentAccepted());
  Main::setDebugGDPR_isConsentAccepted(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DebugGDPR_isConsentAccepted", -1), 0);
  // Only exactly 1 reads as accepted.
  engine::PlayerPrefs::SetInt("DebugGDPR_isConsentAccepted", 2);
  EXPECT_FALSE(Main::DebugGDPR_isConsentAccepted());
}

}  // namespace
