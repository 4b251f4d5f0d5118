#pragma once
// The OpenAL Soft backend: one AL source per voice, one AL buffer per clip
// (16-bit samples, uploaded when a clip is first played and freed once the
// clip is gone). The listener gain is applied per source, so voices that
// ignore the listener volume keep their own gain. The world is left-handed
// and OpenAL right-handed, so z is mirrored on the way in. Needs an open
// OpenALDevice (its context current) for its whole life.
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

namespace engine {

class OpenALAudioBackend : public AudioBackend {
 public:
  OpenALAudioBackend();
  ~OpenALAudioBackend() override;

  std::string name() const override { return "openal"; }
  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override;
  void setGain(VoiceId voice, float gain) override;
  void setIgnoreListenerVolume(VoiceId voice, bool ignore) override;
  void setPitch(VoiceId voice, float pitch) override;
  void setLoop(VoiceId voice, bool loop) override;
  void setPosition(VoiceId voice, const Vector3& position, float spatialBlend) override;
  void setMaxDistance(VoiceId voice, float metres) override;
  void play(VoiceId voice, float offsetSeconds) override;
  void pause(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void setListenerGain(float gain) override;
  void setListenerPose(const Vector3& position, const Vector3& forward, const Vector3& up) override;
  void update() override;

  int voiceCount() const { return static_cast<int>(voices_.size()); }
  int bufferCount() const { return static_cast<int>(buffers_.size()); }

 private:
  struct Voice {
    unsigned source = 0;
    std::shared_ptr<AudioClip> clip;
    float gain = 1.0f;
    bool ignoreListenerVolume = false;
    Vector3 position;
    float spatialBlend = 0.0f;
  };
  struct Buffer {
    unsigned buffer = 0;
    std::shared_ptr<detail::ObjectCell> cell;
  };
  Voice* find(VoiceId id);
  unsigned bufferFor(const AudioClip& clip);
  void applyGain(const Voice& v) const;
  void applyPosition(const Voice& v) const;

  std::map<VoiceId, Voice> voices_;
  std::unordered_map<uint64_t, Buffer> buffers_;
  VoiceId next_ = 1;
  float listenerGain_ = 1.0f;
  Vector3 listenerPosition_;
};

}  // namespace engine
