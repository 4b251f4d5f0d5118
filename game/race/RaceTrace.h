#pragma once
// The race trace of the headless race command (--trace-race): one line per
// event, "topic key=value ...", on standard output. Each part of the race
// writes its own topics:
//
//   if (RaceTrace::Enabled())
//     RaceTrace::Write("checkpoint n=" + std::to_string(n) + " t=" + RaceTrace::Number(timer));
//
// Off unless the command switches it on; tests may catch the lines instead.
#include <functional>
#include <string>
#include <string_view>

class RaceTrace {
 public:
  static bool Enabled();
  // Lines go to standard output, or to `sink` when one is given.
  static void Enable(std::function<void(const std::string&)> sink = {});
  static void Disable();
  // Writes the line when the trace is on.
  static void Write(const std::string& line);
  // A number in its shortest invariant form (up to seven significant
  // digits): "3055", "151.32", "-0.5".
  static std::string Number(float value);
};
