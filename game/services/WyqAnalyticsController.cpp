/*
 * Gates analytics events behind one flag and passes them to the WyqQzoAnalytics singleton. The
 * first component to awake registers itself as the shared instance, and later copies remove
 * themselves. Because the bridge is reached only behind the flag, this class never causes it to be
 * built before Init.
 */
#include "game/services/WyqAnalyticsController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/services/WyqQzoAnalytics.h"

using namespace engine;

WyqAnalyticsController* WyqAnalyticsController::s_instance = nullptr;

void WyqAnalyticsController::Awake() {
  // A second copy destroys its whole game object, other components included, and leaves the
  // registered one untouched.
  if (s_instance != nullptr && s_instance != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
}

void WyqAnalyticsController::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving instance.
  if (s_instance == this) s_instance = nullptr;
}

// The back key is reported on every screen, besides the screen's own handling.
void WyqAnalyticsController::Update() {
  // Tests the key's release, so holding the key does not report it again each frame.
  if (Input::GetKeyUp(KeyCode::Escape)) BackButtonPress();
}

// Events sent earlier are not queued, so they stay lost after this call.
void WyqAnalyticsController::Init() { _initialized = true; }

void WyqAnalyticsController::ItemBuy(const std::string& item, int price) {
  // The amount is fixed at 1 and the price travels as text: a price of 500 is sent as 1 and "500".
  if (_initialized) WyqQzoAnalytics::Instance().ItemBuy(item, 1, std::to_string(price));
}

void WyqAnalyticsController::ItemWin(const std::string& item, int amount) {
  if (_initialized) WyqQzoAnalytics::Instance().ItemWin(item, amount);
}

void WyqAnalyticsController::ItemSpend(const std::string& item, int amount) {
  if (_initialized) WyqQzoAnalytics::Instance().ItemSpend(item, amount);
}

void WyqAnalyticsController::ItemEquip(const std::string& item) {
  if (_initialized) WyqQzoAnalytics::Instance().ItemEquip(item);
}

void WyqAnalyticsController::LevelStart(const std::string& level) {
  if (_initialized) WyqQzoAnalytics::Instance().LevelStart(level);
}

void WyqAnalyticsController::LevelDie(const std::string& level) {
  if (_initialized) WyqQzoAnalytics::Instance().LevelDie(level);
}

void WyqAnalyticsController::LevelRevive(const std::string& reviveType) {
  // The level is fixed here; the caller gives only the way of reviving.
  if (_initialized) WyqQzoAnalytics::Instance().LevelRevive("Endless", reviveType);
}

void WyqAnalyticsController::LevelComplete(const std::string& bonus) {
  // A bonus of "3" is reported as the level "Bonus 3".
  if (_initialized) WyqQzoAnalytics::Instance().LevelComplete("Bonus " + bonus);
}

void WyqAnalyticsController::EnterScreen(const std::string& name) {
  if (_initialized) WyqQzoAnalytics::Instance().EnterScreen(name);
}

void WyqAnalyticsController::ButtonPress(const std::string& name) {
  if (_initialized) WyqQzoAnalytics::Instance().ButtonPress(name);
}

void WyqAnalyticsController::BackButtonPress() {
  if (_initialized) WyqQzoAnalytics::Instance().BackButtonPress();
}

void WyqAnalyticsController::SetGPSSpender(int value) {
  if (_initialized) WyqQzoAnalytics::Instance().SetGPSSpender(value);
}
