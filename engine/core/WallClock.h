#pragma once
// The machine's steady clock, for waits on work done outside the frame loop:
// network replies, plugin and platform answers, pool-thread results. Game
// time cannot measure those: a headless run advances it by a fixed step per
// frame however fast the frames go, so a time-out counted in game time ends
// early on a busy machine and late on a slow one. Game rules (countdowns,
// revive windows, gifts) keep to game time (Time, WaitForSeconds).
//
//   WallDeadline deadline(10.0);
//   while (!answered) { if (deadline.passed()) break; co_await NextFrame(); }
// or, in a routine: co_await WaitForWallSeconds(10.0);  (see Routine.h)
namespace engine {

class WallClock {
 public:
  // Seconds since an arbitrary start; never goes back. Safe from any thread.
  static double Now();
  // Moves the clock forward as if `seconds` had passed, so a test need not
  // sleep through a time-out.
  static void AdvanceForTests(double seconds);
};

// A moment `seconds` of wall time from when it is made.
class WallDeadline {
 public:
  explicit WallDeadline(double seconds) : at_(WallClock::Now() + seconds) {}
  bool passed() const { return WallClock::Now() >= at_; }
  double at() const { return at_; }

 private:
  double at_;
};

}  // namespace engine
