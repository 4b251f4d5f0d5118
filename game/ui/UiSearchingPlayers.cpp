/*
 * Stages a matchmaking wait. SetProperties picks the player's card, the length of the wait and the
 * time passed to each card, filling the others from the race's ghosts; Update then counts the wait
 * down. Until SetProperties has run, Update only turns the wheel. At the end the screen is
 * destroyed and the callback runs once.
 */
#include "game/ui/UiSearchingPlayers.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/BikeConfiguration.h"
#include "game/core/Configuration.h"
#include "game/core/GameModeConfiguration.h"
#include "game/core/Main.h"
#include "game/core/ScoresConfiguration.h"
#include "game/race/GhostBikeManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/OpponentContainer.h"

using namespace engine;

namespace {

// A draw between the two ends in whichever order they come (a delay range
// turns over when little time is left), never below 0.
float DelayBetween(float a, float b) {
  const float r = Random::Range(std::min(a, b), std::max(a, b));
  return std::max(r, 0.0f);
}

}  // namespace

void UiSearchingPlayers::SetProperties(float minSeconds, float maxSeconds, std::function<void()> callback) {
  Main* main = Main::Instance();
  ::GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr;
  _gBikes = ghosts ? ghosts->GetGhostBikes() : std::vector<GhostBike>{};

  Configuration& config = Configuration::Instance();
  const int n = config.GameMode().GetQuickmatchOpponentNumber();
  // With one opponent the draw moves up by one, because the loop below leaves out the first and
  // last cards.
  _playerPos = Random::Range(0, n + 1) + (n == 1 ? 1 : 0);

  // With the player's card first the division has no meaning: the wait is
  // the longest.
  const float drawn = Random::Range(minSeconds, maxSeconds);
  // A later card shortens the wait: a draw of 6 s becomes 3 s for card 2. maxSeconds must not be
  // negative, since std::clamp needs its bounds in order.
  _seconds = _playerPos == 0 ? maxSeconds : std::clamp(drawn / static_cast<float>(_playerPos), 0.0f, maxSeconds);
  _callback = std::move(callback);
  _timer = 0.0f;
  _waiting = true;

  const float t = Random::Range(_seconds / 10.0f, _seconds / 5.0f);
  for (const Ref<OpponentContainer>& card : _opponents)
    if (card) card->gameObject()->SetActive(false);

  const float score = static_cast<float>(config.Scores().getScore());
  const float d = score > kMinScoreBase ? score : kMinScoreBase;
  // Within a tenth of the base either way: 12000 points give 10800 to 13200.
  auto ghostScore = [d] { return Random::Range(d - 0.1f * d, 0.1f * d + d); };

  // Shared by the player's card and those before it: a 3 s wait gives t from 0.3 to 0.6, so with
  // the player on card 2 they get 0.9 to 1.8 s.
  float c = t * static_cast<float>(_playerPos + 1);
  const int edge = n == 1 ? 1 : 0;
  const int cards = static_cast<int>(_opponents.size());
  size_t g = 0;
  for (int j = edge; j < cards - edge; ++j) {
    OpponentContainer* card = _opponents[static_cast<size_t>(j)].get();
    if (!card) continue;
    card->gameObject()->SetActive(true);
    if (j == _playerPos) {
      card->SetInfo(config.GetPlayerName(), score, config.GetCountry(), config.Bike().GetBike(),
                    config.getDriverType(), true, c);
      continue;
    }
    // With a 3 s wait and c at 1.5 this adds 0.2 to 0.5 s; with c at 2.5 the range is -0.5 to 0.2,
    // and a negative draw adds nothing.
    if (j > _playerPos) c += DelayBetween(0.2f, _seconds - c - 1.0f);
    // Drawn before the ghost check, so a missing ghost does not shift the later random draws.
    const float ghostPoints = ghostScore();
    if (g >= _gBikes.size()) {
      Debug::LogWarning("UiSearchingPlayers: fewer ghosts than cards; card " + std::to_string(j) + " stays empty");
      card->gameObject()->SetActive(false);
      continue;
    }
    const GhostBike& ghost = _gBikes[g++];
    card->SetInfo(ghost.PlayerName(), ghostPoints, ghost.Country(), ghost.Bike(), ghost.Driver(), false, c);
  }
}

void UiSearchingPlayers::Update() {
  if (loadingWheel && loadingWheel->gameObject()->activeInHierarchy()) loadingWheel->transform()->Rotate(Vector3(0.0f, 0.0f, -1.0f));
  if (!_waiting) return;
  _timer += Time::deltaTime();
  // The part over half a second is dropped and zero still waits, so a 3 s wait ends on the seventh
  // step, just after 3.5 s.
  if (_timer > 0.5f) {
    _seconds -= 0.5f;
    _timer = 0.0f;
  }
  if (_seconds >= 0.0f) return;
  _waiting = false;
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  // Emptied before the call, so a callback that sets a new one here does not overwrite the
  // function being run.
  if (_callback) std::exchange(_callback, {})();
}
