// The race screens: the start lights "UiCountDown" and the race HUD
// "UiHudQuest", laid out for 1280x720. The end screens are in EndScreens.cpp,
// the pause screen in content/ui/GameOptionsTemplate.cpp.
#include <functional>
#include <string>
#include <vector>

#include "content/quests/QuestContent.h"
#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/EnemyInfo.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ProgressBarArrow.h"
#include "game/ui/UiCountDown.h"
#include "game/ui/UiIngameInfo.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {
namespace {

// ---- start lights ----

// Three lamps over a dark backdrop at the top of the screen: each lamp is a
// lit square over its unlit socket.
void BuildCountDown(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<UiCountDown>();
  GameObject* backdrop = Child("Background", root.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -110.0f}, {420.0f, 150.0f});
  AddImage(*backdrop, {0.05f, 0.05f, 0.06f, 0.85f}, false);
  screen->_bg = backdrop;
  const struct {
    const char* name;
    Color lit;
    // Names the UiCountDown field this lamp belongs to, so one loop can fill three different
    // fields through a member pointer.
    Ref<GameObject> UiCountDown::*slot;
  } lamps[] = {
      {"Red", {0.95f, 0.10f, 0.08f, 1.0f}, &UiCountDown::_red},
      {"Yellow", {1.0f, 0.84f, 0.05f, 1.0f}, &UiCountDown::_yellow},
      {"Green", {0.12f, 0.90f, 0.25f, 1.0f}, &UiCountDown::_green},
  };
  // The bound 3 is written out and must match the number of rows in `lamps`; a fourth row would
  // need a new bound, new positions and a wider backdrop.
  for (size_t i = 0; i < 3; ++i) {
    // The lamps stand at x = -130, 0 and 130. Sockets are 104 wide, so neighbours are 26 apart,
    // and the outer ones end at 182 of the backdrop's half width of 210.
    const Vector2 at{-130.0f + 130.0f * static_cast<float>(i), 0.0f};
    GameObject* socket = Child(std::string(lamps[i].name) + "Socket", backdrop->transform(), {0.5f, 0.5f},
                               {0.5f, 0.5f}, at, {104.0f, 104.0f});
    AddImage(*socket, {0.18f, 0.18f, 0.20f, 1.0f}, false);
    // The lamp is a child of its socket and 8 smaller, which leaves a rim of 4 around it.
    // Switching the lamp object off therefore leaves the dark socket in view.
    GameObject* lamp = Child(lamps[i].name, socket->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {96.0f, 96.0f});
    AddImage(*lamp, lamps[i].lit, false);
    screen->*lamps[i].slot = lamp;
  }
}

// ---- race HUD ----

const Color kPanel{0.0f, 0.0f, 0.0f, 0.45f};
const Color kAccent{1.0f, 0.55f, 0.10f, 1.0f};
const Color kNitro{0.20f, 0.70f, 1.0f, 1.0f};

// A panel with a small localised caption over a big value; answers the value.
Text* Readout(Transform* parent, const std::string& name, const std::string& captionKey, Vector2 anchor, Vector2 at,
              Vector2 size, int valueSize, TextAnchor align) {
  // The same point serves as both anchors, so the panel keeps its fixed size and `at` is the
  // offset of its centre from that point of the parent.
  GameObject* panel = Child(name, parent, anchor, anchor, at, size);
  AddImage(*panel, kPanel, false);
  // Stretched over the panel's width less 8 on each side; 24 high and centred 14 below the top
  // edge, so it covers the strip from 2 to 26 below it.
  GameObject* caption = Child("Caption", panel->transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -14.0f}, {-16.0f, 24.0f});
  AddLabel(*caption, 18, align, kAccent, FontStyle::Bold);
  Localise(*caption, captionKey, true);
  // Fills the panel but is 20 less high and 10 lower, which puts its bottom edge on the panel's
  // and its top 20 below the panel's. In a panel 84 high the value gets 64.
  GameObject* value = Child("Value", panel->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -10.0f}, {-16.0f, -20.0f});
  return AddLabel(*value, valueSize, align, colors::kText, FontStyle::Bold);
}

