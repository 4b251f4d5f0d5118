#include "game/core/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

Ref<SoundManager> SoundManager::_instance;

SoundManager* SoundManager::Instance() { return FindCached<SoundManager>(_instance); }

void SoundManager::OnDestroy() {
  if (_instance.get() == this) _instance.reset();
}

MusicController* SoundManager::MusicSoundController() { return FindCached<MusicController>(_MusicSoundController); }

void SoundManager::Init() {
  // The music object is left where the asset registry put it, under the
  // persistent root: moving it under this manager would tie it to the
  // manager's scene and end the music at the next scene change.
  _MusicSoundController = FindObjectOfType<MusicController>();
  if (MusicController* music = _MusicSoundController.get()) {
    music->setMenuMusic();
  } else {
    Debug::LogError("SoundManager Init: no MusicController in the loaded scenes");
  }
  // The "Sound" setting (default on), read straight from the preferences.
  AudioListener::setVolume(PlayerPrefs::GetInt("Sound", 1) == 1 ? 1.0f : 0.0f);
}

void SoundManager::stopAllSound() {
  _isSoundPlay = false;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kAudioTag))
    if (auto* source = go->GetComponent<AudioSource>()) source->Stop();
}

void SoundManager::playAllSound() {
  _isSoundPlay = true;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kAudioTag))
    if (auto* source = go->GetComponent<AudioSource>()) source->Play();
}

void SoundManager::setInGameMusic(bool inGame) {
  MusicController* music = MusicSoundController();
  if (!music) {
    Debug::LogError("SoundManager setInGameMusic: no MusicController in the loaded scenes");
    return;
  }
  if (inGame) {
    music->setInGameMusic();
  } else {
    music->setMenuMusic();
  }
}
