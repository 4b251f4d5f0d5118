// The player profile: "Ui/UiUserProfile" (a window over a dim cover with
// the name field, the country dropdown with flags and the accept button),
// the name badge the garage's screens carry, and the menu scene's country
// table.
#include <string>

#include "content/ui/GarageTemplates.h"
#include "content/ui/SceneSteps.h"
#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/ui/CountryNames.h"
#include "game/ui/UiPlayerName.h"
#include "game/ui/UiUserProfile.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

namespace {

// The near-white boxes and their near-black text are shared by the name field and the country
// dropdown. The badge colour is slightly see-through, with an alpha of 0.85.
const Color kField{0.95f, 0.95f, 0.97f, 1.0f};
const Color kFieldText{0.08f, 0.09f, 0.12f, 1.0f};
const Color kBadge{0.06f, 0.07f, 0.09f, 0.85f};

// The width of 520 matches the boxes below the captions, so the left-aligned text starts at their
// left edge.
Text* Caption(const std::string& name, Transform* parent, Vector2 at, const std::string& key) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {520.0f, 36.0f});
  Text* text = AddLabel(*go, 24, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  Localise(*go, key, true);
  return text;
}

// The screen component gets the name field and the dropdown through its fields, and hears of
// changes through listeners: each new text goes to setUserName, each chosen index to
// setUserCountry. The dropdown's options are not filled here.
void BuildProfile(GameObject& root) {
  ScreenRoot(root);
  AddImage(*FillChild("Cover", root.transform()), colors::kDim);  // catches the touches behind
  auto* screen = root.AddComponent<UiUserProfile>();
  Window window = AddWindow("Window", root.transform(), {640.0f, 460.0f}, colors::kWindow);
  Localise(*window.title->gameObject(), "txtProfile", true);
  Transform* w = window.object->transform();

  Caption("txtName", w, {0.0f, 110.0f}, "txtName");
  GameObject* nameBox = Child("inputFieldName", w, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 65.0f}, {520.0f, 56.0f});
  AddImage(*nameBox, kField);
  auto* field = nameBox->AddComponent<InputField>();
  // Taking 24 off the width leaves a margin of 12 on both sides of the typed name.
  GameObject* shown = Child("Text", nameBox->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-24.0f, 0.0f});
  Text* shownText = AddLabel(*shown, 28, TextAnchor::MiddleLeft, kFieldText);
  shownText->setSupportRichText(false);  // a name is shown as typed
  field->setTextComponent(shownText);
  screen->_inputFieldName = field;
  Ref<UiUserProfile> self(screen);
  field->onValueChanged.AddListener([self](std::string text) {
    if (UiUserProfile* s = self.get()) s->setUserName(text);
  });

  Caption("txtCountryCaption", w, {0.0f, -5.0f}, "txtCountry");
  GameObject* box = Child("dropDown", w, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -50.0f}, {520.0f, 56.0f});
  AddImage(*box, kField);
  auto* dropdown = box->AddComponent<Dropdown>();
  // The flag covers 12 to 60 from the box's left edge. The label is 104 narrower than the box and
  // moved right by 40, so it starts at 92, clear of the flag, and stops 12 short of the right
  // edge.
  GameObject* flag = Child("Flag", box->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 0.0f}, {48.0f, 32.0f});
  dropdown->setCaptionImage(AddImage(*flag, Color::white(), false));
  GameObject* label = Child("txtCountry", box->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 0.0f}, {-104.0f, 0.0f});
  dropdown->setCaptionText(AddLabel(*label, 26, TextAnchor::MiddleLeft, kFieldText));
  dropdown->itemHeight = 48.0f;
  screen->_dropDown = dropdown;
  dropdown->onValueChanged.AddListener([self](int index) {
    if (UiUserProfile* s = self.get()) s->setUserCountry(index);
  });

  AddButton("OnPressAccept", w, "txtOk", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {260.0f, 76.0f}, colors::kButton,
            Call(screen, &UiUserProfile::OnPressAccept));
}

// The table gets an object of its own, not placed under the canvas.
void BuildCountryTable() { GameObject::Create("CountryNames")->AddComponent<CountryNames>(); }

// Registration stores the two builders without calling them. The country step takes the default
// order 0, so it runs after steps of order kCanvasOrder.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiUserProfile", BuildProfile);
  AddSceneStep("SceneMenu", BuildCountryTable);
  return true;
}();

}  // namespace

// The whole badge is one button. Its background catches the touches, while the bike picture is
// added without catching them, so a press on the picture still reaches the button. The one anchor
// is used for both corners, which keeps the badge at 260 by 64 on any root.
void AddPlayerNameBadge(GameObject& root, Vector2 anchor, Vector2 at) {
  GameObject* go = Child("UiPlayerName", root.transform(), anchor, anchor, at, {260.0f, 64.0f});
  AddImage(*go, kBadge);
  auto* badge = go->AddComponent<UiPlayerName>();
  go->AddComponent<Button>()->onClick.AddListener(Call(badge, &UiPlayerName::OnPlayerNameSelect));
  GameObject* bike = Child("bikeImg", go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {64.0f, 44.0f});
  badge->_bikeImg = AddImage(*bike, Color::white(), false);
  // The name runs from 88 to 252 across the 260 wide badge, 16 to the right of the bike picture,
  // which ends at 72.
  GameObject* name = Child("textName", go->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 0.0f}, {-96.0f, 0.0f});
  Text* text = AddLabel(*name, 24, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  text->setSupportRichText(false);
  badge->_textName = text;
}

}  // namespace content::ui
