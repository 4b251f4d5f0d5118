// The end screens of a race for 1280x720: the finish banner "UiFinishGame"
// with its cracked glass and glow, the revive offer "UiRevive" with its
// ring, distance, bonus and three offers, the game-over screen "UiGameOver"
// with its footer of buttons and its three panels (single player, one
// opponent, three opponents; the race panels with a results table holding
// a row for every place of the largest field).
#include <functional>
#include <string>
#include <vector>

#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "game/core/GameModeConfiguration.h"
#include "game/ui/UiFinishGame.h"
#include "game/ui/UiGameOver.h"
#include "game/ui/UiGameOver_Content.h"
#include "game/ui/UiGameOver_PositionsTable.h"
#include "game/ui/UiGameOver_PositionsTable_Item.h"
#include "game/ui/UiRevive.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {
namespace {

// The largest field a race can have: a full quick match and the player.
constexpr int kMostPlaces = GameModeConfiguration::kMaxQuickmatchOpponents + 1;

// The fourth number is opacity. The strip at 0.85 nearly hides the race behind it, while kGlass at
// 0.18 and kRowBack at 0.06 only tint what lies below. kPlayerRow has the same red, green and blue
// as kRing, so a change of the gold accent has to be made in both.
const Color kBannerStrip{0.05f, 0.05f, 0.07f, 0.85f};
const Color kGlass{0.80f, 0.90f, 1.00f, 0.18f};
const Color kCrack{1.0f, 1.0f, 1.0f, 0.75f};
const Color kGlow{0.90f, 0.10f, 0.05f, 1.0f};
const Color kRing{1.0f, 0.78f, 0.10f, 1.0f};
const Color kRingBack{0.25f, 0.26f, 0.30f, 1.0f};
const Color kVideo{0.16f, 0.55f, 0.22f, 1.0f};
const Color kCoins{1.0f, 0.85f, 0.20f, 1.0f};
const Color kRowBack{1.0f, 1.0f, 1.0f, 0.06f};
const Color kPlayerRow{1.0f, 0.78f, 0.10f, 0.35f};

// Calls `handler` on the screen while it lives.
template <class Screen>
std::function<void()> Call(Screen* screen, void (Screen::*handler)()) {
  // The lambda holds a Ref, not the raw pointer, because a button can keep its handler longer than
  // the screen exists. A click that comes after the screen is gone gets null from get() and does
  // nothing.
  Ref<Screen> self(screen);
  return [self, handler] {
    if (Screen* s = self.get()) (s->*handler)();
  };
}

// The one anchor is passed as both corners, so the box keeps its fixed size and never stretches
// with the parent. Use this for text that code writes directly, such as numbers and prices;
// KeyLabel is the counterpart for translated text.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
            TextAnchor alignment, const Color& color = colors::kText, FontStyle style = FontStyle::Normal) {
  GameObject* go = Child(name, parent, anchor, anchor, position, size);
  return AddLabel(*go, fontSize, alignment, color, style);
}

// Answers the localiser and not the Text, because the screens keep it to change the key later. An
// empty key is allowed and means that the caller or the screen supplies one. The colour is fixed
// to kText; a coloured label has to come from Label.
StringLanguageSettings* KeyLabel(const std::string& name, Transform* parent, const std::string& key, Vector2 anchor,
                                 Vector2 position, Vector2 size, int fontSize, TextAnchor alignment,
                                 FontStyle style = FontStyle::Normal) {
  GameObject* go = Child(name, parent, anchor, anchor, position, size);
  AddLabel(*go, fontSize, alignment, colors::kText, style);
  return Localise(*go, key);
}

// ---- finish banner --------------------------------------------------------------

