#pragma once
// The race HUD's read-outs.
//
// PLACEHOLDER until the race HUD is made: one line with the race clock, the
// player's speed and place ("12.3 s  95 km/h  1/2"; no place outside races).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UiIngameInfo : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _info;

  // The line for these values.
  static std::string Line(float timer, float kph, int place, int places);

  void Update() override;

 private:
  // What the line shows now; it is rebuilt only when one changes.
  long _tenths = -1;
  long _kph = -1;
  int _place = -1;
  int _places = -1;
};
