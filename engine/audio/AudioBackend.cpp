/*
 * Holds one process-wide factory and builds backends from it, with the null backend as the
 * fallback.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {
AudioBackend::Factory& factory() {
  static AudioBackend::Factory f;
  return f;
}
}  // namespace

void AudioBackend::SetFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<AudioBackend> AudioBackend::Make() {
  if (factory()) {
    // A factory may return null to decline.
    if (auto backend = factory()()) return backend;
  }
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