void BuildFinishGame(GameObject& root) {
  ScreenRoot(root);
  // The component goes on the root before the children are made, since the fields filled below
  // belong to it.
  auto* screen = root.AddComponent<UiFinishGame>();
  Transform* t = root.transform();

  GameObject* glow = FillChild("Glow", t);
  // The glow is built fully opaque and as large as the screen; how strongly it shows is then up to
  // the holder of _glow.
  screen->_glow = AddImage(*glow, kGlow, false);
  GameObject* glass = FillChild("Glass", t);
  AddImage(*glass, kGlass, false);
  // Cracks running out from where the rider hit the screen.
  const float angles[] = {10.0f, 55.0f, 100.0f, 150.0f, 205.0f, 250.0f, 300.0f, 335.0f};
  // The remainder of i by 3 varies the lengths so that the cracks don't look regular: 520, 560,
  // 600, then 520 again, ending with 560 for the eighth. All share one anchor, 62% across and 58%
  // up the glass, which at 1280x720 is about (794, 418).
  for (size_t i = 0; i < std::size(angles); ++i) {
    GameObject* crack = Child("Crack" + std::to_string(i), glass->transform(), {0.62f, 0.58f}, {0.62f, 0.58f},
                              {}, {520.0f + 40.0f * static_cast<float>(i % 3), 4.0f});
    AddImage(*crack, kCrack, false);
    // The turn is about the z axis, in the plane of the screen, so each 4-unit bar stays flat and
    // only its direction changes.
    crack->transform()->setLocalRotation(Quaternion::Euler(0.0f, 0.0f, angles[i]));
  }
  // The cracks are children of the glass, so switching this one object on or off takes them along.
  screen->_glass = glass;

  // The anchors span the full width and the size adds 0 to it, so the strip reaches from edge to
  // edge at any width. It is 160 high with its centre 40 above the middle: at a height of 720 it
  // covers 320 to 480, counted from the bottom.
  GameObject* strip = Child("Strip", t, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 40.0f}, {0.0f, 160.0f});
  AddImage(*strip, kBannerStrip, false);
  GameObject* text = FillChild("Text", strip->transform());
  AddLabel(*text, 72, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  // The key stays empty here because the banner has no fixed wording; the localiser is handed over
  // as _text to receive it.
  screen->_text = Localise(*text, "", true);
}

// ---- revive offer ---------------------------------------------------------------

void BuildRevive(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);
  // The screen component has to exist before the window's buttons, because Call needs its pointer
  // for every handler.
  auto* screen = root.AddComponent<UiRevive>();
  Window window = AddWindow("Window", root.transform(), {820.0f, 600.0f}, colors::kWindow);
  // AddWindow already made the title text, so only a localiser is added to that same object.
  Localise(*window.title->gameObject(), "txtContinueRace", true);
  Transform* w = window.object->transform();
  AddCloseButton("Close", w, Call(screen, &UiRevive::Close));

  // The countdown ring.
  GameObject* ring = Child("Ring", w, {0.5f, 1.0f}, {0.5f, 1.0f}, {-230.0f, -220.0f}, {200.0f, 200.0f});
  // The ring is three layers made from back to front: the grey base, the gold fill that runs down,
  // and a cover for the middle. Changing the order in which they are created would hide the fill
  // or the hole.
  AddImage(*ring, kRingBack, false);
  GameObject* fill = FillChild("imageTimer", ring->transform());
  Image* timer = AddImage(*fill, kRing, false);
  // The radial method and the fill amount count only for an image of type Filled. The amount runs
  // from 0 to 1: it starts as a full circle, and 0.25 would leave a quarter.
  timer->setType(Image::Type::Filled);
  timer->setFillMethod(Image::FillMethod::Radial360);
  timer->setFillAmount(1.0f);
  screen->_imageTimer = timer;
  // Painted in the window's own colour, this cover looks like a hole. It takes 150 of the 200
  // units, which leaves a band 25 wide on each side; a new window colour must be used here too.
  GameObject* inner = Child("Inner", ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {150.0f, 150.0f});
  AddImage(*inner, colors::kWindow, false);

  // The next checkpoint: how far, and what it brings.
  KeyLabel("NextCheckpoint", w, "txtNextCheckpoint", {0.5f, 1.0f}, {130.0f, -160.0f}, {460.0f, 44.0f}, 30,
           TextAnchor::MiddleLeft);
  // The distance is a plain Text because it shows a computed value, whereas the bonus below keeps
  // a localiser for its translated wording.
  screen->_distance = Label("distance", w, {0.5f, 1.0f}, {130.0f, -215.0f}, {460.0f, 60.0f}, 52,
                            TextAnchor::MiddleLeft, kRing, FontStyle::Bold);
  screen->_reviveBonus = KeyLabel("reviveBonus", w, "txtReviveBonus", {0.5f, 1.0f}, {130.0f, -275.0f},
                                  {460.0f, 44.0f}, 28, TextAnchor::MiddleLeft);

  // The three offers: a stored life alone in the middle, or the video and
  // the pack side by side.
  Transform* row = Child("Offers", w, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {760.0f, 150.0f})->transform();
  // This button spans -170 to 170, the video one -355 to -15 and the pack 15 to 355, so it lies
  // across both of the others. It must therefore not be shown together with them. Its caption is
  // left empty because the text is made separately below, where its localiser can be kept as
  // _reviveCost.
  Button* lives = AddButton("ReviveLivesButton", row, "", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                            {340.0f, 130.0f}, colors::kButton, Call(screen, &UiRevive::GoReviveLives));
  GameObject* livesCaption = FillChild("Text", lives->transform());
  AddLabel(*livesCaption, 34, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  screen->_reviveCost = Localise(*livesCaption, "txtUseRevives");
  // The object is stored and not the Button, so that the whole offer, caption included, can be
  // shown or hidden.
  screen->_ReviveLivesButton = lives->gameObject();

  Button* video = AddButton("VideoButton", row, "txtWatchRewarded", {0.5f, 0.5f}, {0.5f, 0.5f}, {-185.0f, 0.0f},
                            {340.0f, 130.0f}, kVideo, Call(screen, &UiRevive::GoReviveVideo));
  screen->_VideoButton = video->gameObject();

  Button* pack = AddButton("BuyLivesButton", row, "", {0.5f, 0.5f}, {0.5f, 0.5f}, {185.0f, 0.0f}, {340.0f, 130.0f},
                           colors::kButton, Call(screen, &UiRevive::GoBuyReviveLives));
  // The pack's button carries two lines in its height of 130: the translated quantity in the upper
  // half, from 0 to 50, and the price below it, from -52 to -8. The price is a plain Text, since
  // it is a string to show as it comes and not a key.
  Transform* p = pack->transform();
  screen->_revivePackQuantity = KeyLabel("revivePackQuantity", p, "txtQuantityPackLives", {0.5f, 0.5f},
                                         {0.0f, 25.0f}, {320.0f, 50.0f}, 32, TextAnchor::MiddleCenter, FontStyle::Bold);
  screen->_txtRevivesPrice = Label("txtRevivesPrice", p, {0.5f, 0.5f}, {0.0f, -30.0f}, {320.0f, 44.0f}, 28,
                                   TextAnchor::MiddleCenter);
  screen->_BuyLivesButton = pack->gameObject();
}

