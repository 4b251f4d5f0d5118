// The older mode screens for 1280x720: "Ui/UiModeSelectionAllModes" (five
// mode cards in a row with the weather button, play and back; covers over
// the cards a first-play mode locks), "Ui/UiDifficultySelection" (four
// computer levels with their reward coins) and "Ui/UiWeatherSelection"
// (day or night, four weathers and random). Each has the animator states
// "exit" and "ui_mode_selection".
#include <functional>
#include <memory>
#include <string>

#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/ButtonModeSelection.h"
#include "game/ui/UiModeSelection.h"

using namespace engine;

namespace content::ui {
namespace {

constexpr float kExitSeconds = 0.4f;
const Color kCard{0.14f, 0.15f, 0.19f, 0.95f};
const Color kHighlight{1.0f, 0.78f, 0.10f, 1.0f};
const Color kCoins{1.0f, 0.85f, 0.20f, 1.0f};
const Color kCover{0.0f, 0.0f, 0.0f, 0.6f};

// No parameters or transitions are declared, so neither state leads to the other by itself: "exit"
// has to be started by its name from code, and renaming a state here breaks such code without a
// compile error.
std::shared_ptr<AnimatorController> ScreenController(const char* name) {
  auto c = std::make_shared<AnimatorController>(name);
  c->AddState({.name = "ui_mode_selection", .length = 1.0f, .loop = true});
  c->AddState({.name = "exit", .length = kExitSeconds});
  return c;
}

// Runs before a screen adds its own children: siblings draw in the order they are created, so the
// background made here ends up behind the cards and buttons that follow.
void Base(GameObject& root, const char* name, const std::string& titleKey) {
  ScreenRoot(root);
  root.AddComponent<Animator>()->setRuntimeAnimatorController(ScreenController(name));
  AddImage(*FillChild("Background", root.transform()), colors::kWindow);
  GameObject* title = Child("Title", root.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 70.0f});
  AddLabel(*title, 44, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*title, titleKey, true);
}

// An option card: its highlight behind, its caption and an optional line
// under it (the reward of a computer level).
ButtonModeSelection* Card(const std::string& name, Transform* parent, const std::string& key, Vector2 at,
                          Vector2 size, std::function<void()> onClick) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  // With anchors stretched over the card, the size is added to the card's own: 14 more each way, a
  // rim of 7 per side. A 210x260 card gets a 224x274 highlight. It is created before the button so
  // that the button draws over its middle.
  GameObject* highlight = Child("imageSelection", go->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {14.0f, 14.0f});
  AddImage(*highlight, kHighlight, false);
  Button* button = AddButton("Button", go->transform(), key, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, kCard,
                             std::move(onClick));
  (void)button;
  auto* option = go->AddComponent<ButtonModeSelection>();
  option->_imageSelection = highlight;
  return option;
}

// Returns the play button's object alone; the back button is not handed out.
GameObject* Actions(GameObject& root, std::function<void()> back, std::function<void()> play) {
  AddButton("goBack", root.transform(), "txtBack", {0.0f, 1.0f}, {0.0f, 1.0f}, {130.0f, -60.0f}, {220.0f, 76.0f},
            colors::kButtonQuiet, std::move(back));
  return AddButton("goPlay", root.transform(), "txtPlay", {1.0f, 0.0f}, {1.0f, 0.0f}, {-160.0f, 70.0f},
                   {260.0f, 90.0f}, colors::kButton, std::move(play))
      ->gameObject();
}

