#pragma once
// What the garage's menu screens (bikes, riders, main menu, mode map) share
// when the player acts: the UI sounds, the backdrop's moves, leaving through
// the exit animation, and the coin-purchase questions.
//
//   menuscreen::ButtonSound();
//   menuscreen::MoveBackdrop(+1);                   // one station right
//   StartCoroutine(menuscreen::AnimAndChangeGui(_animator, "UiPlay"));
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/store/eCurrency.h"

namespace menuscreen {

// The scene's UI sound player, when there is one.
void ButtonSound();
void ScrollSound();
void BuySound();

// Moves the garage backdrop `steps` stations (right when positive), when the
// scene has one.
void MoveBackdrop(int steps);

// Leaves the screen: plays the animator's state "exit", waits half the
// length of the state it is then in (frame time), then replaces every
// screen by `target`. Without an animator it changes at once.
engine::Routine AnimAndChangeGui(engine::Ref<engine::Animator> animator, std::string target);

// "UiLoading" in front with its tips, then the race scene.
void LoadRace();
// Replaces every screen by the quick-match lobby, which loads the race when
// its wait is over (at once, logged, without a lobby).
void GoToQuickmatchLobby();

// The player's stock of a currency (0 without a store or for IapCash).
double Balance(eCurrency currency);

// "Unlock <what>?" with the price and "Are you sure?", as a question; yes
// calls `onYes`.
void ConfirmPurchase(const std::string& what, int price, std::function<void()> onYes);
// The insufficient-coins question: "not enough coins, go to the store?";
// yes calls `goStore`.
void ShowInsufficientCoins(std::function<void()> goStore);

// The garage screens' rewarded-coins button: whether it shows (switched on
// remotely, the tutorial done, a video ready, none playing), with the coins
// a video pays written into `quantity`.
bool RewardButtonDue(bool viewingVideo, engine::Text* quantity);
// A rewarded video closed: the coins it pays, given when `ok`, and the
// result popup.
int PayRewardedCoins(bool ok);

}  // namespace menuscreen
