#pragma once
// The race controller's state. The numbers are the ones the race screens
// and the trace use.
#include <string_view>

enum class eGameState : int {
  play = 0,
  end = 1,
  pause = 2,
  countdown = 3,
  showrevive = 4,
};

// The value's name ("countdown"); "" for a number outside the list.
constexpr std::string_view ToString(eGameState state) {
  switch (state) {
    case eGameState::play: return "play";
    case eGameState::end: return "end";
    case eGameState::pause: return "pause";
    case eGameState::countdown: return "countdown";
    case eGameState::showrevive: return "showrevive";
  }
  return {};
}
