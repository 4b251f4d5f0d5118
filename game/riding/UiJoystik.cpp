/*
 * Gathers touch, tilt, keyboard and pad input into one steering and one throttle axis each frame
 * and writes them to the player's bike. Start picks the control scheme and loads the remotely
 * configured tilt curve and factor. Update clears the axes, lets the readers overwrite them in
 * turn, then passes the result to the bike and to the pedal glows. The order of the readers is the
 * priority: a later one wins.
 */
#include "game/riding/UiJoystik.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/race/Game.h"
#include "game/riding/CameraController.h"
#include "game/riding/CarController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

constexpr KeyCode kFire1 = KeyCode::LeftControl;
constexpr KeyCode kFire2 = KeyCode::LeftAlt;
constexpr KeyCode kNitroKey = KeyCode::Space;  // the pad's A arrives as Space
constexpr float kVerticalDeadZone = 0.1f;
constexpr float kHorizontalDeadZone = 0.05f;
constexpr float kTiltDeadZone = 0.05f;
constexpr float kGlowOff = 0.39f;
constexpr int kMaxFactor = 10;
constexpr const char* kCurveText = "TextBtnAccelerometer";
constexpr const char* kFactorText = "TextBtnAccelerometerFactor";

void SetAlpha(Image* glow, float alpha) {
  if (!glow) return;
  Color c = glow->color();
  c.a = alpha;
  glow->setColor(c);
}

}  // namespace

void UiJoystik::Start() {
  _game = Game::Instance();
  _inputmode = Configuration::Instance().getControls();
  if (GameObject* tilt = Input1.get()) tilt->SetActive(_inputmode == eControls::Tilt);
  if (GameObject* buttons = Input2.get()) buttons->SetActive(_inputmode == eControls::Buttons);
  const Main* main = Main::Instance();
  if (GameObject* debug = _debugButtons.get()) debug->SetActive(main && main->DebugTools());
  SetAccelerometerCurveIndex();
  const ::Game* game = _game.get();
  // Race modes other than RaceIA offer no pause button here, and the flag set below makes leaving
  // the app a surrender.
  if (game && game->GameModeConfig().Game == eGameMode::Race && game->GameModeConfig().Race != eRaceMode::RaceIA) {
    if (GameObject* pause = _imgPause.get()) pause->SetActive(false);
    if (GameObject* gear = _imgGear.get()) gear->SetActive(true);
    _quickrace = true;
  }
}

void UiJoystik::SetAccelerometerCurveIndex() {
  QzoWrapper& remote = QzoWrapper::Instance();
  const int index = remote.GetIntProperty(RemotePropertyKeys::kAccelerometerCurveIndex, kDefaultCurveIndex);
  _accelerometerFactor = remote.GetIntProperty(RemotePropertyKeys::kAccelerometerFactor, kDefaultAccelerometerFactor);
  // A factor below 1 would freeze the tilt steering.
  if (_accelerometerFactor < 1) _accelerometerFactor = kDefaultAccelerometerFactor;
  // An index outside the list keeps the present curve, but the factor read above has already taken
  // effect.
  if (index < 0 || index >= static_cast<int>(_accelerometerCurveList.size())) return;
  _testcurveIndex = index;
  _accelerometerCurve = _accelerometerCurveList[static_cast<size_t>(index)];
  const Main* main = Main::Instance();
  if (main && main->DebugTools()) {
    SetDebugText(kCurveText, " Acc Curve ", _testcurveIndex);
    SetDebugText(kFactorText, " Acc Factor ", _accelerometerFactor);
  }
}

void UiJoystik::SetDebugText(const char* object, const char* label, int value) const {
  GameObject* go = GameObject::Find(object);
  if (Text* text = go ? go->GetComponent<Text>() : nullptr) text->setText(label + std::to_string(value));
}

void UiJoystik::TestNextCurve() {
  const int count = static_cast<int>(_accelerometerCurveList.size());
  if (count == 0) return;
  // Wraps to the first curve after the last; with three curves the index runs 0, 1, 2, 0.
  _testcurveIndex = _testcurveIndex + 1 >= count ? 0 : _testcurveIndex + 1;
  SetDebugText(kCurveText, " Acc Curve ", _testcurveIndex);
  _accelerometerCurve = _accelerometerCurveList[static_cast<size_t>(_testcurveIndex)];
}

void UiJoystik::TestNextFactor() {
  // Cycles through 1 to 10 and never reaches 0, which would stop the tilt from following the
  // device.
  _accelerometerFactor = _accelerometerFactor + 1 > kMaxFactor ? 1 : _accelerometerFactor + 1;
  SetDebugText(kFactorText, " Acc Factor ", _accelerometerFactor);
}

