#pragma once
// Plays clips. The playback state the game reads (isPlaying, time) follows
// the frame clock: it advances by the unscaled frame time times |pitch| at
// the start of each frame, and a source that does not loop stops at the end
// of its clip. Only an enabled source on an active object plays; disabling
// it stops it.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // Copies the settings; playback stays with the original.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  AudioClip* clip() const { return clip_.get(); }
  const std::shared_ptr<AudioClip>& clipPtr() const { return clip_; }
  // A different clip stops what is playing.
  void setClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void setPitch(float p) { pitch_ = p; }
  bool loop() const { return loop_; }
  void setLoop(bool l) { loop_ = l; }
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float b);  // clamped to [0, 1]
  // Metres from the listener beyond which a placed source fades no further
  // (it is all but silent there); default 500.
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float d);  // at least 0.01
  bool mute() const { return mute_; }
  void setMute(bool m) { mute_ = m; }
  bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
  void setIgnoreListenerVolume(bool i) { ignoreListenerVolume_ = i; }
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void setIgnoreListenerPause(bool i) { ignoreListenerPause_ = i; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool p) { playOnAwake_ = p; }
  // 0 is the most important, 256 the least.
  int priority() const { return priority_; }
  void setPriority(int p);

  // Plays the clip from the start (nothing without a clip or while the
  // source is disabled or its object inactive).
  void Play();
  // Stops the clip and every one-shot; time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever plays, at volume x volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  // The clip or a one-shot is playing (a paused source is not).
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const { return time_; }
  // The backend voice of the clip; 0 before the first Play.
  VoiceId voice() const { return voice_; }
  void setTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

  // The audio step: advances playback by `seconds` of frame time and brings
  // the backend's voices up to date.
  void Advance(float seconds, bool listenerPaused);

 private:
  friend class AudioSystem;
  // The backend changed: voices of the old one are gone, playback stops.
  void dropVoices();

  struct OneShot {
    VoiceId voice = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    float remaining = 0.0f;
  };
  AudioBackend* backend() const;
  void syncVoice(VoiceId voice, float volumeScale, bool loop);
  void releaseVoices();
  // Back to stopped at the start; voices are left to the caller.
  void resetPlayback();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  float spatialBlend_ = 0.0f;
  float maxDistance_ = 500.0f;
  bool mute_ = false;
  bool ignoreListenerVolume_ = false;
  bool ignoreListenerPause_ = false;
  bool playOnAwake_ = true;
  int priority_ = 128;

  // Playback (never copied).
  bool playing_ = false;
  bool paused_ = false;
  bool heldByListener_ = false;
  float time_ = 0.0f;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  bool registered_ = false;
};

}  // namespace engine
