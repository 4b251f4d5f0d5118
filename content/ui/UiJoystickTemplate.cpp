// "UiJoystick": the in-race controls. Two layouts share the pedal corner
// (brake, throttle and nitro at the bottom right): the tilt layout has only
// those, the button layout adds left and right at the bottom left. The
// throttle and brake glows sit over the pedals; pause and camera are at the
// top right, with the picture that takes the pause button's place in quick
// races; the debug buttons of the tilt curve and factor show with the
// debug tools only.
#include <string>
#include <vector>

#include "content/ui/DebugMenus.h"
#include "content/ui/UiBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/Resources.h"
#include "game/riding/UiJoystik.h"
#include "game/ui/UiHoldButton.h"

using namespace engine;

namespace content::ui {

namespace {

const Color kPedal{0.15f, 0.16f, 0.18f, 0.55f};
const Color kNitro{0.10f, 0.35f, 0.85f, 0.60f};
const Color kSteer{0.15f, 0.16f, 0.18f, 0.55f};
const Color kBrakeGlow{0.95f, 0.15f, 0.10f, 0.39f};
const Color kThrottleGlow{0.20f, 0.90f, 0.25f, 0.39f};

constexpr Vector2 kCorner{1.0f, 0.0f};
constexpr Vector2 kBrakeAt{-340.0f, 120.0f};
constexpr Vector2 kThrottleAt{-130.0f, 120.0f};
constexpr Vector2 kNitroAt{-130.0f, 320.0f};
constexpr Vector2 kPedalSize{190.0f, 190.0f};

// Steering magnitude by tilt (in g). Curve 4, the default, reaches full lock
// at a third of a g and is gentle near the middle.
std::vector<AnimationCurve> TiltCurves() {
  return {
      AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
      AnimationCurve::Linear(0.0f, 0.0f, 0.6f, 1.0f),
      AnimationCurve::Linear(0.0f, 0.0f, 0.45f, 1.0f),
      AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, 1.0f),
      AnimationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {0.15f, 0.45f, 3.5f, 3.5f}, {0.33f, 1.0f, 0.0f, 0.0f}},
  };
}

// A button that reports press and release to one of the controls' handlers.
using Handler = void (UiJoystik::*)(bool);
GameObject* HoldButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       const Color& color, const std::string& label, Ref<UiJoystik> controls, Handler handler) {
  GameObject* go = Child(name, parent, anchor, anchor, position, size);
  AddImage(*go, color);
  go->AddComponent<UiHoldButton>()->onHold.AddListener([controls, handler](bool held) {
    if (UiJoystik* c = controls.get()) (c->*handler)(held);
  });
  GameObject* caption = FillChild("Text", go->transform());
  AddLabel(*caption, 34, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)->setText(label);
  return go;
}

void Pedals(Transform* layout, const Ref<UiJoystik>& controls) {
  HoldButton("ButtonBrake", layout, kCorner, kBrakeAt, kPedalSize, kPedal, "BRAKE", controls, &UiJoystik::pressBrake);
  HoldButton("ButtonThrottle", layout, kCorner, kThrottleAt, kPedalSize, kPedal, "GAS", controls,
             &UiJoystik::pressThrottle);
  HoldButton("ButtonNitro", layout, kCorner, kNitroAt, {170.0f, 140.0f}, kNitro, "NITRO", controls,
             &UiJoystik::pressNitro);
}

Image* Glow(const std::string& name, Transform* parent, Vector2 position, const Color& color) {
  GameObject* go = Child(name, parent, kCorner, kCorner, position, kPedalSize + Vector2{24.0f, 24.0f});
  return AddImage(*go, color, false);
}

GameObject* TopButton(const std::string& name, Transform* parent, Vector2 position, const std::string& label,
                      std::function<void()> onClick) {
  Button* button = AddButton(name, parent, "", {1.0f, 1.0f}, {1.0f, 1.0f}, position, {100.0f, 100.0f},
                             colors::kButtonQuiet, std::move(onClick));
  GameObject* caption = FillChild("Text", button->transform());
  AddLabel(*caption, 30, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)->setText(label);
  return button->gameObject();
}

GameObject* DebugButton(const std::string& name, Transform* parent, Vector2 position, const std::string& textName,
                        const std::string& text, std::function<void()> onClick) {
  Button* button = AddButton(name, parent, "", {0.0f, 1.0f}, {0.0f, 1.0f}, position, {260.0f, 70.0f},
                             colors::kButtonQuiet, std::move(onClick));
  GameObject* caption = FillChild(textName, button->transform());
  AddLabel(*caption, 24, TextAnchor::MiddleCenter)->setText(text);
  return button->gameObject();
}

void BuildJoystick(GameObject& root) {
  ScreenRoot(root);
  auto* controls = root.AddComponent<UiJoystik>();
  Ref<UiJoystik> self(controls);
  Transform* r = root.transform();

  GameObject* tilt = FillChild("Input1", r);
  Pedals(tilt->transform(), self);
  GameObject* buttons = FillChild("Input2", r);
  Pedals(buttons->transform(), self);
  HoldButton("ButtonLeft", buttons->transform(), {0.0f, 0.0f}, {130.0f, 120.0f}, kPedalSize, kSteer, "<", self,
             &UiJoystik::pressLeft);
  HoldButton("ButtonRight", buttons->transform(), {0.0f, 0.0f}, {340.0f, 120.0f}, kPedalSize, kSteer, ">", self,
             &UiJoystik::pressRight);
  controls->Input1 = tilt;
  controls->Input2 = buttons;

  controls->_glowBrake = Glow("GlowBrake", r, kBrakeAt, kBrakeGlow);
  controls->_glowThrottle = Glow("GlowThrottle", r, kThrottleAt, kThrottleGlow);

  controls->_imgPause = TopButton("ButtonPause", r, {-70.0f, -70.0f}, "II", [self] {
    if (UiJoystik* c = self.get()) c->pressPause();
  });
  GameObject* gear = Child("ImageGear", r, {1.0f, 1.0f}, {1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f});
  AddImage(*gear, colors::kButtonQuiet, false);
  AddLabel(*FillChild("Text", gear->transform()), 22, TextAnchor::MiddleCenter)->setText("LIVE");
  gear->SetActive(false);
  controls->_imgGear = gear;
  TopButton("ButtonCamera", r, {-190.0f, -70.0f}, "CAM", [self] {
    if (UiJoystik* c = self.get()) c->pressCamera();
  });

  GameObject* debug = FillChild("DebugButtons", r);
  DebugButton("BtnAccelerometer", debug->transform(), {150.0f, -60.0f}, "TextBtnAccelerometer", " Acc Curve -1", [self] {
    if (UiJoystik* c = self.get()) c->TestNextCurve();
  });
  DebugButton("BtnAccelerometerFactor", debug->transform(), {150.0f, -140.0f}, "TextBtnAccelerometerFactor",
              " Acc Factor 7", [self] {
                if (UiJoystik* c = self.get()) c->TestNextFactor();
              });
  controls->_debugButtons = debug;
  AddIngameDebugPanel(root);

  controls->_accelerometerCurveList = TiltCurves();
  controls->_accelerometerCurve = controls->_accelerometerCurveList[UiJoystik::kDefaultCurveIndex];
}

const bool registered = Resources::RegisterTemplate("Ui/UiJoystick", BuildJoystick);

}  // namespace

}  // namespace content::ui
