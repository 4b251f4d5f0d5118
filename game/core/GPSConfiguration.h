#pragma once
// The games-service part of the player's configuration: whether the player
// declined sign-in ("GPSLoginCanceled"); start-up skips sign-in while set.
class GPSConfiguration {
 public:
  bool getGPSLoginCanceled() const;
  void setGPSLoginCanceled(bool canceled);

  bool debug = false;
};
