// The popup and overlay screens: "UiGenericPopUp", "UiTutorialPopUp", the
// consent question "UiGDPRConcent", "UiWaiting", the loading overlays
// "UiLoading" / "UILoading" with their tips panel, and the plain loading
// covers "UiLoadingSimple" / "UILoadingSimple".
#include "content/ui/PopupTemplates.h"

#include <string>
#include <vector>

#include "content/ui/UiBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIWaiting.h"
#include "game/ui/UiTips.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

namespace {

// The keys of the loading tips; every tips panel uses this one list, so the
// tip kept between panels is the same text everywhere.
const std::vector<std::string> kTips = {"txtTip1", "txtTip2", "txtTip3", "txtTip4",
                                        "txtTip5", "txtTip6", "txtTip7", "txtTip8"};

// Makes the strip that holds one set of answer buttons, hidden from the start. It spans the
// window's width and is 100 high around a point 70 above the bottom edge, so it covers 20 to 120.
// The four strips built with it share this place, so two shown together would overlap.
GameObject* Layout(const std::string& name, Transform* window) {
  GameObject* layout = Child(name, window, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 70.0f}, {0.0f, 100.0f});
  layout->SetActive(false);
  return layout;
}

// The single anchor serves as both corners, which keeps the wheel at 90 by 90 whatever the
// parent's size. The image is added without catching touches, so a wheel drawn over a button
// doesn't block it.
Image* Wheel(Transform* parent, Vector2 anchor, Vector2 position) {
  GameObject* go = Child("LoadingWheel", parent, anchor, anchor, position, {90.0f, 90.0f});
  auto* image = AddImage(*go, colors::kButton, false);
  image->setType(Image::Type::Filled);
  image->setFillMethod(Image::FillMethod::Radial360);
  image->setFillAmount(0.75f);  // an open ring shows the turning
  return image;
}

}  // namespace

// Wires the popup in two directions: the component gets the parts it works with through its
// fields, and the buttons call back through accept and refuse. Both handlers hold a Ref and test
// it on each press, so a press does nothing once the Ref answers null.
UIGenericPopUp* BuildGenericPopUp(GameObject& root, const Color& windowColor) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);  // covers and blocks the screens behind
  auto* popup = root.AddComponent<UIGenericPopUp>();
  Ref<UIGenericPopUp> self(popup);
  auto accept = [self] {
    if (UIGenericPopUp* p = self.get()) p->Accept();
  };
  auto refuse = [self] {
    if (UIGenericPopUp* p = self.get()) p->goBack();
  };

  Window window = AddWindow("Window", root.transform(), {760.0f, 430.0f}, windowColor);
  Transform* w = window.object->transform();
  popup->title = window.title;

  // The message takes the window's size less 80 by 220, so 680 by 210 in a 760 by 430 window.
  // Raised by 10, it runs from 120 to 330 above the bottom edge: it starts where the answer strips
  // end and leaves 100 for the title. Change the window's height and these numbers together.
  GameObject* message = Child("Description", w, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 10.0f}, {-80.0f, -220.0f});
  popup->description = AddLabel(*message, 28, TextAnchor::MiddleCenter);

  GameObject* notification = Layout("Notification", w);
  AddButton("ButtonOk", notification->transform(), "txtOk", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {260.0f, 80.0f},
            colors::kButton, accept);
  popup->notification = notification;

  // The buttons are 260 wide and centred 150 to each side, which leaves a gap of 40 between them.
  // No goes to goBack and Yes to Accept, the same call the single-button layouts make.
  GameObject* desition = Layout("Desition", w);
  AddButton("ButtonNo", desition->transform(), "txtNo", {0.5f, 0.5f}, {0.5f, 0.5f}, {-150.0f, 0.0f},
            {260.0f, 80.0f}, colors::kButtonQuiet, refuse);
  AddButton("ButtonYes", desition->transform(), "txtYes", {0.5f, 0.5f}, {0.5f, 0.5f}, {150.0f, 0.0f},
            {260.0f, 80.0f}, colors::kButton, accept);
  popup->desition = desition;

  GameObject* warning = Layout("Warning", w);
  AddButton("ButtonOk", warning->transform(), "txtOk", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {260.0f, 80.0f},
            colors::kHeader, accept);
  popup->warning = warning;

  GameObject* positive = Layout("Positive", w);
  AddButton("ButtonOk", positive->transform(), "txtAccept", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {260.0f, 80.0f},
            colors::kButton, accept);
  popup->positive = positive;

  // Closing runs the same handler as No, so a popup closed this way counts as refused. The field
  // takes the button's object, not the button component.
  popup->btn_close = AddCloseButton("ButtonClose", w, refuse)->gameObject();

  // The wheel sits 80 above the bottom edge, in the same place as the answer strips, and starts
  // hidden.
  Image* wheel = Wheel(w, {0.5f, 0.0f}, {0.0f, 80.0f});
  wheel->gameObject()->SetActive(false);
  popup->loadingWheel = wheel;
  return popup;
}

