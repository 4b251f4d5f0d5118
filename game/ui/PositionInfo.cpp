/*
 * Delays a results row: SetInfo shows placeholders and stores the real values, Update counts frame
 * time, and ShowInfo writes the values once the delay has passed. ShowInfo can also be called
 * directly, but it does not cancel a wait that is running.
 */
#include "game/ui/PositionInfo.h"

#include "engine/core/Time.h"
#include "game/core/Configuration.h"
#include "game/core/PrefabsList.h"
#include "game/ui/EndScreenLinks.h"

using namespace engine;

void PositionInfo::SetInfo(SpritePtr flag, const std::string& name, float time, float timeToWait) {
  if (Text* text = _name.get()) text->setText("-------------");
  if (Image* image = _flag.get()) {
    PrefabsList* prefabs = PrefabsList::Instance();
    image->setSprite(prefabs ? prefabs->GetCountryFlag("default") : nullptr);
  }
  if (Text* text = _time.get()) text->setText("--");
  if (GameObject* glow = _playerGlow.get()) glow->SetActive(false);
  _playerFlag = std::move(flag);
  _playerName = name;
  _playerTime = time;
  _timeToWait = timeToWait;
  // Resetting the time and the flag lets a row be used again: a second SetInfo hides the old
  // values and starts a full new wait.
  _waitedTime = 0.0f;
  _infoShown = false;
  _waiting = true;
}

void PositionInfo::ShowInfo(SpritePtr flag, const std::string& name, float time) {
  if (Image* image = _flag.get()) image->setSprite(std::move(flag));
  if (Text* text = _name.get()) text->setText(name);
  if (Text* text = _time.get()) text->setText(endscreens::Number(time, "n2") + "s");
  if (GameObject* glow = _playerGlow.get()) glow->SetActive(name == Configuration::Instance().GetPlayerName());
}

void PositionInfo::Update() {
  // Nothing is counted before SetInfo, so an unused row keeps its authored look.
  if (!_waiting || _infoShown) return;
  _waitedTime += Time::deltaTime();
  if (_waitedTime < _timeToWait) return;
  ShowInfo(_playerFlag, _playerName, _playerTime);
  _infoShown = true;
}
