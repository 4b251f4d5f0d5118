#pragma once
// The size and orientation of the screen the game draws to. The headless
// default is 1280x720 landscape; the windowed runner sets the window's size,
// and tests set what they need (ResetForTests puts the default back).
namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();

  // Sizes below 1 pixel are raised to 1.
  static void SetResolution(int width, int height);
  static void setOrientation(ScreenOrientation orientation);
  static void setDpi(float dpi);
  static void ResetForTests();
};

}  // namespace engine
