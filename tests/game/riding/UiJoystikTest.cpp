// The in-race controls on the real "UiJoystick" screen: touch buttons,
// tilt, keys, the pause and back rules, the remote tilt settings and the
// give-up on an app pause in quick races.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/config/Settings.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/JavaBridge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Main.h"
#include "game/riding/UiJoystik.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "tests/game/riding/RidingFixture.h"
#include "tests/game/ui/UiFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class UiJoystikTest : public RidingFixture {
 protected:
  UiJoystikTest() {
    Settings::Instance().ResetForTests();
    JavaBridge::Instance().Reset();
    QzoWrapper::Instance().ResetForTests();
    GameObject::Create(QzoAds::kObjectName)->AddComponent<QzoAds>();
    Resources::SetAssetsDirectory(std::string(REDLINE_SOURCE_DIR) + "/assets");
    LanguageSettings::ResetForTests();
    LanguageSettings::InitLanguage();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    screens_ = GameObject::Create("GuiManager")->AddComponent<GuiManager>();
    GameTestAccess::SetState(game(), eGameState::play);
  }
  ~UiJoystikTest() override {
    LanguageSettings::ResetForTests();
    Resources::ResetForTests();
    JavaBridge::Instance().Reset();
    Settings::Instance().ResetForTests();
  }

  // The screen over the player's bike, started and holding the bike.
  UiJoystik* Open(eControls controls = eControls::Buttons) {
    Configuration::Instance().setControls(controls);
    bike_ = Bike();
    UiJoystik* controlsScreen = screens_->AddGui("UiJoystick")->GetComponent<UiJoystik>();
    Frames(2);
    return controlsScreen;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().Frame(kFrame);
  }
  static void SetRemote(const std::string& name, int value) {
    AdsPluginStandIn::Current().SetIntProperty(name, value);
  }
  static void Hold(int finger, const char* path, bool down) {
    const Vector2 at = *UiTestDriver::ScreenCenter(UiTestDriver::Find(path));
    if (down) {
      InputInjector::TouchBegin(finger, at);
    } else {
      InputInjector::TouchEnd(finger, at);
    }
  }

  uitest::ScopedEnv lcAll_{"LC_ALL", "en_GB.UTF-8"};  // the device speaks English
  GuiManager* screens_ = nullptr;
  CarController* bike_ = nullptr;
};

