// "Ui/UiGameOptions", the options screen of the menu and the pause screen
// of a race, laid out for 1280x720: the title across the top, the race's
// buttons (resume, restart, give up, menu) in the left column, the sound,
// music, controls and language switches in the middle, the cloud group and
// the privacy and consent buttons on the right. Each switch is a button
// named after its operation that holds its two looks; only one look shows.
#include <string>

#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/UiGameOptions.h"

using namespace engine;

namespace content::ui {

namespace {

const Color kPanel{0.06f, 0.07f, 0.09f, 0.92f};
// The plate colours of a switch's two looks: green for on, grey for off.
const Color kOn{0.16f, 0.62f, 0.24f, 1.0f};
const Color kOff{0.30f, 0.32f, 0.36f, 1.0f};

constexpr Vector2 kCentre{0.5f, 0.5f};
// The rows of buttons are 100 units apart, so a height of 78 leaves 22 between them.
constexpr Vector2 kButtonSize{300.0f, 78.0f};

// Makes a title that spans the panel's width at its top. The pause and the options title are both
// made here at the same place, so they cover each other unless the screen hides one.
GameObject* Title(const std::string& name, Transform* parent, const std::string& key) {
  GameObject* go = Child(name, parent, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -55.0f}, {0.0f, 90.0f});
  AddLabel(*go, 48, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*go, key, true);
  return go;
}

// One look of a switch: a coloured plate over the button with its caption;
// it lets touches through to the button.
GameObject* Look(const std::string& name, Transform* button, const Color& color, const std::string& key) {
  // The plate fills the whole button, so the two looks of a switch lie exactly on top of each
  // other. Neither is hidden here; the returned object goes to the screen, which has to pick one.
  GameObject* look = FillChild(name, button);
  AddImage(*look, color, false);
  GameObject* caption = FillChild("Text", look->transform());
  AddLabel(*caption, 26, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*caption, key, true);
  return look;
}

// A button of the common size, placed from the panel's centre. The switches use it too, but their
// visible captions belong to their looks or to a label added afterwards.
Button* Plain(const std::string& name, Transform* parent, const std::string& key, Vector2 at,
              std::function<void()> onClick, const Color& color = colors::kButton) {
  return AddButton(name, parent, key, kCentre, kCentre, at, kButtonSize, color, std::move(onClick));
}

// A flag plate of a language, one of the country pictures of Flags/.
GameObject* Flag(const std::string& name, Transform* button, const char* country) {
  // The plate hangs on the button's left edge and covers 12 to 84 units from it (centre 48, half
  // width 36).
  GameObject* flag = Child(name, button, {0.0f, 0.5f}, {0.0f, 0.5f}, {48.0f, 0.0f}, {72.0f, 48.0f});
  Image* image = AddImage(*flag, Color::white(), false);
  // The picture is chosen by country, not by language, so English loads "Flags/gb".
  image->setSprite(Resources::LoadSprite(std::string("Flags/") + country));
  return flag;
}

// One template serves both the menu's options and the race's pause. It therefore builds the parts
// of both and stores pointers to those that depend on the place, for the screen to show or hide.
void BuildGameOptions(GameObject& root) {
  ScreenRoot(root);
  AddImage(*FillChild("Dim", root.transform()), colors::kDim);
  GameObject* panel = Child("Panel", root.transform(), kCentre, kCentre, {0.0f, 0.0f}, {1180.0f, 640.0f});
  AddImage(*panel, kPanel);
  Transform* p = panel->transform();
  // The component has to exist before the buttons, because each Call below binds to this pointer.
  auto* screen = root.AddComponent<UiGameOptions>();

  screen->_TitlePause = Title("TitlePause", p, "txtPause");
  screen->_TitleOptions = Title("TitleOptions", p, "txtOptions");
  AddButton("goBack", p, "txtBack", {0.0f, 1.0f}, {0.0f, 1.0f}, {120.0f, -55.0f}, {200.0f, 70.0f}, colors::kButtonQuiet,
            Call(screen, &UiGameOptions::goBack));

  // The race's column.
  const float left = -400.0f;
  // Resuming is the same operation as the back button above, so whatever goBack does on leaving
  // applies to both.
  screen->_btnResume = Plain("btnResume", p, "txtResume", {left, 150.0f}, Call(screen, &UiGameOptions::goBack))
                           ->gameObject();
  screen->_btnRrestart =
      Plain("btnRrestart", p, "txtRestart", {left, 50.0f}, Call(screen, &UiGameOptions::goRestart))->gameObject();
  screen->_btnSurrender =
      Plain("btnSurrender", p, "txtGiveUp", {left, -50.0f}, Call(screen, &UiGameOptions::goSurrender))->gameObject();
  // The object is named after its operation while the field is called _btnMenu; the screen reaches
  // it through the stored pointer.
  screen->_btnMenu =
      Plain("goMenu", p, "txtMainMenu", {left, -150.0f}, Call(screen, &UiGameOptions::goMenu), colors::kButtonQuiet)
          ->gameObject();

  // The switches.
  const float middle = 0.0f;
  // The click lands on this plain button whichever look is showing, so one handler serves both
  // directions and changeSound has to work out the new state itself.
  Transform* sound = Plain("changeSound", p, "", {middle, 150.0f}, Call(screen, &UiGameOptions::changeSound))
                         ->transform();
  screen->_btnSoundEnabled = Look("btnSoundEnabled", sound, kOn, "txtSoundOn");
  screen->_btnSoundDisabled = Look("btnSoundDisabled", sound, kOff, "txtSoundOff");
  Transform* music = Plain("changeMusic", p, "", {middle, 50.0f}, Call(screen, &UiGameOptions::changeMusic))
                         ->transform();
  screen->_btnMusicEnabled = Look("btnMusicEnabled", music, kOn, "txtMusicOn");
  screen->_btnMusicDisabled = Look("btnMusicDisabled", music, kOff, "txtMusicOff");

  // A group the size of one ordinary button, shared by two half-width ones, so the pair lines up
  // with the switches above it.
  GameObject* controls = Child("Controls", p, kCentre, kCentre, {middle, -50.0f}, kButtonSize);
  // The half is 150 units wide. The size of -4 makes the button 146 and the shift of -2 pushes it
  // to the left edge, so it covers 0 to 146. Its neighbour mirrors this and covers 154 to 300,
  // which leaves a gap of 8.
  Transform* tilt = AddButton("changeControls1", controls->transform(), "", {0.0f, 0.0f}, {0.5f, 1.0f}, {-2.0f, 0.0f},
                              {-4.0f, 0.0f}, kOff, Call(screen, &UiGameOptions::changeControls1))
                        ->transform();
  // Both looks carry the same caption, unlike those of sound and music: the plate's colour alone
  // tells which kind of control is chosen.
  screen->_btnInput1On = Look("btnInput1On", tilt, kOn, "txtControlsTilt");
  screen->_btnInput1Off = Look("btnInput1Off", tilt, kOff, "txtControlsTilt");
  Transform* buttons = AddButton("changeControls2", controls->transform(), "", {0.5f, 0.0f}, {1.0f, 1.0f},
                                 {2.0f, 0.0f}, {-4.0f, 0.0f}, kOff, Call(screen, &UiGameOptions::changeControls2))
                           ->transform();
  screen->_btnInput2On = Look("btnInput2On", buttons, kOn, "txtControlsButtons");
  screen->_btnInput2Off = Look("btnInput2Off", buttons, kOff, "txtControlsButtons");

  Transform* language = Plain("changeLenguage", p, "", {middle, -150.0f}, Call(screen, &UiGameOptions::changeLenguage),
                              colors::kButtonQuiet)
                            ->transform();
  // The label is 80 units narrower than the button and moved right by 40, so it covers 80 to 300
  // and centres its text beside the flag instead of under it.
  GameObject* languageCaption = Child("Text", language, {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 0.0f}, {-80.0f, 0.0f});
  AddLabel(*languageCaption, 26, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*languageCaption, "txtLanguage", true);
  // All seven flags lie at the same place on the button, so the screen must leave only the current
  // language's one visible. A new language needs a field in UiGameOptions as well as a line here.
  screen->_btnEn = Flag("btnEn", language, "gb");
  screen->_btnEs = Flag("btnEs", language, "es");
  screen->_btnPt = Flag("btnPt", language, "pt");
  screen->_btnDe = Flag("btnDe", language, "de");
  screen->_btnFr = Flag("btnFr", language, "fr");
  screen->_btnRu = Flag("btnRu", language, "ru");
  screen->_btnIt = Flag("btnIt", language, "it");

  // The cloud group, then privacy and consent.
  const float right = 400.0f;
  // The group holds the three save buttons and their status line, so the screen can hide the lot
  // through one object. Its children are placed from its own edges and move along with it.
  GameObject* cloud = Child("cloudOptions", p, kCentre, kCentre, {right, 90.0f}, {300.0f, 340.0f});
  Transform* c = cloud->transform();
  // An offset of -39 is half the button's height, which puts it flush with the group's top. The
  // next two follow in steps of 100, and the last ends at -278.
  AddButton("SaveGame", c, "txtSaveGame", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -39.0f}, kButtonSize, colors::kButton,
            Call(screen, &UiGameOptions::SaveGame));
  AddButton("OpenSavedGame", c, "txtLoadGame", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -139.0f}, kButtonSize,
            colors::kButton, Call(screen, &UiGameOptions::OpenSavedGame));
  AddButton("ShowSavedGames", c, "txtSavedGames", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -239.0f}, kButtonSize,
            colors::kButtonQuiet, Call(screen, &UiGameOptions::ShowSavedGames));
  // The status line takes the lowest 50 units of the group, from -290 to -340, so it starts 12
  // below the last button. Its size of 40 on stretched anchors makes it wider than the group: 340
  // units.
  GameObject* saved = Child("txtSave", c, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 25.0f}, {40.0f, 50.0f});
  screen->_txtSave = AddLabel(*saved, 20, TextAnchor::MiddleCenter);
  screen->_cloudOptions = cloud;

  // The cloud group ends at 90 - 170 = -80 and this button starts at -111, so the two stay apart.
  // The object is not stored, as opposed to the consent button, which the screen can show or hide.
  Plain("goPrivacy", p, "txtPrivacyPolicy", {right, -150.0f}, Call(screen, &UiGameOptions::goPrivacy),
        colors::kButtonQuiet);
  screen->_consentButton = Plain("consentButton", p, "txtReviewConsent", {right, -250.0f},
                                 Call(screen, &UiGameOptions::goReviewConsent), colors::kButtonQuiet)
                               ->gameObject();
}

// Initialising this constant registers the template at program start; the value is not read.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiGameOptions", BuildGameOptions);
  return true;
}();

}  // namespace

}  // namespace content::ui
