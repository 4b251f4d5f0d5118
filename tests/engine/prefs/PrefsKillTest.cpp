#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

constexpr int kKeys = 24;
constexpr int kRounds = 200;
// Values of round r are r * kRoundSpan + 1, + 2, ...: a value tells its round.
constexpr int kRoundSpan = 1000000;

std::string KeyName(int i) { return "batch." + std::to_string(i); }

// The child: rewrite the whole batch with the next value and save, until killed.
// It says when its store is open, so the kill lands among the saves rather
// than in process start-up, which takes longer than the saves themselves.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& db, int round, int readyFd) {
  PrefsStore store;
  store.Open(db);
  char ready = 1;
  if (write(readyFd, &ready, 1) != 1) _exit(1);
  for (int v = round * kRoundSpan + 1; v < (round + 1) * kRoundSpan; ++v) {
    for (int i = 0; i < kKeys; ++i) store.SetInt(KeyName(i), v);
    store.Save();
  }
  _exit(0);
}

TEST(PrefsKillTest, KilledWriterLeavesWholeCommittedBatches) {
  testsupport::TempDir dir("redline-prefs");
  RandomGenerator rng(20240229);
  int lastSeen = 0;
  int roundsWithProgress = 0;

  for (int round = 1; round <= kRounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteUntilKilled(dir / "prefs.db", round, pipeFds[1]);
    close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(read(pipeFds[0], &ready, 1), 1) << "round " << round << ": the writer did not start";
    close(pipeFds[0]);

    timespec delay{0, static_cast<long>(rng.Range(0, 3001)) * 1000};
    nanosleep(&delay, nullptr);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer ended on its own";

    LogCapture log;
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir / "prefs.db")) << "round " << round;
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;

    if (!store.HasKey(KeyName(0))) {
      // Nothing committed yet: no key of the batch may exist.
      ASSERT_EQ(lastSeen, 0) << "round " << round << ": committed values vanished";
      for (int i = 1; i < kKeys; ++i) ASSERT_FALSE(store.HasKey(KeyName(i))) << "round " << round;
      continue;
    }
    int value = store.GetInt(KeyName(0), -1);
    for (int i = 1; i < kKeys; ++i) {
      ASSERT_EQ(store.GetInt(KeyName(i), -1), value) << "round " << round << ": key " << i << " from another batch";
    }
    ASSERT_GE(value, lastSeen) << "round " << round << ": a committed batch was lost";
    ASSERT_LT(value, (round + 1) * kRoundSpan) << "round " << round << ": a value never written";
    ASSERT_NE(value % kRoundSpan, 0) << "round " << round << ": a value never written";
    if (value > lastSeen) ++roundsWithProgress;
    lastSeen = value;
  }

  // The kills must have landed both during saves and between them.
  EXPECT_GT(roundsWithProgress, kRounds / 10);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace engine
