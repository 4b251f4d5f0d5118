#include "content/audio/SynthesisedSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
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


// ---- race sounds ------------------------------------------------------------

// Noise that loops without a seam: `seconds` of it, shaped sample by sample
// by `shape` (time in seconds, white noise in [-1, 1]) -> sample. The tail
// past the loop's end is cross-faded into its start.
template <class Shape>
engine::AudioClipPtr NoiseLoop(const std::string& name, double seconds, float peak, Shape shape) {
  const size_t n = static_cast<size_t>(seconds * kRate);
  const size_t fade = static_cast<size_t>(0.05 * kRate);
  std::vector<float> raw(n + fade);
  uint32_t state = 0x9e3779b9u ^ static_cast<uint32_t>(name.size() * 2654435761u);
  for (size_t i = 0; i < raw.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    raw[i] = static_cast<float>(shape(static_cast<double>(i) / kRate, white));
  }
  std::vector<float> out(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(n));
  for (size_t i = 0; i < fade && i < n; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(fade);
    out[i] = a * raw[i] + (1.0f - a) * raw[n + i];
  }
  float loudest = 0.0f;
  for (float v : out) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0.0f)
    for (float& v : out) v *= peak / loudest;
  return engine::AudioClip::Create(name, std::move(out), 1, kRate);
}

// A one-pole low-pass filter; `k` near 0 keeps only the lows.
struct LowPass {
  double k;
  double y = 0.0;
  double operator()(double x) { return y += k * (x - y); }
};

// A noise burst with a falling thump: crashes, scrapes and pops. Not a loop.
engine::AudioClipPtr Burst(const std::string& name, double seconds, double decay, double thumpHz, double thumpGain,
                           double brightness) {
  std::vector<float> buffer;
  uint32_t state = 0x2545f491u ^ static_cast<uint32_t>(name.size() * 40503u + static_cast<uint32_t>(thumpHz));
  LowPass tone{brightness};
  const size_t n = static_cast<size_t>(seconds * kRate);
  buffer.resize(n + static_cast<size_t>(0.02 * kRate), 0.0f);
  double phase = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    const double envelope = std::min(1.0, t / 0.003) * std::exp(-t / decay) * std::min(1.0, (seconds - t) / 0.02);
    phase += thumpHz * (0.6 + 0.4 * std::exp(-t / 0.05)) / kRate;
    const double thump = thumpGain * std::exp(-t / (decay * 0.5)) * std::sin(2.0 * kPi * phase);
    buffer[i] = static_cast<float>(envelope * tone(white) + thump);
  }
  float loudest = 0.0f;
  for (float v : buffer) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0.0f)
    for (float& v : buffer) v *= 0.8f / loudest;
  return engine::AudioClip::Create(name, std::move(buffer), 1, kRate);
}

// One second of an engine at full revs: a saw at the firing frequency with
// softer harmonics, pulsing at the cylinders' rhythm. Whole cycles of every
// part fit the second, so the loop repeats without a jump.
engine::AudioClipPtr EngineLoop(const std::string& name, int firingHz, int pulseHz, double pulseDepth, float peak) {
  constexpr double seconds = 1.0;
  Track track(seconds);
  track.Note(0.0, seconds, firingHz, Wave::Saw, 0.5, 1e9);
  track.Note(0.0, seconds, 2.0 * firingHz, Wave::Sine, 0.3, 1e9);
  track.Note(0.0, seconds, 3.0 * firingHz, Wave::Triangle, 0.12, 1e9);
  engine::AudioClipPtr plain = track.Finish(name, peak);
  if (pulseHz <= 0) return plain;
  std::vector<float> samples = plain->data();
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[i] *= static_cast<float>(1.0 - pulseDepth * 0.5 * (1.0 + std::sin(2.0 * kPi * pulseHz * t)));
  }
  return engine::AudioClip::Create(name, std::move(samples), 1, kRate);
}

