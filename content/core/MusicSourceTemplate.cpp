// "MusicSource": the music player that the asset registry places under the
// persistent root at start-up. Its source loops and is not started on its
// own: the sound manager starts the menu piece.
#include "content/audio/SynthesisedSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/core/MusicController.h"

namespace {

const bool registered = engine::Resources::RegisterTemplate("MusicSource", [](engine::GameObject& root) {
  auto* source = root.AddComponent<engine::AudioSource>();
  source->setLoop(true);
  source->setPlayOnAwake(false);
  source->setIgnoreListenerVolume(true);

  auto* music = root.AddComponent<MusicController>();
  music->MenuMusic = content::MenuMusicClip();
  music->IngameMusic = content::RaceMusicClips();
});

}  // namespace
