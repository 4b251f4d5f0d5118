#pragma once
// The race start's fade: a full-screen cover drawn over everything that
// clears in about one second of real time, whatever the time scale. Frames
// of 0.2 s or more (a hitch while the race is set up) do not count.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class UiFadeout : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> _background;

  // Covers the screen and fades out; while a fade runs it only brings the
  // cover back to full.
  void Init();

  float alpha = 1.0f;

  static constexpr float kLongFrameSeconds = 0.2f;

 private:
  engine::Routine iFadeOut();
};
