#pragma once
// Frame time of the running world. Inside FixedUpdate, deltaTime answers the
// fixed step. Headless runs advance a virtual clock, so realtimeSinceStartup
// is virtual there too.
namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float timeScale();
  static void setTimeScale(float scale);
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static int frameCount();
  static bool inFixedTimeStep();
  static float maximumDeltaTime();
};

}  // namespace engine
