#pragma once
// What the race's effects read of the scene's frame counter (FPS): its last
// count (frames in the last second) and its minimum. The mirrors and the
// weather thin their work while the count stays below that minimum. Without
// a counter in the loaded scenes Read answers nothing.
#include <functional>
#include <optional>

struct FrameRateProbe {
  struct Reading {
    int lastFps = 0;
    int minimumFps = 30;
  };
  using Source = std::function<std::optional<Reading>()>;

  static std::optional<Reading> Read();
  // Tests answer for the counter with a source of their own; an empty one
  // goes back to the scene's counter.
  static void SetSourceForTests(Source source);
};
