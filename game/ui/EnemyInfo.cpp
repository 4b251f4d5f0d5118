#include "game/ui/EnemyInfo.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/PrefabsList.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"
#include "game/ui/HudGhostSource.h"

using namespace engine;

namespace {

constexpr const char* kDefaultFlag = "default";

SpritePtr Flag(const std::string& code) {
  PrefabsList* registry = PrefabsList::Instance();
  return registry ? registry->GetCountryFlag(code) : nullptr;
}

}  // namespace

void EnemyInfo::Show(const Ref<GameObject>& view, bool shown) {
  if (GameObject* go = view.get()) go->SetActive(shown);
}

bool EnemyInfo::Shown(const Ref<GameObject>& view) {
  const GameObject* go = view.get();
  return go && go->activeSelf();
}

void EnemyInfo::Init(GameObject* opponent) {
  Game* game = Game::Instance();
  _storyMode = game && game->GameModeConfig().StoryMode;
  cam = Camera::main();
  Show(_basicView, false);
  Show(_detailedView, !_storyMode);
  Show(_StoryModeView, _storyMode);
  CarController* player = game ? game->getPlayerBikeController() : nullptr;
  _playerBike = player ? player->gameObject() : nullptr;
  _oponentBike = opponent;
  if (_storyMode || !opponent) return;
  if (std::optional<HudGhostRun> run = HudGhostSource::GetRun(*opponent)) {
    SetName(run->playerName);
    const HudGhostFlags ghosts = HudGhostSource::GetFlags();
    if (ghosts.playChallenge) SetAvatar(ghosts.friendAvatar);
    else SetCountry(run->country);
  }
}

void EnemyInfo::SetName(const std::string& name) {
  if (Text* text = _name.get()) text->setText(name);
}

void EnemyInfo::SetAvatar(SpritePtr avatar) {
  if (!avatar) avatar = Flag(kDefaultFlag);
  if (Image* image = _flag.get()) image->setSprite(avatar);
  if (Image* image = _distantPos.get()) image->setSprite(avatar);
}

void EnemyInfo::SetCountry(const std::string& code) {
  SpritePtr flag = Flag(code);
  if (Image* image = _flag.get()) image->setSprite(flag);
  if (Image* image = _distantPos.get()) image->setSprite(flag);
}

void EnemyInfo::Update() {
  GameObject* player = _playerBike.get();
  GameObject* opponent = _oponentBike.get();
  if (!player || !opponent) return;
  const Vector3 own = player->transform()->position();
  const Vector3 other = opponent->transform()->position();
  if (other.z < own.z) {
    Show(_detailedView, false);
    Show(_basicView, false);
    Show(_StoryModeView, false);
    return;
  }

  const float d = std::fabs(other.z - own.z);
  if (Camera* camera = cam.get()) {
    const Vector3 projected = camera->WorldToScreenPoint({other.x, other.y + 1.8f + 0.08f * d, other.z});
    if (_lastScreendpos == Vector3::zero()) {
      _lastScreendpos = projected;
    } else {
      const float t = Mathf::Clamp(20.0f * Time::deltaTime(), 0.0f, 1.0f);
      _lastScreendpos = {_lastScreendpos.x + (projected.x - _lastScreendpos.x) * t,
                         _lastScreendpos.y + (projected.y - _lastScreendpos.y) * t, projected.z};
    }
    transform()->setPosition(_lastScreendpos);
  }

  const float span = _viewDistance - _scaleDistance;
  if (_storyMode) {
    if (!Shown(_StoryModeView)) Show(_StoryModeView, true);
    const float s = Mathf::Clamp((_viewDistance - d) / span, 0.5f, 1.0f);
    if (GameObject* view = _StoryModeView.get()) view->transform()->setLocalScale({s, s, 1.0f});
    return;
  }
  if (Shown(_detailedView)) {
    if (d <= _scaleDistance) return;
    if (d < _viewDistance) {
      const float s = (_viewDistance - d) / span;
      _detailedView->transform()->setLocalScale({s, s, 1.0f});
    } else {
      Show(_detailedView, false);
      Show(_basicView, true);
    }
  } else if (!Shown(_basicView)) {
    Show(_detailedView, true);
  } else if (d < _viewDistance) {
    Show(_detailedView, true);
    Show(_basicView, false);
  }
}
