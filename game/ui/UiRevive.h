#pragma once
// The revive offer "UiRevive" after a crash or time-out in the endless
// modes. It counts down the remote "ReviveUiTime" seconds (default 5) on its
// ring and offers to go on from the crash with a stored life, a rewarded
// video or the revive-lives pack; it shows the distance to the next
// checkpoint and the bonus that checkpoint would bring. Letting the time
// run out, the back key and the close button end the run.
//
// While a video, the pack's grant or the popup after them is pending the
// countdown and the buttons stay stopped, an app pause and resume
// included (a full-screen advert pauses the app). An answer that comes
// when the screen is gone, or when the race no longer waits for a revive,
// does nothing.
#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StringLanguageSettings;

class UiRevive : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _VideoButton;
  engine::Ref<engine::GameObject> _ReviveLivesButton;
  engine::Ref<engine::GameObject> _BuyLivesButton;
  engine::Ref<engine::Text> _distance;
  engine::Ref<StringLanguageSettings> _reviveCost;
  engine::Ref<StringLanguageSettings> _reviveBonus;
  engine::Ref<StringLanguageSettings> _revivePackQuantity;
  engine::Ref<engine::Text> _txtRevivesPrice;
  engine::Ref<engine::Image> _imageTimer;
  // Called when the screen closes unused; nothing sets it.
  std::function<void()> _callback;

  // Button handlers.
  void Close();
  void GoReviveLives();
  void GoReviveVideo();
  void GoBuyReviveLives();

  void setButtons();
  // Answers of the rewarded video and of the pack's grant.
  void onAdRewardedClosed(bool rewarded);
  void onPackGranted(bool granted);

  float timer() const { return _timer; }
  float totalTime() const { return _totalTime; }
  bool timerActive() const { return _timerActive; }
  bool active() const { return _active; }

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The race still waits for the answer of this screen.
  bool RaceAwaitsRevive() const;
  void Revive();
  // The notification after a video or the grant has closed.
  void Resume(bool fullTime);

  float _timer = 0.0f;
  float _totalTime = 0.0f;
  bool _timerActive = false;
  bool _active = true;
  bool _waiting = false;  // a video, the pack's grant or its popup is pending
  bool _done = false;     // revived or closed
  std::array<bool, 3> _offersBeforeBuy{};  // lives, video, pack
};
