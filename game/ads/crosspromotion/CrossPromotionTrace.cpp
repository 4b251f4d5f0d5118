/*
 * Keeps one process-wide sink in a function-local static, built on first use, and passes each
 * prefixed line to it.
 */
#include "game/ads/crosspromotion/CrossPromotionTrace.h"

namespace {
CrossPromotionTrace::Sink& sink() {
  static CrossPromotionTrace::Sink s;
  return s;
}
}  // namespace

void CrossPromotionTrace::SetSink(Sink s) { sink() = std::move(s); }

bool CrossPromotionTrace::enabled() { return static_cast<bool>(sink()); }

void CrossPromotionTrace::Line(const std::string& text) {
  if (sink()) sink()("crosspromo " + text);
}