// ---- game over ------------------------------------------------------------------

struct Row {
  const char* name;
  const char* captionKey;  // "" for a caption the panel writes
};

// One row of the breakdown: caption, value and coins; answers its object.
GameObject* BreakdownRow(Transform* parent, const std::string& name, float y, StringLanguageSettings** caption,
                         Text** value, Text** coins) {
  // The three results go out through pointers that must not be null. The caption starts with an
  // empty key, which the caller fills in. Inside the 540 units the caption takes 5 to 235 and the
  // coins 405 to 535.
  GameObject* row = Child(name, parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {270.0f, y}, {540.0f, 46.0f});
  AddImage(*row, kRowBack, false);
  Transform* r = row->transform();
  *caption = KeyLabel("Caption", r, "", {0.0f, 0.5f}, {120.0f, 0.0f}, {230.0f, 46.0f}, 26, TextAnchor::MiddleLeft);
  *value = Label("Value", r, {0.5f, 0.5f}, {40.0f, 0.0f}, {170.0f, 46.0f}, 26, TextAnchor::MiddleCenter);
  *coins = Label("Coins", r, {1.0f, 0.5f}, {-70.0f, 0.0f}, {130.0f, 46.0f}, 26, TextAnchor::MiddleRight, kCoins,
                 FontStyle::Bold);
  return row;
}

