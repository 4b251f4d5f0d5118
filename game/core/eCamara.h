#pragma once
// The ride camera's views. Stored in preferences ("Camara") and sent with
// the camera-changed event, so the numbers never change.
#include <string_view>

enum class eCamara : int {
  CamaraNear = 0,
  CamaraFar = 1,
  CamaraFirstPerson = 2,
};

// The value's name ("CamaraFar"); "" for a number outside the list.
constexpr std::string_view ToString(eCamara camara) {
  switch (camara) {
    case eCamara::CamaraNear: return "CamaraNear";
    case eCamara::CamaraFar: return "CamaraFar";
    case eCamara::CamaraFirstPerson: return "CamaraFirstPerson";
  }
  return {};
}
