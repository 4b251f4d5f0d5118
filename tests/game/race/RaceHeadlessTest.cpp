// The headless race command, run as the shipped executable on fresh data
// directories: its result line, its trace, its stops and its refusals.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The executable next to the tests in the build tree (REDLINE_EXECUTABLE
// overrides it).
fs::path Redline() {
  if (const char* e = std::getenv("REDLINE_EXECUTABLE"); e && *e) return e;
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "app" / "redline";
}

struct RunResult {
  int exitCode = -1;
  std::vector<std::string> out;  // standard output, line by line
  std::string err;

  const std::string& last() const {
    static const std::string none;
    return out.empty() ? none : out.back();
  }
};

// One run on a fresh data directory.
RunResult RunRedline(const std::string& args) {
  testsupport::TempDir data("redline-race");
  const fs::path errFile = data / "stderr.txt";
  const std::string cmd = Redline().string() + " --headless --quiet --data-dir '" + (data / "data").string() + "' " +
                          args + " 2>'" + errFile.string() + "'";
  RunResult run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::string text;
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) run.out.push_back(line);
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  return run;
}

// Runs each argument line in its own process, all at once (the headless
// races of a seed table are independent), and answers in the given order.
std::vector<RunResult> RunRedlineAll(const std::vector<std::string>& argLines) {
  std::vector<std::future<RunResult>> runs;
  for (const std::string& args : argLines) runs.push_back(std::async(std::launch::async, RunRedline, args));
  std::vector<RunResult> results;
  for (auto& run : runs) results.push_back(run.get());
  return results;
}

// The result line's fields as key and value, in their order; empty when
// the line does not start with "race ".
std::vector<std::pair<std::string, std::string>> Fields(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::istringstream words(line);
  std::string word;
  if (!(words >> word) || word != "race") return fields;
  while (words >> word) {
    const size_t eq = word.find('=');
    fields.emplace_back(word.substr(0, eq), eq == std::string::npos ? "" : word.substr(eq + 1));
  }
  return fields;
}

// Every field in its place, numbers in their formats.
bool IsResultLine(const std::string& line) {
  static const std::vector<std::string> keys = {
      "mode",  "racemode", "story",    "seed",     "traffic",     "bike",      "rider", "weather", "night",
      "result", "state",   "time",     "distance", "topspeed",    "position",  "checkpoints", "overtakes",
      "score", "coins",    "paid",     "frames"};
  const auto fields = Fields(line);
  if (fields.size() != keys.size()) return false;
  auto decimals = [](const std::string& v, size_t places) {
    const size_t dot = v.find('.');
    return dot != std::string::npos && dot > 0 && v.size() - dot - 1 == places &&
           v.find_first_not_of("-0123456789.") == std::string::npos;
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto& [key, value] = fields[i];
    if (key != keys[i] || value.empty()) return false;
    if (key == "time" && !decimals(value, 2)) return false;
    if ((key == "distance" || key == "topspeed") && !decimals(value, 1)) return false;
  }
  return true;
}

std::string Field(const std::string& line, const std::string& name) {
  for (const auto& [key, value] : Fields(line))
    if (key == name) return value;
  return "";
}

TEST(RaceHeadlessTest, ASeededTrainingRaceEndsWithTheSameLineEachRun) {
  const std::string args = "--race training --seed 7 --hold-throttle --bike BmwR1200";
  const RunResult first = RunRedline(args);
  const RunResult second = RunRedline(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(IsResultLine(first.last())) << first.last();
  EXPECT_EQ(first.last(), second.last());
  EXPECT_EQ(Field(first.last(), "state"), "end");
  const std::string result = Field(first.last(), "result");
  EXPECT_TRUE(result == "won" || result == "lost") << result;
  EXPECT_EQ(Field(first.last(), "seed"), "7");
  EXPECT_EQ(Field(first.last(), "bike"), "BmwR1200");
  // Nothing else is printed without the trace.
  EXPECT_EQ(first.out.size(), 1u);
}

TEST(RaceHeadlessTest, TraceShowsTheStatesAndTheRaceStopsAfterItsSeconds) {
  const RunResult run = RunRedline("--race oneway --weather storm --night --race-seconds 3 --trace-race");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Other topics (the road, the scores) interleave; the state lines keep their order.
  std::vector<std::string> states;
  for (const std::string& l : run.out)
    if (l.rfind("state ", 0) == 0) states.push_back(l);
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[0], "state countdown t=40");
  EXPECT_EQ(states[1], "state play t=40");
  const std::string& line = run.last();
  ASSERT_TRUE(IsResultLine(line)) << line;
  EXPECT_EQ(Field(line, "racemode"), "-");
  EXPECT_EQ(Field(line, "traffic"), "-");
  EXPECT_EQ(Field(line, "result"), "running");
  EXPECT_EQ(Field(line, "state"), "play");
  EXPECT_EQ(Field(line, "time"), "37.00");
  EXPECT_EQ(Field(line, "position"), "1/1");
  EXPECT_EQ(Field(line, "weather"), "storm");
  EXPECT_EQ(Field(line, "night"), "1");
}

