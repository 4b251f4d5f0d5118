#pragma once
// The analytics facade game code calls for the maker's analytics plugin.
// Every event is dropped until the start-up calls Init; the facade adds the
// fixed parts of some events and reports the back key by itself each frame.
// Main thread only.
#include <string>

#include "engine/core/Behaviour.h"

class WyqAnalyticsController : public engine::MonoBehaviour {
 public:
  WyqAnalyticsController() = default;
  WyqAnalyticsController(const WyqAnalyticsController& other) : MonoBehaviour(other) {}

  static WyqAnalyticsController* Instance() { return s_instance; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Init();
  bool initialized() const { return _initialized; }

  void ItemBuy(const std::string& item, int price);
  void ItemWin(const std::string& item, int amount);
  void ItemSpend(const std::string& item, int amount);
  void ItemEquip(const std::string& item);
  void LevelStart(const std::string& level);
  void LevelDie(const std::string& level);
  void LevelRevive(const std::string& reviveType);
  void LevelComplete(const std::string& bonus);
  void EnterScreen(const std::string& name);
  void ButtonPress(const std::string& name);
  void BackButtonPress();
  void SetGPSSpender(int value);

 private:
  static WyqAnalyticsController* s_instance;
  bool _initialized = false;
};
