// The shipped ghost runs and the tool that makes them: every indexed file
// reads back as its line says, the tool gives the same bytes for the same
// arguments, and a recorded run raced on its seed meets the same traffic
// and finishes at its recorded time.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/race/StoryLevels.h"
#include "engine/format/NumberFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Main.h"
#include "game/race/GhostBikeFilesList.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/GhostBikeSerializer_JSon.h"
#include "game/riding/CarRaceIA.h"
#include "game/riding/UiJoystik.h"
#include "tests/game/race/RaceFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Info = GhostBikeFilesList::sGhostFileInfo;

const fs::path kShipped = fs::path(REDLINE_SOURCE_DIR) / "assets" / "GhostFiles";

// Binary mode keeps the bytes as they are for the exact comparisons. A file that cannot be opened
// gives an empty string, not an error, so callers have to notice that themselves.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GhostShippedTest, EveryIndexedFileReadsBackAsItsLineSays) {
  const std::string indexText = Read(kShipped / "GhostFilesList.txt");
  const std::vector<Info> index = GhostBikeFilesList::ParseIndex(indexText);
  // One entry per line end: a line that the parser skipped, or a last line without its newline,
  // makes the two counts differ.
  EXPECT_EQ(index.size(), static_cast<size_t>(std::count(indexText.begin(), indexText.end(), '\n')));

  // A race may need as many ghosts as it has opponents, so the minimum is 4 or the largest
  // opponent count of a story level, whichever is greater.
  int needed = 4;
  for (const StoryModeLevel& level : content::StoryLevels()) needed = std::max(needed, level.RaceOpponentsCount);
  std::map<std::pair<int, int>, std::vector<float>> times;
  GhostBikeSerializer_JSon reader;
  for (const Info& info : index) {
    SCOPED_TRACE(info.Name);
    std::optional<GhostBike> ghost = reader.Deserialize(Read(kShipped / (info.Name + ".txt")));
    ASSERT_TRUE(ghost);
    // Compared as text with two decimals, so float differences below a hundredth do not matter.
    EXPECT_EQ(engine::FormatInvariant(ghost->Time(), "F2"), engine::FormatInvariant(info.Time, "F2"));
    EXPECT_EQ(static_cast<int>(ghost->Category()), info.Category);
    EXPECT_EQ(ghost->TrafficSeed(), info.TrafficSeed);
    EXPECT_TRUE(ghost->IsPlayable());
    // The samples must run on past the finish time, or the ghost would come to rest at the line.
    EXPECT_GT(ghost->States().back().time, ghost->Time());
    times[{info.Category, info.TrafficSeed}].push_back(info.Time);
  }
  for (int c = 0; c < 4; ++c)
    for (int seed = 0; seed < 10; ++seed) {
      SCOPED_TRACE(std::to_string(c) + "/" + std::to_string(seed));
      // A pair missing from the index gets an empty list from operator[], so it fails the size
      // check below instead of being passed over.
      const std::vector<float>& t = times[{c, seed}];
      EXPECT_GE(static_cast<int>(t.size()), needed);
      // Slowest first: the slowest-runs pick takes the first entries.
      EXPECT_TRUE(std::is_sorted(t.begin(), t.end(), std::greater<float>()));
    }
}

fs::path Tool() {
  std::error_code ec;
  // The link leads to the running test program; the tool is expected in a tools folder beside the
  // folder that holds it. With the error code given, an unreadable link yields an empty path and
  // no exception.
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "tools" / "redline_ghost_recorder";
}

// Returns the tool's exit code, or -1 if it did not exit normally, for example when a signal ended
// it. Its output is thrown away.
int RunTool(const std::string& args) {
  const std::string cmd = Tool().string() + " " + args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GhostShippedTest, TheRecorderToolGivesTheShippedBytesForTheSameArguments) {
  testsupport::TempDir out("redline-ghost-tool");
  // The quote opened at the end is closed by each caller after the folder name, so a path with
  // spaces stays one argument.
  const std::string args = "--categories 3 --seeds 1 --per-seed 1 --out '";
  ASSERT_EQ(RunTool(args + (out / "a").string() + "'"), 0);
  ASSERT_EQ(RunTool(args + (out / "b").string() + "'"), 0);
  const std::string a = Read(out / "a" / "ghost_3_1_0.txt");
  // Guards the comparisons below: two missing files would both read as empty and so count as
  // equal.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, Read(out / "b" / "ghost_3_1_0.txt"));
  EXPECT_EQ(a, Read(kShipped / "ghost_3_1_0.txt"));
  // The tool's list for this one run must occur word for word in the shipped index, so the file
  // and its index line are checked together.
  const std::string line = Read(out / "a" / "GhostFilesList.txt");
  EXPECT_NE(Read(kShipped / "GhostFilesList.txt").find(line), std::string::npos) << line;
  // Exit code 2 is expected for a seed range that runs backwards, and in the next line for a call
  // that names no output folder.
  EXPECT_EQ(RunTool("--out '" + (out / "c").string() + "' --seeds 7-3"), 2);
  EXPECT_EQ(RunTool("--categories 0"), 2);
}

