// The screen manager: depth and the front test, listeners, replacing and
// closing screens, loading the game scenes and the first screen of the menu.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "game/core/Configuration.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MainMenuLoader.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiPlaceholderScreen.h"
#include "game/ui/UiTutorialControls.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::GameObject;

// Exercises the screen manager through its public calls and watches the results from outside: the
// z of each screen, the notices sent to listeners and the names of the scenes loaded. Depths and
// notices change during the call itself, while a closed screen's object goes away only with a
// later frame, so tests run one before they look up what is left. Listeners are locals handed over
// by pointer and are taken off again before they go out of scope. The scene tests add a hook that
// records each loaded scene and run frames until the load reports that it is done.
struct Recorder : IUiListener {
  std::vector<std::string> notices;
  void onUiAdded(std::string name) override { notices.push_back("+" + name); }
  void onUiRemove(std::string name) override { notices.push_back("-" + name); }
};

// Throws from both callbacks, to show that the manager catches what a listener lets out.
struct Failing : IUiListener {
  void onUiAdded(std::string) override { throw std::runtime_error("boom"); }
  void onUiRemove(std::string) override { throw std::runtime_error("boom"); }
};

// Removes another listener while being told.
struct Remover : IUiListener {
  GuiManager* gui = nullptr;
  IUiListener* other = nullptr;
  // Acts only on an opening; when a screen closes it leaves the listeners alone, so the same list
  // can be used again for the removal check.
  void onUiAdded(std::string) override { gui->RemoveListener(other); }
  void onUiRemove(std::string) override {}
};

class GuiManagerTest : public uitest::UiFixture {
 protected:
  GuiManagerTest() { gui = MakeScreens(); }
  void Frame() { world().Frame(1.0f / 60.0f); }
  GuiManager* gui = nullptr;
};

TEST_F(GuiManagerTest, DepthAndFrontRules) {
  GameObject* a = gui->AddGui("UiMotoSelection");
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->transform()->localPosition().z, 5.0f);
  EXPECT_EQ(a->name(), "UiMotoSelection");
  EXPECT_EQ(a->transform()->parent(), canvas_->transform());

  GameObject* b = gui->AddGui("UiStore");
  // The front screen is at z 5 and each one behind it 5 further: opening b pushes a from 5 to 10.
  EXPECT_FLOAT_EQ(Z(a), 10.0f);
  EXPECT_FLOAT_EQ(Z(b), 5.0f);
  EXPECT_TRUE(gui->getIsFrontGui(b));
  EXPECT_FALSE(gui->getIsFrontGui(a));
  // The sibling order has to agree with the depth: the front screen is also the canvas's last
  // child.
  EXPECT_EQ(canvas_->transform()->GetChild(canvas_->transform()->childCount() - 1), b->transform());

  gui->DestroyGui(b);
  // Checked before any frame runs: the screen behind moves up and counts as the front one within
  // the call. The tag search below needs the frame, because it looks at the objects themselves.
  EXPECT_FLOAT_EQ(Z(a), 5.0f);
  EXPECT_TRUE(gui->getIsFrontGui(a));
  Frame();
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Gui").size(), 1u);
}

TEST_F(GuiManagerTest, DestroyByName) {
  GameObject* back = gui->AddGui("UiPlay");
  gui->AddGui("UiQuest");
  gui->AddGui("UiQuest");
  GameObject* front = gui->AddGui("UiWaiting");  // z 5; the quests at 10 and 15; the menu at 20
  Recorder rec;
  gui->AddListener(&rec);

  // A name with no open screen is not an error: nobody is told and no depth moves.
  gui->DestroyGui("UiNothing");
  EXPECT_TRUE(rec.notices.empty());
  EXPECT_FLOAT_EQ(Z(back), 20.0f);

  // Both screens of that name close, with a notice for each, but the menu behind them moves only
  // one step, from 20 to 15. With the front at 5 this leaves a gap at 10, so depths need not be
  // consecutive.
  gui->DestroyGui("UiQuest");
  EXPECT_EQ(rec.notices, (std::vector<std::string>{"-UiQuest", "-UiQuest"}));
  EXPECT_FLOAT_EQ(Z(back), 15.0f);  // one step, behind the last one found
  EXPECT_FLOAT_EQ(Z(front), 5.0f);
  gui->RemoveListener(&rec);
}

TEST_F(GuiManagerTest, ChangeGuiTellsEveryRemovalThenTheNewScreen) {
  gui->AddGui("UiPlay");
  gui->AddGui("UiQuest");
  gui->AddGui("UiDailyGift");
  Recorder rec;
  gui->AddListener(&rec);
  GameObject* map = gui->ChangeGui("UiMenuMap");
  ASSERT_NE(map, nullptr);
  // Screens are closed in the order they were opened, and the new one is announced last. It starts
  // at z 5 because nothing is left in front of it or behind it to shift.
  EXPECT_EQ(rec.notices, (std::vector<std::string>{"-UiPlay", "-UiQuest", "-UiDailyGift", "+UiMenuMap"}));
  EXPECT_FLOAT_EQ(map->transform()->localPosition().z, 5.0f);
  Frame();
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Gui"), std::vector<GameObject*>{map});
  gui->RemoveListener(&rec);
}

