// The race HUD on the authored "UiHudQuest" and "UiCountDown" screens: the
// clock's colours, the rev gauge's dead band, the overtake, checkpoint and
// drunk-driver notices, the position read-out, the opponents' markers over
// the road and on the progress bar, and the start lights.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameMessenger.h"
#include "game/race/BikeRaceInfoController.h"
#include "game/race/ScoresManager.h"
#include "game/riding/BikeNitro.h"
#include "game/ui/EnemyInfo.h"
#include "game/ui/HudGhostSource.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ProgressBarArrow.h"
#include "game/ui/UiCountDown.h"
#include "game/ui/UiIngameInfo.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "game/world/Checkpoint.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace {

// Scores set by the test; nothing counts them.
class SetScores : public ScoresManager {
 public:
  // Start, Update and OnDestroy are emptied so that the base class neither counts nor cleans up by
  // itself. The overtakes the HUD reads are then exactly those the test has set.
  void Start() override {}
  void Update() override {}
  void OnDestroy() override {}
  void setOvertakes(int n) { _overtakes = n; }
};

::testing::AssertionResult Same(const Color& a, const Color& b) {
  // An exact comparison is enough here because the colours are constants that are copied, not
  // blended. A failure prints both colours channel by channel.
  if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                       << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

// Puts the real HUD screens on a hand-made canvas, with still bikes and a disabled checkpoint, so
// that only the test changes the figures shown. The order matters: bikes, mode and standings are
// set first, then OpenHud() lets the screen find them, and each later change needs a step before
// it shows.
class RaceHudTest : public ridingtest::RidingFixture {
 protected:
  RaceHudTest() {
    Resources::SetAssetsDirectory(std::string(REDLINE_SOURCE_DIR) + "/assets");
    // Drops any language state left over before the texts are read from the asset directory just
    // set. The later checks compare real texts.
    LanguageSettings::ResetForTests();
    LanguageSettings::InitLanguage();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas_ = canvas->transform();
    scores_ = GameObject::Create("ScoresManager")->AddComponent<SetScores>();
    checkpoint_ = GameObject::Create("Checkpoint")->AddComponent<Checkpoint>();
    // Disabled, so the checkpoint does not move its own count. The tests raise it through
    // setNCheckpoint.
    checkpoint_->setEnabled(false);
    // Walks over three pointers to members, giving each line of the checkpoint an object of its
    // own.
    for (Ref<GameObject> Checkpoint::*line : {&Checkpoint::_firstLine, &Checkpoint::_CheckpointLine, &Checkpoint::_FinishLine})
      checkpoint_->*line = GameObject::Create("Line", checkpoint_->transform());
    game()._checkpoint = checkpoint_;
    GameObject* cam = GameObject::Create("Main Camera");
    // The opponents' markers are placed by projecting road positions to the screen, which takes a
    // camera that can be found by this tag.
    cam->setTag("MainCamera");
    cam->AddComponent<Camera>();
  }
  // The ghost source, the language and the resources are static state and would otherwise carry
  // over into the next test.
  ~RaceHudTest() override {
    HudGhostSource::Reset();
    LanguageSettings::ResetForTests();
    Resources::ResetForTests();
  }

  // The player's bike, held still: only the test moves its figures.
  CarController* StillBike(Vector3 at = {0.0f, 0.0f, 100.0f}, bool computer = false) {
    // Disabling the component stops its own updates, but its transform, engine and nitro can still
    // be read and set by the test.
    CarController* bike = Bike(eBike::DucatiM1200, at, computer);
    bike->setEnabled(false);
    return bike;
  }

  // Standings over the race controller's participants.
  void Standings() {
    // Call this after the player, the opponents and the mode are set, since the standings are made
    // from the participants known at that moment.
    auto* standings = GameObject::Create("Standings")->AddComponent<BikeRaceInfoController>();
    GameTestAccess::SetStandings(game(), standings);
    standings->Init(3055.0f);
  }

  // The HUD screen, opened; its first frame finds the player's bike.
  UiIngameInfo* OpenHud() {
    GameObject* screen = Instantiate(Resources::Load("Ui/UiHudQuest"), canvas_);
    hud_ = screen->GetComponent<UiIngameInfo>();
    // Whatever the HUD looks up when it starts has to exist before these steps run.
    Steps(2);
    return hud_;
  }

  // Adds a half before cutting off, which rounds to the nearest step. Without it a quotient just
  // under a whole number would lose a step.
  void Seconds(float s) { Steps(static_cast<int>(s / ridingtest::kStep + 0.5f)); }

  // Looks at the whole chain of parents, so an active object inside a hidden container counts as
  // hidden. A null reference does too.
  static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

  Transform* canvas_ = nullptr;
  SetScores* scores_ = nullptr;
  Checkpoint* checkpoint_ = nullptr;
  UiIngameInfo* hud_ = nullptr;
};

TEST_F(RaceHudTest, TheClockTurnsYellowThenRedInTheCheckpointModesOnly) {
  struct Case {
    float seconds;
    Color expected;
  };
  const Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  // Both limits belong to the warning colours: exactly 10 s is red, exactly 20 s is yellow, and
  // 20.05 s is white.
  for (const Case& c : {Case{10.0f, {1, 0, 0, 1}}, Case{20.0f, yellow}, Case{20.05f, Color::white()}}) {
    EXPECT_TRUE(Same(UiIngameInfo::ClockColor(c.seconds), c.expected)) << c.seconds;
  }

  StillBike();
  GameTestAccess::SetMode(game(), eGameMode::OneWay);
  GameTestAccess::SetTimer(game(), 8.0f);
  UiIngameInfo* hud = OpenHud();
  Steps(1);
  EXPECT_TRUE(Same(hud->_timerText->color(), UiIngameInfo::kClockRed));
  EXPECT_EQ(hud->_timerText->text(), "8.0");

  // A race counts up and never colours its clock.
  GameTestAccess::SetMode(game(), eGameMode::Race, eRaceMode::RaceIA);
  // This is none of the colours ClockColor gives above, so finding it unchanged shows that the
  // race mode left the text alone.
  const Color authored{0.2f, 0.4f, 0.6f, 1.0f};
  hud->_timerText->setColor(authored);
  Steps(1);
  EXPECT_TRUE(Same(hud->_timerText->color(), authored));
}

TEST_F(RaceHudTest, TheRevGaugeIgnoresChangesOfFiveThousandthsOrLess) {
  CarController* bike = StillBike();
  UiIngameInfo* hud = OpenHud();
  const float max = bike->Engine().OriginalMaxRPM();
  // Works backwards from the fill wanted on the gauge to the engine speed that produces it, runs
  // one step and returns the fill shown.
  auto revs = [&](float fill) {
    bike->Engine().RPM = fill / UiIngameInfo::kRevFill * max;
    Steps(1);
    return hud->_tacometro->fillAmount();
  };
  EXPECT_NEAR(revs(0.5f), 0.5f, 1e-5f);
  // The change is measured from the fill on show, not from the last reading. 0.5049 is 0.0049 away
  // from 0.5 and is ignored. 0.506 is 0.006 away from 0.5 and is taken, though only 0.0011 from
  // the reading before. 0.5011 is then 0.0049 below 0.506 and is ignored again.
  EXPECT_NEAR(revs(0.5049f), 0.5f, 1e-5f);
  EXPECT_NEAR(revs(0.506f), 0.506f, 1e-5f);
  EXPECT_NEAR(revs(0.5011f), 0.506f, 1e-5f);
}

TEST_F(RaceHudTest, TheOvertakeNoticeStaysThreeSecondsAfterTheLatest) {
  StillBike();
  UiIngameInfo* hud = OpenHud();
  EXPECT_FALSE(Shown(hud->_overtakesContainer));
  scores_->setOvertakes(1);
  Steps(1);
  EXPECT_TRUE(Shown(hud->_overtakesContainer));
  Seconds(2.0f);
  // The second overtake starts the 3 s again. Counted from the first, the notice would be gone by
  // the next visible check, 4 s in.
  scores_->setOvertakes(2);
  Steps(1);
  EXPECT_EQ(hud->_overtakesCountText->text(), "2");
  Seconds(2.0f);  // 4 s after the first
  EXPECT_TRUE(Shown(hud->_overtakesContainer));
  // 2.8 s after the second overtake the notice is still up. The 0.4 s below brings that to 3.2 s,
  // past its time.
  Seconds(0.8f);
  EXPECT_TRUE(Shown(hud->_overtakesContainer));
  Seconds(0.4f);
  EXPECT_FALSE(Shown(hud->_overtakesContainer));
}

TEST_F(RaceHudTest, TheRechargeSignHidesOnlyAboveNinetyNinePercent) {
  CarController* bike = StillBike();
  BikeNitro* nitro = bike->getNitro();
  ASSERT_NE(nitro, nullptr);
  // InitNitro fills the tank to its maximum, so the charge becomes 99. The rows then change only
  // the size of the tank around it.
  nitro->_maxCarga = 99.0f;
  nitro->InitNitro();
  UiIngameInfo* hud = OpenHud();
  ASSERT_FLOAT_EQ(nitro->Carga(), 99.0f);
  struct Case {
    float tank;  // the charge stays 99
    bool signShown;
  };
  int overtakes = 0;
  // 99 of 100 is exactly 99 percent, which is not above the limit, so the sign stays. 99 of 99.5
  // is about 99.5 percent and hides it, as does a full tank.
  for (const Case& c : {Case{100.0f, true}, Case{99.5f, false}, Case{99.0f, false}}) {
    nitro->_maxCarga = c.tank;
    // The count is raised for each row, so the HUD meets a new overtake on the very step whose
    // nitro read-out is checked.
    scores_->setOvertakes(++overtakes);
    Steps(1);
    EXPECT_EQ(Shown(hud->_nitroRecargaObject), c.signShown) << c.tank;
    // The gauge's full mark is kNitroFill and not 1, so the share of the tank is scaled by it.
    EXPECT_NEAR(hud->_nitroLevel->fillAmount(), 99.0f / c.tank * UiIngameInfo::kNitroFill, 1e-5f);
  }
}

TEST_F(RaceHudTest, CheckpointNoticeAndTheDrunkDriverItHolds) {
  StillBike();
  UiIngameInfo* hud = OpenHud();
  // A count of 0 never shows a notice.
  Seconds(1.0f);
  EXPECT_FALSE(Shown(hud->_checkpointContainer));

  // The notice answers to a change of the count, and it shows on the next step.
  checkpoint_->setNCheckpoint(1);
  Steps(1);
  EXPECT_TRUE(Shown(hud->_checkpointContainer));
  EXPECT_EQ(hud->_checkpointText->GetComponent<Text>()->text(), "CHECKPOINT 1");
  EXPECT_EQ(hud->_checkpointText->idString(), "txtAchievements1");

  // A drunk driver half a second in waits for the checkpoint notice.
  Seconds(0.5f);
  // Sent about half a second into the checkpoint's 2 s. The message is remembered while the other
  // notice holds the place; it is not lost.
  GameMessenger::Broadcast(GameMessageType::drunkdriverspawn);
  Steps(1);
  EXPECT_FALSE(Shown(hud->_drunkDriverContainer));
  // About 1.8 s into the checkpoint notice, which still has priority.
  Seconds(1.3f);
  EXPECT_TRUE(Shown(hud->_checkpointContainer));
  EXPECT_FALSE(Shown(hud->_drunkDriverContainer));
  Seconds(0.3f);  // the checkpoint's 2 s are over
  EXPECT_FALSE(Shown(hud->_checkpointContainer));
  EXPECT_TRUE(Shown(hud->_drunkDriverContainer));

  // Its 5 s run from there, held during a second checkpoint notice.
  Seconds(3.0f);
  // The driver's notice has used about 3 of its 5 s when the second checkpoint takes its place.
  checkpoint_->setNCheckpoint(2);
  Steps(1);
  EXPECT_FALSE(Shown(hud->_drunkDriverContainer));
  // Had the driver's time run on behind the checkpoint, 3 + 2.1 s would already be past 5. That it
  // comes back, and is still there 1.8 s later, shows that the clock was stopped meanwhile.
  Seconds(2.1f);
  EXPECT_TRUE(Shown(hud->_drunkDriverContainer));
  Seconds(1.8f);
  EXPECT_TRUE(Shown(hud->_drunkDriverContainer));
  Seconds(0.4f);
  EXPECT_FALSE(Shown(hud->_drunkDriverContainer));
}

TEST_F(RaceHudTest, PositionShowsInRacesWithThePlayersRowOnly) {
  struct Case {
    const char* name;
    eRaceMode race;
    int ghosts;
    bool standings;
    bool shown;
    const char* riders;
  };
  // The rider count is the ghosts plus the player, so 3 ghosts give "/4". Without a row for the
  // player that text is still written, but its container stays hidden. A challenge being sent
  // leaves the text empty as well.
  const Case cases[] = {
      {"quick match of 3", eRaceMode::Quickmatch, 3, true, true, "/4"},
      {"training", eRaceMode::RaceIA, 1, true, true, "/2"},
      {"no standings row of the player", eRaceMode::Quickmatch, 3, false, false, "/4"},
      {"challenge being sent", eRaceMode::RaceFBChallenge, 1, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarController* player = StillBike({0.0f, 0.0f, 100.0f});
    std::vector<Ref<CarController>> opponents;
    // Each opponent starts ahead of the player, at 110, 120 and 130 against 100. The player is
    // therefore last, which is the position of ghosts + 1 checked below.
    for (int i = 0; i < c.ghosts; ++i) opponents.push_back(StillBike({2.0f, 0.0f, 110.0f + 10.0f * i}, true));
    GameTestAccess::SetPlayer(game(), player);
    GameTestAccess::SetOpponents(game(), opponents);
    GameTestAccess::SetMode(game(), eGameMode::Race, c.race);
    // The standings come after the player, opponents and mode, and before the HUD that reads them.
    if (c.standings) Standings();
    UiIngameInfo* hud = OpenHud();
    EXPECT_EQ(Shown(hud->_positionContainer), c.shown);
    EXPECT_EQ(hud->_playersNumberText->text(), c.riders);
    if (c.shown) {
      EXPECT_EQ(hud->_positionCountText->text(), std::to_string(c.ghosts + 1));
    }
    // Ghost races mark each opponent over the road; training does not.
    const size_t markers = FindObjectsOfType<EnemyInfo>().size();
    EXPECT_EQ(markers, c.race == eRaceMode::Quickmatch ? static_cast<size_t>(c.ghosts) : 0u);
    // Destroyed at once and not at the end of a frame. Anything left over would be counted or
    // found by the searches of the next row.
    DestroyImmediate(hud->gameObject());
    for (const Ref<CarController>& bike : opponents) DestroyImmediate(bike->gameObject());
    DestroyImmediate(player->gameObject());
    if (auto* standings = FindObjectOfType<BikeRaceInfoController>()) DestroyImmediate(standings->gameObject());
  }
}

TEST_F(RaceHudTest, AMarkerHidesWhileItsOpponentIsBehind) {
  CarController* player = StillBike({0.0f, 0.0f, 100.0f});
  // Starts level with the player along the road. Level does not count as behind, so the marker is
  // visible from the start.
  CarController* ghost = StillBike({2.0f, 0.0f, 100.0f}, true);
  GameTestAccess::SetOpponents(game(), {ghost});
  GameTestAccess::SetMode(game(), eGameMode::Race, eRaceMode::Quickmatch);
  // Supplies the flags and the run of each ghost through two callbacks. The name read from the
  // marker comes from here, and the fixture's destructor removes them again.
  HudGhostSource::Set([] { return HudGhostFlags{}; },
                      [](const GameObject&) { return std::optional<HudGhostRun>(HudGhostRun{"Ghosty", "ES"}); });
  OpenHud();
  std::vector<EnemyInfo*> markers = FindObjectsOfType<EnemyInfo>();
  ASSERT_EQ(markers.size(), 1u);
  EnemyInfo* marker = markers.front();
  EXPECT_EQ(marker->_name->text(), "Ghosty");
  EXPECT_TRUE(Shown(marker->_detailedView));

  // A tenth of a unit behind is enough to hide both looks. Going back to level brings the detailed
  // one up again on the next step.
  ghost->transform()->setPosition({2.0f, 0.0f, 99.9f});
  Steps(1);
  EXPECT_FALSE(Shown(marker->_detailedView));
  EXPECT_FALSE(Shown(marker->_basicView));
  ghost->transform()->setPosition({2.0f, 0.0f, 100.0f});
  Steps(1);
  EXPECT_TRUE(Shown(marker->_detailedView));

  // Far ahead only the basic look shows; nearer again, the detailed one.
  ghost->transform()->setPosition({2.0f, 0.0f, 100.0f + marker->_viewDistance + 1.0f});
  Steps(1);
  EXPECT_FALSE(Shown(marker->_detailedView));
  EXPECT_TRUE(Shown(marker->_basicView));
  ghost->transform()->setPosition({2.0f, 0.0f, 100.0f + marker->_viewDistance - 1.0f});
  Steps(1);
  EXPECT_TRUE(Shown(marker->_detailedView));
  EXPECT_FALSE(Shown(marker->_basicView));
  // The look shrinks with distance: (view distance - distance) / (view distance - scale distance).
  // The ghost is 1 short of the view distance, so the upper part is 1.
  const float s = 1.0f / (marker->_viewDistance - marker->_scaleDistance);
  Steps(1);
  EXPECT_NEAR(marker->_detailedView->transform()->localScale().x, s, 1e-4f);
  EXPECT_NE(marker->LastScreenPosition(), Vector3::zero());
  (void)player;
}

TEST_F(RaceHudTest, StoryOpponentsAreColouredByTheirIndexOnTheBar) {
  CarController* player = StillBike({0.0f, 0.0f, 55.0f});
  std::vector<Ref<CarController>> opponents;
  // Placed at 55, 155, 255, 355 and 455, so the second opponent is 100 beyond the player and the
  // start.
  for (int i = 0; i < 5; ++i) opponents.push_back(StillBike({2.0f, 0.0f, 55.0f + 100.0f * i}, true));
  GameTestAccess::SetOpponents(game(), opponents);
  GameTestAccess::SetMode(game(), eGameMode::Race, eRaceMode::Quickmatch);
  GameTestAccess::SetStoryMode(game(), true);
  // Gives the bar its race length of 3000. This has to be set before the HUD opens.
  checkpoint_->Init(3000, player, nullptr);
  OpenHud();
  ProgressBar* bar = FindObjectOfType<ProgressBar>();
  ASSERT_NE(bar, nullptr);
  const auto& markers = bar->OpponentsArrows();
  ASSERT_EQ(markers.size(), 5u);
  const Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  // The first three indices have colours of their own, red, blue and yellow. From index 3 on the
  // markers are white.
  const Color expected[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, yellow, Color::white(), Color::white()};
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(Same(markers[i]->Arrow()->color(), expected[i])) << i;

  // On the bar: the player at the start line, the second opponent 100 m on.
  Steps(1);
  const float from = bar->_inicio->transform()->localPosition().x;
  const float to = bar->_fin->transform()->localPosition().x;
  EXPECT_NEAR(bar->_arrow->transform()->localPosition().x, from, 1e-3f);
  // Markers move in a straight line between the two end objects of the bar: 100 of 3000 is one
  // thirtieth of the way.
  EXPECT_NEAR(markers[1]->transform()->localPosition().x, from + (to - from) * 100.0f / 3000.0f, 1e-3f);
  // At the line the player's fill is D / (D + 55), the opponents' markers reach the end.
  player->transform()->setPosition({0.0f, 0.0f, 3055.0f});
  opponents[0]->transform()->setPosition({2.0f, 0.0f, 3055.0f});
  Steps(1);
  // The player has covered 3055 - 55 = 3000, yet the line is filled to 3000 / 3055, about 0.982,
  // and not to 1. The opponent at the same place is marked right at the end.
  EXPECT_NEAR(bar->_line->transform()->localScale().x, 3000.0f / 3055.0f, 1e-4f);
  EXPECT_NEAR(markers[0]->transform()->localPosition().x, to, 1e-3f);
}

TEST_F(RaceHudTest, TheStartLightsFollowTheCount) {
  GameObject* screen = Instantiate(Resources::Load("Ui/UiCountDown"), canvas_);
  auto* lights = screen->GetComponent<UiCountDown>();
  Steps(1);
  struct Lit {
    bool red, yellow, green, backdrop;
  };
  // Reads the three lights and the backdrop together, so that each count is compared as one
  // complete picture.
  const auto lit = [&] {
    return Lit{Shown(lights->_red), Shown(lights->_yellow), Shown(lights->_green), Shown(lights->_bg)};
  };
  struct Case {
    int count;
    Lit expected;
    int sound;
  };
  // The order of the rows matters, because one screen goes through them all. Counts outside 0 to 3
  // change nothing: 5 and -1 come first and find the lights still dark, while 7 follows 1 and
  // keeps its green light and sound step 3. A count of 0 puts everything out, the backdrop too.
  const Case cases[] = {
      {5, {false, false, false, true}, 0},  {-1, {false, false, false, true}, 0},
      {3, {true, false, false, true}, 1},   {2, {true, true, false, true}, 2},
      {1, {false, false, true, true}, 3},   {7, {false, false, true, true}, 3},
      {0, {false, false, false, false}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // No step runs before the lights are read, so setCount has to switch them within the call.
    lights->setCount(c.count);
    const Lit got = lit();
    EXPECT_EQ(got.red, c.expected.red);
    EXPECT_EQ(got.yellow, c.expected.yellow);
    EXPECT_EQ(got.green, c.expected.green);
    EXPECT_EQ(got.backdrop, c.expected.backdrop);
    EXPECT_EQ(lights->LastSoundStep(), c.sound);
  }
}

}  // namespace
