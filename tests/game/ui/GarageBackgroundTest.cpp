// The garage behind the menus: the backdrop's stations, the orbit camera's
// limits under drag and pinch, and the tilt layer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "game/ui/DragMouseOrbit.h"
#include "game/ui/GarageBackground.h"
#include "game/ui/ParallaxBackground.h"
#include "content/ui/SceneSteps.h"
#include "engine/ui/Text.h"
#include "game/ui/FPS.h"
#include "game/ui/UISoundController.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::InputInjector;
using engine::Vector2;
using engine::Vector3;

// Runs the garage parts one sixtieth of a second at a time and checks where they come to rest. The
// backdrop tests build a small garage of their own, ask for moves, let the glide run out and
// compare the strips' x with the station's. The camera and tilt tests inject input instead, and a
// frame has to run before its effect can be read. The last suite builds the menu scene itself and
// checks that the same parts are in it and wired up.
constexpr float kFrame = 1.0f / 60.0f;

class GarageBackgroundTest : public testsupport::WorldFixture {
 protected:
  // Station i stands at x = -10 * i, so station 3 is at -30. The strips and all stations are
  // assigned before the frame at the end, so the backdrop's first frame finds them in place.
  GarageBackground* MakeBackdrop() {
    GameObject* go = GameObject::Create("GarageBackground");
    auto* backdrop = go->AddComponent<GarageBackground>();
    backdrop->_franjas = GameObject::Create("_franjas");
    for (int i = 0; i < GarageBackground::kStations; ++i) {
      GameObject* station = GameObject::Create("Station" + std::to_string(i));
      station->transform()->setPosition({-10.0f * static_cast<float>(i), 0.0f, 0.0f});
      backdrop->_positions[static_cast<size_t>(i)] = station;
    }
    world().Frame(kFrame);
    return backdrop;
  }
  float StripsX(GarageBackground* b) { return b->_franjas->transform()->position().x; }
  // Stops after 1000 frames, about 16.7 s of game time, so a glide that never ends fails the
  // position check that follows instead of hanging the test.
  void Settle(GarageBackground* b) {
    for (int i = 0; i < 1000 && b->Moving(); ++i) world().Frame(kFrame);
  }
};

TEST_F(GarageBackgroundTest, TheStripsMoveBetweenFourStations) {
  struct Case {
    const char* moves;  // R right, L left, S back from the store
    int from;
    int station;
  };
  // Four rights from station 0 stop at 3, the last one, and a left on station 0 stays there.
  // Coming back from the store leaves 1 and 2 alone but pulls the ends inwards: 0 goes to 1 and 3
  // goes to 2.
  const Case cases[] = {
      {"RRRR", 0, 3}, {"L", 0, 0}, {"S", 0, 1}, {"S", 1, 1}, {"S", 2, 2}, {"S", 3, 2}, {"RRL", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moves) + " from " + std::to_string(c.from));
    GarageBackground* backdrop = MakeBackdrop();
    EXPECT_EQ(StripsX(backdrop), 0.0f) << "the strips start on station 0";
    for (int i = 0; i < c.from; ++i) backdrop->moveRight();
    Settle(backdrop);
    // Taken after settling, because a glide ends close to its station and not exactly on it; the
    // exact comparison further down needs this resting value.
    const float before = StripsX(backdrop);
    // The moves follow each other with no frame between them, so ActualPosition has to count
    // requests while the strips still stand where they were.
    for (const char* m = c.moves; *m; ++m) {
      if (*m == 'R') backdrop->moveRight();
      if (*m == 'L') backdrop->moveLeft();
      if (*m == 'S') backdrop->BackFromStore();
    }
    EXPECT_EQ(backdrop->ActualPosition(), c.station);
    Settle(backdrop);
    EXPECT_NEAR(StripsX(backdrop), -10.0f * static_cast<float>(c.station), GarageBackground::kSettled);
    // Compared exactly, not within kSettled: a move that keeps the station must not start a new
    // glide, which would creep a little closer to it.
    if (c.station == c.from) {
      EXPECT_EQ(StripsX(backdrop), before) << "left in place";
    }
    // The frame lets the destruction take effect before the next case builds its own backdrop.
    engine::Destroy(backdrop->gameObject());
    world().Frame(kFrame);
  }
}

