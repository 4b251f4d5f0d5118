#include "engine/app/StopSignals.h"

#include <signal.h>

#include <csignal>

namespace engine {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previous[3];

// Only async-signal-safe calls here: note the first signal; on the second,
// fall back to the default action and deliver it again.
void OnSignal(int signal) {
  if (g_received != 0) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  g_received = signal;
}

}  // namespace

StopSignals::StopSignals() {
  g_received = 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Blocking calls carry on; the frame loop looks at the flag every frame.
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &g_previous[i]);
}

StopSignals::~StopSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

int StopSignals::received() { return g_received; }

}  // namespace engine
