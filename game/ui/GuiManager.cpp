/*
 * Opens, stacks and closes the tagged screens, tells the listeners about each change, and loads
 * scenes in a coroutine. Opening goes through Prepare, which finds the canvas and template before
 * anything open is touched, and then CreateGui; closing goes through RemoveScreen. Stacking is
 * done purely by shifting z, so the methods that open or close must keep the depths in step.
 * LoadScene decides whether the controls tutorial comes first, and LoadLevelAsync then passes
 * through an intermediate scene before the requested one.
 */
#include "game/ui/GuiManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/core/Configuration.h"
#include "game/core/PrefabsList.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiTutorialControls.h"

using namespace engine;

namespace {

constexpr const char* kGuiTag = "Gui";
constexpr const char* kCanvasName = "Canvas";

// Built at first use, so a source can be set at any point of start-up. It is empty until then,
// which the race load treats as day.
std::function<bool()>& NightModeSource() {
  static std::function<bool()> source;
  return source;
}

// Searched afresh on each call, so a loop over the result works on a snapshot and may destroy or
// move screens while it runs.
std::vector<GameObject*> OpenScreens() { return GameObject::FindGameObjectsWithTag(kGuiTag); }

float Depth(const GameObject* screen) { return screen->transform()->position().z; }

void Move(GameObject* screen, const Vector3& step) {
  Transform* t = screen->transform();
  t->setPosition(t->position() + step);
}

GameObject* FindTemplate(const std::string& name) {
  if (PrefabsList* registry = PrefabsList::Instance()) return registry->getGui(name);
  // Without the registry in the loaded scenes the resources are asked
  // directly, by the same path the registry uses.
  return Resources::Load("Ui/" + name);
}

void UnloadAssets() {
  if (PrefabsList* registry = PrefabsList::Instance()) registry->UnloadAssets();
}

}  // namespace

Ref<GuiManager> GuiManager::s_instance;

// Answers none once the registered manager is marked destroyed, even while the reference still
// points to it. Callers therefore check the result.
GuiManager* GuiManager::Instance() {
  GuiManager* instance = s_instance.get();
  return (instance && !instance->destroyed()) ? instance : nullptr;
}

void GuiManager::SetNightModeSource(std::function<bool()> source) { NightModeSource() = std::move(source); }

void GuiManager::Awake() {
  // The first manager to wake is kept; one that wakes later, for instance when a scene containing
  // its own is loaded again, destroys its own object.
  if (!Instance()) {
    s_instance = this;
    // Its fields and its scene-loading routine must outlive every load.
    DontDestroyOnLoad(gameObject());
  } else if (Instance() != this) {
    Destroy(gameObject());
  }
  _uiListeners.clear();
}

void GuiManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the manager that stays.
  if (s_instance.get() == this) s_instance.reset();
}

Canvas* GuiManager::GetCanvas() {
  // The cached canvas serves only while it is alive and active in the hierarchy. A scene change
  // normally ends that, and the search below then finds the new scene's canvas.
  if (Canvas* cached = _cv.get(); cached && !cached->destroyed() && cached->gameObject()->activeInHierarchy())
    return cached;
  // Cleared before the search, so that finding no match answers none instead of the stale canvas.
  _cv.reset();
  for (Canvas* canvas : Canvas::allCanvases()) {
    if (canvas->renderMode() == RenderMode::ScreenSpaceOverlay && canvas->gameObject()->name() == kCanvasName) {
      _cv = canvas;
      break;
    }
  }
  return _cv.get();
}

// Places the screen one step deep under the canvas, names it and only then tells the listeners, so
// they can already find it by name. That name is also what DestroyGui compares, so it must stay
// equal to the requested one.
GameObject* GuiManager::CreateGui(const std::string& pName, GameObject* screenTemplate, Canvas* canvas) {
  GameObject* screen = Instantiate(screenTemplate, canvas->transform());
  if (!screen) {
    Debug::LogError("GuiManager: the screen \"" + pName + "\" could not be made");
    return nullptr;
  }
  screen->transform()->setLocalRotation(Quaternion::identity());
  screen->transform()->setLocalPosition(_distance);
  screen->setName(pName);
  NotifyAdded(pName);
  return screen;
}

// Fills both outputs or reports failure; on false the outputs may be null and must not be used.
bool GuiManager::Prepare(const std::string& pName, GameObject*& screenTemplate, Canvas*& canvas) {
  canvas = GetCanvas();
  if (!canvas) {
    Debug::LogError("GuiManager: no overlay canvas named \"Canvas\" for the screen \"" + pName + "\"");
    return false;
  }
  screenTemplate = FindTemplate(pName);
  if (!screenTemplate) {
    Debug::LogError("GuiManager: no screen named \"" + pName + "\"");
    return false;
  }
  return true;
}

