#pragma once
// The cross-promotion library's trace lines ("crosspromo ..."), for
// --trace-crosspromotion and for tests. Without a sink nothing is written.
#include <functional>
#include <string>

class CrossPromotionTrace {
 public:
  using Sink = std::function<void(const std::string& line)>;
  // Replaces the sink; nullptr switches tracing off.
  static void SetSink(Sink sink);
  static bool enabled();
  // Writes "crosspromo " + text to the sink, if one is set.
  static void Line(const std::string& text);
};
