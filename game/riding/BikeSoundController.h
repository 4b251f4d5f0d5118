#pragma once
// The sounds of the player's bike: one component of the race scene that race
// set-up hands to every bike it spawns and that the player's bike starts in
// its Init. A frame later it builds its audio sources from the authored clips
// (the engine clips and pitch factor come from the bike's ConfigCar); each
// physics step the throttle loop's pitch follows the engine's RPM, so it
// drops at every up-shift. It fades the nitro loop in and out at 0.25 a
// second, plays one-shot crash sounds and holds the traffic cars' horn clip.
//
// Sources that play at once carry the tag "audio", so the race's pause
// stops them and its resume plays them again; the one-shots and the
// start-engine loop stay untagged, so a resume never fires them.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CarController;

class BikeSoundController : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::AudioClipPtr engineThrottle;
  float engineThrottleVolume = 1.0f;
  float engineThrottlePitchFactor = 1.0f;
  engine::AudioClipPtr engineNoThrottle;
  float engineNoThrottleVolume = 1.0f;
  float engineNoThrottlePitchFactor = 1.0f;
  engine::AudioClipPtr startEngine;
  float startEngineVolume = 1.0f;
  float startEnginePitch = 1.0f;
  engine::Ref<engine::GameObject> enginePosition;
  engine::AudioClipPtr transmission;
  float transmissionVolume = 0.5f;
  float transmissionVolumeReverse = 0.5f;
  float transmissionSourcePitch = 1.0f;
  engine::AudioClipPtr brakeNoise;
  float brakeNoiseVolume = 0.2f;
  engine::AudioClipPtr skid;
  float skidVolume = 1.0f;
  float skidPitchFactor = 1.0f;
  engine::AudioClipPtr crashHiSpeed;
  float crashHighVolume = 0.75f;
  engine::AudioClipPtr crashLowSpeed;
  float crashLowVolume = 0.7f;
  engine::AudioClipPtr scrapeNoise;
  float scrapeNoiseVolume = 1.0f;
  engine::AudioClipPtr shiftTrigger;
  float shiftTriggerVolume = 1.0f;
  engine::AudioClipPtr wind;
  float windVolume = 1.0f;
  engine::AudioClipPtr _hornSound;
  std::vector<engine::AudioClipPtr> _crashSounds;
  engine::AudioClipPtr _skidSound;
  engine::AudioClipPtr _backfireSound;
  engine::AudioClipPtr nitroSound;
  engine::AudioClipPtr IACarHornSound;  // the traffic cars' horn

  // ---- made at set-up (empty until then; some are never made) ----
  engine::Ref<engine::AudioSource> engineThrottleSource;
  engine::Ref<engine::AudioSource> engineNoThrottleSource;
  engine::Ref<engine::AudioSource> startEngineSource;
  engine::Ref<engine::AudioSource> transmissionSource;
  engine::Ref<engine::AudioSource> brakeNoiseSource;
  engine::Ref<engine::AudioSource> skidSource;
  engine::Ref<engine::AudioSource> crashHiSpeedSource;
  engine::Ref<engine::AudioSource> crashLowSpeedSource;
  engine::Ref<engine::AudioSource> scrapeNoiseSource;
  engine::Ref<engine::AudioSource> ABSTriggerSource;
  engine::Ref<engine::AudioSource> shiftTriggerSource;
  engine::Ref<engine::AudioSource> windSource;
  engine::Ref<engine::AudioSource> rollingNoiseSource;
  engine::Ref<engine::AudioSource> AudioSourceNitro;

  // The bike to sound; the first call also starts the set-up a frame later.
  void Init(CarController* bike);
  // One clip of _crashSounds, drawn from the shared generator.
  void playCrashSound();
  // The nitro loop fades towards full (playing it first) or towards silence
  // (stopping it there); nothing without a nitro source.
  void playBackNitroSound();
  void StopBackNitroSound();
  void playHornSound();
  void playSkidSound();
  void playBackfireSound();

  // A child object "audio" at `localPosition` with a source of `clip` that
  // does not play by itself; a looping source starts at volume 0. Tagged
  // "audio" only when it plays at once.
  engine::AudioSource* CreateAudioSource(const engine::AudioClipPtr& clip, bool loop, bool playAtOnce,
                                         const engine::Vector3& localPosition);

  bool initialized() const { return _initialized; }
  float OriginalMaxRpm() const { return _originalMaxRpm; }
  CarController* Car() const { return _car.get(); }

  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Routine iSetUp();
  void PlayOneShot(const engine::AudioClipPtr& clip);
  void TakeEngine(CarController* bike);

  enum class NitroFade { None, Up, Down };

  engine::Ref<CarController> _car;
  bool _initialized = false;
  bool _setUpStarted = false;
  float _originalMaxRpm = 1.0f;
  NitroFade _nitroFade = NitroFade::None;
};
