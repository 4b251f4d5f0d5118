/*
 * Stores voice settings in a map keyed by id, where tests can read them back. Setters look the
 * voice up first, and calls for an unknown or destroyed one do nothing. No time passes here, so a
 * voice stays marked as playing until it is stopped or destroyed, and the audio source decides
 * when a clip ends.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId NullAudioBackend::createVoice() {
  // Counting up from 1 leaves 0 free to mean no voice.
  const VoiceId id = next_++;
  voices_[id] = Voice{};
  return id;
}

void NullAudioBackend::destroyVoice(VoiceId voice) { voices_.erase(voice); }

NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
  if (Voice* v = find(voice)) v->clip = std::move(clip);
}
void NullAudioBackend::setGain(VoiceId voice, float gain) {
  if (Voice* v = find(voice)) v->gain = gain;
}
void NullAudioBackend::setIgnoreListenerVolume(VoiceId voice, bool ignore) {
  if (Voice* v = find(voice)) v->ignoreListenerVolume = ignore;
}
void NullAudioBackend::setPitch(VoiceId voice, float pitch) {
  if (Voice* v = find(voice)) v->pitch = pitch;
}
void NullAudioBackend::setLoop(VoiceId voice, bool loop) {
  if (Voice* v = find(voice)) v->loop = loop;
}
void NullAudioBackend::setPosition(VoiceId voice, const Vector3& position, float spatialBlend) {
  if (Voice* v = find(voice)) {
    v->position = position;
    v->spatialBlend = spatialBlend;
  }
}
// The offset is dropped. Resuming and seeking also arrive as play, so plays counts those as well
// as fresh starts.
void NullAudioBackend::play(VoiceId voice, float) {
  if (Voice* v = find(voice)) {
    v->playing = true;
    v->paused = false;
    ++v->plays;
  }
}
void NullAudioBackend::pause(VoiceId voice) {
  if (Voice* v = find(voice)) v->paused = true;
}
void NullAudioBackend::stop(VoiceId voice) {
  if (Voice* v = find(voice)) {
    v->playing = false;
    v->paused = false;
  }
}

float NullAudioBackend::audibleGain(VoiceId id) const {
  const Voice* v = voice(id);
  if (!v || !v->playing || v->paused) return 0.0f;
  // Gain 0.5 under listener gain 0.4 gives 0.2, or 0.5 when the voice ignores the listener.
  return v->ignoreListenerVolume ? v->gain : v->gain * listenerGain_;
}

}  // namespace engine
