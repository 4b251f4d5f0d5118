// Makes the authored ghost runs: for each bike category, traffic seed and
// bike, one headless recording of the game itself, as a developer records
// them from the debug menu (a training race with RecordGhostBike and
// SaveGhostFile on, the computer opponent hidden, "_trafficSeed" = the
// seed), with the player's bike on the autopilot. Bikes of the category and
// their upgrade levels vary from run to run to spread the times.
//
//   redline_ghost_recorder --out DIR [--categories 0-3] [--seeds 0-9] [--per-seed K]
//
// Writes DIR/<name>.txt per run and the index DIR/GhostFilesList.txt (one
// line per run: name, time "f2", category, seed, tab-separated; slowest
// first within each category and seed). The same
// arguments give the same bytes. A run that is not won (a crash) is ridden
// again on another generator seed, up to five times; the tool exits 1 when
// one never is.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "content/race/RaceCommand.h"
#include "engine/config/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/format/NumberFormat.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/race/GhostBikeFilesList.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/GhostBikeSerializer_JSon.h"
#include "game/riding/CarController.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kMaxFrames = 60L * 60 * 6;  // six minutes of race
constexpr int kAttempts = 5;

struct Span {
  int first = 0;
  int last = 0;
};

// "a-b" or "a", within [low, high].
std::optional<Span> ParseSpan(const std::string& text, int low, int high) {
  const size_t dash = text.find('-');
  std::optional<int32_t> a = engine::ParseInt(text.substr(0, dash));
  std::optional<int32_t> b = dash == std::string::npos ? a : engine::ParseInt(text.substr(dash + 1));
  if (!a || !b || *a < low || *b > high || *a > *b) return std::nullopt;
  return Span{*a, *b};
}

// The bikes of a category, in catalogue order.
std::vector<eBike> BikesOf(int category) {
  std::vector<eBike> bikes;
  for (int i = 0; i < kBikeCount; ++i) {
    engine::GameObject* bike = engine::Resources::Load("Bikes/Moto" + std::string(ToString(static_cast<eBike>(i))));
    CarController* controller = bike ? bike->GetComponent<CarController>() : nullptr;
    if (controller && static_cast<int>(controller->BikeCategory()) == category) bikes.push_back(static_cast<eBike>(i));
  }
  return bikes;
}

struct Recording {
  eBike bike = eBike::Vespa;
  int upgrade = 0;
  int trafficSeed = 0;
  int generatorSeed = 0;
};

// One training race, recorded; the ghost text when it was won.
std::optional<std::string> Record(const Recording& r, const fs::path& data) {
  fs::remove_all(data);
  fs::create_directories(data);
  engine::DataDir::Set(data.string());
  engine::PlayerPrefs::Open(data.string());
  Configuration& config = Configuration::Instance();
  config.ResetForTests();
  config.SetPlayerName("Redline Developer");
  config.SetCountry("default");
  for (eAccesory part : {eAccesory::Speed, eAccesory::Handling, eAccesory::Brake, eAccesory::Nitro})
    config.Bike().SetAccesory(r.bike, part, r.upgrade);
  engine::PlayerPrefs::SetInt("_trafficSeed", r.trafficSeed);

  std::optional<std::string> text;
  {
    engine::World world;
    engine::JavaBridge::Instance();
    content::CurrentRace() = {};
    content::RaceRequest& request = content::CurrentRace().request;
    request.race = "training";
    request.seed = r.generatorSeed;
    request.bike = r.bike;
    request.rider = eDriver::DriverMale1;
    request.autopilot = true;
    world.loadSceneNow(content::kRaceStartScene, engine::LoadSceneMode::Single);
    GhostBikeManager* ghosts = Main::Instance() ? Main::Instance()->GhostBikeManager() : nullptr;
    if (!ghosts) return std::nullopt;
    ghosts->RecordGhostBike(true);
    ghosts->SaveGhostFile = true;
    for (long frame = 0; frame < kMaxFrames; ++frame) {
      world.Frame(kFrame);
      if (content::WatchRaceFrame(world)) break;
    }
    world.Shutdown();
  }
  engine::PlayerPrefs::Close();
  std::ifstream file(data / "ghostData0.txt", std::ios::binary);
  if (file) text.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return text;
}

