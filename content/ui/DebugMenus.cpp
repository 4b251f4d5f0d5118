// The developers' menus and the option that turns them on:
//   --debug-tools      the debug menu "UiTest" in front of the main menu, the
//                      debug panel of the race's controls, a "DEBUG" strip
//                      above every screen, and the shortened timings and
//                      debug log lines of the game's debug switch
// No setting or preference turns them on, so a player never meets them.
#include <string>
#include <vector>

#include "content/ui/DebugMenus.h"
#include "content/ui/SceneSteps.h"
#include "content/ui/UiBuild.h"
#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "game/core/Main.h"
#include "game/ui/UiTest.h"
#include "game/ui/UiTestBanner.h"
#include "game/ui/UiTestIngame.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

namespace {

// The option is registered and later looked up through this one constant, so the two places cannot
// drift apart.
constexpr const char* kDebugToolsOption = "--debug-tools";

const Color kPanel{0.05f, 0.08f, 0.06f, 0.94f};
const Color kDebugButton{0.18f, 0.42f, 0.30f, 1.0f};
const Color kField{0.92f, 0.92f, 0.92f, 1.0f};
const Color kFieldText{0.05f, 0.05f, 0.05f, 1.0f};
const Color kArrow{0.98f, 0.85f, 0.15f, 1.0f};
const Color kBanner{0.85f, 0.10f, 0.10f, 0.80f};

// Both anchor corners sit on the parent's top left, so positions count right from the left edge
// and negative y values go down.
constexpr Vector2 kTopLeft{0.0f, 1.0f};
// The steps below are this size plus a gap of 8 units both ways (228 + 8 = 236, 50 + 8 = 58). A
// change of the size needs the steps changed with it, or the cells overlap.
constexpr Vector2 kCellSize{228.0f, 50.0f};
constexpr float kCellStepX = 236.0f;
constexpr float kCellStepY = 58.0f;
// Five columns end 20 + 4 * 236 + 228 = 1192 units from the panel's left edge. Another column
// would reach 1428.
constexpr int kColumns = 5;

// One row of the button table: the object's name, the key of its localised caption and the method
// a click runs.
struct Operation {
  const char* name;
  const char* key;
  // A pointer to a member without parameters, so a UiTest method that needs an argument cannot
  // stand in the table. BuildTest gives those a lambda of their own.
  void (UiTest::*run)();
};

// Every button of the menu, row by row.
const std::vector<Operation> kOperations = {
    {"testChangePlayerStat", "txtDebugPlayerStat", &UiTest::testChangePlayerStat},
    {"testAchievementsGoogle", "txtDebugAchievements", &UiTest::testAchievementsGoogle},
    {"testgLeaderboardGoogle", "txtDebugLeaderboard", &UiTest::testgLeaderboardGoogle},
    {"test5km", "txtDebug5km", &UiTest::test5km},
    {"testCheckpoint", "txtDebugCheckpoint", &UiTest::testCheckpoint},
    {"testCoins", "txtDebugCoins", &UiTest::testCoins},
    {"testPush", "txtDebugPush", &UiTest::testPush},
    {"ShowLog", "txtDebugLog", &UiTest::ShowLog},
    {"IncrementEventQuest", "txtDebugQuestEvent", &UiTest::IncrementEventQuest},
    {"SetPlayerCountry", "txtDebugCountry", &UiTest::SetPlayerCountry},
    {"SetTestFlag", "txtDebugFlag", &UiTest::SetTestFlag},
    {"GoChallenge", "txtDebugChallenge", &UiTest::GoChallenge},
    {"goDynamicLink", "txtDebugDynamicLink", &UiTest::goDynamicLink},
    {"DeleteSavedGames", "txtDebugDeleteSaves", &UiTest::DeleteSavedGames},
    {"ShouldConsent", "txtDebugConsent", &UiTest::ShouldConsent},
    {"ResetPlayerData", "txtDebugReset", &UiTest::ResetPlayerData},
    {"SetCrashlyticsCrash", "txtDebugCrash", &UiTest::SetCrashlyticsCrash},
    {"SetCrashlyticsThrowNonFatal", "txtDebugNonFatal", &UiTest::SetCrashlyticsThrowNonFatal},
    {"SetRecordGhostBike", "txtDebugRecordGhost", &UiTest::SetRecordGhostBike},
    {"SetTrafficSeedN", "txtDebugSeedPrevious", &UiTest::SetTrafficSeedN},
    {"SetTrafficSeedP", "txtDebugSeedNext", &UiTest::SetTrafficSeedP},
    {"testQuestsGoogle", "txtDebugQuestsService", &UiTest::testQuestsGoogle},
    {"AddNotInactivity", "txtDebugAddInactivity", &UiTest::AddNotInactivity},
    {"DelNotInactivity", "txtDebugDelInactivity", &UiTest::DelNotInactivity},
    {"AddNotStarterPack", "txtDebugAddStarterNotice", &UiTest::AddNotStarterPack},
    {"DelNotStarterPack", "txtDebugDelStarterNotice", &UiTest::DelNotStarterPack},
    {"ShowDailyGift", "txtDebugDailyGift", &UiTest::ShowDailyGift},
    {"setDailyGiftNextDate", "txtDebugDailyGiftDate", &UiTest::setDailyGiftNextDate},
};

// Returns the centre of a grid cell, filled left to right and then down, with top as the upper
// edge of row 0. For index 7 and top -60 the column is 2 and the row 1, so x = 20 + 114 + 472 =
// 606 and y = -60 - 25 - 58 = -143.
Vector2 Cell(int index, float top) {
  return {20.0f + kCellSize.x * 0.5f + kCellStepX * static_cast<float>(index % kColumns),
          top - kCellSize.y * 0.5f - kCellStepY * static_cast<float>(index / kColumns)};
}

// A button with a small localised caption (the debug labels are long).
Button* DebugButton(const std::string& name, Transform* parent, const std::string& key, Vector2 anchor, Vector2 at,
                    Vector2 size, const Color& color, std::function<void()> onClick) {
  // The caption is not left to AddButton: the child label made below sets its own size of 18,
  // small enough for the long texts.
  Button* button = AddButton(name, parent, "", anchor, anchor, at, size, color, std::move(onClick));
  GameObject* caption = FillChild("Text", button->transform());
  AddLabel(*caption, 18, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*caption, key);
  return button;
}

// The short form for the grid: it fixes the top-left anchor, the cell size and the green, so that
// x and y can come straight from Cell.
Button* DebugButton(const std::string& name, Transform* parent, const std::string& key, Vector2 at,
                    std::function<void()> onClick) {
  return DebugButton(name, parent, key, kTopLeft, at, kCellSize, kDebugButton, std::move(onClick));
}

// An input field with a localised hint shown while it is empty.
InputField* Field(const std::string& name, Transform* parent, const std::string& hintKey, Vector2 at) {
  // The field takes up one grid cell, so Cell places fields and buttons alike.
  GameObject* go = Child(name, parent, kTopLeft, kTopLeft, at, kCellSize);
  AddImage(*go, kField);
  auto* field = go->AddComponent<InputField>();
  // The label stretches with the field, and its size is therefore relative: -16 makes it 16 units
  // narrower, which leaves 8 on either side. The hint below uses the same rectangle so that both
  // texts start at the same spot.
  GameObject* shown = Child("Text", go->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-16.0f, 0.0f});
  field->setTextComponent(AddLabel(*shown, 20, TextAnchor::MiddleLeft, kFieldText));
  GameObject* hint = Child("Placeholder", go->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-16.0f, 0.0f});
  Text* hintText = AddLabel(*hint, 18, TextAnchor::MiddleLeft, {0.45f, 0.45f, 0.45f, 1.0f}, FontStyle::Italic);
  Localise(*hint, hintKey);
  // The label goes to the field as its placeholder after the caption has been localised. The typed
  // text has a separate label, so the two never share a string.
  field->setPlaceholder(hintText);
  return field;
}