// A notice in the middle band: a caption and an optional value; answers the
// container, hidden until the HUD shows it.
GameObject* Notice(Transform* parent, const std::string& name, const std::string& captionKey, float y,
                   const Color& color, Text** value) {
  // `value` is both an output and a switch: with a null pointer the notice has a caption alone,
  // otherwise it is split into caption and figure.
  GameObject* box = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {420.0f, 56.0f});
  // The box takes 35 % of the caption's colour, so a caption of {1.0, 0.6, 0.1} lies on {0.35,
  // 0.21, 0.035} and each notice keeps its own tint from one argument.
  AddImage(*box, {color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 0.75f}, false);
  // With a value the caption ends at 62 % of the width and the figure starts at 64 %.
  // Right-aligned against left-aligned text, the two read as one line around that gap, at about
  // 260 and 269 of 420.
  GameObject* caption = Child("Caption", box->transform(), {0.0f, 0.0f}, {value ? 0.62f : 1.0f, 1.0f});
  AddLabel(*caption, 28, value ? TextAnchor::MiddleRight : TextAnchor::MiddleCenter, color, FontStyle::Bold);
  Localise(*caption, captionKey, true);
  if (value) {
    GameObject* figure = Child("Value", box->transform(), {0.64f, 0.0f}, {1.0f, 1.0f});
    *value = AddLabel(*figure, 30, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  }
  // Hides just the container; the caption and the figure stay active themselves, so a single
  // SetActive(true) on the answer brings back the whole notice.
  box->SetActive(false);
  return box;
}

// The speed dial at the bottom between the steering buttons and the pedals:
// the rev arc around the speed, the nitro gauge under it.
void BuildDial(Transform* root, UiIngameInfo& hud) {
  // Low and small enough to leave the bike in sight in the third-person views.
  GameObject* dial = Child("Speedometer", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 112.0f}, {176.0f, 176.0f});
  AddImage(*dial, {0.0f, 0.0f, 0.0f, 0.3f}, false);
  // 164 wide under a hub of 124, so a band 20 wide stays visible around the hub. The hub is made
  // after the arc because it has to cover the arc's middle.
  GameObject* arc = Child("RevArc", dial->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {164.0f, 164.0f});
  Image* rev = AddImage(*arc, {1.0f, 0.35f, 0.10f, 0.8f}, false);
  // The fill method, origin and amount below have an effect on a Filled image; with another type
  // the arc would be drawn whole whatever the amount.
  rev->setType(Image::Type::Filled);
  rev->setFillMethod(Image::FillMethod::Radial360);
  rev->setFillOrigin(0);  // from the bottom, so the arc's full reach ends at the upper right
  rev->setFillClockwise(true);
  rev->setFillAmount(0.0f);
  hud._tacometro = rev;
  GameObject* hub = Child("Hub", dial->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {124.0f, 124.0f});
  AddImage(*hub, {0.06f, 0.06f, 0.08f, 0.85f}, false);
  GameObject* speed = Child("Speed", hub->transform(), {0.0f, 0.35f}, {1.0f, 1.0f});
  hud._velocityText = AddLabel(*speed, 52, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  // Gives the dial a figure to show before the first speed is written to it.
  hud._velocityText->setText("0");
  GameObject* unit = Child("Unit", hub->transform(), {0.0f, 0.05f}, {1.0f, 0.35f});
  AddLabel(*unit, 20, TextAnchor::MiddleCenter, kAccent, FontStyle::Bold);
  Localise(*unit, "txtHudKmh");

  // A child of the screen, not of the dial, so moving the dial does not move it. The gauge covers
  // 5 to 21 above the screen's bottom edge and the dial starts at 24 (112 - 88), a gap of 3.
  GameObject* gauge = Child("NitroGauge", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 13.0f}, {176.0f, 16.0f});
  AddImage(*gauge, kPanel, false);
  // Stretched to the gauge less 4 in each direction, which leaves a border of 2 all round at full
  // nitro.
  GameObject* fill = Child("NitroLevel", gauge->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-4.0f, -4.0f});
  Image* nitro = AddImage(*fill, kNitro, false);
  nitro->setType(Image::Type::Filled);
  nitro->setFillMethod(Image::FillMethod::Horizontal);
  nitro->setFillAmount(0.0f);
  hud._nitroLevel = nitro;
}