// Held buttons, reduced to the two axes the bike reads.
TEST_F(UiJoystikTest, TouchButtonsReduceToTwoAxes) {
  UiJoystik* controls = Open(eControls::Buttons);
  struct Case {
    const char* name;
    bool throttle, brake, left, right, nitro;
    float y, x;
  };
  const Case cases[] = {
      {"throttle and brake: brake wins", true, true, false, false, false, -1.0f, 0.0f},
      {"left and right: left wins", false, false, true, true, false, 0.0f, -1.0f},
      {"nitro alone throttles", false, false, false, false, true, 1.0f, 0.0f},
      {"throttle and right", true, false, false, true, false, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controls->pressThrottle(c.throttle);
    controls->pressBrake(c.brake);
    controls->pressLeft(c.left);
    controls->pressRight(c.right);
    controls->pressNitro(c.nitro);
    Frames(1);
    EXPECT_EQ(controls->EjeY(), c.y);
    EXPECT_EQ(controls->EjeX(), c.x);
    const Inputer& input = bike_->getInputer();
    EXPECT_EQ(input.vertical, c.y);
    EXPECT_EQ(input.horizontal, c.x);
    EXPECT_EQ(input.nitro, c.nitro);
    EXPECT_FALSE(input.horn);
  }
  // Outside play the axes are 0, the nitro button still reads as held.
  GameTestAccess::SetState(game(), eGameState::countdown);
  controls->pressNitro(true);
  Frames(1);
  EXPECT_EQ(bike_->getInputer().vertical, 0.0f);
  EXPECT_EQ(bike_->getInputer().horizontal, 0.0f);
  EXPECT_TRUE(bike_->getInputer().nitro);
}

// The template's buttons: a finger held on the throttle and one on the
// left button, the glows following.
TEST_F(UiJoystikTest, FingersOnTheScreenButtonsDriveTheBike) {
  UiJoystik* controls = Open(eControls::Buttons);
  auto* throttleGlow = UiTestDriver::Find("Canvas/UiJoystick/GlowThrottle")->GetComponent<Image>();
  auto* brakeGlow = UiTestDriver::Find("Canvas/UiJoystick/GlowBrake")->GetComponent<Image>();
  EXPECT_NEAR(throttleGlow->color().a, 0.39f, 1e-5f);
  Hold(0, "Canvas/UiJoystick/Input2/ButtonThrottle", true);
  Hold(1, "Canvas/UiJoystick/Input2/ButtonLeft", true);
  Frames(2);
  EXPECT_EQ(bike_->getInputer().vertical, 1.0f);
  EXPECT_EQ(bike_->getInputer().horizontal, -1.0f);
  EXPECT_EQ(throttleGlow->color().a, 1.0f);
  EXPECT_NEAR(brakeGlow->color().a, 0.39f, 1e-5f);
  EXPECT_NEAR(brakeGlow->color().r, 0.95f, 1e-5f);  // each glow keeps its colour
  Hold(0, "Canvas/UiJoystick/Input2/ButtonThrottle", false);
  Hold(1, "Canvas/UiJoystick/Input2/ButtonLeft", false);
  Frames(2);
  EXPECT_EQ(controls->EjeY(), 0.0f);
  EXPECT_EQ(controls->EjeX(), 0.0f);
  EXPECT_FALSE(UiTestDriver::Find("Canvas/UiJoystick/Input1"));  // the tilt layout is hidden
}

// Tilt steering: under 0.05 g the target is 0 and the value decays at the
// factor's rate; the keys and the pad override touch and tilt.
TEST_F(UiJoystikTest, TiltSmoothsAndKeysOverride) {
  UiJoystik* controls = Open(eControls::Tilt);
  controls->pressRight(true);  // no steering buttons in tilt mode
  InputInjector::SetAcceleration({0.5f, 0, 0});
  Frames(120);
  EXPECT_NEAR(controls->LastTiltValue(), 1.0f, 1e-3f);
  InputInjector::SetAcceleration({-0.04f, 0, 0});
  Frames(1);  // the new reading lands
  const float before = controls->LastTiltValue();
  Frames(1);
  EXPECT_NEAR(controls->LastTiltValue(), before * (1.0f - kFrame * 7.0f), 1e-4f);
  EXPECT_EQ(bike_->getInputer().horizontal, controls->LastTiltValue());

  struct Case {
    const char* name;
    float vertical, horizontal;
    KeyCode key;
    float y, x;
  };
  const Case cases[] = {
      {"stick forward", 0.5f, 0.0f, KeyCode::None, 1.0f, -1.0f},
      {"stick back and right", -0.2f, 0.3f, KeyCode::None, -1.0f, 1.0f},
      {"inside the dead zones", 0.05f, 0.04f, KeyCode::None, 0.0f, -1.0f},
      {"Fire2 brakes", 0.5f, 0.0f, KeyCode::LeftAlt, -1.0f, -1.0f},
      {"Space holds nitro", 0.0f, 0.0f, KeyCode::Space, 1.0f, -1.0f},
  };
  InputInjector::SetAcceleration({-0.5f, 0, 0});
  Frames(120);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputInjector::SetAxis("Vertical", c.vertical);
    InputInjector::SetAxis("Horizontal", c.horizontal);
    if (c.key != KeyCode::None) InputInjector::KeyDown(c.key);
    Frames(2);
    EXPECT_EQ(controls->EjeY(), c.y);
    EXPECT_NEAR(controls->EjeX(), c.x, 1e-3f);
    EXPECT_EQ(bike_->getInputer().nitro, c.key == KeyCode::Space);
    if (c.key != KeyCode::None) InputInjector::KeyUp(c.key);
  }
}

