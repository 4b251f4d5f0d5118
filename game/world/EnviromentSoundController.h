#pragma once
// The race scene's ambient and countdown sound: the four countdown beeps
// before the start and a looping landscape sound that changes with every
// road module the player's bike enters. Its sources sit at the main
// camera's place and are left untagged, so the race's pause and resume of
// the tagged sounds never touch them.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class EnviromentSoundController : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::AudioClipPtr count_1Sound;
  engine::AudioClipPtr count_2Sound;
  engine::AudioClipPtr count_3Sound;
  engine::AudioClipPtr count_goSound;
  engine::AudioClipPtr CitySound;
  engine::AudioClipPtr FieldSound;
  engine::AudioClipPtr TunnelSound;
  engine::AudioClipPtr MountainSound;
  engine::AudioClipPtr DesertSound;
  float _ambientVolumne = 0.5f;  // the ambient loop's volume while sound is on

  // ---- made at creation ----
  engine::Ref<engine::AudioSource> count_1SoundSource;
  engine::Ref<engine::AudioSource> count_2SoundSource;
  engine::Ref<engine::AudioSource> count_3SoundSource;
  engine::Ref<engine::AudioSource> count_goSoundSource;
  engine::Ref<engine::AudioSource> ambientSoundSource;

  // Steps 1 to 3 are the beeps, 4 the start signal. Each step sounds once a
  // countdown; a new countdown starts over only once one reached step 4.
  void playContDown(int step);
  // Listener of enteredRoadModule.
  void EnteredRoad(int roadType);
  void playAmbientSound(int roadType);
  int ContCount() const { return contCount; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  engine::AudioSource* MakeSource(const char* name, const engine::AudioClipPtr& clip, bool loop,
                                  const engine::Vector3& at);

  engine::Ref<engine::GameObject> _camera;
  int contCount = 0;
  engine::Subscription _roadListener;
};