// The height grows with kMostPlaces, and because the table is placed by its centre it grows both
// up and down. Four places, for example, would make it 240 high, from 180 to 420 below the panel's
// top.
void BuildPositionsTable(Transform* parent) {
  GameObject* table = Child("PositionsTable", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {120.0f, -300.0f},
                            {380.0f, 60.0f * kMostPlaces});
  auto* positions = table->AddComponent<UiGameOver_PositionsTable>();
  // Places count from 1 because the number is both printed and used for the position: place 1 sits
  // at -30, place 2 at -90. Rows of 54 in steps of 60 leave a gap of 6.
  for (int place = 1; place <= kMostPlaces; ++place) {
    GameObject* go = Child("Place" + std::to_string(place), table->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                           {0.0f, 30.0f - 60.0f * static_cast<float>(place)}, {380.0f, 54.0f});
    AddImage(*go, kRowBack, false);
    auto* item = go->AddComponent<UiGameOver_PositionsTable_Item>();
    Transform* t = go->transform();
    // The glow is made before the texts and the flag so that it lies behind them. Each row gets
    // one, since the player can finish in any place.
    GameObject* glow = FillChild("playerGlow", t);
    AddImage(*glow, kPlayerRow, false);
    item->_playerGlow = glow;
    // The place number never changes for a row, so it is written once here and not kept in the
    // item, unlike the name, time and flag.
    Label("Place", t, {0.0f, 0.5f}, {24.0f, 0.0f}, {40.0f, 54.0f}, 28, TextAnchor::MiddleCenter, colors::kText,
          FontStyle::Bold)
        ->setText(std::to_string(place));
    GameObject* flag = Child("flag", t, {0.0f, 0.5f}, {0.0f, 0.5f}, {76.0f, 0.0f}, {48.0f, 32.0f});
    // White leaves the colours of a flag picture unchanged; any other tint would falsify them.
    item->_flag = AddImage(*flag, Color::white(), false);
    item->_name = Label("name", t, {0.0f, 0.5f}, {195.0f, 0.0f}, {180.0f, 54.0f}, 24, TextAnchor::MiddleLeft);
    item->_time = Label("time", t, {1.0f, 0.5f}, {-55.0f, 0.0f}, {100.0f, 54.0f}, 24, TextAnchor::MiddleRight);
    // Rows are added in finishing order, so index 0 is first place. Code that fills the list by
    // index relies on this.
    positions->PositionIndicatorList.push_back(item);
  }
}

