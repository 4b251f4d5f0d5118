#pragma once
// What the end screens (finish banner, revive offer, game over) need of the
// ghost manager, the challenge facade and the menu sounds, in one place.
//
// Each link is a function the screens call. The defaults ask the ghost
// manager under Main (no manager: no challenge, no best time, no new
// quick-match ghosts, the restart then races what the set-up finds), probe
// the probe page for the internet check without blocking, and play the menu
// sounds' scroll sound. Tests replace links and put the defaults back with
// Reset().
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/eBikeCategory.h"
#include "game/core/eWeather.h"
#include "game/ui/ePopUpType.h"

struct EndScreenLinks {
  // The first of the new quick-match ghosts: its rider's name and the
  // weather and night it was recorded in.
  struct QuickmatchGhost {
    std::string name;
    eWeather weather = eWeather::cleared;
    bool night = false;
  };

  // The ghost manager's mode flags of this race.
  std::function<bool()> SendChallenge;
  std::function<bool()> PlayChallenge;
  std::function<bool()> PlayChallengeLocal;
  // The player's best race time on a bike of that category; 0 when none.
  std::function<float(eBikeCategory)> PlayerBestTime;
  // Draws `count` new ghosts of that level for a quick-match restart;
  // none when no ghost can be drawn.
  std::function<std::optional<QuickmatchGhost>(int count, eBikeCategory level)> NewQuickmatchGhosts;
  // After a received challenge was played: the next race sends a challenge
  // back to its sender. False when there is no such challenge.
  std::function<bool()> SendChallengeBack;
  // Answers once, later, on the main thread: whether the internet answers.
  std::function<void(std::function<void(bool)>)> InternetCheck;
  // The menu buttons' sound.
  std::function<void()> PlayScrollSound;

  static EndScreenLinks& Current();
  // Every link back to its default.
  static void Reset();
};

// Helpers the three screens share.
namespace endscreens {
// A number as the current language writes it ("n0", "n1", "n2", "F2").
std::string Number(double value, std::string_view format);
void ButtonPress(const std::string& name);
// A backend analytics event without parameters.
void BackendEvent(const std::string& name);
// Opens a generic popup in front with looked-up texts; `closed` runs when
// it closes (may be empty), or at once (logged) when it cannot be opened.
bool Popup(ePopUpType type, const char* titleKey, const char* textKey, std::function<void(bool)> closed = {});
}  // namespace endscreens
