/*
 * Reads come from the test source while one is set, and otherwise from the scene's counter, with
 * both numbers taken at the moment of the call.
 */
#include "game/core/FrameRateProbe.h"

#include "game/ui/FPS.h"

namespace {
FrameRateProbe::Source& TestSource() {
  static FrameRateProbe::Source source;
  return source;
}
}  // namespace

void FrameRateProbe::SetSourceForTests(Source source) { TestSource() = std::move(source); }

std::optional<FrameRateProbe::Reading> FrameRateProbe::Read() {
  if (const Source& source = TestSource()) return source();
  const FPS* fps = FPS::Instance();
  if (!fps) return std::nullopt;
  return Reading{fps->LastFps(), fps->MinimumFPS()};
}
