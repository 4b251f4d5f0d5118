// Runs the preferences kill rounds of the kill test for as long as asked
// and reports whether anything was lost:
//   redline_prefs_kill [ROUNDS] [SEED]     (1000 rounds, seed 20240229)
// Each round forks a writer that saves batches of keys until it is killed
// with SIGKILL at a random moment; the file must then hold one whole
// committed batch, no older than the last one seen. Exit status 0 when
// every round held, 1 at the first fault.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/engine/prefs/PrefsKillRounds.h"

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240229;
  if (rounds < 1) {
    std::fprintf(stderr, "redline_prefs_kill: ROUNDS must be a whole number above 0\n");
    return 2;
  }
  char pattern[] = "/tmp/redline-prefs-kill-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::fprintf(stderr, "redline_prefs_kill: cannot make a folder under /tmp\n");
    return 2;
  }
  const std::filesystem::path dir = pattern;
  const engine::prefs_kill::Result result = engine::prefs_kill::Run(dir, rounds, seed, [](int round) {
    if (round % 100 == 0) std::printf("%d rounds held\n", round);
  });
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  if (!result.fault.empty()) {
    std::printf("FAULT after %d rounds: %s\n", result.rounds, result.fault.c_str());
    return 1;
  }
  std::printf("%d rounds, %d killed after a new commit: nothing lost, no batch torn, nothing moved aside\n",
              result.rounds, result.withProgress);
  return 0;
}