namespace {

// A full cover with a localised loading text and a turning wheel.
UIWaiting* BuildWaitingCover(GameObject& root, const std::string& key) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);
  auto* waiting = root.AddComponent<UIWaiting>();
  GameObject* title = Child("Title", root.transform(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -90.0f}, {0.0f, 80.0f});
  waiting->title = AddLabel(*title, 34, TextAnchor::MiddleCenter);
  // With an empty key the label is left without a localised text; its text can still be set
  // through the title field.
  if (!key.empty()) Localise(*title, key);
  // The wheel reaches from 5 below the centre to 85 above it and the title starts 50 below, so the
  // two don't touch.
  waiting->loadingWheel = Wheel(root.transform(), {0.5f, 0.5f}, {0.0f, 40.0f});
  return waiting;
}

// Both loading templates use this builder. The component receives the loading label and the tips
// panel's object, the two parts that start hidden.
void BuildLoading(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kCover);
  auto* loading = root.AddComponent<UILoading>();

  // Both stay hidden until the texts are loaded.
  GameObject* text = Child("LoadingText", root.transform(), {1.0f, 0.0f}, {1.0f, 0.0f}, {-220.0f, 60.0f},
                           {400.0f, 60.0f});
  loading->loadingText = AddLabel(*text, 34, TextAnchor::MiddleRight, colors::kText, FontStyle::Bold);
  Localise(*text, "txtLoading", true);
  text->SetActive(false);

  // In the 260 high panel the heading takes 10 to 70 below the top edge, and the tip text, 160
  // high and lowered by 30, takes 80 to 240.
  GameObject* tips = Child("Tips", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 260.0f});
  AddImage(*tips, colors::kWindow, false);
  GameObject* heading = Child("TipsTitle", tips->transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -40.0f},
                              {0.0f, 60.0f});
  AddLabel(*heading, 32, TextAnchor::MiddleCenter, colors::kButton, FontStyle::Bold);
  Localise(*heading, "txtTipsTitle", true);
  GameObject* tip = Child("Tip", tips->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -30.0f}, {-80.0f, -100.0f});
  AddLabel(*tip, 28, TextAnchor::MiddleCenter);
  // The tip's localising component is kept because the panel works on it: the panel gets this
  // component and the list of keys, not finished texts.
  auto* tipText = Localise(*tip, "");
  auto* panel = tips->AddComponent<UiTips>();
  panel->_textTip = tipText;
  panel->_tipList = kTips;
  loading->_tips = tips;
  tips->SetActive(false);
}

// The constant exists so that its initialiser runs at static initialisation and registers the
// templates. Nothing is built then; the lambdas read their colours when a screen is made.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiGenericPopUp",
                              [](GameObject& root) { BuildGenericPopUp(root, colors::kWindow); });
  Resources::RegisterTemplate("Ui/UiGDPRConcent",
                              [](GameObject& root) { BuildGenericPopUp(root, colors::kWindow); });
  // Differs from the generic popup in window colour alone, so a change to the shared layout shows
  // here and in the consent question too.
  Resources::RegisterTemplate("Ui/UiTutorialPopUp",
                              [](GameObject& root) { BuildGenericPopUp(root, colors::kTutorialWindow); });
  Resources::RegisterTemplate("Ui/UiWaiting", [](GameObject& root) { BuildWaitingCover(root, ""); });
  // Both spellings are asked for by different callers.
  Resources::RegisterTemplate("Ui/UiLoading", BuildLoading);
  Resources::RegisterTemplate("Ui/UILoading", BuildLoading);
  Resources::RegisterTemplate("Ui/UiLoadingSimple", [](GameObject& root) { BuildWaitingCover(root, "txtLoading"); });
  Resources::RegisterTemplate("Ui/UILoadingSimple",
                              [](GameObject& root) { BuildWaitingCover(root, "txtLoading"); });
  return true;
}();

}  // namespace

}  // namespace content::ui
