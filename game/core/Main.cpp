#include "game/core/Main.h"

#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

Ref<Main> Main::s_instance;

Main* Main::Instance() { return s_instance.get(); }

void Main::Awake() {
  Main* current = s_instance.get();
  if (current && current != this && !current->destroyed()) {
    // Switched off at once, so nothing of the copy is found or runs; the
    // engine frees it at the end of the frame (freeing it inside its own
    // creation notice is not allowed).
    gameObject()->SetActive(false);
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  if (s_debugToolsForRun) _debugTools = true;
  DontDestroyOnLoad(gameObject());
}

void Main::OnDestroy() {
  if (s_instance.get() == this) s_instance.reset();
}

bool Main::DebugGDPR_isConsentAccepted() { return PlayerPrefs::GetInt("DebugGDPR_isConsentAccepted", 0) == 1; }

void Main::setDebugGDPR_isConsentAccepted(bool accepted) {
  PlayerPrefs::SetInt("DebugGDPR_isConsentAccepted", accepted ? 1 : 0);
}
