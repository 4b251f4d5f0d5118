/*
 * Builds five child audio sources on Awake and then reacts to two inputs: countdown steps handed
 * to playContDown, and road messages that swap the ambient clip. The ambient loop already runs at
 * volume 0 before the first message, so it is first heard when a module is entered with sound on.
 * The message handler captures this object, so its subscription is dropped in OnDestroy.
 */
#include "game/world/EnviromentSoundController.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/world/eRoadType.h"

using namespace engine;

void EnviromentSoundController::Awake() { Init(); }

void EnviromentSoundController::OnDestroy() { _roadListener.Reset(); }

AudioSource* EnviromentSoundController::MakeSource(const char* name, const AudioClipPtr& clip, bool loop,
                                                   const Vector3& at) {
  GameObject* go = GameObject::Create(name, transform());
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalRotation(Quaternion::identity());
  auto* source = go->AddComponent<AudioSource>();
  // Creating a source must not make it sound: the countdown ones wait for playContDown, and Init
  // starts the ambient one itself.
  source->setPlayOnAwake(false);
  source->setClip(clip);
  source->setLoop(loop);
  return source;
}

void EnviromentSoundController::Init() {
  _camera = GameObject::Find("Main Camera");
  const GameObject* camera = _camera.get();
  const Vector3 at = camera ? camera->transform()->position() : Vector3::zero();
  count_1SoundSource = MakeSource("count_1", count_1Sound, false, at);
  count_2SoundSource = MakeSource("count_2", count_2Sound, false, at);
  count_3SoundSource = MakeSource("count_3", count_3Sound, false, at);
  count_goSoundSource = MakeSource("count_go", count_goSound, false, at);
  AudioSource* ambient = MakeSource("ambient", FieldSound, true, at);
  ambient->setVolume(0.0f);
  ambient->Play();
  ambientSoundSource = ambient;
  _roadListener = GameMessenger::AddListener(GameMessageType::enteredRoadModule,
                                             [this](int roadType) { EnteredRoad(roadType); });
}

void EnviromentSoundController::playContDown(int step) {
  // Only a step above the last one is accepted, so callers may repeat a step: with contCount at 2,
  // another 2 returns silently while 3 plays.
  if (step > contCount) {
    contCount = step;
  } else if (step == 1 && contCount == 4) {
    contCount = 1;  // a finished countdown starts over
  } else {
    return;
  }
  const Ref<AudioSource>* sources[] = {&count_1SoundSource, &count_2SoundSource, &count_3SoundSource,
                                       &count_goSoundSource};
  // Keeps the index within the four entries: step 1 plays sources[0], step 4 plays sources[3].
  if (contCount < 1 || contCount > 4) return;
  if (AudioSource* source = sources[contCount - 1]->get()) source->Play();
}

void EnviromentSoundController::EnteredRoad(int roadType) { playAmbientSound(roadType); }

void EnviromentSoundController::playAmbientSound(int roadType) {
  AudioSource* ambient = ambientSoundSource.get();
  if (!ambient) return;
  // The sound setting is read again on each call, so a change made during the race reaches the
  // ambient loop at the next module.
  ambient->setVolume(Configuration::Instance().getSound() ? _ambientVolumne : 0.0f);
  AudioClipPtr clip = DesertSound;  // transitions and canyon pieces
  switch (static_cast<eRoadType>(roadType)) {
    case eRoadType::campo: clip = FieldSound; break;
    case eRoadType::ciudad: clip = CitySound; break;
    case eRoadType::bosque: clip = MountainSound; break;
    case eRoadType::canyon_tunnel: clip = TunnelSound; break;
    case eRoadType::tokio:
    case eRoadType::tokio_bridgeA1:
    case eRoadType::tokio_bridgeA2:
    case eRoadType::tokio_garden: clip = CitySound; break;
    default: break;
  }
  // From the start on every module, also when the clip stays the same.
  ambient->setClip(std::move(clip));
  ambient->Play();
}
