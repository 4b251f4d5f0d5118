/*
 * Plays voices through OpenAL, using one table of voices and one of uploaded buffers. Gain and
 * position are stored in the voice first and then worked out again for its source by applyGain and
 * applyPosition, because both also depend on the listener. A voice with source 0 stays in the
 * table and the setters pass it over; an unknown id does nothing. A voice needs setClip before
 * play has any effect, and update() has to be called now and then to free the buffers of dead
 * clips.
 */
#include "engine/audio/al/OpenALAudioBackend.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Sounds fade from full at 1 m to nothing much past their source's maximum
// distance (500 m unless the source sets another).
constexpr float kReferenceDistance = 1.0f;
constexpr float kMaxDistance = 500.0f;
// OpenAL takes no zero or negative pitch.
constexpr float kMinPitch = 0.01f;

// Clamping first keeps samples beyond full scale from overflowing the cast: 1.5 gives 32767 and
// -1.5 gives -32767.
int16_t toPcm16(float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

OpenALAudioBackend::OpenALAudioBackend() { alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED); }

// Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to a
// source.
OpenALAudioBackend::~OpenALAudioBackend() {
  for (auto& [id, v] : voices_) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
}

OpenALAudioBackend::Voice* OpenALAudioBackend::find(VoiceId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

VoiceId OpenALAudioBackend::createVoice() {
  ALuint source = 0;
  // Clears any older error, so the check below sees only the outcome of alGenSources.
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    // Out of sources: the voice exists for the game but stays silent.
    Debug::LogWarning("OpenALAudioBackend: no more sources; a sound is dropped");
    source = 0;
  }
  // Ids count upwards, so the id of a destroyed voice finds nothing instead of a newer voice.
  const VoiceId id = next_++;
  Voice& v = voices_[id];
  v.source = source;
  if (source) {
    alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
    // A new voice has a blend of 0, so this ties the source to the listener; applyGain then brings
    // in the current listener gain.
    applyPosition(v);
    applyGain(v);
  }
  return id;
}

void OpenALAudioBackend::destroyVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.source) {
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
  }
  voices_.erase(it);
}

// Answers the AL buffer of a clip, converting and uploading the samples on the first request only.
// The table is keyed by instance id, so voices that share a clip share its buffer. setClip calls
// this only for clips that have samples.
unsigned OpenALAudioBackend::bufferFor(const AudioClip& clip) {
  auto [it, added] = buffers_.try_emplace(clip.GetInstanceID());
  Buffer& b = it->second;
  if (!added) return b.buffer;
  // The shared cell can still be read after the clip has gone, which is how update() learns that
  // the buffer is no longer needed.
  b.cell = clip.lifeCell();
  // Mono and stereo play as they are; more channels are mixed to mono,
  // since OpenAL takes no other layout.
  const int channels = clip.channels();
  std::vector<int16_t> pcm;
  if (channels > 2) {
    // One output sample per frame, the mean of its channels: with 6 channels, frame 2 averages
    // data 12 to 17. Dividing by the channel count keeps the mix from growing louder than its
    // inputs.
    pcm.resize(static_cast<size_t>(clip.samples()));
    for (size_t f = 0; f < pcm.size(); ++f) {
      float sum = 0.0f;
      for (int c = 0; c < channels; ++c) sum += clip.data()[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      pcm[f] = toPcm16(sum / static_cast<float>(channels));
    }
  } else {
    pcm.resize(clip.data().size());
    std::transform(clip.data().begin(), clip.data().end(), pcm.begin(), toPcm16);
  }
  alGenBuffers(1, &b.buffer);
  alBufferData(b.buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.frequency());
  return b.buffer;
}

void OpenALAudioBackend::setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
  Voice* v = find(voice);
  if (!v) return;
  // Stored even for a silent voice; the shared pointer keeps the clip in memory while the voice
  // refers to it.
  v->clip = std::move(clip);
  if (!v->source) return;
  // A source takes a new buffer only when stopped.
  alSourceStop(v->source);
  // Buffer 0 detaches what the source held, which is what a null or empty clip comes to.
  alSourcei(v->source, AL_BUFFER, v->clip && !v->clip->data().empty() ? static_cast<ALint>(bufferFor(*v->clip)) : 0);
}

