/*
 * Gives each test a world that lives entirely between setting the data directory and resetting it.
 */
#include "tests/support/WorldFixture.h"

#include <chrono>
#include <thread>

#include "engine/config/DataDir.h"

namespace testsupport {

WorldFixture::WorldFixture() {
  engine::DataDir::Set(dataDir_.path());
  world_ = std::make_unique<engine::World>();
}

WorldFixture::~WorldFixture() {
  world_.reset();
  engine::DataDir::ResetForTests();
}

bool WorldFixture::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    world_->Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last frame may have satisfied it; with maxFrames 0 this is the only check.
  return pred();
}

}  // namespace testsupport
