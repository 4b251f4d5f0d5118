#pragma once
// The backend of headless runs and tests: plays nothing and keeps what it was
// told, so tests can read what an OpenAL backend would have been asked to do.
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float gain = 1.0f;
    bool ignoreListenerVolume = false;
    float pitch = 1.0f;
    bool loop = false;
    Vector3 position;
    float spatialBlend = 0.0f;
    bool playing = false;
    bool paused = false;
    int plays = 0;  // times play() was called
  };

  std::string name() const override { return "null"; }
  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override;
  void setGain(VoiceId voice, float gain) override;
  void setIgnoreListenerVolume(VoiceId voice, bool ignore) override;
  void setPitch(VoiceId voice, float pitch) override;
  void setLoop(VoiceId voice, bool loop) override;
  void setPosition(VoiceId voice, const Vector3& position, float spatialBlend) override;
  void play(VoiceId voice, float offsetSeconds) override;
  void pause(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void setListenerGain(float gain) override { listenerGain_ = gain; }
  void setListenerPose(const Vector3& position, const Vector3&, const Vector3&) override {
    listenerPosition_ = position;
  }
  void update() override { ++updates_; }

  // nullptr for an unknown voice.
  const Voice* voice(VoiceId id) const;
  int voiceCount() const { return static_cast<int>(voices_.size()); }
  // What would be heard: gain x listener gain (unless ignored), 0 when not
  // playing.
  float audibleGain(VoiceId id) const;
  float listenerGain() const { return listenerGain_; }
  Vector3 listenerPosition() const { return listenerPosition_; }
  int updates() const { return updates_; }

 private:
  Voice* find(VoiceId id);
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  float listenerGain_ = 1.0f;
  Vector3 listenerPosition_;
  int updates_ = 0;
};

}  // namespace engine
