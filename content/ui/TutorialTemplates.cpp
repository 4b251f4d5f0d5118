// The tutorials' screens: "Ui/UiBlockButtons" (a dim cover that catches
// every touch while the menu tutorial explains), "Ui/UiTutorialControls"
// (the tilt and the buttons panels, drawn with simple shapes) and
// "Ui/UiControlSelection" (the two control types with on/off marks); and
// the menu scene's MenuTutorial.
#include <string>

#include "content/ui/SceneSteps.h"
#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/MenuTutorial.h"
#include "game/ui/UiControlSelection.h"
#include "game/ui/UiTutorialControls.h"

using namespace engine;

namespace content::ui {

namespace {

const Color kDevice{0.18f, 0.19f, 0.23f, 1.0f};
const Color kScreenGlass{0.35f, 0.62f, 0.85f, 1.0f};
const Color kArrow{0.98f, 0.78f, 0.16f, 1.0f};
const Color kGas{0.20f, 0.70f, 0.30f, 1.0f};
const Color kBrake{0.85f, 0.20f, 0.12f, 1.0f};
const Color kMarkOn{0.20f, 0.75f, 0.30f, 1.0f};
const Color kMarkOff{0.35f, 0.37f, 0.41f, 1.0f};

// Both anchors sit at the parent's centre, so `at` is the offset from that centre and `size` is
// the full size. The image lets touches through, so a mark drawn inside an option button does not
// take the press away from it.
GameObject* Box(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const Color& color) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  AddImage(*go, color, false);
  return go;
}

void Caption(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& key,
             int fontSize = 24) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  AddLabel(*go, fontSize, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*go, key);
}

// A phone held sideways between two arrows: tilt it to steer.
GameObject* TiltPanel(Transform* parent) {
  // Stretched over the window, but 60 units shorter and moved down by 30, so the bottom edges meet
  // and the top stays 60 below the window's. In the 460 high window the panel is 400 high.
  // ButtonsPanel uses the same rect.
  GameObject* panel = Child("tilt", parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -30.0f}, {0.0f, -60.0f});
  Transform* p = panel->transform();
  GameObject* phone = Box("phone", p, {0.0f, 50.0f}, {300.0f, 150.0f}, kDevice);
  // A child of the phone, so the zero offset centres it there and leaves a rim of 25 units at the
  // sides and 15 above and below.
  Box("glass", phone->transform(), {}, {250.0f, 120.0f}, kScreenGlass);
  // On the right the shaft is centred at 230 and spans 185 to 275, clear of the phone's edge at
  // 150; the head, centred at 275, overlaps the shaft's end. The left side mirrors this.
  for (int side : {-1, 1}) {
    const float x = 230.0f * static_cast<float>(side);
    Box(side < 0 ? "arrowLeft" : "arrowRight", p, {x, 50.0f}, {90.0f, 24.0f}, kArrow);
    Box(side < 0 ? "headLeft" : "headRight", p, {x + 45.0f * static_cast<float>(side), 50.0f}, {30.0f, 54.0f},
        kArrow);
  }
  Caption("txtControlsTilt", p, {0.0f, -65.0f}, {500.0f, 40.0f}, "txtControlsTilt", 30);
  Caption("txtControlsTiltHelp", p, {0.0f, -120.0f}, {600.0f, 70.0f}, "txtControlsTiltHelp");
  return panel;
}

// Two arrow buttons on the left, the brake and gas pedals on the right.
GameObject* ButtonsPanel(Transform* parent) {
  GameObject* panel = Child("buttons", parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -30.0f}, {0.0f, -60.0f});
  Transform* p = panel->transform();
  // The controls are children of the device, so their offsets count from its centre: the gas pedal
  // at 210, 70 wide, ends at 245, inside the half-width of 260.
  GameObject* device = Box("device", p, {0.0f, 50.0f}, {520.0f, 170.0f}, kDevice);
  Transform* d = device->transform();
  Box("left", d, {-200.0f, -20.0f}, {80.0f, 80.0f}, kArrow);
  Box("right", d, {-105.0f, -20.0f}, {80.0f, 80.0f}, kArrow);
  Box("brake", d, {125.0f, -20.0f}, {70.0f, 100.0f}, kBrake);
  Box("gas", d, {210.0f, -20.0f}, {70.0f, 100.0f}, kGas);
  Caption("txtControlsButtons", p, {0.0f, -65.0f}, {500.0f, 40.0f}, "txtControlsButtons", 30);
  Caption("txtControlsButtonsHelp", p, {0.0f, -120.0f}, {600.0f, 70.0f}, "txtControlsButtonsHelp");
  return panel;
}

