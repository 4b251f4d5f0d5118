/*
 * Places the player and the opponents on the race HUD's bar by turning their z positions into
 * fractions of the stretch that ends at the checkpoint. Start lines the arrows up and calls Init,
 * which collects the bikes and, in races, makes one marker per shown opponent from a template.
 * Update then moves everything each frame, and looks the checkpoint up again while there is none.
 */
#include "game/ui/ProgressBar.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/PrefabsList.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"
#include "game/ui/HudGhostSource.h"
#include "game/ui/ProgressBarArrow.h"
#include "game/world/Checkpoint.h"

using namespace engine;

namespace {

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

SpritePtr Flag(const std::string& code) {
  PrefabsList* registry = PrefabsList::Instance();
  return registry ? registry->GetCountryFlag(code) : nullptr;
}

Vector3 LocalPosition(const Ref<GameObject>& go) {
  const GameObject* object = go.get();
  return object ? object->transform()->localPosition() : Vector3::zero();
}

}  // namespace

Color ProgressBar::StoryColor(size_t index) {
  switch (index) {
    case 0: return kRed;
    case 1: return {0.0f, 0.0f, 1.0f, 1.0f};
    case 2: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    default: return Color::white();
  }
}

void ProgressBar::Start() {
  const Vector3 start = LocalPosition(_inicio);
  if (GameObject* arrow = _arrow.get()) arrow->transform()->setLocalPosition(start);
  // The template is placed before Init copies it, so that markers begin at the bar's start. It is
  // switched off itself, which is why AddMarker has to activate each copy.
  if (GameObject* templ = _arrowIA.get()) {
    templ->transform()->setLocalPosition(start);
    templ->SetActive(false);
  }
  Game* game = Game::Instance();
  _checkpoint = game ? game->Checkpoint() : nullptr;
  _OpponentsArrows.clear();
  Init();
}

ProgressBarArrow* ProgressBar::AddMarker(GameObject* bike) {
  GameObject* templ = _arrowIA.get();
  if (!templ) return nullptr;
  GameObject* copy = Instantiate(templ, templ->transform()->parent());
  copy->SetActive(true);
  auto* marker = copy->GetComponent<ProgressBarArrow>();
  if (!marker) return nullptr;
  marker->setBike(bike);
  _OpponentsArrows.push_back(marker);
  return marker;
}

void ProgressBar::Init() {
  Game* game = Game::Instance();
  if (!game) return;
  _opponents = game->getOpponentBikeController();
  _bike = game->getPlayerBike();
  const SGameMode& mode = game->GameModeConfig();
  // Leaves before `_race` is set, so Update moves only the player's fill and arrow in other modes.
  if (mode.Game != eGameMode::Race) {
    if (GameObject* templ = _arrowIA.get()) templ->SetActive(false);
    return;
  }

  const HudGhostFlags ghosts = HudGhostSource::GetFlags();
  // Accepts the null that AddMarker returns without a usable template. A null flag keeps the
  // sprite the marker was copied with; the colour is set regardless.
  const auto paint = [](ProgressBarArrow* marker, SpritePtr flag, const Color& color) {
    if (!marker) return;
    if (flag)
      if (Image* image = marker->Flag()) image->setSprite(std::move(flag));
    if (Image* arrow = marker->Arrow()) arrow->setColor(color);
  };
  // Only the first opponent gets a marker in this mode, even if the list holds more.
  if (mode.Race == eRaceMode::RaceIA) {
    CarController* first = _opponents.empty() ? nullptr : _opponents.front().get();
    if (first) paint(AddMarker(first->gameObject()), Flag("default"), kRed);
  } else if (!ghosts.sendChallenge) {
    for (size_t i = 0; i < _opponents.size(); ++i) {
      CarController* opponent = _opponents[i].get();
      if (!opponent) continue;
      ProgressBarArrow* marker = AddMarker(opponent->gameObject());
      if (mode.Race == eRaceMode::RaceFBChallenge && ghosts.playChallenge) {
        paint(marker, ghosts.friendAvatar ? ghosts.friendAvatar : Flag("default"), kRed);
      } else if (mode.StoryMode) {
        // The colour goes by the place in the opponents list, so a missing entry does not shift
        // the colours of those after it.
        paint(marker, nullptr, StoryColor(i));
      } else {
        const std::optional<HudGhostRun> run = HudGhostSource::GetRun(*opponent->gameObject());
        paint(marker, run ? Flag(run->country) : nullptr, kRed);
      }
    }
  }
  _race = true;
}

void ProgressBar::Update() {
  ::Checkpoint* checkpoint = _checkpoint.get();
  if (!checkpoint) {
    Game* game = Game::Instance();
    _checkpoint = game ? game->Checkpoint() : nullptr;
    return;
  }
  const float p = checkpoint->Position();
  const float l = checkpoint->LastPos();
  const float start = p - checkpoint->Distance();
  const Vector3 from = LocalPosition(_inicio);
  const Vector3 to = LocalPosition(_fin);

  // A checkpoint not yet placed has no length; the bar waits for it.
  GameObject* bike = _bike.get();
  if (bike && p - l > 0.0f) {
    // With the line at 210, a distance of 200 and a last position of 0, the start is 10: a bike at
    // z 110 gives 100 / 210, about 0.48. An opponent there gets 100 / 200 = 0.5 below.
    const float f = (bike->transform()->position().z - start) / (p - l);
    if (GameObject* line = _line.get()) line->transform()->setLocalScale({f, 1.0f, 1.0f});
    if (GameObject* arrow = _arrow.get()) {
      // Only x is changed, so the arrow keeps its own height, whereas the opponents' markers take
      // all three coordinates from the bar's ends.
      Vector3 at = arrow->transform()->localPosition();
      at.x = from.x + Mathf::Clamp01(f) * (to.x - from.x);
      arrow->transform()->setLocalPosition(at);
    }
  }
  // `p - start` is the checkpoint's distance; the test keeps the division below from a zero or
  // negative length.
  if (!_race || p - start <= 0.0f) return;
  for (const Ref<ProgressBarArrow>& entry : _OpponentsArrows) {
    ProgressBarArrow* marker = entry.get();
    GameObject* bike = marker ? marker->Bike() : nullptr;
    if (!bike) continue;
    const float f = Mathf::Clamp01((bike->transform()->position().z - start) / (p - start));
    marker->transform()->setLocalPosition(from + (to - from) * f);
  }
}
