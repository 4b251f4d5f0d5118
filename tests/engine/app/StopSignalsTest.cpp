/*
 * Raises real signals in the test process to check that a live StopSignals object records them,
 * and that its destruction puts the earlier handlers back.
 */
#include "engine/app/StopSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

using namespace engine;

namespace {

void (*HandlerOf(int signal))(int) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

TEST(StopSignalsTest, EachSignalAsksToStopAndTheOldHandlersComeBack) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const auto before = HandlerOf(signal);
    {
      StopSignals stop;
      EXPECT_EQ(StopSignals::received(), 0);
      raise(signal);
      EXPECT_EQ(StopSignals::received(), signal);
    }
    EXPECT_EQ(HandlerOf(signal), before);
  }
}

TEST(StopSignalsTest, ASecondSignalWhileStoppingEndsAtOnce) {
  // EXPECT_EXIT runs the block in a child process, so the killing signal leaves the test runner
  // alive.
  EXPECT_EXIT(
      {
        StopSignals stop;
        raise(SIGTERM);
        raise(SIGTERM);
        std::exit(0);  // not reached
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