void UiJoystik::pressPause() {
  ::Game* game = _game.get();
  // Pausing is accepted only from play, so a press in another state changes nothing.
  if (game && game->getGameState() == eGameState::play) game->setGameState(eGameState::pause);
}

void UiJoystik::pressCamera() {
  if (auto* camera = FindObjectOfType<CameraController>()) camera->changeCamera();
}

void UiJoystik::Update() {
  // Cleared every frame, so outside play the bike receives zero on both axes instead of the last
  // input. Horn and nitro are still passed on.
  _ejeX = 0.0f;
  _ejeY = 0.0f;
  const bool nitroHeld = _touchNitro || Input::GetKey(kNitroKey);
  const ::Game* game = _game.get();
  if (game && game->getGameState() == eGameState::play) {
    const GuiManager* screens = GuiManager::Instance();
    // Escape counts only while this screen is in front, so a screen above it does not also trigger
    // a pause. The rest of this frame's input is still read.
    if (Input::GetKeyDown(KeyCode::Escape) && screens && screens->getIsFrontGui(gameObject())) pressPause();
    ReadTouch(nitroHeld);
    if (_inputmode == eControls::Tilt) ReadTilt(Time::deltaTime());
    ReadKeys();
  }
  if (CarController* car = _car.get()) {
    Inputer& input = car->getInputer();
    input.SetAxis(_ejeY, _ejeX);
    input.SetHorn(_touchHorn);
    input.SetNitro(nitroHeld);
  } else if (game) {
    _car = game->getPlayerBikeController();  // written from the next frame
  }
  SetAlpha(_glowBrake.get(), _ejeY < 0.0f ? 1.0f : kGlowOff);
  SetAlpha(_glowThrottle.get(), _ejeY > 0.0f ? 1.0f : kGlowOff);
}

void UiJoystik::ReadTouch(bool nitroHeld) {
  // Nitro implies full throttle. The brake is tested afterwards, so it wins when both are held,
  // and left likewise wins over right below.
  if (_touchAccelerate || nitroHeld) _ejeY = 1.0f;
  if (_touchBrake) _ejeY = -1.0f;
  if (_inputmode != eControls::Buttons) return;
  if (_touchTurnRight) _ejeX = 1.0f;
  if (_touchTurnLeft) _ejeX = -1.0f;
}

void UiJoystik::ReadTilt(float dt) {
  const float a = Input::acceleration().x;
  const float magnitude = std::fabs(a);
  // The curve is evaluated on the size of the tilt alone and the sign is put back afterwards, so
  // one curve serves both directions.
  const float steer = _accelerometerCurve.Evaluate(magnitude);
  const float target = magnitude > kTiltDeadZone ? Mathf::Clamp(a < 0.0f ? -steer : steer, -1.0f, 1.0f) : 0.0f;
  // Moves a share of the remaining way to the target. With factor 10 and a 0.02 s frame the share
  // is 0.2, so a target of 0.5 takes the value from 0 to 0.1. Limiting the share to 1 stops a long
  // frame from overshooting.
  _lastTiltValue += (target - _lastTiltValue) * Mathf::Clamp01(dt * static_cast<float>(_accelerometerFactor));
  _inputDebug = _lastTiltValue;
  _ejeX = _lastTiltValue;
}

void UiJoystik::ReadKeys() {
  const float vertical = Input::GetAxis("Vertical");
  const float horizontal = Input::GetAxis("Horizontal");
  // Beyond the dead zone an analogue axis snaps to full deflection; inside it the touch or tilt
  // value stands. The fire keys come last and override the vertical axis.
  if (vertical > kVerticalDeadZone) _ejeY = 1.0f;
  if (vertical < -kVerticalDeadZone) _ejeY = -1.0f;
  if (horizontal > kHorizontalDeadZone) _ejeX = 1.0f;
  if (horizontal < -kHorizontalDeadZone) _ejeX = -1.0f;
  if (Input::GetKey(kFire1)) _ejeY = 1.0f;
  if (Input::GetKey(kFire2)) _ejeY = -1.0f;
}

void UiJoystik::OnApplicationPause(bool paused) {
  // Acts when the app goes to the background, not when it returns, and only in the races marked by
  // Start.
  if (!paused || !_quickrace) return;
  // The surrender does not depend on the popup: it goes ahead even if the screen manager is
  // absent.
  if (::Game* game = _game.get()) game->setSurrender();
  GuiManager* screens = GuiManager::Instance();
  GameObject* screen = screens ? screens->AddGui("UiGenericPopUp") : nullptr;
  if (auto* popup = screen ? screen->GetComponent<UIGenericPopUp>() : nullptr)
    popup->SetProperties(ePopUpType::Desition, LanguageSettings::GetString("txtServerErrorTitle"),
                         LanguageSettings::GetString("txtConectionLost"));
}