TEST_F(GarageBackgroundTest, TwoLeftsInOneFrameGlideOnce) {
  GarageBackground* backdrop = MakeBackdrop();
  backdrop->moveRight();
  backdrop->moveRight();
  Settle(backdrop);
  // From station 2, near x = -20, the first left aims at station 1 (x = -10) and the second at
  // station 0 before any frame has run.
  backdrop->moveLeft();
  backdrop->moveLeft();
  EXPECT_EQ(backdrop->ActualPosition(), 0);
  // From here on one glide heads for station 0, a single step a frame: the
  // move towards station 1 was stopped by the second.
  for (int i = 0; i < 30; ++i) {
    const float at = StripsX(backdrop);
    world().Frame(kFrame);
    // Each frame covers 2/60, a thirtieth, of the way left: from -20 the first step is about
    // 0.667, to -19.33. A glide to station 1 still running would add about 0.333, far over the
    // tolerance. After 30 frames some 7.2 units remain, so every checked frame is in mid-glide.
    ASSERT_NEAR(StripsX(backdrop), at + (0.0f - at) * 2.0f * kFrame, 1e-3) << "frame " << i;
  }
  Settle(backdrop);
  EXPECT_NEAR(StripsX(backdrop), 0.0f, GarageBackground::kSettled);
}

TEST_F(GarageBackgroundTest, TheOrbitCameraKeepsItsLimitsAfterAnEnabling) {
  GameObject* go = GameObject::Create("Camera");
  go->AddComponent<engine::Camera>();
  auto* orbit = go->AddComponent<DragMouseOrbit>();
  EXPECT_FLOAT_EQ(orbit->yMinLimit, 2.0f) << "the enabling's limits, not the construction's";
  EXPECT_FLOAT_EQ(orbit->distanceMin, 2.5f);
  orbit->target = GameObject::Create("Target")->transform();
  world().Frame(kFrame);
  EXPECT_NEAR(orbit->rotationXAxis, DragMouseOrbit::kStandingPitch, 1e-3);

  // A full turn is added or taken off before clamping: -400 becomes -40 and 420 becomes 60. 90
  // needs no turn and is cut to the upper limit, 80.
  EXPECT_FLOAT_EQ(DragMouseOrbit::ClampAngle(-400.0f, -360.0f, 360.0f), -40.0f);
  EXPECT_FLOAT_EQ(DragMouseOrbit::ClampAngle(420.0f, 0.0f, 80.0f), 60.0f);
  EXPECT_FLOAT_EQ(DragMouseOrbit::ClampAngle(90.0f, 2.0f, 80.0f), 80.0f);

  // Long drags up and down never take the height angle out of [2, 80].
  for (float dy : {-40.0f, 40.0f}) {
    Vector2 at{640.0f, 360.0f};
    InputInjector::TouchBegin(0, at);
    world().Frame(kFrame);
    // 40 moves of 40 pixels make 1600 in all, enough to cross the whole range. The downward drag
    // comes first and ends at 80, so the upward one has to travel all the way to 2.
    for (int i = 0; i < 40; ++i) {
      at.y += dy;
      InputInjector::TouchMove(0, at);
      world().Frame(kFrame);
      EXPECT_GE(orbit->rotationXAxis, 2.0f);
      EXPECT_LE(orbit->rotationXAxis, 80.0f);
    }
    InputInjector::TouchEnd(0, at);
    // Runs on for 60 frames after the release, so the angle must also rest on the limit once the
    // finger is up.
    world().RunFrames(60);
    EXPECT_FLOAT_EQ(orbit->rotationXAxis, dy > 0 ? 2.0f : 80.0f) << "the drag reached the limit";
  }

  // Fingers moving apart bring the camera nearer, 5 fixed steps' worth a
  // frame, never nearer than 2.5.
  Vector2 a{600.0f, 360.0f}, b{680.0f, 360.0f};
  InputInjector::TouchBegin(0, a);
  InputInjector::TouchBegin(1, b);
  world().Frame(kFrame);
  // Read after the frame in which both fingers land, so the first spread is the only change
  // measured against it.
  const float before = orbit->distance;
  for (int i = 0; i < 30; ++i) {
    a.x -= 5.0f;
    b.x += 5.0f;
    InputInjector::TouchMove(0, a);
    InputInjector::TouchMove(1, b);
    world().Frame(kFrame);
    // Only the first step is compared exactly; later ones may already be cut off at the nearest
    // distance.
    if (i == 0) {
      EXPECT_NEAR(orbit->distance, before - 5.0f * engine::Time::fixedDeltaTime(), 1e-4);
    }
  }
  EXPECT_FLOAT_EQ(orbit->distance, 2.5f);
  // Measures the camera's real place, so a limit kept in the field but not applied to the
  // transform would show.
  const Vector3 offset = go->transform()->position() - orbit->target->position();
  EXPECT_NEAR(offset.magnitude(), 2.5f, 1e-3) << "the camera stands at the distance from its target";
}

