/*
 * Builds the audio sources of the player's bike once and then steers two of them: the throttle
 * loop in the physics step and the nitro loop's fade in the frame update. Init stores the bike and
 * starts a one-frame-delayed set-up, and until that has run the source references are empty and
 * the updates do nothing. When the bike object disappears, Update adopts the race's new player
 * bike and keeps the same sources. Crash, horn, skid and backfire sounds bypass these sources and
 * share one on this object.
 */
#include "game/riding/BikeSoundController.h"

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/SoundManager.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"
#include "game/riding/ConfigCar.h"

using namespace engine;

namespace {
// A full fade between silence and volume 1 takes 4 s.
constexpr float kNitroFadePerSecond = 0.25f;
}  // namespace

void BikeSoundController::Init(CarController* bike) {
  _car = bike;
  // Later calls only swap the bike; building again would double every source.
  if (_setUpStarted) return;
  _setUpStarted = true;
  StartCoroutine(iSetUp());
}

// The reference RPM stays fixed until another bike is taken, so a maximum raised later by nitro
// lets the pitch climb past the factor.
void BikeSoundController::TakeEngine(CarController* bike) {
  _car = bike;
  // The RPM at which the throttle loop reaches its pitch factor: the
  // effective maximum of this moment, upgrades and nitro included.
  if (bike) _originalMaxRpm = bike->Engine().maxRPM();
}

Routine BikeSoundController::iSetUp() {
  co_await NextFrame();
  // Lets Update start looking for a replacement bike; before this point an empty _car is not
  // treated as a lost one.
  _initialized = true;
  const GameObject* place = enginePosition.get();
  const Vector3 p = place ? place->transform()->position() : Vector3::zero();
  CarController* bike = _car.get();
  TakeEngine(bike);
  if (bike)
    if (const ConfigCar* config = bike->GetComponent<ConfigCar>()) {
      // Has to come before the sources are created, as they receive their clip at creation.
      // Without a ConfigCar the authored clips and factor stay.
      engineThrottle = config->EngineThrottle();
      engineNoThrottle = config->EngineNoThrottle();
      engineThrottlePitchFactor = config->EngineThrottlePitchFactor();
    }
  const Vector3 origin = Vector3::zero();
  // These loops start playing at volume 0. The throttle becomes audible in FixedUpdate, the nitro
  // loop when its fade begins.
  engineThrottleSource = CreateAudioSource(engineThrottle, true, true, p);
  engineNoThrottleSource = CreateAudioSource(engineNoThrottle, true, true, p);
  AudioSourceNitro = CreateAudioSource(nitroSound, true, true, p);
  transmissionSource = CreateAudioSource(transmission, true, true, origin);
  brakeNoiseSource = CreateAudioSource(brakeNoise, true, true, origin);
  AudioSource* start = CreateAudioSource(startEngine, true, false, p);
  // Set after creation, because CreateAudioSource puts every looping source at volume 0.
  start->setVolume(startEngineVolume);
  start->setPitch(startEnginePitch);
  startEngineSource = start;
  crashHiSpeedSource = CreateAudioSource(crashHiSpeed, false, false, origin);
  crashLowSpeedSource = CreateAudioSource(crashLowSpeed, false, false, origin);
  scrapeNoiseSource = CreateAudioSource(scrapeNoise, false, false, origin);
  AudioSource* shift = CreateAudioSource(shiftTrigger, false, false, origin);
  shift->setVolume(shiftTriggerVolume);
  shiftTriggerSource = shift;
  windSource = CreateAudioSource(wind, true, true, origin);
}

AudioSource* BikeSoundController::CreateAudioSource(const AudioClipPtr& clip, bool loop, bool playAtOnce,
                                                    const Vector3& localPosition) {
  // Each source gets a child object of its own, so it can have its own position and tag.
  GameObject* go = GameObject::Create("audio", transform());
  // Only what plays from the start is the pause's to stop and restart.
  if (playAtOnce) go->setTag(std::string(SoundManager::kAudioTag));
  go->transform()->setLocalPosition(localPosition);
  go->transform()->setLocalRotation(Quaternion::identity());
  auto* source = go->AddComponent<AudioSource>();
  // Playback starts only through the explicit Play below.
  source->setPlayOnAwake(false);
  source->setClip(clip);
  source->setLoop(loop);
  if (loop) source->setVolume(0.0f);
  if (playAtOnce) source->Play();
  return source;
}

void BikeSoundController::Update() {
  // The reference turns empty when the bike is destroyed; the search repeats every frame until the
  // race has a new one.
  if (_initialized && !_car.get()) {
    // A revive replaced the bike: sound the race's player bike from now on.
    if (Game* game = Game::Instance())
      if (CarController* bike = game->getPlayerBikeController()) TakeEngine(bike);
  }
  AudioSource* nitro = AudioSourceNitro.get();
  if (!nitro) return;
  const float step = Time::deltaTime() * kNitroFadePerSecond;
  if (_nitroFade == NitroFade::Up) {
    if (nitro->volume() < 1.0f) nitro->setVolume(nitro->volume() + step);
  } else if (_nitroFade == NitroFade::Down) {
    if (nitro->volume() > 0.0f) nitro->setVolume(nitro->volume() - step);
    // At silence the loop is stopped and the state returns to None, which lets later stop requests
    // return early.
    if (nitro->volume() <= 0.0f) {
      nitro->Stop();
      _nitroFade = NitroFade::None;
    }
  }
}

void BikeSoundController::FixedUpdate() {
  const CarController* bike = _car.get();
  AudioSource* throttle = engineThrottleSource.get();
  if (!bike || !throttle) return;
  // Written every step, since the loop was created silent.
  throttle->setVolume(engineThrottleVolume);
  const float maxRpm = _originalMaxRpm > 0.0f ? _originalMaxRpm : 1.0f;
  // With a reference of 12000 and a factor of 1.5, 6000 RPM gives a pitch of 0.75.
  throttle->setPitch(bike->Engine().RPM / maxRpm * engineThrottlePitchFactor);
}

void BikeSoundController::playBackNitroSound() {
  AudioSource* nitro = AudioSourceNitro.get();
  if (!nitro) return;
  // A loop still fading out is not restarted; it rises again from its present volume.
  if (!nitro->isPlaying()) nitro->Play();
  _nitroFade = NitroFade::Up;
}

void BikeSoundController::StopBackNitroSound() {
  if (!AudioSourceNitro.get()) return;
  // A loop already silent and stopped has nothing to fade.
  if (_nitroFade == NitroFade::None && !AudioSourceNitro->isPlaying()) return;
  // After set-up the loop is playing at volume 0, so a first stop request passes the check above
  // and the next Update stops it at once.
  _nitroFade = NitroFade::Down;
}

void BikeSoundController::PlayOneShot(const AudioClipPtr& clip) {
  if (!clip) return;
  AudioSource* own = GetComponent<AudioSource>();
  // The source is added on first use and found again by later calls.
  if (!own) own = gameObject()->AddComponent<AudioSource>();
  own->PlayOneShot(clip);
}

void BikeSoundController::playCrashSound() {
  if (_crashSounds.empty()) return;
  // The upper bound is exclusive, so the index stays within the list; the check above keeps an
  // empty list from being indexed.
  const int index = Random::Range(0, static_cast<int>(_crashSounds.size()));
  PlayOneShot(_crashSounds[static_cast<size_t>(index)]);
}

void BikeSoundController::playHornSound() { PlayOneShot(_hornSound); }
void BikeSoundController::playSkidSound() { PlayOneShot(_skidSound); }
void BikeSoundController::playBackfireSound() { PlayOneShot(_backfireSound); }