engine::AudioClipPtr Beep(const std::string& name, double seconds, double hz) {
  Track track(seconds);
  track.Note(0.0, seconds, hz, Wave::Sine, 1.0, 1e9);
  track.Note(0.0, seconds, hz * 2.0, Wave::Sine, 0.2, 1e9);
  return track.Finish(name, 0.75f);
}

engine::AudioClipPtr Horn(const std::string& name, double seconds, double low, double high) {
  Track track(seconds);
  track.Note(0.0, seconds, low, Wave::Square, 0.5, 1e9);
  track.Note(0.0, seconds, high, Wave::Square, 0.5, 1e9);
  return track.Finish(name, 0.7f);
}

struct EngineSound {
  const char* kind;
  int firingHz;  // at full revs
  int pulseHz;
  double pulseDepth;
};
constexpr EngineSound kEngines[] = {
    {"scooter", 120, 0, 0.0},
    {"single", 80, 40, 0.5},
    {"twin", 60, 30, 0.35},
    {"four", 160, 0, 0.0},
};

std::vector<std::pair<std::string, engine::AudioClipPtr>> MakeRaceClips() {
  std::vector<std::pair<std::string, engine::AudioClipPtr>> clips;
  auto bike = [&](const std::string& name, engine::AudioClipPtr clip) {
    clips.emplace_back("Sounds/Bike/" + name, std::move(clip));
  };
  auto race = [&](const std::string& name, engine::AudioClipPtr clip) {
    clips.emplace_back("Sounds/Race/" + name, std::move(clip));
  };
  for (const EngineSound& e : kEngines) {
    const std::string kind = e.kind;
    bike("engine_throttle_" + kind,
         EngineLoop("engine_throttle_" + kind, e.firingHz, e.pulseHz, e.pulseDepth, 0.8f));
    bike("engine_idle_" + kind,
         EngineLoop("engine_idle_" + kind, e.firingHz / 2, e.pulseHz / 2, e.pulseDepth, 0.6f));
  }
  // The starter cranks twelve times a second over a low growl.
  bike("start_engine", NoiseLoop("start_engine", 1.0, 0.7f, [lp = LowPass{0.1}](double t, double w) mutable {
         const double crank = 0.5 * (1.0 + std::sin(2.0 * kPi * 12.0 * t));
         return crank * lp(w) + 0.4 * std::sin(2.0 * kPi * 36.0 * t);
       }));
  bike("transmission", NoiseLoop("transmission", 1.0, 0.5f, [](double t, double w) {
         return std::sin(2.0 * kPi * 420.0 * t) + 0.4 * std::sin(2.0 * kPi * 840.0 * t) + 0.05 * w;
       }));
  bike("brake", NoiseLoop("brake", 1.0, 0.5f, [lp = LowPass{0.3}](double, double w) mutable { return lp(w); }));
  bike("skid", NoiseLoop("skid", 0.8, 0.7f, [lp = LowPass{0.5}](double t, double w) mutable {
         return lp(w) + 0.6 * std::sin(2.0 * kPi * 950.0 * t);
       }));
  bike("crash_high", Burst("crash_high", 1.2, 0.35, 70.0, 0.8, 0.6));
  bike("crash_low", Burst("crash_low", 0.7, 0.2, 55.0, 1.0, 0.3));
  bike("scrape", NoiseLoop("scrape", 0.8, 0.6f, [lp = LowPass{0.7}](double t, double w) mutable {
         return lp(w) * (0.6 + 0.4 * std::sin(2.0 * kPi * 15.0 * t));
       }));
  bike("shift", Burst("shift", 0.09, 0.02, 180.0, 0.7, 0.8));
  bike("wind", NoiseLoop("wind", 2.0, 0.5f, [lp = LowPass{0.04}](double t, double w) mutable {
         return lp(w) * (0.7 + 0.3 * std::sin(2.0 * kPi * 0.5 * t));
       }));
  bike("nitro", NoiseLoop("nitro", 1.0, 0.6f, [last = 0.0](double t, double w) mutable {
         const double hiss = w - last;  // high-passed
         last = w;
         return hiss + 0.3 * std::sin(2.0 * kPi * 230.0 * t);
       }));
  bike("horn", Horn("horn", 0.6, 392.0, 494.0));
  bike("traffic_horn", Horn("traffic_horn", 0.8, 330.0, 415.0));
  bike("crash_1", Burst("crash_1", 1.0, 0.3, 65.0, 0.9, 0.5));
  bike("crash_2", Burst("crash_2", 0.9, 0.25, 80.0, 0.7, 0.7));
  bike("crash_3", Burst("crash_3", 1.3, 0.4, 50.0, 1.0, 0.4));
  bike("backfire", Burst("backfire", 0.18, 0.04, 60.0, 1.2, 0.5));

  race("count_1", Beep("count_1", 0.25, 880.0));
  race("count_2", Beep("count_2", 0.25, 880.0));
  race("count_3", Beep("count_3", 0.25, 880.0));
  race("count_go", Beep("count_go", 0.6, 1760.0));
  // Landscapes: soft wind with birdsong, the hum of a city, the drone of a
  // tunnel, gusts in the hills and the hollow wind of the canyons.
  race("ambient_field", NoiseLoop("ambient_field", 3.0, 0.5f, [lp = LowPass{0.05}](double t, double w) mutable {
         const double chirpAt = std::fmod(t, 1.5);
         const double chirp = chirpAt < 0.12 ? std::sin(2.0 * kPi * (2600.0 + 4000.0 * chirpAt) * chirpAt) *
                                                   std::sin(kPi * chirpAt / 0.12)
                                             : 0.0;
         return lp(w) + 0.3 * chirp;
       }));
  race("ambient_city", NoiseLoop("ambient_city", 3.0, 0.5f, [lp = LowPass{0.02}](double t, double w) mutable {
         return lp(w) * 3.0 + 0.2 * std::sin(2.0 * kPi * 60.0 * t) + 0.1 * std::sin(2.0 * kPi * 120.0 * t);
       }));
  race("ambient_tunnel", NoiseLoop("ambient_tunnel", 2.0, 0.5f, [lp = LowPass{0.01}](double t, double w) mutable {
         return lp(w) * 4.0 + 0.5 * std::sin(2.0 * kPi * 45.0 * t);
       }));
  race("ambient_mountain", NoiseLoop("ambient_mountain", 3.0, 0.5f, [lp = LowPass{0.08}](double t, double w) mutable {
         return lp(w) * (0.5 + 0.5 * std::sin(2.0 * kPi * (1.0 / 3.0) * t));
       }));
  race("ambient_desert", NoiseLoop("ambient_desert", 3.0, 0.5f, [lp = LowPass{0.03}](double t, double w) mutable {
         return lp(w) * 2.0 + 0.15 * std::sin(2.0 * kPi * 110.0 * t) * (0.5 + 0.5 * std::sin(2.0 * kPi * t / 3.0));
       }));
  return clips;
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

std::vector<std::pair<std::string, engine::AudioClipPtr>> SynthesiseRaceClips() { return MakeRaceClips(); }

void RegisterRaceSounds() {
  static const bool done = [] {
    for (auto& [path, clip] : MakeRaceClips()) engine::AudioClipRegistry::Register(path, clip);
    return true;
  }();
  (void)done;
}

std::string EngineKindName(int style) {
  constexpr int count = static_cast<int>(std::size(kEngines));
  return kEngines[style >= 0 && style < count ? style : 0].kind;
}

engine::AudioClipPtr TrafficEngineClip() {
  static const engine::AudioClipPtr clip = MakeEngineHum();
  return clip;
}

}  // namespace content