// The progress bar across the top: the player's fill and arrow, and the
// template of an opponent's marker with its flag.
void BuildProgressBar(Transform* root) {
  // Half the length of the track. Track, end marks, fill and arrows are placed from this one
  // figure, in coordinates centred on the bar, so they stay aligned when it changes; the panel is
  // 20 longer, 10 beyond each end.
  constexpr float kHalf = 260.0f;
  GameObject* bar = Child("ProgressBar", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {2.0f * kHalf + 20.0f, 44.0f});
  AddImage(*bar, kPanel, false);
  auto* progress = bar->AddComponent<ProgressBar>();
  GameObject* track = Child("Track", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {2.0f * kHalf, 8.0f});
  AddImage(*track, {1.0f, 1.0f, 1.0f, 0.25f}, false);

  // The two end marks stand at x = -260 and 260 and are handed to the ProgressBar as objects, so
  // it can take the ends of the track from them.
  GameObject* start = Child("Inicio", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kHalf, 0.0f}, {4.0f, 24.0f});
  AddImage(*start, colors::kText, false);
  GameObject* end = Child("Fin", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {kHalf, 0.0f}, {6.0f, 30.0f});
  AddImage(*end, {0.1f, 0.9f, 0.3f, 1.0f}, false);
  progress->_inicio = start;
  progress->_fin = end;

  // The fill grows to the right from the bar's start.
  GameObject* line = Child("Line", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kHalf, 0.0f}, {2.0f * kHalf, 8.0f});
  // Puts the fixed point at the left middle, so the x of -kHalf is the fill's left edge. At a
  // horizontal scale of 0.5 it covers -260 to 0; with a centred pivot it would grow to both sides
  // of the start.
  line->GetComponent<RectTransform>()->setPivot({0.0f, 0.5f});
  // The fill has its full length of 520 already and is shown by its horizontal scale, from 0 for
  // nothing to 1 for the whole track.
  line->transform()->setLocalScale({0.0f, 1.0f, 1.0f});
  AddImage(*line, kAccent, false);
  progress->_line = line;

  GameObject* opponent = Child("ArrowIA", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kHalf, 0.0f}, {18.0f, 18.0f});
  // The marker component on the opponent's object holds the images of its arrow and flag, so these
  // are reached from the marker itself and not through the ProgressBar.
  auto* marker = opponent->AddComponent<ProgressBarArrow>();
  marker->_arrow = AddImage(*opponent, {1.0f, 0.0f, 0.0f, 1.0f}, false);
  GameObject* flag = Child("Flag", opponent->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -14.0f}, {24.0f, 16.0f});
  marker->_flag = AddImage(*flag, colors::kText, false);
  progress->_arrowIA = opponent;

  GameObject* player = Child("Arrow", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kHalf, 0.0f}, {22.0f, 22.0f});
  AddImage(*player, kAccent, false);
  GameObject* tip = Child("Tip", player->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10.0f, 10.0f});
  AddImage(*tip, colors::kText, false);
  progress->_arrow = player;
}

// The marker over a ghost opponent: name and flag near, the flag alone far,
// a plain tag in story levels. Hidden as a template.
void BuildEnemyInfo(Transform* root, UiIngameInfo& hud) {
  // Anchored to the screen's bottom left corner, so a position given to the marker counts from
  // there, unlike the centred notices.
  GameObject* go = Child("EnemyInfo", root, {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {220.0f, 60.0f});
  auto* info = go->AddComponent<EnemyInfo>();
  info->_viewDistance = 150.0f;
  info->_scaleDistance = 30.0f;

  // The three views are centred on the same point of the marker and would cover each other if
  // shown together. EnemyInfo holds each as an object of its own, so they can be switched one by
  // one.
  GameObject* detailed = Child("DetailedView", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {220.0f, 44.0f});
  AddImage(*detailed, kPanel, false);
  GameObject* flag = Child("Flag", detailed->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 30.0f});
  info->_flag = AddImage(*flag, colors::kText, false);
  // The name is 150 wide, from 65 to 215 in a view of 220; the flag covers 8 to 52. A wider flag
  // needs both the offset 30 and the inset -70 changed.
  GameObject* name = Child("Name", detailed->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 0.0f}, {-70.0f, 0.0f});
  info->_name = AddLabel(*name, 22, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  info->_detailedView = detailed;

  GameObject* basic = Child("BasicView", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {36.0f, 24.0f});
  info->_distantPos = AddImage(*basic, colors::kText, false);
  info->_basicView = basic;

  GameObject* story = Child("StoryModeView", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {28.0f, 28.0f});
  AddImage(*story, {1.0f, 0.0f, 0.0f, 0.9f}, false);
  info->_StoryModeView = story;

  hud._enemyInfo = info;
}