TEST_F(GuiManagerTest, UnknownScreenAnswersNothingAndChangesNothing) {
  GameObject* play = gui->AddGui("UiPlay");
  Recorder rec;
  gui->AddListener(&rec);
  engine::LogCapture log;
  EXPECT_EQ(gui->AddGui("UiNoSuchScreen"), nullptr);
  // ChangeGui has to find the new screen before it closes the old ones; otherwise a wrong name
  // would leave the player with no screen.
  EXPECT_EQ(gui->ChangeGui("UiNoSuchScreen"), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no screen named \"UiNoSuchScreen\""));
  EXPECT_TRUE(rec.notices.empty());
  EXPECT_FLOAT_EQ(Z(play), 5.0f);
  // A destruction asked for by mistake would take effect in this frame, so the screen is checked
  // after it.
  Frame();
  EXPECT_TRUE(play->activeInHierarchy());
  gui->RemoveListener(&rec);
}

TEST_F(GuiManagerTest, ListenersThatFailOrLeaveDoNotStopTheOthers) {
  Failing failing;
  Recorder first, last;
  Remover remover;
  remover.gui = gui;
  remover.other = &last;
  // The order matters: first is told before the throw, remover runs after it, and last is still
  // waiting when remover takes it off the list.
  gui->AddListener(&first);
  gui->AddListener(&failing);
  gui->AddListener(&remover);
  gui->AddListener(&last);
  engine::LogCapture log;
  GameObject* screen = gui->AddGui("UiPlay");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(first.notices, std::vector<std::string>{"+UiPlay"});
  EXPECT_TRUE(last.notices.empty());  // it left before its turn
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "boom"));

  // Nothing filters duplicates: a listener added twice gets each notice twice, so it is also
  // removed twice at the end.
  gui->AddListener(&last);
  gui->AddListener(&last);  // told twice
  gui->DestroyGui(screen);
  EXPECT_EQ(last.notices, (std::vector<std::string>{"-UiPlay", "-UiPlay"}));
  EXPECT_EQ(first.notices.back(), "-UiPlay");
  gui->RemoveListener(&last);
  gui->RemoveListener(&last);
  gui->RemoveListener(&remover);
  gui->RemoveListener(&failing);
  gui->RemoveListener(&first);
}

TEST_F(GuiManagerTest, ScreenClosedThisFrameStillBlocksTheBackKey) {
  // The lower popup is created first, so closing the front one makes it the front screen while the
  // same key press is still being handled.
  auto* behind = gui->AddGui("UiGenericPopUp")->GetComponent<UIGenericPopUp>();
  auto* front = gui->AddGui("UiGenericPopUp")->GetComponent<UIGenericPopUp>();
  std::vector<std::string> answers;
  behind->SetProperties(ePopUpType::Desition, "b", "b", [&](bool yes) { answers.push_back(yes ? "b yes" : "b no"); });
  front->SetProperties(ePopUpType::Desition, "f", "f", [&](bool yes) { answers.push_back(yes ? "f yes" : "f no"); });
  // Lets both popups start before the key is pressed.
  Frame();

  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frame();
  // One press gives one answer. DestroyGui moves the next screen to the front at once, so without
  // the block the popup behind could take the same Escape and answer too.
  EXPECT_EQ(answers, std::vector<std::string>{"f no"});
  Frame();  // the key is up again
  EXPECT_EQ(answers, std::vector<std::string>{"f no"});
  EXPECT_TRUE(gui->getIsFrontGui(behind->gameObject()));
  // Only a fresh press reaches the second popup, now that the first is gone.
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(answers, (std::vector<std::string>{"f no", "b no"}));
}

