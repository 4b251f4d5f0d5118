#pragma once
// The hub of the game's audio. It finds and drives the music player (which
// stays under the persistent root for the whole run, so the music carries
// across scene changes), finds the race's ambient-sound and bike-sound
// controllers, switches the sound effects on or off from the player's
// setting, stops and restarts every sound tagged "audio" when the race
// pauses and resumes, and swaps the music between the menu and the race.
//
// The controllers of the race are looked up by type on first use and again
// once their object is gone. Their lookups are templates so that this header
// needs only their names; the caller includes the controller's header.
#include "game/core/CachedLookup.h"
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MusicController.h"

class EnviromentSoundController;
class BikeSoundController;
class UISoundController;

class SoundManager : public engine::MonoBehaviour {
 public:
  // Tag of every sound source that the race's pause must stop.
  static constexpr std::string_view kAudioTag = "audio";

  // The cached manager, else the first one found in the loaded scenes.
  static SoundManager* Instance();

  // Start-up, once the asset registry has placed "MusicSource": finds the
  // music player, starts the menu piece and sets the listener volume from
  // the "Sound" setting.
  void Init();

  // Stops (or plays from the start) the audio source of every active object
  // tagged "audio".
  void stopAllSound();
  void playAllSound();
  bool isPlaySound() const { return _isSoundPlay; }

  // A race piece when the race scene starts, the menu piece when it ends.
  void setInGameMusic(bool inGame);

  // The music player found by Init, or searched again when it is gone.
  MusicController* MusicSoundController();

  template <class T = ::EnviromentSoundController> T* EnviromentSoundController() {
    return FindCached<T>(_EnviromentSoundController);
  }
  template <class T = ::BikeSoundController> T* BikeSoundController() { return FindCached<T>(_BikeSoundController); }
  // Authored: the menu sound player of the scene.
  template <class T = ::UISoundController> T* UiSoundController() const {
    return dynamic_cast<T*>(_UiSoundController.get());
  }
  void setUiSoundController(engine::Component* controller) { _UiSoundController = controller; }

  void OnDestroy() override;

 private:
  static engine::Ref<SoundManager> _instance;

  engine::Ref<engine::Component> _EnviromentSoundController;
  engine::Ref<engine::Component> _BikeSoundController;
  engine::Ref<MusicController> _MusicSoundController;
  engine::Ref<engine::Component> _UiSoundController;
  bool _isSoundPlay = true;
};
