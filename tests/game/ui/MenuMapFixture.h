#pragma once
// The menu scene for the mode screens: the garage (store, bikes, sounds,
// screen manager), the persistent root with the story levels the test
// gives, the ghosts and the challenge facade with an internet probe the
// test answers, and the scores the menus ask for race coins.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "content/race/GhostContent.h"
#include "engine/core/GameObject.h"
#include "engine/config/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Main.h"
#include "game/online/ChallengesWebService.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/ScoresManager.h"
#include "game/race/StoryMode.h"
#include "tests/game/ui/GarageFixture.h"
#include "tests/support/LoopbackServer.h"

namespace menumaptest {

class MenuMapFixture : public garagetest::GarageFixture {
 protected:
  MenuMapFixture() {
    // The probe page carries the marker while `online`, else it fails.
    probe_.OnGet("/", [this](const testsupport::LoopbackRequest&) {
      return online.load() ? testsupport::LoopbackReply{200, "<html itemtype=\"http://schema.org/WebPage\">"}
                           : testsupport::LoopbackReply{503, "down"};
    });
    engine::Settings::Instance().SetOverride("internet_probe_url", probe_.url("/"));
    root = GameObject::Create("Main");
    root->AddComponent<Main>();
    ghosts = content::AddGhosts(root->transform());
    GameObject::Create("ScoresManager")->AddComponent<ScoresManager>();
  }
  ~MenuMapFixture() override { engine::Settings::Instance().ResetForTests(); }

  // `count` levels: the first `open` available (those before `finished`
  // finished), the rest locked; every fourth a race of one bronze ghost.
  StoryMode* Levels(int count, int open, int finished = 0) {
    std::vector<StoryModeLevel> levels;
    for (int i = 0; i < count; ++i) {
      StoryModeLevel level;
      level.GameMode = i % 4 == 3 ? eGameMode::Race : eGameMode::OneWay;
      level.RoadType = eRoadType::ciudad;
      level.Weather = eWeather::fog;
      level.Night = i % 2 == 1;
      level.Distance = 1000 + 100 * i;
      level.Time = 60 + i;
      level.RaceOpponentsCount = level.GameMode == eGameMode::Race ? 1 : 0;
      level.RaceOpponentsCategory = eBikeCategory::bronze;
      level.Reward = 200 + 10 * i;
      levels.push_back(level);
      const int state = i < finished ? 2 : i < open ? 1 : 0;
      Configuration::Instance().GameMode().SetStoryModeLevelState(i, state);
    }
    story = GameObject::Create("StoryMode", root->transform())->AddComponent<StoryMode>();
    story->SetLevels(levels);
    Frames();
    return story;
  }

  // Frames until `done` holds: at least `most` of them, and, since the
  // internet probe runs on a pool thread, for 20 s of wall time at least.
  template <class Done>
  bool FramesUntil(Done done, int most = 2000) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < most || std::chrono::steady_clock::now() < limit; ++i) {
      if (done()) return true;
      Frames();
      if (i >= most) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  bool Open(const std::string& name) const {
    const std::vector<std::string> open = Screens();
    return std::find(open.begin(), open.end(), name) != open.end();
  }

  std::string Front() const {
    std::vector<std::string> open = Screens();
    return open.empty() ? "" : open.front();
  }

  std::atomic<bool> online{true};
  testsupport::LoopbackServer probe_;
  GameObject* root = nullptr;
  GhostBikeManager* ghosts = nullptr;
  StoryMode* story = nullptr;
};

}  // namespace menumaptest
