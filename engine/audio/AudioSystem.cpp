/*
 * Drives the sound of one world: the constructor hooks Tick into the Input phase, and sources and
 * listeners add and remove themselves as they are enabled and disabled. Both lists hold raw
 * pointers, so an object must leave its list before it dies. The start observer sits outside the
 * worlds in a process-wide static.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
AudioSystem::StartObserver& Observer() {
  static AudioSystem::StartObserver observer;
  return observer;
}
}  // namespace

void AudioSystem::SetStartObserver(StartObserver observer) { Observer() = std::move(observer); }

void AudioSystem::NotifyStarted(const AudioStart& start) {
  // Calling an empty std::function would throw, hence the test.
  if (const StartObserver& observer = Observer()) observer(start);
}

AudioSystem::AudioSystem() : backend_(AudioBackend::Make()) {
  World::current().AddHook(HookPhase::Input, [this] { Tick(Time::unscaledDeltaTime()); });
}

// The world drops its hooks and services together; nothing to undo here.
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() { return World::current().GetService<AudioSystem>(); }

AudioSystem* AudioSystem::Find() {
  World* w = World::currentOrNull();
  return w ? w->FindService<AudioSystem>() : nullptr;
}

void AudioSystem::add(AudioSource* source) {
  // A second entry would make Tick advance the source twice per frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void AudioSystem::remove(AudioSource* source) { std::erase(sources_, source); }
void AudioSystem::add(AudioListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}
void AudioSystem::remove(AudioListener* listener) { std::erase(listeners_, listener); }

void AudioSystem::setListenerVolume(float volume) {
  listenerVolume_ = Mathf::Clamp01(volume);
  backend_->setListenerGain(listenerVolume_);
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  // This must come before the swap: the old voice ids mean nothing to the next backend, which may
  // hand out the same numbers.
  for (AudioSource* s : sources_) s->dropVoices();
  backend_ = backend ? std::move(backend) : AudioBackend::Make();
  backend_->setListenerGain(listenerVolume_);
}

void AudioSystem::Tick(float unscaledSeconds) {
  // With several listeners, the one added earliest sets the pose; with none, no new pose is sent.
  if (!listeners_.empty()) {
    const Transform* t = listeners_.front()->transform();
    backend_->setListenerPose(t->position(), t->forward(), t->up());
  }
  // Advancing never adds or removes sources, so the list holds still.
  for (AudioSource* s : sources_) s->Advance(unscaledSeconds, listenerPaused_);
  backend_->update();
}

}  // namespace engine
