/*
 * Registers enabled listeners with the current world's audio system and forwards the static volume
 * and pause calls to it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::~AudioListener() {
  // Covers destruction without a prior OnDisable; Find gives null when no world is current, and
  // the removal is then skipped.
  if (registered_)
    if (AudioSystem* audio = AudioSystem::Find()) audio->remove(this);
}

float AudioListener::volume() { return AudioSystem::Get().listenerVolume(); }
void AudioListener::setVolume(float volume) { AudioSystem::Get().setListenerVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Get().listenerPaused(); }
void AudioListener::setPause(bool paused) { AudioSystem::Get().setListenerPaused(paused); }

void AudioListener::OnEnable() {
  AudioSystem::Get().add(this);
  registered_ = true;
}

void AudioListener::OnDisable() {
  if (AudioSystem* audio = AudioSystem::Find()) audio->remove(this);
  registered_ = false;
}

}  // namespace engine
