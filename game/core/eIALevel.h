#pragma once
// Strength of the computer race bike in a training race; each level races
// a different bike. The name goes into the training analytics event.
#include <string_view>

enum class eIALevel : int {
  Easy = 0,
  Normal = 1,
  Hard = 2,
  Extreme = 3,
};

// The value's name ("Hard"); "" for a number outside the list.
constexpr std::string_view ToString(eIALevel level) {
  switch (level) {
    case eIALevel::Easy: return "Easy";
    case eIALevel::Normal: return "Normal";
    case eIALevel::Hard: return "Hard";
    case eIALevel::Extreme: return "Extreme";
  }
  return {};
}
