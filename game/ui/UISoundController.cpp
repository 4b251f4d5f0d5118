/*
 * Plays menu clips through one audio source, which Awake adds when the object has none.
 */
#include "game/ui/UISoundController.h"

#include "engine/core/GameObject.h"
#include "game/core/CachedLookup.h"

using namespace engine;

Ref<UISoundController> UISoundController::_instance;

UISoundController* UISoundController::Instance() { return FindCached<UISoundController>(_instance); }

void UISoundController::Awake() {
  _source = GetComponent<AudioSource>();
  if (!_source.get()) _source = gameObject()->AddComponent<AudioSource>();
}

void UISoundController::Play(const AudioClipPtr& clip) {
  // Counted and remembered even when the clip is null or there is no source to play it.
  ++_played;
  _last = clip;
  AudioSource* source = _source.get();
  if (source && clip) source->PlayOneShot(clip);
}
