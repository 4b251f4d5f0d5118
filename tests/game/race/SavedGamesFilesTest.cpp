// The file-based saved-game store: what it writes, and its late answers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/race/SavedGamesFiles.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::TimeSpan;

// Drives the file-based store through its callbacks: requests return at once and answers arrive
// only as the world runs frames, so each check first waits for its answer. One store serves the
// whole test, and the later reads depend on the save made at its start.
class SavedGamesFilesTest : public testsupport::WorldFixture {};

TEST_F(SavedGamesFilesTest, ASaveReadsBackAfterTheDelay) {
  auto* files = engine::GameObject::Create("Files")->AddComponent<SavedGamesFiles>();
  files->_time = 1;

  std::optional<bool> foundBefore;
  // Requested before the save, so it must report no game even though its answer is read after the
  // write has finished.
  files->OpenGameData([&](bool found, TimeSpan, std::string) { foundBefore = found; });
  std::optional<bool> written;
  files->SaveGame({7, 0, 9}, TimeSpan::FromHours(26), "202403050700|Desktop", [&](bool ok) { written = ok; });
  // 30 frames at 1/60 s make half a second, short of the one-second delay.
  world().RunFrames(30, 1.0f / 60.0f);
  EXPECT_FALSE(written.has_value()) << "answered after a second";
  ASSERT_TRUE(RunUntil([&] { return written.has_value(); }));
  EXPECT_TRUE(*written);
  ASSERT_TRUE(foundBefore.has_value());
  EXPECT_FALSE(*foundBefore);

  std::optional<TimeSpan> played;
  std::string description;
  files->OpenGameData([&](bool found, TimeSpan t, std::string d) {
    EXPECT_TRUE(found);
    played = t;
    description = d;
  });
  std::optional<std::vector<std::uint8_t>> data;
  files->LoadGameData([&](std::vector<std::uint8_t> d) { data = std::move(d); });
  // An open and a load wait side by side here; neither replaces the other.
  ASSERT_TRUE(RunUntil([&] { return played.has_value() && data.has_value(); }));
  // 26 hours runs past a day, so a format that dropped whole days would read back 2.
  EXPECT_EQ(*played, TimeSpan::FromHours(26));
  EXPECT_EQ(description, "202403050700|Desktop");
  // The zero in the middle shows that the data does not end at a null byte.
  EXPECT_EQ(*data, (std::vector<std::uint8_t>{7, 0, 9}));

  // A request replaced before it is answered: only the newer one answers.
  std::vector<int> answers;
  files->LoadGameData([&](std::vector<std::uint8_t>) { answers.push_back(1); });
  // A third of a second leaves the first load unanswered when the second replaces it.
  world().RunFrames(20, 1.0f / 60.0f);
  files->LoadGameData([&](std::vector<std::uint8_t>) { answers.push_back(2); });
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  // Another 1.5 s gives a leftover first answer time to show up.
  world().RunFrames(90, 1.0f / 60.0f);
  EXPECT_EQ(answers, std::vector<int>{2});
}

}  // namespace