GameObject* GuiManager::AddGui(const std::string& pName) {
  GameObject* screenTemplate = nullptr;
  Canvas* canvas = nullptr;
  // Nothing moves for a screen that cannot be opened.
  if (!Prepare(pName, screenTemplate, canvas)) return nullptr;
  // Shifted before the new screen exists, so it is not moved itself. With an unscaled canvas at z
  // 0, a screen at 5 goes to 10 and the new one takes 5.
  for (GameObject* screen : OpenScreens()) Move(screen, _distance);
  return CreateGui(pName, screenTemplate, canvas);
}

GameObject* GuiManager::ChangeGui(const std::string& pName) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->EnterScreen(pName);
  GameObject* screenTemplate = nullptr;
  Canvas* canvas = nullptr;
  // The open screens stay when the new one cannot be opened, so the player
  // is never left without a screen.
  if (!Prepare(pName, screenTemplate, canvas)) return nullptr;
  // Closing comes first because the screens are found by tag: a new one made earlier would be
  // closed along with the old.
  DestroyAllGui();
  return CreateGui(pName, screenTemplate, canvas);
}

void GuiManager::DestroyAllGui() {
  for (GameObject* screen : OpenScreens()) RemoveScreen(screen);
}

// Common exit of every closing method. The name is copied first, so the notice does not depend on
// the object being destroyed.
void GuiManager::RemoveScreen(GameObject* screen) {
  std::string name = screen->name();
  Destroy(screen);
  NotifyRemoved(name);
}

void GuiManager::DestroyGui(const std::string& pName) {
  std::vector<GameObject*> closed;
  float reference = 0.0f;
  for (GameObject* screen : OpenScreens()) {
    if (screen->name() != pName) continue;
    closed.push_back(screen);
    // Each match overwrites the reference, so with several screens of this name the depth of the
    // last one found decides which others move.
    reference = Depth(screen);
    RemoveScreen(screen);
  }
  if (closed.empty()) return;
  // The screens behind the last one found come one step nearer; the closed
  // ones stay where they are until they leave at the end of the frame.
  for (GameObject* screen : OpenScreens())
    if (Depth(screen) > reference && std::find(closed.begin(), closed.end(), screen) == closed.end())
      Move(screen, -_distance);
}

void GuiManager::DestroyGui(GameObject* item) {
  if (!item) return;
  // Read before removal. With screens at 5, 10 and 15, closing the one at 10 brings only the 15
  // forward, to 10; the closed screen is not deeper than itself and stays put.
  float reference = Depth(item);
  RemoveScreen(item);
  for (GameObject* screen : OpenScreens())
    if (Depth(screen) > reference) Move(screen, -_distance);
}

// The comparison is strict, so screens sharing the smallest depth all count as front.
bool GuiManager::getIsFrontGui(const GameObject* pObject) const {
  if (!pObject) return false;
  float depth = Depth(pObject);
  for (GameObject* screen : OpenScreens())
    if (Depth(screen) < depth) return false;
  return true;
}

void GuiManager::ChangePreviousGui() { ChangeGui(_lastGui); }

void GuiManager::SetTimeScale(bool active) { Time::setTimeScale(active ? 1.0f : 0.00001f); }

// Null is ignored, but duplicates are kept: a listener added twice is told twice, and
// RemoveListener takes out one entry per call.
void GuiManager::AddListener(IUiListener* pListener) {
  if (pListener) _uiListeners.push_back(pListener);
}

void GuiManager::RemoveListener(IUiListener* pListener) {
  auto it = std::find(_uiListeners.begin(), _uiListeners.end(), pListener);
  if (it != _uiListeners.end()) _uiListeners.erase(it);
}

template <class Notice>
void GuiManager::Notify(const char* what, const std::string& name, Notice notice) {
  // A copy, so that listeners may come and go while being told; one that
  // left meanwhile is not called, one that fails does not stop the others.
  std::vector<IUiListener*> listeners = _uiListeners;
  // A listener added during the round is not in the copy and hears only later notices.
  for (IUiListener* listener : listeners) {
    // Checked against the live list just before each call, because an earlier listener may have
    // removed this one and its address may no longer be valid.
    if (std::find(_uiListeners.begin(), _uiListeners.end(), listener) == _uiListeners.end()) continue;
    try {
      notice(listener);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("GuiManager: a screen listener failed on ") + what + " \"" + name + "\": " + e.what());
    } catch (...) {
      Debug::LogError(std::string("GuiManager: a screen listener failed on ") + what + " \"" + name + "\"");
    }
  }
}