// All three panels come from here with the same rows and fields, so a change shows in every mode;
// only the results table is optional. At 720 high the panel covers 130 to 690 from the bottom,
// which leaves 22 units above the footer's upper edge at 108.
GameObject* BuildContent(Transform* parent, const std::string& name, bool withTable) {
  GameObject* panel = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 50.0f}, {1220.0f, 560.0f});
  AddImage(*panel, colors::kWindow, false);
  auto* content = panel->AddComponent<UiGameOver_Content>();
  Transform* t = panel->transform();

  GameObject* header = Child("Header", t, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -45.0f}, {0.0f, 90.0f});
  AddImage(*header, colors::kHeader, false);
  GameObject* headline = FillChild("LabelGameOver", header->transform());
  AddLabel(*headline, 48, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  content->LabelGameOver = Localise(*headline, "", true);

  // The breakdown on the left.
  Transform* rows = Child("Rows", t, {0.0f, 1.0f}, {0.0f, 1.0f}, {300.0f, -340.0f}, {540.0f, 420.0f})->transform();
  // These three are reused for every row and overwritten by each BreakdownRow call, so their
  // values must be stored in the panel's fields before the next row is built.
  StringLanguageSettings* caption = nullptr;
  Text* value = nullptr;
  Text* coins = nullptr;
  float y = -30.0f;
  // Answers the current height and then moves down one row: -30, -82, -134 and so on. The eighth
  // row lands at -394 and ends at -417, just inside the 420 of the container. A ninth would need a
  // taller container or a smaller step.
  auto next = [&y] {
    const float at = y;
    y -= 52.0f;
    return at;
  };
  content->_distanceObject = BreakdownRow(rows, "Distance", next(), &caption, &value, &coins);
  caption->m_idString = "txtDistance";
  content->InfoLabelDistance = value;
  content->MoneyLabelDistance = coins;
  // The row object isn't kept for overtakes, nor for high speed below, so the panel has no handle
  // to hide these two as whole rows.
  BreakdownRow(rows, "Overtakes", next(), &caption, &value, &coins);
  caption->m_idString = "txtOvertakes";
  content->InfoLabelOverTakes = value;
  content->MoneyLabelOverTakes = coins;
  BreakdownRow(rows, "HighSpeed", next(), &caption, &value, &coins);
  caption->m_idString = "txtHighSpeed";
  content->InfoLabelHighSpeedTime = value;
  content->MoneyLabelHighSpeedTime = coins;
  content->_oppositeDistanceObject = BreakdownRow(rows, "OppositeDistance", next(), &caption, &value, &coins);
  caption->m_idString = "txtOppositeDistance";
  content->InfoLabelOppositeDistance = value;
  content->MoneyLabelOppositeDistance = coins;
  content->_weatherObject = BreakdownRow(rows, "Weather", next(), &caption, &value, &coins);
  caption->m_idString = "txtWeather";
  content->InfoLabelWeather = value;
  content->MoneyLabelWeather = coins;
  // One row serves several modes: it is held as _winRaceObject while its texts go to the
  // checkpoint fields. Hiding the object therefore hides those labels too. Its caption gets no key
  // here, as it is the panel that words it.
  content->_winRaceObject = BreakdownRow(rows, "ModeRow", next(), &caption, &value, &coins);
  content->LabelCheckPoint = caption;
  content->InfoLabelCheckpoints = value;
  content->MoneyLabelCheckpoints = coins;
  content->_bestTimeObject = BreakdownRow(rows, "BestTime", next(), &caption, &value, &coins);
  caption->m_idString = "txtBestTimeValue";
  content->txtBestTimeValue = value;
  // The two time rows bring no coins, so their coin label is switched off and no field points to
  // it.
  coins->gameObject()->SetActive(false);
  content->_timeObject = BreakdownRow(rows, "Time", next(), &caption, &value, &coins);
  caption->m_idString = "txtTimeValue";
  content->txtTimeValue = value;
  coins->gameObject()->SetActive(false);

  if (withTable) BuildPositionsTable(t);

  // Score, record and the coins on the right.
  Transform* sum = Child("Summary", t, {1.0f, 1.0f}, {1.0f, 1.0f}, {-150.0f, -300.0f}, {260.0f, 400.0f})->transform();
  KeyLabel("ScoreCaption", sum, "txtScore", {0.5f, 1.0f}, {0.0f, -30.0f}, {260.0f, 40.0f}, 26,
           TextAnchor::MiddleCenter);
  content->LabelScore = Label("LabelScore", sum, {0.5f, 1.0f}, {0.0f, -75.0f}, {260.0f, 50.0f}, 40,
                              TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  KeyLabel("RecordCaption", sum, "txtRecord", {0.5f, 1.0f}, {0.0f, -130.0f}, {260.0f, 40.0f}, 26,
           TextAnchor::MiddleCenter);
  content->txtRecord = Label("txtRecord", sum, {0.5f, 1.0f}, {0.0f, -170.0f}, {260.0f, 44.0f}, 32,
                             TextAnchor::MiddleCenter);
  KeyLabel("CoinsCaption", sum, "txtCoins", {0.5f, 1.0f}, {0.0f, -230.0f}, {260.0f, 40.0f}, 26,
           TextAnchor::MiddleCenter);
  content->LabelMoney = Label("LabelMoney", sum, {0.5f, 1.0f}, {0.0f, -285.0f}, {260.0f, 64.0f}, 54,
                              TextAnchor::MiddleCenter, kCoins, FontStyle::Bold);
  GameObject* badge = Child("imgMultiplicadorCoins", sum, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -350.0f},
                            {120.0f, 50.0f});
  AddImage(*badge, kCoins, false);
  // The multiplier is fixed text and not a key, so it reads the same in every language.
  AddLabel(*FillChild("Text", badge->transform()), 32, TextAnchor::MiddleCenter, colors::kCover, FontStyle::Bold)
      ->setText("x2");
  badge->SetActive(false);
  content->_imgMultiplicadorCoins = badge;
  // Each panel starts hidden, so none appears until UiGameOver switches on the one for the mode
  // played.
  panel->SetActive(false);
  return panel;
}

// A footer button whose caption the screen writes or switches.
Button* FooterButton(const std::string& name, Transform* footer, float x, float width, const Color& color,
                     std::function<void()> onClick) {
  return AddButton(name, footer, "", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {width, 84.0f}, color,
                   std::move(onClick));
}

// Fills the whole button and answers the object, so that two captions can lie on one button and be
// swapped by switching them on and off.
GameObject* Caption(Button* button, const std::string& name, const std::string& key) {
  GameObject* go = FillChild(name, button->transform());
  AddLabel(*go, 30, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*go, key, true);
  return go;
}

