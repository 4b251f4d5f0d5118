#pragma once
// The race HUD's progress bar from the last line to the next: a fill and an
// arrow for the player, and in races one marker per opponent (coloured and
// flagged by the kind of race).
//
// Before the first checkpoint, and throughout a race, the checkpoint's last
// position is 0 while the bar starts at the start line, so the player's
// fill reaches Distance / (Distance + start line z) at the line while the
// opponents' markers reach the end.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class CarController;
class Checkpoint;
class ProgressBarArrow;

class ProgressBar : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _line;     // its x scale is the player's fill
  engine::Ref<engine::GameObject> _arrow;    // the player's marker
  engine::Ref<engine::GameObject> _arrowIA;  // template of an opponent's marker (with ProgressBarArrow)
  engine::Ref<engine::GameObject> _inicio;   // the bar's start
  engine::Ref<engine::GameObject> _fin;      // the bar's end

  // Colour of a story level's opponent by its index.
  static engine::Color StoryColor(size_t index);

  void Init();
  const std::vector<engine::Ref<ProgressBarArrow>>& OpponentsArrows() const { return _OpponentsArrows; }

  void Start() override;
  void Update() override;

 private:
  ProgressBarArrow* AddMarker(engine::GameObject* bike);

  engine::Ref<engine::GameObject> _bike;
  bool _race = false;
  engine::Ref<::Checkpoint> _checkpoint;
  std::vector<engine::Ref<CarController>> _opponents;
  std::vector<engine::Ref<ProgressBarArrow>> _OpponentsArrows;
};
