#pragma once
// The persistent root: a component on an object of the first scene that
// survives every scene change. The first root wins; every later copy (each
// reload of the first scene brings one) destroys itself at creation. Objects
// that must outlive scene changes, such as the music source, are placed
// under it.
//
// It holds the debug-tools switch and finds, on first use, four managers that
// live in the current scenes. A lookup answers the cached component while its
// object exists and searches the loaded scenes again otherwise (nothing found
// yet, or destroyed by a scene change).
//
// The lookups are templates so that this header needs only the managers'
// names; the caller's translation unit includes the manager's header:
//   #include "game/race/StoryMode.h"
//   if (StoryMode* story = Main::Instance()->StoryMode()) ...
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CachedLookup.h"

class GhostBikeManager;
class ChallengesWebService;
class StoryMode;
class SavedGamesManager;

class Main : public engine::MonoBehaviour {
 public:
  static Main* Instance();

  // Authored on the scene's root; gates debug menus, debug log lines and
  // shortened timings.
  bool DebugTools() const { return _debugTools; }
  void setDebugTools(bool on) { _debugTools = on; }
  // The run's switch (`redline --debug-tools`): a root made while it is on
  // starts with the debug tools on.
  static void SetDebugToolsForRun(bool on) { s_debugToolsForRun = on; }

  template <class T = ::GhostBikeManager> T* GhostBikeManager() { return FindCached<T>(_GhostBikeManager); }
  template <class T = ::ChallengesWebService> T* ChallengesWebService() {
    return FindCached<T>(_ChallengesWebService);
  }
  template <class T = ::StoryMode> T* StoryMode() { return FindCached<T>(_StoryMode); }
  template <class T = ::SavedGamesManager> T* SavedGames() { return FindCached<T>(_savedGames); }

  // Kept in the preferences ("DebugGDPR_isConsentAccepted", 1 or 0), for the
  // debug menu.
  static bool DebugGDPR_isConsentAccepted();
  static void setDebugGDPR_isConsentAccepted(bool accepted);

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Ref<Main> s_instance;
  static inline bool s_debugToolsForRun = false;

  bool _debugTools = false;
  engine::Ref<engine::Component> _GhostBikeManager;
  engine::Ref<engine::Component> _ChallengesWebService;
  engine::Ref<engine::Component> _StoryMode;
  engine::Ref<engine::Component> _savedGames;
};
