#pragma once
// The screen manager. Every menu screen, popup, overlay and race panel is a
// screen: an instance of the template of that name placed under the scene's
// overlay canvas "Canvas" and tagged "Gui". The open screens are found by tag
// at each call (no list is kept); a screen's depth is its z, smaller being
// nearer the front, one step being (0, 0, 5).
//
// The manager survives scene loads (it sits under the persistent root), so
// the values handed from one scene to the next live here: the first screen
// of the next menu scene, the screen to go back to from the store, whether
// the menu is entered from a race and the shared tip index.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ui/IUiListener.h"
#include "game/ui/eScenes.h"

namespace engine {
class Canvas;
}

class GuiManager : public engine::MonoBehaviour {
 public:
  static GuiManager* Instance();

  // Opens the named screen in front of the open ones (each moves one step
  // deeper) and answers it; none (logged) when there is no such template or
  // no canvas. Callers check the answer.
  engine::GameObject* AddGui(const std::string& pName);
  // Closes every open screen and opens the named one in their place; for a
  // screen that cannot be opened it answers none and closes nothing.
  engine::GameObject* ChangeGui(const std::string& pName);
  void DestroyAllGui();
  // Closes every open screen of that name; the screens behind it move one
  // step nearer. A name that is not open changes nothing.
  void DestroyGui(const std::string& pName);
  void DestroyGui(engine::GameObject* item);
  // Whether no open screen stands in front of this one (the back-key rule).
  bool getIsFrontGui(const engine::GameObject* pObject) const;
  // The store's way back: ChangeGui(LastGui).
  void ChangePreviousGui();

  // Loads a game scene in the background; the first race ever shows the
  // controls tutorial first. The callback may be empty.
  void LoadScene(eScenes pScene, std::function<void()> callback = {});
  // Time scale 1 when active, else 0.00001 (never 0).
  void SetTimeScale(bool active);
  // The race controller tells whether the race it sets up runs at night;
  // the race load then adds "SceneInGameNight" instead of "SceneInGameDay".
  static void SetNightModeSource(std::function<bool()> source);

  // Listeners are held by address; a listener removes itself before it goes.
  void AddListener(IUiListener* pListener);
  void RemoveListener(IUiListener* pListener);

  // Copies the selected bike and rider into the last viewed ones.
  void SetSelections();
  // The ads wrapper's banner flag; there is no banner to show.
  void ShowBanner(bool) {}

  void setLastGui(std::string value) { _lastGui = std::move(value); }
  const std::string& FirstGui() const { return _firstGui; }
  void setFirstGui(std::string value) { _firstGui = std::move(value); }
  bool FromIngame() const { return _fromIngame; }
  void setFromIngame(bool value) { _fromIngame = value; }
  bool InGame() const { return _inGame; }
  void setInGame(bool value) { _inGame = value; }
  bool WaitForIngameLoaded() const { return _waitForIngameLoaded; }

  // The tip shown by every tips panel and when it was drawn (real time).
  int TipIndex = 0;
  float TipTime = 0.0f;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Canvas* GetCanvas();
  // The canvas and the template of a screen; false (logged) when either is
  // missing.
  bool Prepare(const std::string& pName, engine::GameObject*& screenTemplate, engine::Canvas*& canvas);
  engine::GameObject* CreateGui(const std::string& pName, engine::GameObject* screenTemplate, engine::Canvas* canvas);
  void RemoveScreen(engine::GameObject* screen);
  template <class Notice> void Notify(const char* what, const std::string& name, Notice notice);
  void NotifyAdded(const std::string& name);
  void NotifyRemoved(const std::string& name);
  void LoadGameScene(eScenes pScene, std::function<void()> callback);
  engine::Routine LoadLevelAsync(eScenes pScene, std::function<void()> callback);

  static engine::Ref<GuiManager> s_instance;

  std::string _lastGui;
  std::string _firstGui;
  bool _fromIngame = false;
  engine::Ref<engine::Canvas> _cv;
  bool _waitForIngameLoaded = false;
  std::vector<IUiListener*> _uiListeners;
  engine::Vector3 _distance{0.0f, 0.0f, 5.0f};
  bool _inGame = false;
};