void GuiManager::NotifyAdded(const std::string& name) {
  Notify("onUiAdded", name, [&](IUiListener* l) { l->onUiAdded(name); });
}

void GuiManager::NotifyRemoved(const std::string& name) {
  Notify("onUiRemove", name, [&](IUiListener* l) { l->onUiRemove(name); });
}

void GuiManager::SetSelections() {
  Configuration& config = Configuration::Instance();
  config.Bike().setLastViewedBike(config.Bike().GetBike());
  config.setLastDriverViewed(config.getDriverType());
}

void GuiManager::LoadScene(eScenes pScene, std::function<void()> callback) {
  UnloadAssets();
  // A scene left while paused at 0.00001 would otherwise carry its near-frozen time into the next
  // one.
  Time::setTimeScale(1.0f);
  if (_inGame) {
    // Loading the race scene again from a race keeps the flag; leaving for another scene clears
    // it. Neither way shows the tutorial.
    if (pScene != eScenes::SceneInGame) _inGame = false;
    LoadGameScene(pScene, std::move(callback));
    return;
  }
  if (pScene == eScenes::SceneMenu) {
    LoadGameScene(pScene, std::move(callback));
    return;
  }
  Configuration& config = Configuration::Instance();
  if (config.GetTutorialControlsShowed()) {
    LoadGameScene(pScene, std::move(callback));
    _inGame = true;
    return;
  }
  // The very first race is preceded by the controls tutorial; the race loads
  // when the player closes it. The preference is written first, so the
  // tutorial shows once even if the app stops meanwhile.
  config.SetTutorialControlsShowed();
  GameObject* tutorial = ChangeGui("UiTutorialControls");
  // The player may close the tutorial much later, so the continuation holds a reference it can
  // test instead of a bare pointer to the manager.
  Ref<GuiManager> self(this);
  // Mutable, because the stored callback is moved out when the continuation runs.
  auto continuation = [self, callback = std::move(callback)]() mutable {
    GuiManager* gui = self.get();
    if (!gui) return;
    if (GameObject* loading = gui->AddGui("UiLoading")) {
      if (auto* overlay = loading->GetComponent<UILoading>()) overlay->SetTips();
    }
    gui->LoadGameScene(eScenes::SceneInGame, std::move(callback));
    gui->_inGame = true;
  };
  UiTutorialControls* closer = tutorial ? tutorial->GetComponent<UiTutorialControls>() : nullptr;
  if (!closer) {
    // Without the tutorial screen the race must still load.
    Debug::LogError("GuiManager: the controls tutorial could not be shown; loading the race");
    continuation();
    return;
  }
  // From here the load waits for the tutorial screen to call back; nothing has been started yet.
  closer->_callback = std::move(continuation);
}

void GuiManager::LoadGameScene(eScenes pScene, std::function<void()> callback) {
  StartCoroutine(LoadLevelAsync(pScene, std::move(callback)));
}

// Runs in stages: the intermediate scene, a release of assets, the requested scene and, for a
// race, the day or night scene on top. _waitForIngameLoaded stays true until the last stage ends,
// and the callback runs after it is cleared.
Routine GuiManager::LoadLevelAsync(eScenes pScene, std::function<void()> callback) {
  _waitForIngameLoaded = true;
  // A load that could not begin answers none (the scene manager logs it).
  AsyncOperationPtr op = SceneManager::LoadSceneAsync("SceneUnloadAssets");
  if (op) {
    while (!op->isDone()) co_await NextFrame();
  }
  // Asked for again here, with the intermediate scene in place of the previous one, then a frame
  // passes before the next load begins.
  UnloadAssets();
  co_await NextFrame();

  op = SceneManager::LoadSceneAsync(SceneName(pScene));
  // Without a scene to wait for, the flag is released and the routine ends without running the
  // callback.
  if (!op) {
    _waitForIngameLoaded = false;
    co_return;
  }
  while (!op->isDone()) co_await NextFrame();

  if (pScene == eScenes::SceneInGame) {
    const auto& night = NightModeSource();
    // Asked only after the race scene has loaded, so a source set while it starts up is the one
    // that counts.
    bool atNight = night && night();
    op = SceneManager::LoadSceneAsync(atNight ? "SceneInGameNight" : "SceneInGameDay", LoadSceneMode::Additive);
    if (op) {
      while (!op->isDone()) co_await NextFrame();
    }
  }
  _waitForIngameLoaded = false;
  if (callback) callback();
}