// A left-aligned line of text, placed from the parent's top left. The caller gives the centre, not
// the left edge: a line at x 420 with a width of 220 starts at 310.
Text* Line(const std::string& name, Transform* parent, Vector2 at, Vector2 size, int fontSize = 22) {
  GameObject* go = Child(name, parent, kTopLeft, kTopLeft, at, size);
  return AddLabel(*go, fontSize, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
}

// Builds the screen in dependency order: the panel, then the UiTest component the buttons call,
// then the title strip, the grid and the log. Buttons, fields and flag share one running cell
// index, so adding a table row moves everything after it.
void BuildTest(GameObject& root) {
  ScreenRoot(root);
  // The menu sits over the lower part of the screen, below the menu's own
  // top strip.
  GameObject* panel = Child("Panel", root.transform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 290.0f}, {0.0f, 580.0f});
  AddImage(*panel, kPanel);
  Transform* p = panel->transform();
  auto* screen = root.AddComponent<UiTest>();
  // The lambdas below capture this reference instead of the raw pointer and test what get()
  // returns, so a callback that comes after the screen is gone does nothing.
  Ref<UiTest> self(screen);

  GameObject* title = Child("Title", p, kTopLeft, kTopLeft, {140.0f, -25.0f}, {260.0f, 40.0f});
  AddLabel(*title, 26, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  Localise(*title, "txtDebugTitle", true);
  // The object names come from constants of UiTest, so both sides keep using the same name if one
  // of these is changed there.
  Line(UiTest::kSeedText, p, {420.0f, -25.0f}, {220.0f, 40.0f});
  Line(UiTest::kConsentText, p, {720.0f, -25.0f}, {360.0f, 40.0f});
  // This one is placed from the panel's top right, hence the longer overload: the centre at -134
  // and a half width of 114 leave 20 units to the edge, the same margin as the grid has on the
  // left.
  DebugButton("Close", p, "txtDebugClose", {1.0f, 1.0f}, {-134.0f, -25.0f}, kCellSize, colors::kButtonQuiet,
              Call(screen, &UiTest::Close));

  // The title strip ends at -45 (centre -25, half height 20), so the grid starts 15 units below
  // it.
  const float top = -60.0f;
  // The index in the table is also the cell, so the order of the entries is the order on screen.
  for (size_t i = 0; i < kOperations.size(); ++i) {
    const Operation& op = kOperations[i];
    DebugButton(op.name, p, op.key, Cell(static_cast<int>(i), top), Call(screen, op.run));
  }
  int cell = static_cast<int>(kOperations.size());
  // The rating takes an argument, which Operation::run cannot carry, so the two values get a
  // button each in the cells after the table.
  DebugButton("setStarsRate0", p, "txtDebugNotRated", Cell(cell++, top), [self] {
    if (UiTest* s = self.get()) s->setStarsRate(0);
  });
  DebugButton("setStarsRate1", p, "txtDebugRated", Cell(cell++, top), [self] {
    if (UiTest* s = self.get()) s->setStarsRate(1);
  });

  // The fields, one row below the buttons.
  cell = (cell + kColumns - 1) / kColumns * kColumns;
  // The screen keeps pointers to these three fields and can read them when a button is pressed.
  // The three after them instead hand their text over when editing ends.
  screen->_textPlayerName = Field("textPlayerName", p, "txtDebugPlayerName", Cell(cell++, top));
  screen->_textPlayerCountry = Field("textPlayerCountry", p, "txtDebugCountryCode", Cell(cell++, top));
  screen->_textFlagTest = Field("textFlagTest", p, "txtDebugFlagCode", Cell(cell++, top));
  InputField* quest = Field("setQuestEventString", p, "txtDebugQuestName", Cell(cell++, top));
  // The listener gets the finished text as a string, also for the score below, so turning it into
  // a number is up to the screen's method.
  quest->onEndEdit.AddListener([self](std::string text) {
    if (UiTest* s = self.get()) s->setQuestEventString(text);
  });
  InputField* score = Field("setQuestScoreValue", p, "txtDebugQuestScore", Cell(cell++, top));
  score->onEndEdit.AddListener([self](std::string text) {
    if (UiTest* s = self.get()) s->setQuestScoreValue(text);
  });
  InputField* request = Field("setPlayerRequestId", p, "txtDebugRequestId", Cell(cell++, top));
  request->onEndEdit.AddListener([self](std::string text) {
    if (UiTest* s = self.get()) s->setPlayerRequestId(text);
  });
  // The flag takes the last cell, index 36 in row 7, whose lower edge is at -60 - 406 - 50 = -516.
  // The panel is 580 high, so one more row, ending at -574, still fits.
  const Vector2 flagAt = Cell(cell++, top);
  GameObject* flag = Child("imageFlag", p, kTopLeft, kTopLeft, flagAt, {75.0f, 50.0f});
  screen->_imageFlag = AddImage(*flag, Color::white(), false);

  // The log panel, shown by its button over the upper half of the screen.
  GameObject* log = Child("LOG", root.transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -70.0f}, {-40.0f, 120.0f});
  AddImage(*log, colors::kDim, false);
  GameObject* logText = Child("textDebug", log->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-20.0f, -10.0f});
  // Both the label and its panel are handed to the screen before the panel is switched off, so the
  // screen can reach them without searching for hidden objects.
  screen->_textDebug = AddLabel(*logText, 18, TextAnchor::UpperLeft);
  screen->_LOG = log;
  log->SetActive(false);
}