TEST_F(GarageBackgroundTest, TheTiltLayerGlidesSideways) {
  GameObject* go = GameObject::Create("Parallax");
  go->transform()->setPosition({1.0f, 2.0f, 0.0f});
  auto* layer = go->AddComponent<ParallaxBackground>();
  layer->_deltaGrade = 10.0f;
  world().Frame(kFrame);
  InputInjector::SetAcceleration({0.5f, 0.0f, 0.0f});
  world().RunFrames(600);
  // The shift is the tilt times _deltaGrade, 0.5 * 10 = 5, taken from the x the layer started at:
  // 1 - 5 = -4. Inverted, it goes to 1 + 5 = 6. The 600 frames give the glide time to arrive.
  EXPECT_NEAR(go->transform()->position().x, 1.0f - 5.0f, 1e-2);
  EXPECT_FLOAT_EQ(go->transform()->position().y, 2.0f);
  layer->_inverted = true;
  world().RunFrames(600);
  EXPECT_NEAR(go->transform()->position().x, 1.0f + 5.0f, 1e-2);
  // The injected tilt is not tied to this test's objects, so it is put back to zero by hand.
  InputInjector::SetAcceleration({});
}

class GarageSceneTest : public uitest::UiFixture {};

TEST_F(GarageSceneTest, TheMenuSceneIsAGarage) {
  content::BuildSceneSteps("SceneMenu");
  std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  // Has to stop the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(cameras.empty());
  EXPECT_EQ(cameras.front()->gameObject()->name(), "Camera") << "the garage camera is the first";
  EXPECT_NE(cameras.front()->GetComponent<DragMouseOrbit>(), nullptr);
  GarageBackground* backdrop = GarageBackground::Find();
  ASSERT_NE(backdrop, nullptr);
  for (const auto& station : backdrop->_positions) EXPECT_NE(station.get(), nullptr);
  UISoundController* sounds = UISoundController::Instance();
  ASSERT_NE(sounds, nullptr);
  for (const auto* clip : {&sounds->_buttonSound, &sounds->_scrollSound, &sounds->_buySound, &sounds->_upgradeSound})
    EXPECT_NE(clip->get(), nullptr);

  // The frame counter's corner text shows its first count after a second.
  FPS* counter = FPS::Instance();
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(counter->text.get(), nullptr);
  // 50 frames leave the first second unfinished, so the count is still 0. The 61st frame closes
  // it, within the 70 run by the next check.
  world().RunFrames(50);
  EXPECT_EQ(counter->LastFps(), 0);
  world().RunFrames(20);
  EXPECT_EQ(counter->LastFps(), 61);
  EXPECT_EQ(counter->text->text(), "61");
}

}  // namespace
