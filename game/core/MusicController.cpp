#include "game/core/MusicController.h"

#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

namespace {

// The music's own generator: drawing a piece must not move the shared one,
// which lays out the traffic of seeded races.
RandomGenerator& MusicRandom() {
  static RandomGenerator generator(std::random_device{}());
  return generator;
}

}  // namespace

AudioSource* MusicController::Source() const { return GetComponent<AudioSource>(); }

void MusicController::Start() {
  AudioSource* source = Source();
  indiceIngameMusic = 0;
  if (!source) {
    Debug::LogError("MusicController: no audio source on \"" + gameObject()->name() + "\"");
    return;
  }
  source->setIgnoreListenerVolume(true);
  // The "Music" setting (default on), read straight from the preferences.
  source->setVolume(PlayerPrefs::GetInt("Music", 1) == 1 ? 1.0f : 0.0f);
}

void MusicController::setMenuMusic() {
  AudioSource* source = Source();
  if (!source) return;
  source->setClip(MenuMusic);
  source->Play();
}

void MusicController::setInGameMusic() {
  AudioSource* source = Source();
  if (!source) return;
  if (IngameMusic.empty()) {
    Debug::LogError("MusicController setInGameMusic: no race music authored; the music stops");
    source->Stop();
    return;
  }
  int pick = MusicRandom().Range(0, static_cast<int>(IngameMusic.size()));
  source->setClip(IngameMusic[static_cast<size_t>(pick)]);
  source->Play();
}