// "DEBUG" in the top corner, kept above every screen.
void BuildBanner() {
  // The step is registered for each run and decides here, while the scene is being built, whether
  // a banner is wanted. Without the root object, the debug tools or a canvas it leaves the scene
  // unchanged.
  Main* root = Main::Instance();
  Transform* canvas = SceneCanvas();
  if (!root || !root->DebugTools() || !canvas) return;
  GameObject* go = Child("UiTestBanner", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {140.0f, 28.0f});
  AddImage(*go, kBanner, false);
  AddLabel(*FillChild("Text", go->transform()), 18, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)
      ->setText("DEBUG");
  go->AddComponent<UiTestBanner>();
}

// Makes one direction mark around the parent's centre. It starts hidden and is returned so that
// the debug component can switch it on and off.
GameObject* Arrow(const std::string& name, Transform* parent, Vector2 at, const char* glyph) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {44.0f, 44.0f});
  AddImage(*go, kArrow, false);
  AddLabel(*FillChild("Text", go->transform()), 26, TextAnchor::MiddleCenter, {0.0f, 0.0f, 0.0f, 1.0f},
           FontStyle::Bold)
      ->setText(glyph);
  go->SetActive(false);
  return go;
}

// The value itself is of no interest: initialising it runs the lambda at program start, which
// registers the template, the scene steps and the option.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiTest", BuildTest);
  for (const char* scene : {"SceneMenu", "SceneInGame"}) AddSceneStep(scene, BuildBanner);
  RunnerExtensions::AddOption(
      {kDebugToolsOption, false,
       "developer option: the debug menus (over the main menu and in races) and the game's debug timings"});
  // The answer is passed on in both cases, so a run without the option explicitly sets the debug
  // tools to off. Only the presence of the option counts, not a value.
  RunnerExtensions::OnWorldCreated([](World&, const RunOptions& options) {
    Main::SetDebugToolsForRun(ExtraOption(options, kDebugToolsOption).has_value());
  });
  return true;
}();

}  // namespace

