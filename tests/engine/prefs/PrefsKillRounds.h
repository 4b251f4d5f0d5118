#pragma once
// Kill rounds on a preferences file: in each round a forked writer rewrites
// a batch of keys and saves, again and again, until it is killed with
// SIGKILL at a random moment; the file is then opened and must hold one
// whole committed batch, never older than the last one seen, with nothing
// logged. Shared by the kill test and the longer tool run
// (tools/prefs_kill).
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"

namespace engine::prefs_kill {

inline constexpr int kKeys = 24;
// Values of round r are r * kRoundSpan + 1, + 2, ...: a value tells its round.
inline constexpr int kRoundSpan = 1000000;

struct Result {
  int rounds = 0;        // rounds checked
  int withProgress = 0;  // rounds whose kill came after a new commit
  std::string fault;     // the first fault found, "" when none
};

inline std::string KeyName(int i) { return "batch." + std::to_string(i); }

// The child: rewrite the whole batch with the next value and save, until
// killed. It says when its store is open, so the kill lands among the saves
// rather than in process start-up, which takes longer than the saves.
[[noreturn]] inline void WriteUntilKilled(const std::filesystem::path& db, int round, int readyFd) {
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

// Runs `rounds` rounds on "prefs.db" in `dir`, stopping at the first fault.
// `onRound` hears the number of each round checked.
inline Result Run(const std::filesystem::path& dir, int rounds, std::uint64_t seed,
                  const std::function<void(int)>& onRound = {}) {
  Result result;
  RandomGenerator rng(seed);
  const std::filesystem::path db = dir / "prefs.db";
  int lastSeen = 0;
  auto fault = [&](int round, const std::string& what) {
    result.fault = "round " + std::to_string(round) + ": " + what;
    return result;
  };
  for (int round = 1; round <= rounds; ++round) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return fault(round, "no pipe");
    const pid_t child = fork();
    if (child < 0) return fault(round, "fork failed");
    if (child == 0) WriteUntilKilled(db, round, pipeFds[1]);
    close(pipeFds[1]);
    char ready = 0;
    const bool started = read(pipeFds[0], &ready, 1) == 1;
    close(pipeFds[0]);
    if (!started) {
      waitpid(child, nullptr, 0);
      return fault(round, "the writer did not start");
    }
    timespec delay{0, static_cast<long>(rng.Range(0, 3001)) * 1000};
    nanosleep(&delay, nullptr);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) return fault(round, "the writer ended on its own");

    LogCapture log;
    PrefsStore store;
    if (!store.Open(db)) return fault(round, "the store did not open");
    if (!log.lines().empty()) return fault(round, "opening logged: " + log.lines()[0].text);
    result.rounds = round;
    if (onRound) onRound(round);
    if (!store.HasKey(KeyName(0))) {
      // Nothing committed yet: no key of the batch may exist.
      if (lastSeen != 0) return fault(round, "committed values vanished");
      for (int i = 1; i < kKeys; ++i)
        if (store.HasKey(KeyName(i))) return fault(round, "key " + std::to_string(i) + " without the batch");
      continue;
    }
    const int value = store.GetInt(KeyName(0), -1);
    for (int i = 1; i < kKeys; ++i)
      if (store.GetInt(KeyName(i), -1) != value) return fault(round, "key " + std::to_string(i) + " from another batch");
    if (value < lastSeen) return fault(round, "a committed batch was lost");
    if (value >= (round + 1) * kRoundSpan || value % kRoundSpan == 0) return fault(round, "a value never written");
    if (value > lastSeen) ++result.withProgress;
    lastSeen = value;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().find("damaged") != std::string::npos)
      return fault(result.rounds, "a good file was moved aside: " + entry.path().string());
  return result;
}

}  // namespace engine::prefs_kill
