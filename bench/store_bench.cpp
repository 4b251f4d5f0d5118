// The store's cloud-save image: the snapshot of the whole catalogue with
// every item owned (getByteSave) and its restore (setByte), which also
// writes the inventory to the preferences and flushes them. A third figure
// reads the image alone, without the restore's save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchDir.h"
#include "engine/config/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/store/MyStore.h"
#include "game/store/library/StoreInventorySerializer.h"

namespace {

// A started store in a world of its own, owning one of everything and a
// large coin balance.
class FullStore {
 public:
  FullStore() {
    // The restore logs a line per entry; the figure counts making the lines,
    // not the terminal printing them.
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    engine::DataDir::Set(dir_.path());
    engine::PlayerPrefs::Open(dir_.path());
    world_ = std::make_unique<engine::World>();
    store_ = engine::GameObject::Create("Store")->AddComponent<MyStore>();
    world_->Frame(1.0f / 60.0f);
    for (const auto& product : store_->products()) product->setStock(1);
    store_->FindCurrency(eCurrency::coin1)->setStock(123456789);
    store_->FindCurrency(eCurrency::coin2)->setStock(4200);
    store_->SaveStorage();
  }
  ~FullStore() {
    world_.reset();
    engine::PlayerPrefs::Close();
    engine::DataDir::ResetForTests();
  }
  MyStore& store() { return *store_; }

 private:
  BenchDir dir_{"store-bench"};
  std::unique_ptr<engine::World> world_;
  MyStore* store_ = nullptr;
};

void BM_GetByteSave(benchmark::State& state) {
  FullStore full;
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> image = full.store().getByteSave();
    bytes = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["products"] = static_cast<double>(full.store().products().size());
}
BENCHMARK(BM_GetByteSave)->Unit(benchmark::kMicrosecond);

void BM_SetByte(benchmark::State& state) {
  FullStore full;
  const std::vector<std::uint8_t> image = full.store().getByteSave();
  for (auto _ : state) {
    bool ok = full.store().setByte(image);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = static_cast<double>(image.size());
}
BENCHMARK(BM_SetByte)->Unit(benchmark::kMicrosecond);

void BM_ReadImageOnly(benchmark::State& state) {
  FullStore full;
  const std::vector<std::uint8_t> image = full.store().getByteSave();
  for (auto _ : state) {
    bool ok = StoreInventorySerializer::IsValidImage(image);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_ReadImageOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