TEST_F(GuiManagerTest, TimeScaleForPauseIsNeverZero) {
  gui->SetTimeScale(false);
  // At this scale a real second is ten microseconds of game time: the game looks still, yet a
  // division by the scaled frame time stays finite.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
  // Also puts back the normal speed, which is static state that other tests would see.
  gui->SetTimeScale(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GuiManagerTest, MainMenuLoaderOpensTheAskedScreenOnce) {
  gui->setFirstGui("UiMenuMap");
  GameObject::Create("Loader")->AddComponent<MainMenuLoader>();
  Frame();
  ASSERT_NE(engine::GameObject::Find("Canvas/UiMenuMap"), nullptr);
  // The request is used up when it is served, so the second loader finds it empty and opens UiPlay
  // in place of the map.
  EXPECT_EQ(gui->FirstGui(), "");

  GameObject::Create("Loader")->AddComponent<MainMenuLoader>();
  Frame();
  EXPECT_NE(engine::GameObject::Find("Canvas/UiPlay"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Canvas/UiMenuMap"), nullptr);
}

class SceneLoadTest : public GuiManagerTest {
 protected:
  SceneLoadTest() {
    sceneLoaded_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
  }
  // The hook captures this and writes to loaded, so it must be gone before the fixture is.
  ~SceneLoadTest() override { engine::SceneManager::RemoveSceneLoaded(sceneLoaded_); }

  bool RunUntilLoaded(bool& done) {
    // Takes the flag by reference, because the load's callback sets it while the frames run. Gives
    // up after 300 frames and returns false.
    return RunUntil([&] { return done; }, 300);
  }

  std::vector<std::string> loaded;
  int sceneLoaded_ = 0;
};

TEST_F(SceneLoadTest, FirstRaceEverShowsTheControlsTutorialFirst) {
  gui->AddGui("UiMenuMap");
  bool done = false;
  gui->LoadScene(eScenes::SceneInGame, [&] { done = true; });
  EXPECT_TRUE(Configuration::Instance().GetTutorialControlsShowed());  // written before it shows
  GameObject* tutorial = GameObject::Find("Canvas/UiTutorialControls");
  ASSERT_NE(tutorial, nullptr);
  // Half a second passes with the tutorial open, and neither a scene nor the callback may come:
  // the load waits for the player.
  for (int i = 0; i < 30; ++i) world().Frame(1.0f / 60.0f);
  EXPECT_FALSE(done);
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(gui->WaitForIngameLoaded());

  // Closing the tutorial carries on with the load inside the call, so the loading screen and both
  // flags are checked with no frame between.
  tutorial->GetComponent<UiTutorialControls>()->Close();
  GameObject* loading = GameObject::Find("Canvas/UiLoading");
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->GetComponent<UILoading>()->ShowAds);
  EXPECT_TRUE(gui->InGame());
  EXPECT_TRUE(gui->WaitForIngameLoaded());
  ASSERT_TRUE(RunUntilLoaded(done));
  // The unloading scene comes first, then the race scene, then the one for the time of day; the
  // wait flag drops once these are in.
  EXPECT_EQ(loaded, (std::vector<std::string>{"SceneUnloadAssets", "SceneInGame", "SceneInGameDay"}));
  EXPECT_FALSE(gui->WaitForIngameLoaded());
  EXPECT_EQ(GuiManager::Instance(), gui);  // the manager survived the loads

  // A second race load goes straight to the scenes, here at night.
  GuiManager::SetNightModeSource([] { return true; });
  // The record and the flag are both cleared before the next load; a flag still true would end
  // RunUntilLoaded before the load had begun.
  loaded.clear();
  done = false;
  gui->LoadScene(eScenes::SceneInGame, [&] { done = true; });
  ASSERT_TRUE(RunUntilLoaded(done));
  EXPECT_EQ(loaded, (std::vector<std::string>{"SceneUnloadAssets", "SceneInGame", "SceneInGameNight"}));

  // Back to the menu clears InGame; the menu then opens its first screen.
  loaded.clear();
  done = false;
  gui->LoadScene(eScenes::SceneMenu, [&] { done = true; });
  // The flag falls as soon as the menu is asked for, before its scene is loaded.
  EXPECT_FALSE(gui->InGame());
  ASSERT_TRUE(RunUntilLoaded(done));
  EXPECT_EQ(loaded, (std::vector<std::string>{"SceneUnloadAssets", "SceneMenu"}));
  // The menu's first screen opens in a frame after the load, not as part of it.
  world().Frame(1.0f / 60.0f);
  EXPECT_NE(GameObject::Find("Canvas/UiPlay"), nullptr);
}

TEST_F(SceneLoadTest, LaterRacesLoadAtOnce) {
  // With the tutorial marked as shown, LoadScene goes on directly: InGame is already true before
  // the first frame.
  Configuration::Instance().SetTutorialControlsShowed();
  bool done = false;
  gui->LoadScene(eScenes::SceneInGame, [&] { done = true; });
  EXPECT_EQ(GameObject::Find("Canvas/UiTutorialControls"), nullptr);
  EXPECT_TRUE(gui->InGame());
  ASSERT_TRUE(RunUntilLoaded(done));
  EXPECT_EQ(loaded.back(), "SceneInGameDay");
  // The race scene brings its own canvas for the race screens.
  ASSERT_NE(gui->AddGui("UiHudQuest"), nullptr);
  EXPECT_NE(GameObject::Find("Canvas/UiHudQuest"), nullptr);
}

}  // namespace
