#include "game/online/webservice/OnlineTrace.h"

namespace Orv::Util {
namespace {

OnlineTrace::Sink& CurrentSink() {
  static OnlineTrace::Sink sink;
  return sink;
}

}  // namespace

void OnlineTrace::Enable(Sink sink) { CurrentSink() = std::move(sink); }
void OnlineTrace::Disable() { CurrentSink() = nullptr; }
bool OnlineTrace::Enabled() { return static_cast<bool>(CurrentSink()); }

std::string OnlineTrace::Line(const std::string& file, const std::optional<OrvError>& error, int64_t ms) {
  std::string result = error ? "error code=" + std::to_string(error->Code) : "ok";
  return "online " + file + " result=" + result + " ms=" + std::to_string(ms);
}

void OnlineTrace::Write(const std::string& file, const std::optional<OrvError>& error, int64_t ms) {
  if (Sink& sink = CurrentSink()) sink(Line(file, error, ms));
}

}  // namespace Orv::Util
