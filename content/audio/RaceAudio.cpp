// The race scene's sound: the bike sound controller (with the clips every
// bike shares; each bike's ConfigCar brings its engine), the ambient and
// countdown sound and the ears on the main camera. Built after the race's
// own objects, so the main camera is there for the ambient sources.
#include <string>

#include "content/audio/SynthesisedSounds.h"
#include "content/ui/SceneSteps.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/riding/BikeSoundController.h"
#include "game/world/EnviromentSoundController.h"

using namespace engine;

namespace content {
namespace {

AudioClipPtr Bike(const std::string& name) { return AudioClip::Load("Sounds/Bike/" + name); }
AudioClipPtr Race(const std::string& name) { return AudioClip::Load("Sounds/Race/" + name); }

void BuildRaceAudio() {
  RegisterRaceSounds();
  if (GameObject* camera = GameObject::Find("Main Camera"))
    if (!camera->GetComponent<AudioListener>()) camera->AddComponent<AudioListener>();

  GameObject* bikeSounds = GameObject::Create("BikeSoundController");
  bikeSounds->AddComponent<AudioSource>()->setPlayOnAwake(false);
  auto* bike = bikeSounds->AddComponent<BikeSoundController>();
  bike->startEngine = Bike("start_engine");
  bike->transmission = Bike("transmission");
  bike->brakeNoise = Bike("brake");
  bike->skid = Bike("skid");
  bike->crashHiSpeed = Bike("crash_high");
  bike->crashLowSpeed = Bike("crash_low");
  bike->scrapeNoise = Bike("scrape");
  bike->shiftTrigger = Bike("shift");
  bike->wind = Bike("wind");
  bike->nitroSound = Bike("nitro");
  bike->_hornSound = Bike("horn");
  bike->IACarHornSound = Bike("traffic_horn");
  bike->_crashSounds = {Bike("crash_1"), Bike("crash_2"), Bike("crash_3")};
  bike->_skidSound = Bike("skid");
  bike->_backfireSound = Bike("backfire");

  // The scene is not live while it builds, so the clips are in place before
  // the controller wakes and makes its sources.
  auto* ambient = GameObject::Create("EnviromentSoundController")->AddComponent<EnviromentSoundController>();
  ambient->count_1Sound = Race("count_1");
  ambient->count_2Sound = Race("count_2");
  ambient->count_3Sound = Race("count_3");
  ambient->count_goSound = Race("count_go");
  ambient->FieldSound = Race("ambient_field");
  ambient->CitySound = Race("ambient_city");
  ambient->TunnelSound = Race("ambient_tunnel");
  ambient->MountainSound = Race("ambient_mountain");
  ambient->DesertSound = Race("ambient_desert");
}

const bool registered = AddSceneStep("SceneInGame", BuildRaceAudio, 10);

}  // namespace
}  // namespace content