// The numbers of a "bikes" trace line by key.
std::map<std::string, float> BikesLine(const std::string& line) {
  std::map<std::string, float> values;
  std::istringstream words(line);
  std::string word;
  words >> word;
  while (words >> word) {
    const size_t eq = word.find('=');
    if (eq != std::string::npos) values[word.substr(0, eq)] = std::stof(word.substr(eq + 1));
  }
  return values;
}

std::vector<std::map<std::string, float>> BikesLines(const RunResult& run) {
  std::vector<std::map<std::string, float>> lines;
  for (const std::string& l : run.out)
    if (l.rfind("bikes ", 0) == 0) lines.push_back(BikesLine(l));
  return lines;
}

// Training through the seeded traffic of ten seeds, the player's bike left
// standing: the computer bike reaches the line in most of them.
TEST(RaceHeadlessTest, TheComputerBikeReachesTheLineThroughTraffic) {
  std::vector<std::string> args;
  for (int seed = 0; seed < 10; ++seed)
    args.push_back("--race training --trace-race --race-seconds 200 --seed " + std::to_string(seed));
  const std::vector<RunResult> runs = RunRedlineAll(args);
  int there = 0;
  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    const RunResult& run = runs[seed];
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = BikesLines(run);
    ASSERT_GT(lines.size(), 100u);
    // One line a second of race time, with the first opponent's figures.
    EXPECT_EQ(std::floor(lines[1].at("t")), 1.0f);
    EXPECT_TRUE(lines[1].count("opponent_max"));
    for (const auto& l : lines) {
      if (l.at("opponent_z") >= l.at("line")) {
        ++there;
        break;
      }
    }
  }
  EXPECT_GE(there, 8);
}

// The same seeds with --autopilot: the player's bike reaches the line.
TEST(RaceHeadlessTest, TheAutopilotReachesTheLineThroughTraffic) {
  std::vector<std::string> args;
  for (int seed = 0; seed < 10; ++seed)
    args.push_back("--race training --autopilot --camera first-person --seed " + std::to_string(seed));
  const std::vector<RunResult> runs = RunRedlineAll(args);
  int there = 0;
  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    const RunResult& run = runs[seed];
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string result = Field(run.last(), "result");
    if (result == "won" || result == "lost") ++there;
  }
  EXPECT_GE(there, 8);
}

// The first race, asked for with --demo, rides the demo bike, ends in the
// menu when its clock runs out and pays nothing.
TEST(RaceHeadlessTest, DemoRaceEndsBackInTheMenu) {
  const RunResult run = RunRedline("--race oneway --demo --bike YamahaR1 --rider DriverFemale3");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string& line = run.last();
  ASSERT_TRUE(IsResultLine(line)) << line;
  EXPECT_EQ(Field(line, "bike"), "BmwR1200");
  EXPECT_EQ(Field(line, "rider"), "DriverMale1");
  EXPECT_EQ(Field(line, "result"), "timeout");
  EXPECT_EQ(Field(line, "paid"), "0");
}

// A quick match picks three shipped ghosts as its button does; each crosses
// the line at the time it was recorded with.
TEST(RaceHeadlessTest, QuickMatchGhostsFinishAtTheirRecordedTimes) {
  const RunResult run = RunRedline("--race quickmatch --seed 0 --trace-race --autopilot");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(IsResultLine(run.last())) << run.last();
  EXPECT_EQ(Field(run.last(), "racemode"), "Quickmatch");
  EXPECT_EQ(Field(run.last(), "position").substr(1), "/4");
  int ghosts = 0;
  for (const std::string& line : run.out) {
    if (line.rfind("finish bike=Bike_Ghost_", 0) != 0) continue;
    ++ghosts;
    std::istringstream words(line);
    std::map<std::string, double> values;
    for (std::string word; words >> word;)
      if (const size_t eq = word.find('='); eq != std::string::npos && word.substr(0, eq) != "bike")
        values[word.substr(0, eq)] = std::stod(word.substr(eq + 1));
    ASSERT_TRUE(values.count("time") && values.count("ghost_time")) << line;
    EXPECT_NEAR(values["time"], values["ghost_time"], 0.1) << line;
  }
  EXPECT_EQ(ghosts, 3);
}

