/*
 * Keeps one switch and one optional sink for the whole process, and passes each line to the sink
 * or, without one, to standard output.
 */
#include "game/race/RaceTrace.h"

#include <cstdio>

#include "engine/format/NumberFormat.h"

namespace {

struct TraceState {
  bool on = false;
  std::function<void(const std::string&)> sink;
};

TraceState& State() {
  static TraceState state;
  return state;
}

}  // namespace

bool RaceTrace::Enabled() { return State().on; }

void RaceTrace::Enable(std::function<void(const std::string&)> sink) {
  State().on = true;
  State().sink = std::move(sink);
}

void RaceTrace::Disable() {
  State().on = false;
  // Dropping the sink also releases whatever it captured.
  State().sink = {};
}

void RaceTrace::Write(const std::string& line) {
  TraceState& s = State();
  if (!s.on) return;
  if (s.sink) {
    s.sink(line);
    return;
  }
  std::fprintf(stdout, "%s\n", line.c_str());
  // Flushed per line, so lines already written survive a crash.
  std::fflush(stdout);
}

std::string RaceTrace::Number(float value) { return engine::FormatGeneral7(value); }