void BuildAllModes(GameObject& root) {
  Base(root, "UiModeSelectionAllModes", "txtMode");
  auto* screen = root.AddComponent<UiModeSelection>();
  Transform* t = root.transform();
  struct Mode {
    const char* name;
    const char* key;
    Ref<ButtonModeSelection> UiModeSelection::*field;
    void (UiModeSelection::*go)();
  };
  // The row order is shared state: it sets the place from left to right and must match coverFields
  // below. Names and captions differ for two rows: OneOnOne shows "txtTraining" and RaceVsGhost
  // shows "txtQuickmatch".
  const Mode modes[] = {
      {"OneWay", "txtOneWay", &UiModeSelection::_buttonOnWay, &UiModeSelection::goOneWay},
      {"TwoWay", "txtTwoWay", &UiModeSelection::_buttonTwoWay, &UiModeSelection::goTwoWay},
      {"OneOnOne", "txtTraining", &UiModeSelection::_buttonOneOnOne, &UiModeSelection::goOneOnOne},
      {"RaceVsGhost", "txtQuickmatch", &UiModeSelection::_buttonRaceVsGhost, &UiModeSelection::goRaceVsGhost},
      {"Challenge", "txtFriendChallenge", &UiModeSelection::_buttonChallenge, &UiModeSelection::goChallenge},
  };
  // Centres run from -480 (i = 0) through 0 (i = 2) to 480 (i = 4). At a step of 240 the 210-wide
  // cards leave gaps of 30, and the 224-wide covers still leave 16, so no cover reaches a
  // neighbour's card.
  auto place = [](int i) { return Vector2{-480.0f + 240.0f * static_cast<float>(i), 60.0f}; };
  for (int i = 0; i < 5; ++i)
    screen->*modes[i].field = Card(modes[i].name, t, modes[i].key, place(i), {210.0f, 260.0f}, Call(screen, modes[i].go));
  // The covers lie over the cards; a tap on one tells why it is locked.
  GameObject* covers = FillChild("blockmodes", t);
  auto* block = covers->AddComponent<UiModes_blockmodes>();
  // Indexed by the same i as modes, so entry 2 (_buttonT) covers OneOnOne and entry 3 (_buttonQM)
  // covers RaceVsGhost. Reordering one table alone puts a cover field on the wrong card.
  Ref<GameObject> UiModes_blockmodes::*coverFields[] = {&UiModes_blockmodes::_buttonOW, &UiModes_blockmodes::_buttonTW,
                                                         &UiModes_blockmodes::_buttonT, &UiModes_blockmodes::_buttonQM,
                                                         &UiModes_blockmodes::_buttonCH};
  for (int i = 0; i < 5; ++i) {
    // 224x274 is the card plus its highlight rim, so a cover hides the highlight too. The last
    // row, Challenge, has its own popup on the screen; the other four share the one on the block
    // component.
    Button* cover = AddButton(std::string("Cover") + modes[i].name, covers->transform(), "", {0.5f, 0.5f},
                              {0.5f, 0.5f}, place(i), {224.0f, 274.0f}, kCover,
                              i == 4 ? Call(screen, &UiModeSelection::ChallengeLockedPopup)
                                     : Call(block, &UiModes_blockmodes::ModesLockedPopup));
    block->*coverFields[i] = cover->gameObject();
  }
  AddButton("goWeatherSelection", t, "txtWeather", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {300.0f, 90.0f},
            colors::kButtonQuiet, Call(screen, &UiModeSelection::goWeatherSelection));
  // Same anchor and position as the weather button but 5 larger on each side. Created after it,
  // the cover draws on top once it is switched on; it starts hidden.
  GameObject* weatherCover = Child("weatherBlockImage", t, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {310.0f, 100.0f});
  AddImage(*weatherCover, kCover);
  screen->_weatherBlockImage = weatherCover;
  weatherCover->SetActive(false);
  // Made after the covers, so back and play are drawn above that layer.
  screen->_buttonPlay = Actions(root, Call(screen, &UiModeSelection::goBack), Call(screen, &UiModeSelection::goPlay));
}

