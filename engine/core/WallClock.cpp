/*
 * Adds a shared offset that can only grow to the steady clock, so advancing it never turns time
 * back.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {
std::atomic<double> g_advanced{0.0};
}  // namespace

double WallClock::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count() + g_advanced.load();
}

void WallClock::AdvanceForTests(double seconds) {
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(seconds > 0.0)) return;
  double seen = g_advanced.load();
  while (!g_advanced.compare_exchange_weak(seen, seen + seconds)) {
  }
}

}  // namespace engine
