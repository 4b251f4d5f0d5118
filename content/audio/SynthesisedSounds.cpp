#include "content/audio/SynthesisedSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClipRegistry.h"

namespace content {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

enum class Wave { Sine, Triangle, Square, Saw };

double Oscillator(Wave wave, double phase) {  // phase in cycles
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2.0 * kPi * p);
    case Wave::Triangle: return 4.0 * std::abs(p - 0.5) - 1.0;
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return 2.0 * p - 1.0;
  }
  return 0.0;
}

// A buffer of mono samples that notes are added into.
class Track {
 public:
  explicit Track(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

  // A note with a short attack and an exponential fall; `decay` is the time
  // in seconds to fall to about a third. Samples past the end wrap round, so
  // a loop sounds seamless.
  void Note(double start, double length, double hz, Wave wave, double gain, double decay) {
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < count; ++i) {
      double t = static_cast<double>(i) / kRate;
      double envelope = std::min(1.0, t / 0.005) * std::exp(-t / decay);
      double release = std::min(1.0, (length - t) / 0.01);  // no click at the end
      add(first + i, gain * envelope * release * Oscillator(wave, hz * t));
    }
  }

  // Drum hits: a falling sine for the kick, filtered noise for the hats.
  void Kick(double start, double gain) {
    size_t first = static_cast<size_t>(start * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < static_cast<size_t>(0.18 * kRate); ++i) {
      double t = static_cast<double>(i) / kRate;
      phase += (50.0 + 110.0 * std::exp(-t / 0.03)) / kRate;
      add(first + i, gain * std::exp(-t / 0.06) * std::sin(2.0 * kPi * phase));
    }
  }
  void Hat(double start, double gain) {
    size_t first = static_cast<size_t>(start * kRate);
    double last = 0.0;
    for (size_t i = 0; i < static_cast<size_t>(0.04 * kRate); ++i) {
      double t = static_cast<double>(i) / kRate;
      double noise = Noise();
      add(first + i, gain * std::exp(-t / 0.01) * (noise - last));  // high-passed
      last = noise;
    }
  }

  // Scales the loudest sample to `peak`.
  engine::AudioClipPtr Finish(const std::string& name, float peak = 0.8f) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f)
      for (float& s : samples_) s *= peak / loudest;
    return engine::AudioClip::Create(name, std::move(samples_), 1, kRate);
  }

 private:
  void add(size_t index, double value) {
    if (samples_.empty()) return;
    samples_[index % samples_.size()] += static_cast<float>(value);
  }
  double Noise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

  std::vector<float> samples_;
  uint32_t noiseState_ = 12345u;
};

// Two bars at 120 beats a minute: pad chords, an arpeggio and a soft bass.
engine::AudioClipPtr MakeMenuLoop() {
  constexpr double beat = 0.5;
  Track track(8 * beat);
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};  // Am F C G
  for (int c = 0; c < 4; ++c) {
    double start = c * 2 * beat;
    for (int note : chords[c]) track.Note(start, 2 * beat, NoteHz(note), Wave::Sine, 0.18, 1.2);
    track.Note(start, 2 * beat, NoteHz(chords[c][0] - 12), Wave::Sine, 0.35, 0.6);
    for (int step = 0; step < 4; ++step)
      track.Note(start + step * beat / 2, beat / 2, NoteHz(chords[c][step % 3] + 12), Wave::Triangle, 0.12, 0.15);
  }
  return track.Finish("MenuMusic");
}

// Two bars at 150 beats a minute: kick on every beat, hats on the off-beats,
// a driving bass and a short lead riff. `root` sets the key, `riff` the
// lead's steps in semitones over the root.
engine::AudioClipPtr MakeRaceLoop(const std::string& name, int root, const int (&riff)[8], Wave lead) {
  constexpr double beat = 0.4;
  Track track(8 * beat);
  for (int b = 0; b < 8; ++b) {
    double start = b * beat;
    track.Kick(start, 0.9);
    track.Hat(start + beat / 2, 0.25);
    int bass = root - 24 + ((b / 2) % 4 == 3 ? 5 : 0);
    track.Note(start, beat / 2, NoteHz(bass), Wave::Saw, 0.30, 0.12);
    track.Note(start + beat / 2, beat / 2, NoteHz(bass + 12), Wave::Saw, 0.22, 0.10);
    track.Note(start, beat, NoteHz(root + riff[b]), lead, 0.16, 0.25);
  }
  return track.Finish(name);
}

engine::AudioClipPtr MakeBlip(const std::string& name, double seconds, double hz, double decay) {
  Track track(seconds);
  track.Note(0.0, seconds, hz, Wave::Sine, 1.0, decay);
  track.Note(0.0, seconds, hz * 2.0, Wave::Sine, 0.3, decay / 2.0);
  return track.Finish(name, 0.7f);
}

engine::AudioClipPtr MakeChime() {
  Track track(0.3);
  track.Note(0.0, 0.12, NoteHz(88), Wave::Triangle, 1.0, 0.08);
  track.Note(0.1, 0.2, NoteHz(95), Wave::Triangle, 1.0, 0.1);
  return track.Finish("UiBuy", 0.7f);
}

// One second of a low engine hum: a saw at the firing frequency with two
// softer harmonics. Whole cycles of each fit the second, so the loop
// repeats without a jump.
engine::AudioClipPtr MakeEngineHum() {
  constexpr double seconds = 1.0;
  Track track(seconds);
  track.Note(0.0, seconds, 48.0, Wave::Saw, 0.5, 1e9);
  track.Note(0.0, seconds, 96.0, Wave::Triangle, 0.25, 1e9);
  track.Note(0.0, seconds, 144.0, Wave::Sine, 0.12, 1e9);
  return track.Finish("TrafficEngine", 0.5f);
}

bool RegisterInterfaceSounds() {
  engine::AudioClipRegistry::Register("Sounds/UiButton", MakeBlip("UiButton", 0.05, 1800.0, 0.012));
  engine::AudioClipRegistry::Register("Sounds/UiScroll", MakeBlip("UiScroll", 0.03, 1200.0, 0.006));
  engine::AudioClipRegistry::Register("Sounds/UiBuy", MakeChime());
  engine::AudioClipRegistry::Register("Sounds/UiUpgrade", MakeBlip("UiUpgrade", 0.12, 2400.0, 0.04));
  return true;
}

const bool registered = RegisterInterfaceSounds();

}  // namespace

engine::AudioClipPtr MenuMusicClip() {
  static const engine::AudioClipPtr clip = MakeMenuLoop();
  return clip;
}

const std::vector<engine::AudioClipPtr>& RaceMusicClips() {
  static const std::vector<engine::AudioClipPtr> clips = [] {
    const int riffA[8] = {0, 3, 7, 3, 10, 7, 3, 5};
    const int riffB[8] = {0, 0, 7, 5, 3, 3, 5, 7};
    const int riffC[8] = {12, 10, 7, 10, 12, 15, 12, 10};
    return std::vector<engine::AudioClipPtr>{MakeRaceLoop("RaceMusic1", 64, riffA, Wave::Square),
                                             MakeRaceLoop("RaceMusic2", 62, riffB, Wave::Saw),
                                             MakeRaceLoop("RaceMusic3", 67, riffC, Wave::Square)};
  }();
  return clips;
}

engine::AudioClipPtr TrafficEngineClip() {
  static const engine::AudioClipPtr clip = MakeEngineHum();
  return clip;
}

}  // namespace content
