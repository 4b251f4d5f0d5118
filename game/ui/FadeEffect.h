#pragma once
// The start-up's full-screen fade, kept across scene loads: FadeIn covers
// the screen (transparent to opaque), FadeOut uncovers it, each over its
// time in scaled seconds, then calls back. A new fade stops the running one,
// whose callback is then never called.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class FadeEffect : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> _sprite;
  float _totalTimeIn = 2.0f;
  float _totalTimeOut = 2.0f;

  void FadeIn(std::function<void()> callback);
  void FadeOut(std::function<void()> callback);

  void Start() override;

 private:
  void Begin(float from, float to, float totalTime, std::function<void()> callback);
  engine::Routine iFade(float from, float to, float totalTime, std::function<void()> callback);

  engine::RoutineHandle _running;
};
