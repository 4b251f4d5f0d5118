#pragma once
// Close notices of the ads bridge, fanned out to every registered listener.

class IQZOListener {
 public:
  virtual ~IQZOListener() = default;
  // The start-up interstitial closed (or was skipped).
  virtual void onAdLoadClosed() = 0;
  // The race-won interstitial closed (or was skipped).
  virtual void onAdWinClosed() = 0;
  // The race-end interstitial closed (or was skipped).
  virtual void onAdLoseClosed() = 0;
  // The exit interstitial closed (or was skipped).
  virtual void onAdExitClosed() = 0;
  // A rewarded video ended; true when the reward was earned.
  virtual void onAdRewardedClosed(bool rewarded) = 0;
};