void BuildGameOver(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);
  auto* screen = root.AddComponent<UiGameOver>();
  Transform* t = root.transform();
  screen->_ContentSinglePlayer = BuildContent(t, "ContentSinglePlayer", false);
  // Both race panels get a table of kMostPlaces rows, whatever their names say, so a race with
  // fewer riders leaves rows over that have to be dealt with when the table is filled.
  screen->_ContentVs1 = BuildContent(t, "ContentVs1", true);
  screen->_ContentVs3 = BuildContent(t, "ContentVs3", true);

  GameObject* footer = Child("FooterButtons", t, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {1240.0f, 96.0f});
  screen->_footerButtons = footer;
  Transform* f = footer->transform();

  Button* menu = FooterButton("ButtonMenu", f, -500.0f, 220.0f, colors::kButtonQuiet,
                              Call(screen, &UiGameOver::goMainMenu));
  // Both captions are built switched on and cover the same area, so the screen has to hide one of
  // them. The button calls goMainMenu under either wording. Restart and rematch below share their
  // button in the same way.
  screen->_textBtnMenu = Caption(menu, "textBtnMenu", "txtMenu");
  screen->_textNext = Caption(menu, "textNext", "txtNext");

  Button* restart = FooterButton("ButtonRestart", f, -260.0f, 220.0f, colors::kButton,
                                 Call(screen, &UiGameOver::goRestart));
  screen->_btnRestart = restart->gameObject();
  screen->_textRestart = Caption(restart, "textRestart", "txtRestart");
  screen->_textRematch = Caption(restart, "textRematch", "txtRematch");

  Button* video = FooterButton("ButtonDoubleReward", f, 0.0f, 220.0f, kVideo, Call(screen, &UiGameOver::goDoubleReward));
  screen->_btnDoubleReward = video->gameObject();
  KeyLabel("Caption", video->transform(), "txtWatchRewarded", {0.5f, 1.0f}, {0.0f, -22.0f}, {210.0f, 36.0f}, 22,
           TextAnchor::MiddleCenter);
  // The upper line is a fixed caption; this lower one starts without a key and is kept so that the
  // screen can write the reward. The multiplier button is laid out likewise.
  screen->_textBtnReward = KeyLabel("textBtnReward", video->transform(), "", {0.5f, 0.0f}, {0.0f, 28.0f},
                                    {210.0f, 48.0f}, 36, TextAnchor::MiddleCenter, FontStyle::Bold);

  Button* multiplier = FooterButton("ButtonMultiplicadorCoins", f, 240.0f, 220.0f, colors::kButton,
                                    Call(screen, &UiGameOver::goMultiplicadorCoins));
  screen->_btnMultiplicadorCoins = multiplier->gameObject();
  KeyLabel("Caption", multiplier->transform(), "txtCoinsx2Desc", {0.5f, 1.0f}, {0.0f, -22.0f}, {210.0f, 36.0f}, 18,
           TextAnchor::MiddleCenter);
  screen->_textBtnMultiplicadorCoins = KeyLabel("textBtnMultiplicadorCoins", multiplier->transform(), "",
                                                {0.5f, 0.0f}, {0.0f, 28.0f}, {210.0f, 48.0f}, 36,
                                                TextAnchor::MiddleCenter, FontStyle::Bold);

  Button* subscription = FooterButton("ButtonSubscription", f, 490.0f, 220.0f, kCoins,
                                      Call(screen, &UiGameOver::goSuscription));
  Caption(subscription, "Text", "subscription_premium_pack");
  screen->_btnSubscription = subscription->gameObject();

  Button* removeAds = AddButton("ButtonRemoveAds", t, "txtRemoveAds", {1.0f, 1.0f}, {1.0f, 1.0f},
                                {-140.0f, -40.0f}, {240.0f, 60.0f}, colors::kButtonQuiet, {});
  screen->_btnRemoveAds = removeAds->gameObject();
}

// The lambda runs while the program's static objects are set up, so no call is needed to register
// the templates; the bool exists only to carry it. RegisterTemplate must therefore work at that
// early stage. The strings are the lookup keys and have to match those used to load the screens.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiFinishGame", BuildFinishGame);
  Resources::RegisterTemplate("Ui/UiRevive", BuildRevive);
  Resources::RegisterTemplate("Ui/UiGameOver", BuildGameOver);
  return true;
}();

}  // namespace
}  // namespace content::ui
