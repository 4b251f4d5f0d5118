#pragma once
// The audio side of a running world (a per-world service): the enabled
// audio sources and listeners, the listener volume and pause, the backend,
// and the audio step that runs at the start of every frame (in the Input
// phase, on the frame's unscaled time).
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class AudioListener;
class AudioClip;

// What a source started: its clip (or one-shot), looping or not, and the
// volume and pitch it started with.
struct AudioStart {
  const AudioSource* source = nullptr;
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;
};

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Get();
  static AudioSystem* Find();

  void add(AudioSource* source);
  void remove(AudioSource* source);
  void add(AudioListener* listener);
  void remove(AudioListener* listener);
  const std::vector<AudioSource*>& sources() const { return sources_; }

  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void setListenerPaused(bool paused) { listenerPaused_ = paused; }

  AudioBackend& backend() { return *backend_; }
  // Stops every source (their voices belonged to the old backend).
  void setBackend(std::unique_ptr<AudioBackend> backend);

  // The audio step.
  void Tick(float unscaledSeconds);

  // Told of every Play and PlayOneShot that starts a clip, in every world of
  // the process (a trace of the sounds a run makes); none by default.
  using StartObserver = std::function<void(const AudioStart&)>;
  static void SetStartObserver(StartObserver observer);
  static void NotifyStarted(const AudioStart& start);

 private:
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
