#pragma once
// When the rating prompt may show: after five races finished in this app
// run, at most once per run, and never again once the player answered it
// ("IsRatePushed").
class PushRateConfiguration {
 public:
  bool getIsRatePushed() const;
  void setIsRatePushed();
  // One race finished in this app run.
  void addGamePlayed();
  bool getCanShowRate() const;
  // The prompt has been shown in this app run.
  void setRatedInSession(bool rated);

 private:
  int _gamesCount = 0;
  bool _isRateInSession = false;
};