// The remote tilt settings: an index outside the curve list keeps the
// authored curve (the debug button then starts from curve 0); a factor
// below 1 reads as the default 7.
TEST_F(UiJoystikTest, RemoteTiltSettingsOutsideTheirRangeKeepSafeValues) {
  struct Case {
    int index, factor;
    int expectedIndex, expectedFactor;
  };
  for (const Case& c : {Case{9, 0, -1, 7}, Case{-1, -3, -1, 7}, Case{2, 10, 2, 10}}) {
    SCOPED_TRACE(c.index);
    SetRemote("accelerometer_curve_index", c.index);
    SetRemote("accelerometer_factor", c.factor);
    UiJoystik* controls = Open(eControls::Tilt);
    EXPECT_EQ(controls->CurveIndex(), c.expectedIndex);
    EXPECT_EQ(controls->_accelerometerFactor, c.expectedFactor);
    const float probe = 0.2f;
    const auto& list = controls->_accelerometerCurveList;
    const float expected = (c.expectedIndex < 0 ? list[UiJoystik::kDefaultCurveIndex] : list[2]).Evaluate(probe);
    EXPECT_EQ(controls->_accelerometerCurve.Evaluate(probe), expected);
    controls->TestNextCurve();
    EXPECT_EQ(controls->CurveIndex(), c.expectedIndex < 0 ? 0 : 3);
    screens_->DestroyGui("UiJoystick");
    DestroyImmediate(bike_->gameObject());
    Frames(1);
  }
}

// With the debug tools on, the debug buttons show and their labels say the
// curve and factor in use; the factor button wraps from 10 to 1.
TEST_F(UiJoystikTest, DebugButtonsShowTheirSettings) {
  GameObject::Create("Main")->AddComponent<Main>()->setDebugTools(true);
  SetRemote("accelerometer_factor", 10);
  UiJoystik* controls = Open(eControls::Tilt);
  auto text = [](const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text(); };
  EXPECT_EQ(text("TextBtnAccelerometer"), " Acc Curve 4");
  EXPECT_EQ(text("TextBtnAccelerometerFactor"), " Acc Factor 10");
  controls->TestNextFactor();
  EXPECT_EQ(text("TextBtnAccelerometerFactor"), " Acc Factor 1");
  controls->TestNextCurve();
  EXPECT_EQ(text("TextBtnAccelerometer"), " Acc Curve 0");
}

// Pause: the button and the back key pause a race in play; the back key
// does nothing while another screen is in front.
TEST_F(UiJoystikTest, PauseComesFromTheButtonOrTheBackKeyOfTheFrontScreen) {
  UiJoystik* controls = Open();
  screens_->AddGui("UiGenericPopUp");
  InputInjector::KeyPress(KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(game().getGameState(), eGameState::play);
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiGenericPopUp"), nullptr);  // the popup took the key
  Frames(1);
  InputInjector::KeyPress(KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(game().getGameState(), eGameState::pause);
  // The pause replaced the race screens: take the controls as they open again.
  GameTestAccess::SetState(game(), eGameState::countdown);
  controls = Open();
  controls->pressPause();
  EXPECT_EQ(game().getGameState(), eGameState::countdown);
  GameTestAccess::SetState(game(), eGameState::play);
  controls->pressPause();
  EXPECT_EQ(game().getGameState(), eGameState::pause);
}

// Quick matches and challenges have no pause: sending the app to the
// background gives the race up and says the connection was lost. Other
// races leave it to the race controller.
TEST_F(UiJoystikTest, AnAppPauseInAQuickRaceShowsTheConnectionLostPopup) {
  struct Case {
    eGameMode mode;
    eRaceMode race;
    bool quick;
  };
  for (const Case& c : {Case{eGameMode::Race, eRaceMode::Quickmatch, true}, Case{eGameMode::Race, eRaceMode::RaceIA, false},
                        Case{eGameMode::OneWay, eRaceMode::RaceIA, false}}) {
    GameTestAccess::SetMode(game(), c.mode, c.race);
    UiJoystik* controls = Open();
    EXPECT_EQ(controls->QuickRace(), c.quick);
    EXPECT_EQ(UiTestDriver::Find("Canvas/UiJoystick/ButtonPause") != nullptr, !c.quick);
    EXPECT_EQ(UiTestDriver::Find("Canvas/UiJoystick/ImageGear") != nullptr, c.quick);
    world().SendApplicationPause(true);
    Frames(1);
    GameObject* popup = UiTestDriver::Find("Canvas/UiGenericPopUp");
    ASSERT_EQ(popup != nullptr, c.quick);
    if (c.quick) {
      auto* p = popup->GetComponent<UIGenericPopUp>();
      EXPECT_EQ(p->title->text(), LanguageSettings::GetString("txtServerErrorTitle"));
      EXPECT_EQ(p->description->text(), LanguageSettings::GetString("txtConectionLost"));
      EXPECT_TRUE(p->desition->activeSelf());
      screens_->DestroyGui("UiGenericPopUp");
    }
    screens_->DestroyGui("UiJoystick");
    DestroyImmediate(bike_->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace ridingtest
