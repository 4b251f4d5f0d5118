#pragma once
// Base for tests that need a running game: a fresh engine::World and a fresh
// temporary data directory per test.
//
//   class MyTest : public testsupport::WorldFixture {};
//   TEST_F(MyTest, Works) { ...; ASSERT_TRUE(RunUntil([&] { return done; })); }
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture();
  ~WorldFixture() override;

  engine::World& world() { return *world_; }
  // The temporary data directory (engine::DataDir answers it during the test).
  const std::filesystem::path& dataDir() const { return dataDir_.path(); }

  // Steps frames of 1/60 s until `pred` answers true, sleeping about 1 ms per
  // frame so pool and network threads can finish their work. Answers whether
  // the predicate became true within `maxFrames` frames.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600);

 private:
  TempDir dataDir_{"redline-data"};
  std::unique_ptr<engine::World> world_;  // destroyed before the directory goes
};

}  // namespace testsupport
