#pragma once
// What the race's effects read of the game's frame-rate counter: its last
// value (frames in the last second) and its minimum. The mirrors and the
// weather thin their work while the counter stays below that minimum.
//
// SEAM: the frame-rate counter component registers itself here as its
// source; without a source there is no counter and Read answers nothing.
#include <functional>
#include <optional>

struct FrameRateProbe {
  struct Reading {
    int lastFps = 0;
    int minimumFps = 30;
  };
  using Source = std::function<std::optional<Reading>()>;

  static void SetSource(Source source) { source_() = std::move(source); }
  static std::optional<Reading> Read() {
    const Source& source = source_();
    return source ? source() : std::nullopt;
  }

 private:
  static Source& source_() {
    static Source source;
    return source;
  }
};