class GhostReplayTest : public racetest::RaceFixture {
 protected:
  GhostBikeManager* Manager() { return Main::Instance()->GhostBikeManager(); }

  // Frames until `done`, at most `frames`, the player's bike on the
  // autopilot once the race is set up.
  bool Ride(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      world().Frame(racetest::kFrame);
      Game* game = Game::Instance();
      CarController* bike = game && game->Initialized() ? game->getPlayerBikeController() : nullptr;
      // The autopilot is added once, on the first frame with an initialised race and a bike that
      // lacks it; a new race brings a new bike, so the check is repeated in each frame.
      if (bike && !bike->GetComponent<CarRaceIA>()) bike->gameObject()->AddComponent<CarRaceIA>()->_autopilot = true;
      if (UiJoystik* controls = engine::FindObjectOfType<UiJoystik>(); controls && controls->enabled())
        controls->setEnabled(false);
      if (done()) return true;
    }
    return false;
  }

  // The lines keep the order of the trace, so comparing two lists compares the number, the order
  // and the text of the traffic entries.
  std::vector<std::string> TrafficLines() const {
    std::vector<std::string> lines;
    for (const std::string& l : trace_)
      if (l.rfind("traffic ", 0) == 0) lines.push_back(l);
    return lines;
  }
};

TEST_F(GhostReplayTest, ARecordedRunRacedOnItsSeedMeetsTheSameTrafficAndKeepsItsTime) {
  // A developer recording: a training race ridden alone on seed 3.
  config().Bike().SetBike(eBike::LotusC01);
  // Set before the scene loads, since the race takes its traffic seed from here; the recorded
  // ghost must then carry 3.
  engine::PlayerPrefs::SetInt("_trafficSeed", 3);
  ChooseMode(racetest::kTraining);
  content::BuildPersistentRoot();
  Manager()->RecordGhostBike(true);
  Manager()->SaveGhostFile = true;
  GuiManager::Instance()->LoadScene(eScenes::SceneInGame);
  const fs::path file = dataDir() / "ghostData0.txt";
  // The file appearing is the sign that the recording is done; the frame limit turns a race that
  // never ends into a failure.
  ASSERT_TRUE(Ride([&] { return fs::exists(file); }, 60 * 180));
  const std::vector<std::string> recordedTraffic = TrafficLines();
  // Two empty lists would be equal, so without this the traffic comparison below could pass with
  // no traffic at all.
  ASSERT_FALSE(recordedTraffic.empty());
  std::optional<GhostBike> ghost = GhostBikeSerializer_JSon().Deserialize(Read(file));
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->TrafficSeed(), 3);
  // The stored seed has moved on by one after the recording, so the second race can meet the same
  // traffic only through the seed in the ghost.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("_trafficSeed", 0), 4);

  // The same run as a local challenge's opponent.
  trace_.clear();
  Manager()->SetGhostBike(*ghost);
  Manager()->SetNoChallenge();
  Manager()->PlayChallengeLocal(true);
  ChooseMode(racetest::kQuickmatch);
  GuiManager::Instance()->LoadScene(eScenes::SceneInGame);
  auto ghostFinished = [this] { return TraceCount("finish bike=Bike_Ghost_") > 0; };
  ASSERT_TRUE(Ride(ghostFinished, 60 * 180));
  EXPECT_EQ(TrafficLines(), recordedTraffic);
  for (const std::string& l : trace_) {
    // The player's own finish line is skipped; only the ghost has to keep its time, within a tenth
    // of a second.
    if (l.rfind("finish bike=Bike_Ghost_", 0) != 0) continue;
    const float time = std::stof(l.substr(l.find(" time=") + 6));
    EXPECT_NEAR(time, ghost->Time(), 0.1f) << l;
  }
}

}  // namespace
