/*
 * Holds one process-wide set of screen values that the static accessors read and write directly.
 * Setters change only this state and notify nobody, so callers see a new size the next time they
 * ask.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr float kDefaultDpi = 96.0f;

struct ScreenState {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  float dpi = kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

ScreenState& state() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
ScreenOrientation Screen::orientation() { return state().orientation; }

void Screen::SetResolution(int width, int height) {
  // Raising to 1 keeps both sizes positive, so a width / height ratio never divides by zero.
  // SetResolution(0, 600) gives 1x600.
  state().width = std::max(1, width);
  state().height = std::max(1, height);
}
void Screen::setOrientation(ScreenOrientation orientation) { state().orientation = orientation; }
void Screen::setDpi(float dpi) { state().dpi = dpi; }
void Screen::ResetForTests() { state() = ScreenState{}; }

}  // namespace engine
