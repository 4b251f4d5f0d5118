#pragma once
// The music player: one audio source on the persistent "MusicSource" object
// under the root, playing the menu piece or one of the race pieces. Its
// source ignores the global listener volume, so music and sound effects are
// switched separately: the music by the source's own volume (the "Music"
// setting), the effects by the listener volume (the "Sound" setting).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

class MusicController : public engine::MonoBehaviour {
 public:
  // Authored on the "MusicSource" template.
  engine::AudioClipPtr MenuMusic;
  std::vector<engine::AudioClipPtr> IngameMusic;

  int indiceIngameMusic = 0;

  void Start() override;

  // Puts the menu piece on the source and plays it from the start.
  void setMenuMusic();
  // Plays a race piece drawn uniformly (the same one may come twice in a
  // row). With no race piece authored it stops the music and plays nothing.
  void setInGameMusic();

 private:
  engine::AudioSource* Source() const;
};
