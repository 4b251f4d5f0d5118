#pragma once
// The sound side of audio. Audio sources keep the playback state the game
// sees (playing, time, end of clip) on the frame clock, so every backend
// behaves the same to game code; a backend turns that state into sound: the
// null backend in headless runs and tests only remembers it, an OpenAL one
// plays it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

using VoiceId = uint32_t;  // 0 is no voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string name() const = 0;

  virtual VoiceId createVoice() = 0;
  virtual void destroyVoice(VoiceId voice) = 0;
  // The clip stays alive while the voice holds it.
  virtual void setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) = 0;
  // The source's own gain (volume, mute); the listener gain applies on top
  // unless the voice ignores it.
  virtual void setGain(VoiceId voice, float gain) = 0;
  virtual void setIgnoreListenerVolume(VoiceId voice, bool ignore) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;
  virtual void setLoop(VoiceId voice, bool loop) = 0;
  // spatialBlend 0 is flat (2D), 1 fully placed at `position`.
  virtual void setPosition(VoiceId voice, const Vector3& position, float spatialBlend) = 0;
  // Distance at which a placed voice stops fading; backends without
  // distance fading ignore it.
  virtual void setMaxDistance(VoiceId voice, float metres) {
    (void)voice;
    (void)metres;
  }
  // Starts from `offsetSeconds` into the clip.
  virtual void play(VoiceId voice, float offsetSeconds) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;

  virtual void setListenerGain(float gain) = 0;
  virtual void setListenerPose(const Vector3& position, const Vector3& forward, const Vector3& up) = 0;
  // Once per frame, after the sources have been brought up to date.
  virtual void update() = 0;

  // Makes the backend each new world's audio starts with; the runner
  // installs its choice at start-up. Without one, worlds use the null backend.
  using Factory = std::function<std::unique_ptr<AudioBackend>()>;
  static void SetFactory(Factory factory);
  static std::unique_ptr<AudioBackend> Make();
};

}  // namespace engine