// With the player idle an endless run ends on the clock: the banner, the
// revive offer and, once it runs out, the game-over screen; the first race
// shows the banner and then the bike screen of the menu.
TEST(RaceHeadlessTest, EndScreensFollowEachOtherAsTheRaceEnds) {
  struct Case {
    const char* args;
    std::vector<std::string> added;  // the screens added after the race's own, in order
    std::vector<std::string> never;
  };
  const Case cases[] = {
      {"--race oneway --seed 5 --trace-screens", {"UiFinishGame", "UiRevive", "UiGameOver"}, {"UiMotoSelection"}},
      {"--race oneway --seed 5 --trace-screens --demo", {"UiFinishGame", "UiMotoSelection"}, {"UiRevive", "UiGameOver"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult run = RunRedline(c.args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> added;
    for (const std::string& line : run.out) {
      if (line.rfind("gui added ", 0) != 0) continue;
      std::istringstream words(line.substr(10));
      std::string name;
      words >> name;
      added.push_back(name);
    }
    size_t at = 0;
    for (const std::string& name : c.added) {
      auto found = std::find(added.begin() + static_cast<std::ptrdiff_t>(at), added.end(), name);
      ASSERT_NE(found, added.end()) << name << " was not added after the screens before it";
      at = static_cast<size_t>(found - added.begin()) + 1;
    }
    for (const std::string& name : c.never) EXPECT_EQ(std::count(added.begin(), added.end(), name), 0) << name;
    EXPECT_TRUE(IsResultLine(run.last())) << run.last();
  }
}

TEST(RaceHeadlessTest, BadOptionsAndRefusedRacesExitWithTwo) {
  struct Case {
    const char* args;
    const char* stdoutLast;  // "" when nothing is printed
    const char* stderrHas;
  };
  const Case cases[] = {
      {"--race bogus", "", "--race needs"},
      {"--race training --seed x", "", "--seed needs a whole number"},
      {"--race training --seed -1", "", "--seed needs a whole number"},
      {"--race training --bike Nope", "", "--bike needs"},
      {"--race training --weather rain", "", "--weather needs"},
      {"--race training --race-seconds 0", "", "--race-seconds needs"},
      {"--race training --camera sideways", "", "--camera needs near, far or first-person"},
      {"--autopilot", "", "--autopilot needs --race"},
      {"--race oneway --story-level 2", "", "--story-level needs --race story"},
      {"--race story", "", "--story-level N"},
      {"--seed 3", "", "--seed needs --race"},
      {"--race training --scene SceneMenu", "", "leave out --scene"},
      {"--race story --story-level 99", "", "no story level 99"},
      {"--race challenge", "race refused: ", ""},
      {"--to abc", "", "--to needs --race"},
      {"--race training --play abc", "", "--play needs --race challenge"},
      {"--race challenge --to a --play b", "", "--to and --play exclude each other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult run = RunRedline(c.args);
    EXPECT_EQ(run.exitCode, 2);
    if (*c.stdoutLast) {
      EXPECT_EQ(run.last().rfind(c.stdoutLast, 0), 0u) << run.last();
    } else {
      EXPECT_TRUE(run.out.empty()) << run.last();
    }
    EXPECT_NE(run.err.find(c.stderrHas), std::string::npos) << run.err;
  }
}

}  // namespace

namespace {

// --trace-audio: a line per sound started. The countdown beeps once each,
// the throttle loop starts with the race, and nothing of a crash sounds in a
// run without one.
TEST(RaceHeadlessAudioTest, TheTraceShowsEachBeepOnceAndNoCrashBeforeOne) {
  const RunResult run = RunRedline("--race oneway --seed 3 --hold-throttle --race-seconds 3 --trace-audio");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, int> clips;
  for (const std::string& line : run.out) {
    if (line.rfind("audio object=", 0) != 0) continue;
    const size_t at = line.find(" clip=");
    ASSERT_NE(at, std::string::npos) << line;
    const size_t end = line.find(' ', at + 6);
    ++clips[line.substr(at + 6, end - at - 6)];
  }
  for (const char* beep : {"count_1", "count_2", "count_3", "count_go"}) EXPECT_EQ(clips[beep], 1) << beep;
  EXPECT_GE(clips["engine_throttle_scooter"], 1);
  ASSERT_NE(run.last().find("state=play"), std::string::npos) << run.last();
  for (const auto& [clip, count] : clips)
    for (const char* crash : {"crash", "scrape", "shift", "start_engine"})
      EXPECT_EQ(clip.find(crash), std::string::npos) << clip << " sounded " << count << " times without a crash";
}

}  // namespace