// The UiIngameInfo is added before the parts are built because they write their labels and images
// into its fields. The progress bar is the exception: it gets no HUD, as its own component keeps
// its references.
void BuildHud(GameObject& root) {
  ScreenRoot(root);
  Transform* r = root.transform();
  auto* hud = root.AddComponent<UiIngameInfo>();

  BuildEnemyInfo(r, *hud);
  hud->_timerText = Readout(r, "Clock", "txtTimeValue", {0.0f, 1.0f}, {120.0f, -60.0f}, {200.0f, 84.0f}, 44,
                            TextAnchor::MiddleCenter);
  // Below the pause and camera buttons.
  hud->_scoreText = Readout(r, "Score", "txtHudScore", {1.0f, 1.0f}, {-130.0f, -185.0f}, {220.0f, 84.0f}, 40,
                            TextAnchor::MiddleCenter);
  // Fits closely under the score: that panel covers 143 to 227 below the top edge, this one 234 to
  // 310. A higher score panel must push this one down.
  hud->_distanceText = Readout(r, "Distance", "txtHudKm", {1.0f, 1.0f}, {-130.0f, -272.0f}, {220.0f, 76.0f}, 32,
                               TextAnchor::MiddleCenter);

  // The race position: the place, then "/" and the number of riders.
  GameObject* position = Child("Position", r, {0.0f, 1.0f}, {0.0f, 1.0f}, {120.0f, -160.0f}, {200.0f, 96.0f});
  // Put together by hand because Readout has room for one value and this panel shows two side by
  // side. It starts 112 below the top edge, 10 under the clock.
  AddImage(*position, kPanel, false);
  GameObject* caption = Child("Caption", position->transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -14.0f}, {-16.0f, 24.0f});
  AddLabel(*caption, 18, TextAnchor::MiddleCenter, kAccent, FontStyle::Bold);
  Localise(*caption, "txtPositionNumber", true);
  // The place ends and the riders' number begins at 55 % of the panel, 110 of 200. One is aligned
  // right and the other left, so they meet there however many digits each has.
  GameObject* place = Child("Place", position->transform(), {0.0f, 0.0f}, {0.55f, 1.0f}, {0.0f, -10.0f}, {0.0f, -20.0f});
  hud->_positionCountText = AddLabel(*place, 52, TextAnchor::MiddleRight, colors::kText, FontStyle::Bold);
  GameObject* riders = Child("Players", position->transform(), {0.55f, 0.0f}, {1.0f, 1.0f}, {0.0f, -14.0f}, {0.0f, -20.0f});
  hud->_playersNumberText = AddLabel(*riders, 30, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  position->SetActive(false);
  hud->_positionContainer = position;

  BuildDial(r, *hud);
  BuildProgressBar(r);

  // Reused by the notices below: each call overwrites it, so the label must be stored in its HUD
  // field before the next call.
  Text* value = nullptr;
  hud->_highSpeedContainer = Notice(r, "HighSpeed", "txtHudHighSpeed", 190.0f, {1.0f, 0.6f, 0.1f, 1.0f}, &value);
  hud->_highSpeedTimeText = value;
  hud->_oppositeContainer = Notice(r, "Opposite", "txtHudWrongWay", 126.0f, {1.0f, 0.25f, 0.2f, 1.0f}, &value);
  hud->_OppositeTimeText = value;
  GameObject* overtakes = Notice(r, "Overtakes", "txtHudOvertakes", 62.0f, {0.3f, 0.9f, 0.4f, 1.0f}, &value);
  hud->_overtakesContainer = overtakes;
  hud->_overtakesCountText = value;
  // A child of the overtakes notice, so it can be seen only while that notice is shown. Its centre
  // is 70 past the notice's right edge and it is 120 wide, which leaves a gap of 10.
  GameObject* recharge = Child("NitroRecarga", overtakes->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {70.0f, 0.0f}, {120.0f, 40.0f});
  AddImage(*recharge, {0.05f, 0.25f, 0.45f, 0.9f}, false);
  GameObject* rechargeText = FillChild("Caption", recharge->transform());
  AddLabel(*rechargeText, 22, TextAnchor::MiddleCenter, kNitro, FontStyle::Bold);
  Localise(*rechargeText, "txtHudNitroRecharge");
  hud->_nitroRecargaObject = recharge;

  GameObject* checkpoint = Child("Checkpoint", r, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 240.0f}, {520.0f, 70.0f});
  AddImage(*checkpoint, {0.05f, 0.30f, 0.10f, 0.8f}, false);
  GameObject* checkpointText = FillChild("Text", checkpoint->transform());
  AddLabel(*checkpointText, 40, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  // The field keeps what Localise returns, not the label, so the text of this notice is changed
  // through the localisation.
  hud->_checkpointText = Localise(*checkpointText, "", true);
  checkpoint->SetActive(false);
  hud->_checkpointContainer = checkpoint;
  hud->_drunkDriverContainer = Notice(r, "DrunkDriver", "txtHudDrunkDriver", -20.0f,
                                      {1.0f, 0.9f, 0.2f, 1.0f}, nullptr);
  // The quest notices in the upper right corner.
  AddQuestHud(root);
}

// Runs while the program's static objects are set up and only stores the builders under their
// names; a screen can be loaded by name from then on. The constant itself is not read, it exists
// for the call.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiCountDown", BuildCountDown);
  Resources::RegisterTemplate("Ui/UiHudQuest", BuildHud);
  return true;
}();

}  // namespace
}  // namespace content::ui