void AddIngameDebugPanel(GameObject& controls) {
  GameObject* panel = Child("UiTest", controls.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {140.0f, 60.0f},
                            {260.0f, 420.0f});
  AddImage(*panel, kPanel, false);
  Transform* p = panel->transform();
  // The component sits on the controls object and not on the panel. The panel is switched off at
  // the end, and the component must not go inactive with the object it is meant to show.
  auto* debug = controls.AddComponent<UiTestIngame>();
  debug->_uiTest = panel;

  // The four marks form a cross that just fills this square: an offset of 48 plus half a mark, 22,
  // is 70, half of 140.
  GameObject* arrows = Child("Arrows", p, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {140.0f, 140.0f});
  Transform* a = arrows->transform();
  debug->_testL = Arrow("testL", a, {-48.0f, 0.0f}, "<");
  debug->_testR = Arrow("testR", a, {48.0f, 0.0f}, ">");
  debug->_testU = Arrow("testU", a, {0.0f, 48.0f}, "^");
  debug->_testD = Arrow("testD", a, {0.0f, -48.0f}, "v");

  // The counterpart of Operation for UiTestIngame. A pointer to a member belongs to its class, so
  // the two tables cannot share a type.
  struct IngameOperation {
    const char* name;
    const char* key;
    void (UiTestIngame::*run)();
  };
  const IngameOperation operations[] = {
      {"ChangeWeather", "txtDebugWeather", &UiTestIngame::ChangeWeather},
      {"ChangeShader", "txtDebugShader", &UiTestIngame::ChangeShader},
      {"IAcarInactive", "txtDebugTraffic", &UiTestIngame::IAcarInactive},
      {"WinRace", "txtDebugWin", &UiTestIngame::WinRace},
      {"DeactivateMirror", "txtDebugMirrors", &UiTestIngame::DeactivateMirror},
  };
  // The arrows end at -140 and the first button's top edge is at -148. With steps of 50 the fifth
  // button is centred at -370 and ends at -392, inside the panel's 420; a sixth would end at -442,
  // below it.
  float y = -170.0f;
  for (const IngameOperation& op : operations) {
    DebugButton(op.name, p, op.key, {0.5f, 1.0f}, {0.0f, y}, {228.0f, 44.0f}, kDebugButton, Call(debug, op.run));
    y -= 50.0f;
  }
  panel->SetActive(false);
}

}  // namespace content::ui
