/*
 * Keeps playback state on the frame clock and mirrors it to backend voices. Play and PlayOneShot
 * start voices, and the audio system then calls Advance each frame to move time on, end finished
 * clips and push current settings out. The main clip keeps one voice across plays, while each
 * one-shot has its own, destroyed when it ends. The source's own pause and the listener's are
 * tracked separately, so ending one does not undo the other for the main clip.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

// voice_, oneShots_ and registered_ keep their defaults, so destroying the copy cannot destroy the
// original's voices.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      spatialBlend_(other.spatialBlend_),
      maxDistance_(other.maxDistance_),
      mute_(other.mute_),
      ignoreListenerVolume_(other.ignoreListenerVolume_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      playOnAwake_(other.playOnAwake_),
      priority_(other.priority_) {}

AudioSource::~AudioSource() {
  releaseVoices();
  if (registered_)
    if (AudioSystem* audio = AudioSystem::Find()) audio->remove(this);
}

AudioBackend* AudioSource::backend() const {
  AudioSystem* audio = AudioSystem::Find();
  return audio ? &audio->backend() : nullptr;
}

void AudioSource::releaseVoices() {
  AudioBackend* b = backend();
  if (b) {
    if (voice_) b->destroyVoice(voice_);
    for (const OneShot& s : oneShots_) b->destroyVoice(s.voice);
  }
  voice_ = 0;
  oneShots_.clear();
}

void AudioSource::resetPlayback() {
  playing_ = false;
  paused_ = false;
  heldByListener_ = false;
  time_ = 0.0f;
}

// Ids are forgotten without destroying the voices, because the audio system is about to replace
// the backend that owns them.
void AudioSource::dropVoices() {
  voice_ = 0;
  oneShots_.clear();
  resetPlayback();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // playing_ stays true while paused, so a paused clip is stopped too.
  if (playing_) Stop();
  clip_ = std::move(clip);
  if (voice_)
    if (AudioBackend* b = backend()) b->setClip(voice_, clip_);
}

void AudioSource::setVolume(float v) { volume_ = Mathf::Clamp01(v); }
void AudioSource::setSpatialBlend(float b) { spatialBlend_ = Mathf::Clamp01(b); }
void AudioSource::setMaxDistance(float d) { maxDistance_ = Mathf::Max(d, 0.01f); }
void AudioSource::setPriority(int p) { priority_ = Mathf::Clamp(p, 0, 256); }

void AudioSource::syncVoice(VoiceId voice, float volumeScale, bool loop) {
  AudioBackend* b = backend();
  if (!b || !voice) return;
  // Mute zeroes the gain and leaves playback time running. One-shots scale the volume: 0.5 with a
  // scale of 0.5 gives 0.25.
  b->setGain(voice, mute_ ? 0.0f : volume_ * volumeScale);
  b->setIgnoreListenerVolume(voice, ignoreListenerVolume_);
  b->setPitch(voice, pitch_);
  b->setLoop(voice, loop);
  b->setPosition(voice, transform()->position(), spatialBlend_);
  b->setMaxDistance(voice, maxDistance_);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  AudioBackend& b = AudioSystem::Get().backend();
  if (!voice_) voice_ = b.createVoice();
  b.setClip(voice_, clip_);
  syncVoice(voice_, 1.0f, loop_);
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  // With the flag cleared, the next Advance sees a listener pause as a change and pauses the
  // voice; otherwise a clip replayed during that pause would keep sounding.
  heldByListener_ = false;
  b.play(voice_, 0.0f);
  AudioSystem::NotifyStarted({this, clip_.get(), loop_, volume_, pitch_});
}

void AudioSource::Stop() {
  AudioBackend* b = backend();
  if (b && voice_) b->stop(voice_);
  if (b)
    for (const OneShot& s : oneShots_) b->destroyVoice(s.voice);
  oneShots_.clear();
  resetPlayback();
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (AudioBackend* b = backend(); b && voice_) b->pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // While the listener holds the source, the voice stays silent and Advance restarts it from time_
  // on release.
  if (AudioBackend* b = backend(); b && voice_ && !heldByListener_) b->play(voice_, time_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  AudioBackend& b = AudioSystem::Get().backend();
  OneShot shot;
  shot.voice = b.createVoice();
  shot.clip = clip;
  shot.volumeScale = volumeScale;
  shot.remaining = clip->length();
  b.setClip(shot.voice, std::move(clip));
  syncVoice(shot.voice, volumeScale, false);
  b.play(shot.voice, 0.0f);
  AudioSystem::NotifyStarted({this, shot.clip.get(), false, volume_ * volumeScale, pitch_});
  oneShots_.push_back(std::move(shot));
}

bool AudioSource::isPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::setTime(float seconds) {
  const float length = clip_ ? clip_->length() : 0.0f;
  time_ = Mathf::Clamp(seconds, 0.0f, length);
  if (playing_ && !paused_ && !heldByListener_)
    if (AudioBackend* b = backend(); b && voice_) b->play(voice_, time_);
}

void AudioSource::OnEnable() {
  AudioSystem::Get().add(this);
  registered_ = true;
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (AudioSystem* audio = AudioSystem::Find()) audio->remove(this);
  registered_ = false;
}

void AudioSource::Advance(float seconds, bool listenerPaused) {
  AudioBackend* b = backend();
  if (!b) return;
  const bool hold = listenerPaused && !ignoreListenerPause_;
  // Voices are paused or restarted only when the hold changes, not every frame.
  if (hold != heldByListener_) {
    heldByListener_ = hold;
    if (hold) {
      if (voice_ && playing_ && !paused_) b->pause(voice_);
      for (const OneShot& s : oneShots_) b->pause(s.voice);
    } else {
      if (voice_ && playing_ && !paused_) b->play(voice_, time_);
      // Played time is length minus remaining: a 3 s clip with 1 s left resumes at 2 s.
      for (const OneShot& s : oneShots_) b->play(s.voice, s.clip->length() - s.remaining);
    }
  }
  if (hold) return;

  // Magnitude only, so pitch -2 over 0.1 s moves time forward by 0.2 s.
  const float step = seconds * std::fabs(pitch_);
  if (playing_ && !paused_) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ += step;
    if (time_ >= length) {
      if (loop_ && length > 0.0f) {
        // fmod keeps the overshoot even after several laps: 1.3 s in a 0.5 s clip becomes 0.3 s.
        // The voice has its own loop flag from syncVoice, so no play is sent here.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0.0f;
        if (voice_) b->stop(voice_);
      }
    }
  }
  for (size_t i = 0; i < oneShots_.size();) {
    OneShot& s = oneShots_[i];
    s.remaining -= step;
    if (s.remaining <= 0.0f) {
      b->destroyVoice(s.voice);
      oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
      // The erase moved the next shot into slot i, so i must not advance.
      continue;
    }
    syncVoice(s.voice, s.volumeScale, false);
    ++i;
  }
  if (voice_) syncVoice(voice_, 1.0f, loop_);
}

}  // namespace engine