void BuildTutorialControls(GameObject& root) {
  ScreenRoot(root);
  // Made before the window, which as a later sibling is drawn on top. The image catches touches by
  // default.
  AddImage(*FillChild("Cover", root.transform()), colors::kDim);
  auto* screen = root.AddComponent<UiTutorialControls>();
  Window window = AddWindow("Window", root.transform(), {720.0f, 460.0f}, colors::kTutorialWindow);
  Localise(*window.title->gameObject(), "txtControls", true);
  Transform* w = window.object->transform();
  screen->_tilt = TiltPanel(w);
  screen->_buttons = ButtonsPanel(w);
  // The two panels share one rect and would overlap, so both start hidden; the component reaches
  // them through the fields set above.
  screen->_tilt->SetActive(false);
  screen->_buttons->SetActive(false);
  AddCloseButton("Close", w, Call(screen, &UiTutorialControls::Close));
}

// One option: a button with its caption and the on and off marks.
void Option(const std::string& name, Transform* parent, float x, const std::string& key,
            void (UiControlSelection::*select)(), UiControlSelection& screen, Ref<GameObject>& on,
            Ref<GameObject>& off) {
  // The empty key keeps AddButton from adding its own centred caption. The caption here spans 15
  // to 65 above the centre, with the marks below it from -73 to -17.
  Button* button = AddButton(name, parent, "", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -10.0f}, {260.0f, 200.0f},
                             colors::kButtonQuiet, Call(&screen, select));
  Transform* b = button->transform();
  Caption("caption", b, {0.0f, 40.0f}, {240.0f, 50.0f}, key, 30);
  // The marks cover the same spot and both start active, so it is for the screen component to
  // leave one showing. `on` and `off` refer to its fields, which is how it gets hold of them.
  on = Box("imgOn", b, {0.0f, -45.0f}, {56.0f, 56.0f}, kMarkOn);
  off = Box("imgOff", b, {0.0f, -45.0f}, {56.0f, 56.0f}, kMarkOff);
}

void BuildControlSelection(GameObject& root) {
  ScreenRoot(root);
  AddImage(*FillChild("Cover", root.transform()), colors::kDim);
  // Added before the options, because Option binds the buttons to this component and fills its
  // image fields.
  auto* screen = root.AddComponent<UiControlSelection>();
  Window window = AddWindow("Window", root.transform(), {660.0f, 380.0f}, colors::kWindow);
  Localise(*window.title->gameObject(), "txtChooseControls", true);
  Transform* w = window.object->transform();
  // At x -150 and 150, buttons 260 wide leave 40 units between them and 50 to each edge of the 660
  // wide window.
  Option("SelectTilt", w, -150.0f, "txtControlsTilt", &UiControlSelection::SelectTilt, *screen, screen->_imgTiltOn,
         screen->_imgTiltOff);
  Option("SelectButtons", w, 150.0f, "txtControlsButtons", &UiControlSelection::SelectButtons, *screen,
         screen->_imgButtonsOn, screen->_imgButtonsOff);
  AddCloseButton("Close", w, Call(screen, &UiControlSelection::Close));
}

void BuildBlockButtons(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);  // the whole screen catches every touch
}

// The menu tutorial listens to the menu scene's screens.
void BuildMenuTutorial() { GameObject::Create("MenuTutorial")->AddComponent<MenuTutorial>(); }

// Runs during static initialisation; the bool exists to trigger it. The builders are just stored
// under their names here, and no screen is built yet.
const bool registered = [] {
  AddSceneStep("SceneMenu", BuildMenuTutorial);
  Resources::RegisterTemplate("Ui/UiBlockButtons", BuildBlockButtons);
  Resources::RegisterTemplate("Ui/UiTutorialControls", BuildTutorialControls);
  Resources::RegisterTemplate("Ui/UiControlSelection", BuildControlSelection);
  return true;
}();

}  // namespace

}  // namespace content::ui
