#pragma once
// Kind of run: an endless run one way or two ways against the checkpoint
// timer, or a race against other bikes. Stored in preferences ("GameMode").
#include <string_view>

enum class eGameMode : int {
  OneWay = 0,
  TwoWay = 1,
  Race = 2,
};

// The value's name ("TwoWay"); "" for a number outside the list.
constexpr std::string_view ToString(eGameMode mode) {
  switch (mode) {
    case eGameMode::OneWay: return "OneWay";
    case eGameMode::TwoWay: return "TwoWay";
    case eGameMode::Race: return "Race";
  }
  return {};
}