void OpenALAudioBackend::applyGain(const Voice& v) const {
  if (!v.source) return;
  // With a voice gain of 0.8 and a listener gain of 0.5 the source gets 0.4, or 0.8 if the voice
  // ignores the listener volume. OpenAL takes no negative gain, hence the floor below.
  const float gain = v.ignoreListenerVolume ? v.gain : v.gain * listenerGain_;
  alSourcef(v.source, AL_GAIN, std::max(gain, 0.0f));
}

void OpenALAudioBackend::applyPosition(const Voice& v) const {
  if (!v.source) return;
  if (v.spatialBlend <= 0.0f) {
    // Flat sounds sit on the listener.
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    return;
  }
  // Part-placed sounds sit part of the way from the listener to the source.
  const Vector3 p = listenerPosition_ + (v.position - listenerPosition_) * std::min(v.spatialBlend, 1.0f);
  alSourcei(v.source, AL_SOURCE_RELATIVE, AL_FALSE);
  alSource3f(v.source, AL_POSITION, p.x, p.y, -p.z);
}

void OpenALAudioBackend::setGain(VoiceId voice, float gain) {
  if (Voice* v = find(voice)) {
    v->gain = gain;
    applyGain(*v);
  }
}

void OpenALAudioBackend::setIgnoreListenerVolume(VoiceId voice, bool ignore) {
  if (Voice* v = find(voice)) {
    v->ignoreListenerVolume = ignore;
    applyGain(*v);
  }
}

void OpenALAudioBackend::setPitch(VoiceId voice, float pitch) {
  // The sign is dropped, so -1.5 plays forwards at 1.5, and 0 becomes 0.01.
  if (Voice* v = find(voice); v && v->source) alSourcef(v->source, AL_PITCH, std::max(std::fabs(pitch), kMinPitch));
}

void OpenALAudioBackend::setLoop(VoiceId voice, bool loop) {
  if (Voice* v = find(voice); v && v->source) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::setPosition(VoiceId voice, const Vector3& position, float spatialBlend) {
  if (Voice* v = find(voice)) {
    v->position = position;
    v->spatialBlend = spatialBlend;
    applyPosition(*v);
  }
}

void OpenALAudioBackend::setMaxDistance(VoiceId voice, float metres) {
  // A maximum below the reference distance would leave the clamped model no range to work in, so
  // 0.2 is raised to 1.
  if (Voice* v = find(voice); v && v->source) alSourcef(v->source, AL_MAX_DISTANCE, std::max(metres, kReferenceDistance));
}

void OpenALAudioBackend::play(VoiceId voice, float offsetSeconds) {
  Voice* v = find(voice);
  if (!v || !v->source || !v->clip) return;
  // Set before alSourcePlay: a source that is not playing keeps the offset and starts from it.
  alSourcef(v->source, AL_SEC_OFFSET, std::clamp(offsetSeconds, 0.0f, v->clip->length()));
  alSourcePlay(v->source);
}

void OpenALAudioBackend::pause(VoiceId voice) {
  if (Voice* v = find(voice); v && v->source) alSourcePause(v->source);
}

void OpenALAudioBackend::stop(VoiceId voice) {
  if (Voice* v = find(voice); v && v->source) alSourceStop(v->source);
}

void OpenALAudioBackend::setListenerGain(float gain) {
  listenerGain_ = gain;
  // Each source holds the finished product of the gains, so a new listener gain has to be pushed
  // to all of them.
  for (auto& [id, v] : voices_) applyGain(v);
}

void OpenALAudioBackend::setListenerPose(const Vector3& position, const Vector3& forward, const Vector3& up) {
  listenerPosition_ = position;
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  // OpenAL expects the forward vector first and the up vector after it, in one array of six.
  const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALAudioBackend::update() {
  // Buffers of clips that no longer exist (no voice holds them) go.
  std::erase_if(buffers_, [](auto& kv) {
    // Erasing the entry along with its AL buffer keeps bufferFor from handing out a deleted name.
    if (kv.second.cell && kv.second.cell->alive) return false;
    alDeleteBuffers(1, &kv.second.buffer);
    return true;
  });
}

}  // namespace engine