void BuildDifficulty(GameObject& root) {
  Base(root, "UiDifficultySelection", "txtDifficulty");
  auto* screen = root.AddComponent<UiDifficultySelection>();
  Transform* t = root.transform();
  struct Level {
    const char* name;
    const char* key;
    Ref<ButtonModeSelection> UiDifficultySelection::*field;
    Ref<Text> UiDifficultySelection::*reward;
    void (UiDifficultySelection::*go)();
  };
  const Level levels[] = {
      {"Easy", "txtEasy", &UiDifficultySelection::_buttonEasy, &UiDifficultySelection::RewardEasy,
       &UiDifficultySelection::goEasy},
      {"Normal", "txtNormal", &UiDifficultySelection::_buttonNormal, &UiDifficultySelection::RewardNormal,
       &UiDifficultySelection::goNormal},
      {"Hard", "txtHard", &UiDifficultySelection::_buttonHard, &UiDifficultySelection::RewardHard,
       &UiDifficultySelection::goHard},
      {"Extreme", "txtExtreme", &UiDifficultySelection::_buttonExtreme, &UiDifficultySelection::RewardExtreme,
       &UiDifficultySelection::goExtreme},
  };
  // Centres are -420, -140, 140 and 420; cards of 240 at a step of 280 leave gaps of 40.
  for (int i = 0; i < 4; ++i) {
    const Vector2 at{-420.0f + 280.0f * static_cast<float>(i), 40.0f};
    ButtonModeSelection* card = Card(levels[i].name, t, levels[i].key, at, {240.0f, 240.0f}, Call(screen, levels[i].go));
    screen->*levels[i].field = card;
    // A child of the card, created after its button, so the reward draws over the button's face.
    // Its centre lies 36 above the card's bottom edge, and its text is left for the screen to fill
    // in through the field.
    GameObject* reward = Child(std::string("Reward") + levels[i].name, card->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                               {0.0f, 36.0f}, {200.0f, 40.0f});
    screen->*levels[i].reward = AddLabel(*reward, 28, TextAnchor::MiddleCenter, kCoins, FontStyle::Bold);
  }
  // Sibling order matters here: the overlay lies over the title and the level cards, while back
  // and play, added next, draw above it.
  GameObject* loading = Child("loadingScreen", t, {0.0f, 0.0f}, {1.0f, 1.0f});
  AddImage(*loading, kCover);
  screen->_loadingScreen = loading;
  screen->_buttonPlay =
      Actions(root, Call(screen, &UiDifficultySelection::goBack), Call(screen, &UiDifficultySelection::goPlay));
}

void BuildWeather(GameObject& root) {
  Base(root, "UiWeatherSelection", "txtWeather");
  auto* screen = root.AddComponent<UiWeatherSelection>();
  Transform* t = root.transform();
  // The handlers below keep this Ref instead of the raw pointer and look the screen up at each
  // click, doing nothing when it yields null.
  Ref<UiWeatherSelection> self(screen);
  // Returns a click handler with the weather already bound, since a card's callback takes no
  // arguments.
  auto weather = [self](eWeather w) {
    return [self, w] {
      if (UiWeatherSelection* s = self.get()) s->setWeather(w);
    };
  };
  auto night = [self](bool on) {
    return [self, on] {
      if (UiWeatherSelection* s = self.get()) s->setNightMode(on);
    };
  };
  const Vector2 card{200.0f, 150.0f};
  screen->_buttonDay = Card("Day", t, "txtDay", {-110.0f, 160.0f}, card, night(false));
  screen->_buttonNight = Card("Night", t, "txtNight", {110.0f, 160.0f}, card, night(true));
  screen->_buttonSunny = Card("Sunny", t, "txtCleared", {-450.0f, -40.0f}, card, weather(eWeather::cleared));
  // The card names do not follow the enum: Cloudy picks eWeather::fog, just as Sunny picks
  // eWeather::cleared.
  screen->_buttonCloudy = Card("Cloudy", t, "txtCloudy", {-225.0f, -40.0f}, card, weather(eWeather::fog));
  screen->_buttonStormy = Card("Stormy", t, "txtStormy", {0.0f, -40.0f}, card, weather(eWeather::storm));
  screen->_buttonSnowy = Card("Snowy", t, "txtSnowy", {225.0f, -40.0f}, card, weather(eWeather::snow));
  screen->_buttonRandom =
      Card("Random", t, "txtRandom", {450.0f, -40.0f}, card, Call(screen, &UiWeatherSelection::setRandomWeather));
  // The returned play button is dropped: unlike the other two builders, this one stores it in no
  // screen field.
  Actions(root, Call(screen, &UiWeatherSelection::goBack), Call(screen, &UiWeatherSelection::goPlay));
}

// Initialising this constant runs the registrations during static initialisation, before any code
// here is called. The lambda turns three calls into one initialiser. Nothing else in this file has
// external linkage, so if it is put in a static library the linker must be told to keep it.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiModeSelectionAllModes", BuildAllModes);
  Resources::RegisterTemplate("Ui/UiDifficultySelection", BuildDifficulty);
  Resources::RegisterTemplate("Ui/UiWeatherSelection", BuildWeather);
  return true;
}();

}  // namespace
}  // namespace content::ui