int Usage(const std::string& error) {
  std::fprintf(stderr, "redline_ghost_recorder: %s\n", error.c_str());
  std::fprintf(stderr, "usage: redline_ghost_recorder --out DIR [--categories 0-3] [--seeds 0-9] [--per-seed K]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  Span categories{0, 3};
  Span seeds{0, 9};
  int perSeed = 4;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--out") {
      out = value;
    } else if (arg == "--categories") {
      std::optional<Span> span = ParseSpan(value, 0, 3);
      if (!span) return Usage("--categories needs a range within 0-3, got \"" + value + "\"");
      categories = *span;
    } else if (arg == "--seeds") {
      std::optional<Span> span = ParseSpan(value, 0, 9);
      if (!span) return Usage("--seeds needs a range within 0-9, got \"" + value + "\"");
      seeds = *span;
    } else if (arg == "--per-seed") {
      std::optional<int32_t> k = engine::ParseInt(value);
      if (!k || *k < 1 || *k > 20) return Usage("--per-seed needs a number from 1 to 20, got \"" + value + "\"");
      perSeed = *k;
    } else {
      return Usage("unknown option " + arg);
    }
  }
  if (out.empty()) return Usage("--out DIR is needed");

  engine::Debug::SetStderrLevel(engine::LogLevel::Error);
  engine::Resources::SetSourceAssetsDirectory(REDLINE_SOURCE_ASSETS);
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return Usage("cannot make " + out + ": " + ec.message());
  const fs::path data = fs::temp_directory_path() / ("redline-ghost-recorder-" + std::to_string(::getpid()));

  // The catalogue's categories, read from the bike templates of a world.
  std::vector<std::vector<eBike>> bikes(4);
  {
    engine::World world;
    for (int c = 0; c < 4; ++c) bikes[static_cast<size_t>(c)] = BikesOf(c);
    world.Shutdown();
  }

  GhostBikeSerializer_JSon reader;
  std::vector<GhostBikeFilesList::sGhostFileInfo> index;
  int failures = 0;
  for (int c = categories.first; c <= categories.last; ++c) {
    const std::vector<eBike>& ofCategory = bikes[static_cast<size_t>(c)];
    if (ofCategory.empty()) return Usage("no bike of category " + std::to_string(c));
    for (int s = seeds.first; s <= seeds.last; ++s) {
      for (int k = 0; k < perSeed; ++k) {
        Recording r;
        r.bike = ofCategory[static_cast<size_t>(k + s) % ofCategory.size()];
        r.upgrade = (k + 2 * s + c) % 4;
        r.trafficSeed = s;
        const std::string name = "ghost_" + std::to_string(c) + "_" + std::to_string(s) + "_" + std::to_string(k);
        std::optional<GhostBike> ghost;
        std::string text;
        for (int attempt = 0; attempt < kAttempts && !ghost; ++attempt) {
          r.generatorSeed = 1000 * c + 100 * s + 10 * k + attempt;
          std::optional<std::string> recorded = Record(r, data);
          if (recorded) {
            ghost = reader.Deserialize(*recorded);
            text = *recorded;
          }
        }
        if (!ghost) {
          std::fprintf(stderr, "redline_ghost_recorder: %s was never won on %s\n", name.c_str(),
                       std::string(ToString(r.bike)).c_str());
          ++failures;
          continue;
        }
        std::ofstream file(fs::path(out) / (name + ".txt"), std::ios::binary | std::ios::trunc);
        file << text;
        GhostBikeFilesList::sGhostFileInfo info{name, ghost->Time(), c, s};
        index.push_back(info);
        std::printf("%s\n", GhostBikeFilesList::IndexLine(info).c_str());
        std::fflush(stdout);
      }
    }
  }
  fs::remove_all(data, ec);
  // Slowest first within each category and seed: the slowest-runs pick
  // takes the first entries of the index.
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) {
    if (a.Category != b.Category) return a.Category < b.Category;
    if (a.TrafficSeed != b.TrafficSeed) return a.TrafficSeed < b.TrafficSeed;
    return a.Time > b.Time;
  });
  std::ofstream list(fs::path(out) / "GhostFilesList.txt", std::ios::binary | std::ios::trunc);
  for (const auto& info : index) list << GhostBikeFilesList::IndexLine(info) << "\n";
  return failures == 0 ? 0 : 1;
}
