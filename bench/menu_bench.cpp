// The garage's bike and rider screens, headless: opening "UiMotoSelection"
// (its 21 bike models, the list, the first refresh: the frames until it
// shows its bike) and one steady frame of it (the models' staging, the
// auto-turn, the widgets); opening "UiCharacterSelection" (its 33 rider
// models and two lists, until it shows its rider). The mode map: one frame
// while its scroll view sweeps across all seven map pieces and back (the
// counter "switches" tells how often the pieces were switched per frame:
// only when the scroll index changes). The templates are cached after the
// first opening, as in the
// game, where the asset registry keeps them until the scene changes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "bench/BenchDir.h"
#include "content/race/StoryLevels.h"
#include "engine/config/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/QzoAds.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/store/MyStore.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ScrollRectEnsureVisible.h"
#include "game/ui/UISoundController.h"
#include "game/ui/UiCharacterSelection.h"
#include "game/ui/UiMenuMap.h"
#include "game/ui/UiMotoSelection.h"
#include "game/ui/localisation/LanguageSettings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The menu scene's pieces the bike screen works with.
class Garage {
 public:
  Garage() {
    engine::Debug::SetStderrLevel(engine::LogLevel::Error);
    engine::DataDir::Set(dir_.path());
    engine::PlayerPrefs::Open(dir_.path());
    engine::Resources::SetSourceAssetsDirectory(REDLINE_SOURCE_ASSETS);
    world_ = std::make_unique<engine::World>();
    LanguageSettings::InitLanguage();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    gui_ = engine::GameObject::Create("GuiManager")->AddComponent<GuiManager>();
    engine::GameObject::Create("Store")->AddComponent<MyStore>();
    engine::GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
    engine::GameObject::Create("UISoundController")->AddComponent<UISoundController>();
    // The ads wrapper answers the screen's remote properties through it.
    engine::GameObject::Create(QzoAds::kObjectName)->AddComponent<QzoAds>();
    engine::GameObject* root = engine::GameObject::Create("Main");
    root->AddComponent<Main>();
    content::AddStoryMode(root->transform());
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->setAspect(16.0f / 9.0f);
    Configuration::Instance().SetTutorialState(UiMotoSelection::kFinishedTutorial);
    world_->Frame(kFrame);
  }
  ~Garage() {
    world_.reset();
    LanguageSettings::ResetForTests();
    engine::Resources::ResetForTests();
    engine::PlayerPrefs::Close();
    engine::DataDir::ResetForTests();
  }

  // Opens the screen and runs the frames until it shows its bike.
  UiMotoSelection* Open() {
    engine::GameObject* go = gui_->ChangeGui("UiMotoSelection");
    auto* screen = go ? go->GetComponent<UiMotoSelection>() : nullptr;
    for (int i = 0; i < 3 && screen && !screen->MotoSelected(); ++i) world_->Frame(kFrame);
    return screen;
  }
  // Opens the rider screen and runs the frames until it shows its rider.
  UiCharacterSelection* OpenRiders() {
    engine::GameObject* go = gui_->ChangeGui("UiCharacterSelection");
    auto* screen = go ? go->GetComponent<UiCharacterSelection>() : nullptr;
    for (int i = 0; i < 3 && screen && !screen->SelectedCharacter(); ++i) world_->Frame(kFrame);
    return screen;
  }
  UiMenuMap* OpenMap() {
    engine::GameObject* go = gui_->ChangeGui("UiMenuMap");
    world_->Frame(kFrame);
    return go ? go->GetComponent<UiMenuMap>() : nullptr;
  }
  void Frame() { world_->Frame(kFrame); }

 private:
  BenchDir dir_{"menu-bench"};
  std::unique_ptr<engine::World> world_;
  GuiManager* gui_ = nullptr;
};

void BM_OpenBikeScreen(benchmark::State& state) {
  Garage garage;
  garage.Open();  // the templates built and cached once
  garage.Frame();
  for (auto _ : state) {
    UiMotoSelection* screen = garage.Open();
    benchmark::DoNotOptimize(screen);
    state.PauseTiming();
    garage.Frame();  // the screen closed by the next opening leaves at the end of a frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenBikeScreen)->Unit(benchmark::kMillisecond);

void BM_BikeScreenSteadyFrame(benchmark::State& state) {
  Garage garage;
  garage.Open();
  for (int i = 0; i < 60; ++i) garage.Frame();
  for (auto _ : state) garage.Frame();
}
BENCHMARK(BM_BikeScreenSteadyFrame)->Unit(benchmark::kMillisecond);

void BM_OpenRiderScreen(benchmark::State& state) {
  Garage garage;
  garage.OpenRiders();  // the templates built and cached once
  garage.Frame();
  for (auto _ : state) {
    UiCharacterSelection* screen = garage.OpenRiders();
    benchmark::DoNotOptimize(screen);
    state.PauseTiming();
    garage.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenRiderScreen)->Unit(benchmark::kMillisecond);
void BM_MenuMapScrollingFrame(benchmark::State& state) {
  Garage garage;
  UiMenuMap* map = garage.OpenMap();
  ScrollRectEnsureVisible* center = map ? map->_Scroll_Center.get() : nullptr;
  engine::ScrollRect* scroll = center ? center->GetComponent<engine::ScrollRect>() : nullptr;
  if (!scroll) {
    state.SkipWithError("no mode map");
    return;
  }
  for (int i = 0; i < 30; ++i) garage.Frame();
  const int before = center->MapSwitches();
  constexpr int kSweep = 240;  // frames from one end of the map to the other
  int frame = 0;
  for (auto _ : state) {
    const int step = frame++ % (2 * kSweep);
    const float x = static_cast<float>(step < kSweep ? step : 2 * kSweep - step) / kSweep;
    scroll->setHorizontalNormalizedPosition(x);
    garage.Frame();
  }
  state.counters["switches"] = benchmark::Counter(static_cast<double>(center->MapSwitches() - before) /
                                                  static_cast<double>(std::max(frame, 1)));
}
BENCHMARK(BM_MenuMapScrollingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
