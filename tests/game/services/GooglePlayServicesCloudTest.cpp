// The cloud-save slot through the games service's saved games.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/services/GooglePlayServicesCloud.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using namespace engine;

// Each test gets one cloud component that is not yet initialised and calls Init itself when it
// needs it. Saves, loads and opens answer through callbacks while frames run, so the tests wait
// with RunUntil. The slot belongs to the games service and outlives the component.
class CloudTest : public servicestest::ServicesFixture {
 protected:
  CloudTest() { cloud_ = GameObject::Create("Cloud")->AddComponent<GooglePlayServicesCloud>(); }

  // Turns the callback into a return value by running frames until it has answered. A save that
  // never answers fails the expectation and returns false.
  bool Save(std::vector<std::uint8_t> bytes, TimeSpan played, const std::string& description) {
    std::optional<bool> ok;
    cloud_->SaveGame(std::move(bytes), played.Ticks(), description, [&](bool s) { ok = s; });
    EXPECT_TRUE(RunUntil([&] { return ok.has_value(); }));
    return ok.value_or(false);
  }

  GooglePlayServicesCloud* cloud_;
};

TEST_F(CloudTest, NothingAnswersBeforeInitExceptDeletion) {
  int answers = 0;
  cloud_->OpenSavedGame([&](bool, TimeSpan, std::optional<std::string>) { ++answers; });
  cloud_->LoadGameData([&](std::vector<std::uint8_t>) { ++answers; });
  cloud_->SaveGame({1}, 0, "d", [&](bool) { ++answers; });
  LogCapture log;
  cloud_->ShowSavedGames();
  world().RunFrames(5);
  // The three requests are dropped, not put off: five frames later none of the callbacks has run.
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(log.contains("saved-game picker"));

  cloud_->Init();
  ASSERT_TRUE(Save({1, 2}, TimeSpan::FromMinutes(5), "first"));
  // A new component that has had no Init takes over, while the slot saved by the old one is still
  // in the service. This shows that deletion works without Init.
  DestroyImmediate(cloud_->gameObject());
  cloud_ = GameObject::Create("Cloud2")->AddComponent<GooglePlayServicesCloud>();
  cloud_->DeleteSavedGames();  // no Init needed
  world().RunFrames(3);
  EXPECT_TRUE(log.contains("SAVE: FilenameSaved first"));

  cloud_->Init();
  std::optional<TimeSpan> played;
  cloud_->OpenSavedGame([&](bool ok, TimeSpan t, std::optional<std::string>) {
    EXPECT_TRUE(ok);
    played = t;
  });
  ASSERT_TRUE(RunUntil([&] { return played.has_value(); }));
  // The slot was saved with five minutes of play, so zero can only come from a slot made anew.
  EXPECT_EQ(*played, TimeSpan::Zero()) << "deleted: a fresh slot";
}

TEST_F(CloudTest, ASaveReadsBackWithItsPlayedTimeAndDescription) {
  cloud_->Init();
  ASSERT_TRUE(Save({9, 8, 7}, TimeSpan::FromHours(2), "202405061230|Desktop"));

  std::optional<std::vector<std::uint8_t>> data;
  cloud_->LoadGameData([&](std::vector<std::uint8_t> d) { data = std::move(d); });
  ASSERT_TRUE(RunUntil([&] { return data.has_value(); }));
  EXPECT_EQ(*data, (std::vector<std::uint8_t>{9, 8, 7}));
  // The component keeps the loaded bytes as well as handing them to the callback.
  EXPECT_EQ(cloud_->data(), *data);

  std::optional<std::string> description;
  TimeSpan played;
  bool opened = false;
  cloud_->OpenSavedGame([&](bool ok, TimeSpan t, std::optional<std::string> d) {
    opened = ok;
    played = t;
    description = d;
  });
  // The description is the last thing the callback sets, so once it is there the other two values
  // are valid.
  ASSERT_TRUE(RunUntil([&] { return description.has_value(); }));
  EXPECT_TRUE(opened);
  EXPECT_EQ(played, TimeSpan::FromHours(2));
  EXPECT_EQ(*description, "202405061230|Desktop");
}

TEST_F(CloudTest, TheVersionPlayedLongestWinsWhenTheSlotIsOpened) {
  cloud_->Init();
  ASSERT_TRUE(Save({1}, TimeSpan::FromHours(1), "this device"));
  // The slot now has two versions, {1} with one hour played and {2} with three. Opening it must
  // settle on {2}, although the other was saved by this device.
  GamesService::Instance().savedGames().AddConflictingVersionForTests(GooglePlayServicesCloud::kSlotName, {2},
                                                                      TimeSpan::FromHours(3), "other device");
  std::optional<std::vector<std::uint8_t>> data;
  cloud_->LoadGameData([&](std::vector<std::uint8_t> d) { data = std::move(d); });
  ASSERT_TRUE(RunUntil([&] { return data.has_value(); }));
  EXPECT_EQ(*data, std::vector<std::uint8_t>{2});
}

TEST_F(CloudTest, ANewRequestTakesOverThePendingAnswer) {
  cloud_->Init();
  // Both saves are issued before a frame runs, so the first is still unanswered when the second
  // replaces its callback.
  int older = 0, newer = 0;
  cloud_->SaveGame({1}, 0, "a", [&](bool) { ++older; });
  cloud_->SaveGame({2}, 0, "b", [&](bool) { ++newer; });
  world().RunFrames(5);
  EXPECT_EQ(older, 0);
  EXPECT_EQ(newer, 1) << "the first commit's answer went to the newer callback, which is then done";
}

}  // namespace
