#pragma once
// The player's control scheme: tilting the phone or on-screen buttons.
// Stored in preferences ("Controls").
#include <string_view>

enum class eControls : int {
  Tilt = 0,
  Buttons = 1,
};

// The value's name ("Buttons"); "" for a number outside the list.
constexpr std::string_view ToString(eControls controls) {
  switch (controls) {
    case eControls::Tilt: return "Tilt";
    case eControls::Buttons: return "Buttons";
  }
  return {};
}
