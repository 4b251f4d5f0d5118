// The games-service stand-in: sign-in, achievements, leaderboards and saved
// games kept in the data directory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/config/DataDir.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/GamesService.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Runs each test against the process-wide games service, reset before and after so that no sign-in
// or definition leaks into the next test. Sign-in and saved-game requests answer through a
// callback on a later frame, so the helpers start a request, run frames with RunUntil until the
// callback has fired, and only then return. Their callbacks write to the helper's local variables
// by reference, which is why a helper has to wait for the answer before it leaves.
class GamesServiceTest : public testsupport::WorldFixture {
 protected:
  GamesServiceTest() {
    GamesService::Instance().ResetForTests();
    Settings::Instance().SetOverride(GamesService::kSignInSetting, "ok");
    Settings::Instance().SetOverride(GamesService::kDisplayNameSetting, "");
  }
  ~GamesServiceTest() override { GamesService::Instance().ResetForTests(); }

  GamesService& service() { return GamesService::Instance(); }
  GamesServiceSavedGames& saves() { return service().savedGames(); }

  // Initialize has to come first, because Authenticate is refused without it. The optional
  // separates "no answer yet" from "answered no". A failed ASSERT here leaves only this helper, so
  // the calling test still carries on.
  void SignIn() {
    service().Initialize({true});
    std::optional<bool> ok;
    service().Authenticate([&](bool s, const std::string&) { ok = s; });
    ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
    ASSERT_TRUE(*ok);
  }

  // Opens a slot and hands back its metadata, which Read and Commit need. On failure the test is
  // marked as failed and default metadata is returned, so the caller can continue without checking
  // an optional.
  SavedGameMetadata Open(const std::string& name) {
    std::optional<SavedGameMetadata> got;
    // Starts as an error so that a callback that never fires cannot pass for success.
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    bool answered = false;
    saves().OpenWithAutomaticConflictResolution(name, [&](SavedGameRequestStatus s, std::optional<SavedGameMetadata> m) {
      status = s;
      got = m;
      answered = true;
    });
    // Checked before any frame is run: an answer given inside the call itself would already have
    // set the flag.
    EXPECT_FALSE(answered) << "answers come on a later frame";
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_EQ(status, SavedGameRequestStatus::Success);
    return got.value_or(SavedGameMetadata{});
  }

  // An empty result may be a new slot or a failed read; the status check inside the callback tells
  // the two apart.
  std::vector<std::uint8_t> Read(const SavedGameMetadata& md) {
    std::vector<std::uint8_t> data;
    bool answered = false;
    saves().ReadBinaryData(md, [&](SavedGameRequestStatus s, std::vector<std::uint8_t> d) {
      EXPECT_EQ(s, SavedGameRequestStatus::Success);
      data = std::move(d);
      answered = true;
    });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return data;
  }

  // Stores bytes, played time and description together under metadata obtained from Open. It waits
  // for the answer, so an Open that follows sees the finished save.
  void Commit(const SavedGameMetadata& md, std::vector<std::uint8_t> data, TimeSpan played, std::string description) {
    bool answered = false;
    saves().CommitUpdate(md, {description, played}, std::move(data),
                         [&](SavedGameRequestStatus s, std::optional<SavedGameMetadata>) {
                           EXPECT_EQ(s, SavedGameRequestStatus::Success);
                           answered = true;
                         });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
  }
};

TEST_F(GamesServiceTest, SignInFollowsTheSettingAndAnswersOnALaterFrame) {
  struct Case {
    const char* mode;
    std::optional<bool> answer;  // none: never answers
  };
  const Case cases[] = {{"ok", true}, {"fail", false}, {"never", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Without this the sign-in of the "ok" case would still hold when the "fail" case checks
    // IsAuthenticated.
    service().ResetForTests();
    service().Initialize({true});
    // Set after Initialize on purpose: in the "fail" case the override still says "ok" while
    // Initialize runs, so the expected refusal proves that the setting is read later than that.
    Settings::Instance().SetOverride(GamesService::kSignInSetting, c.mode);
    std::optional<bool> got;
    service().Authenticate([&](bool ok, const std::string&) { got = ok; });
    EXPECT_FALSE(got.has_value());
    // The result is ignored because the "never" case is meant to use up the limit of 30 without an
    // answer.
    RunUntil([&] { return got.has_value(); }, 30);
    EXPECT_EQ(got, c.answer);
    // No answer counts as not signed in: for "never" the empty optional becomes false.
    EXPECT_EQ(service().IsAuthenticated(), c.answer.value_or(false));
  }

  // Undoes the last Initialize, so the next Authenticate meets a service that was never set up.
  service().ResetForTests();
  std::optional<bool> early;
  service().Authenticate([&](bool ok, const std::string&) { early = ok; });
  RunUntil([&] { return early.has_value(); }, 5);
  // An empty optional does not equal false, so this passes only if the callback ran and said no.
  EXPECT_EQ(early, false) << "refused before Initialize";
}

TEST_F(GamesServiceTest, TheDisplayNameIsTheSettingElseTheLoginName) {
  // The login name differs between machines, so only its presence can be checked.
  EXPECT_FALSE(service().LocalUserName().empty());
  Settings::Instance().SetOverride(GamesService::kDisplayNameSetting, "Rider One");
  // The new name shows without a reset or a sign-in, so it must not be cached by the earlier call.
  EXPECT_EQ(service().LocalUserName(), "Rider One");
}

TEST_F(GamesServiceTest, AchievementsUnlockAndCountStepsOnlyWhileSignedIn) {
  std::optional<bool> refused;
  service().ReportProgress("ach_first", 100.0, [&](bool ok) { refused = ok; });
  // No frame is run in between: unlike sign-in, a progress report answers before the call returns.
  EXPECT_EQ(refused, false);

  SignIn();
  // Ten steps complete it and it is worth 25 points; both numbers are checked further down.
  service().DefineAchievement({"ach_steps", "Ten races", "Finish ten races", 10, 25});
  // Ids are data, never SQL.
  const std::string odd = "x'); DROP TABLE achievements;--";
  // The quote in this id would end an SQL text literal if the id were pasted into a statement.
  // Finding the id again below, beside the other rows, shows that it was stored as plain text.
  service().ReportProgress(odd, 100.0);
  service().ReportProgress("ach_first", 40.0);
  // Progress never goes back: 20 after 40 leaves 40.
  service().ReportProgress("ach_first", 20.0);
  service().IncrementAchievement("ach_steps", 4);
  // Steps add up, while percentages replace: 4 + 3 gives 7 of 10, which is 70 percent.
  service().IncrementAchievement("ach_steps", 3);

  std::vector<GamesAchievement> states;
  service().LoadAchievements([&](const std::vector<GamesAchievement>& a) { states = a; });
  // One achievement was defined; the other two exist only because progress was reported for them.
  ASSERT_EQ(states.size(), 3u);
  // Reads `states` by reference, so after the second load it searches the new list. An unknown id
  // gives a default achievement, which makes the expectations fail rather than crash.
  auto find = [&](const std::string& id) {
    for (auto& a : states)
      if (a.id == id) return a;
    return GamesAchievement{};
  };
  EXPECT_TRUE(find(odd).completed);
  EXPECT_FALSE(find("ach_first").completed);
  EXPECT_DOUBLE_EQ(find("ach_first").percentCompleted, 40.0);
  EXPECT_EQ(find("ach_steps").currentSteps, 7);
  EXPECT_DOUBLE_EQ(find("ach_steps").percentCompleted, 70.0);

  // 7 + 5 would be 12; the count stops at the total of 10 and the achievement completes.
  service().IncrementAchievement("ach_steps", 5);
  service().LoadAchievements([&](const std::vector<GamesAchievement>& a) { states = a; });
  EXPECT_TRUE(find("ach_steps").completed);
  EXPECT_EQ(find("ach_steps").currentSteps, 10);

  std::vector<GamesAchievementDescription> descriptions;
  service().LoadAchievementDescriptions([&](const auto& d) { descriptions = d; });
  ASSERT_EQ(descriptions.size(), 3u);
  // The order is that in which the ids first reached the service, not alphabetical: "ach_steps"
  // was defined before either report.
  EXPECT_EQ(descriptions[0].title, "Ten races");
  EXPECT_EQ(descriptions[0].points, 25);
  EXPECT_EQ(descriptions[1].title, odd) << "an unknown id is titled by itself";
  EXPECT_EQ(descriptions[1].points, 0);
}

// A store written before achievements had points keeps its progress and
// takes points from then on.
TEST_F(GamesServiceTest, AnOlderStoreGainsPoints) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir() / GamesService::kStoreFile).string().c_str(), &db), SQLITE_OK);
    // The table has no points column, and its one row already stands at 4 of 10 steps. It has to
    // be in place before the service first uses the store in this test.
    const char* older =
        "CREATE TABLE achievements(id TEXT PRIMARY KEY, title TEXT NOT NULL, description TEXT NOT NULL,"
        " total_steps INTEGER NOT NULL DEFAULT 0, current_steps INTEGER NOT NULL DEFAULT 0,"
        " percent REAL NOT NULL DEFAULT 0, unlocked INTEGER NOT NULL DEFAULT 0, reported_ms INTEGER NOT NULL DEFAULT 0);"
        "INSERT INTO achievements(id, title, description, total_steps, current_steps) VALUES('ach_km', 'Km', '', 10, 4);";
    ASSERT_EQ(sqlite3_exec(db, older, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the service opens the same file, so that no second connection is left on it.
    sqlite3_close(db);
  }
  SignIn();
  // Uses the id of the stored row, so the definition has to update that row. Replacing it with a
  // new one would give the 30 points but lose the 4 steps checked below.
  service().DefineAchievement({"ach_km", "Kilometres", "Ride", 10, 30});
  std::vector<GamesAchievementDescription> descriptions;
  service().LoadAchievementDescriptions([&](const auto& d) { descriptions = d; });
  ASSERT_EQ(descriptions.size(), 1u);
  EXPECT_EQ(descriptions[0].points, 30);
  std::vector<GamesAchievement> states;
  service().LoadAchievements([&](const std::vector<GamesAchievement>& a) { states = a; });
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].currentSteps, 4);
}

// A store file that cannot be made says why once; reports then fail quietly
// instead of claiming the memory ran out.
TEST_F(GamesServiceTest, AStoreThatCannotBeOpenedSaysWhyOnce) {
  const fs::path blocked = dataDir() / "blocked";
  fs::create_directories(blocked / GamesService::kStoreFile);  // a folder where the file would go
  DataDir::Set(blocked);
  LogCapture log;
  // Sign-in does not depend on the store: the helper's checks still expect it to succeed here.
  SignIn();
  std::optional<bool> reported;
  service().ReportProgress("ach_first", 100.0, [&](bool ok) { reported = ok; });
  // A second use of the broken store, needed to show that the reason is not logged again.
  service().ReportScore(10, "board");
  EXPECT_EQ(reported, false);
  EXPECT_EQ(log.count("GamesService: cannot open"), 1) << "said once";
  EXPECT_FALSE(log.contains("out of memory"));
  EXPECT_FALSE(log.contains("store write failed"));
  // The data directory is shared by the whole process, so the fixture's own folder is put back.
  DataDir::Set(dataDir());
}

TEST_F(GamesServiceTest, LeaderboardsKeepTheBestScoreAndPageAroundThePlayer) {
  SignIn();
  for (int i = 1; i <= 9; ++i)
    service().AddScoreForTests("board", "p" + std::to_string(i), "Player " + std::to_string(i), i * 100);
  // The players hold 100 to 900 in steps of 100. With 450 the local player stands below p5 (500)
  // and above p4 (400); five scores are higher, so the rank is 6.
  service().ReportScore(450, "board");
  service().ReportScore(120, "board");  // worse: kept 450

  std::vector<GamesScore> page;
  // A page of three around the player holds one better score, the player's own and one worse.
  service().LoadScores("board", LeaderboardStart::PlayerCentered, 3, LeaderboardCollection::Public,
                       LeaderboardTimeSpan::AllTime, [&](const std::vector<GamesScore>& s) { page = s; });
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[0].userId, "p5");
  EXPECT_EQ(page[1].userId, service().LocalUserId());
  EXPECT_EQ(page[1].value, 450);
  EXPECT_EQ(page[1].rank, 6);
  EXPECT_EQ(page[2].userId, "p4");

  service().LoadScores("board", LeaderboardStart::PlayerCentered, 20, LeaderboardCollection::Public,
                       LeaderboardTimeSpan::AllTime, [&](const std::vector<GamesScore>& s) { page = s; });
  // The nine added players and the local one.
  EXPECT_EQ(page.size(), 10u) << "fewer scores than asked";

  std::vector<GamesUserProfile> users;
  // An unknown id is left out instead of yielding an empty profile, and the answers keep the order
  // of the request.
  service().LoadUsers({"p9", "nobody", service().LocalUserId()}, [&](const auto& u) { users = u; });
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].userName, "Player 9");
  EXPECT_EQ(users[1].userName, service().LocalUserName());
}

TEST_F(GamesServiceTest, SavedGamesRoundTripWithTheirMetadata) {
  SavedGameMetadata md = Open("FilenameSaved");
  EXPECT_TRUE(md.isOpen);
  EXPECT_TRUE(Read(md).empty()) << "a new slot is empty";
  Commit(md, {1, 2, 3}, TimeSpan::FromMinutes(90), "202401021530|Desk");

  SavedGameMetadata again = Open("FilenameSaved");
  EXPECT_EQ(again.description, "202401021530|Desk");
  EXPECT_EQ(again.totalTimePlayed, TimeSpan::FromMinutes(90));
  EXPECT_EQ(Read(again), (std::vector<std::uint8_t>{1, 2, 3}));

  std::vector<SavedGameMetadata> list;
  bool listed = false;
  saves().FetchAllSavedGames([&](SavedGameRequestStatus, std::vector<SavedGameMetadata> l) {
    list = std::move(l);
    listed = true;
  });
  // An ASSERT, as the list is indexed below and would be empty without an answer.
  ASSERT_TRUE(RunUntil([&] { return listed; }));
  ASSERT_EQ(list.size(), 1u);
  saves().Delete(list[0]);
  // Opening after the delete succeeds and gives a new empty slot, so the old bytes must not come
  // back.
  EXPECT_TRUE(Read(Open("FilenameSaved")).empty());
}

// A save is its bytes and its metadata. A crash after the new bytes are
// written but before the metadata names them leaves the older pair; the
// next save tidies the leftover. A slot written before the metadata named
// its bytes still reads.
TEST_F(GamesServiceTest, ASaveIsTheOlderPairOrTheNewerNeverAMix) {
  const fs::path folder = dataDir() / GamesServiceSavedGames::kFolder;
  auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, and the checks below index into the names.
    std::sort(names.begin(), names.end());
    return names;
  };
  Commit(Open("FilenameSaved"), {1}, TimeSpan::FromMinutes(10), "older");
  // One file for the bytes and one for the metadata that names them.
  ASSERT_EQ(files().size(), 2u);

  // What a save cut short by a crash leaves: new bytes nothing names yet.
  std::ofstream(folder / "FilenameSaved#1709622000000-1-0.sav", std::ios::binary) << '\x02';
  SavedGameMetadata opened = Open("FilenameSaved");
  EXPECT_EQ(opened.description, "older");
  // The stray file holds 2; reading 1 shows that the metadata picks the bytes, not whichever file
  // looks newest.
  EXPECT_EQ(Read(opened), std::vector<std::uint8_t>{1});

  Commit(opened, {3}, TimeSpan::FromMinutes(20), "newer");
  SavedGameMetadata again = Open("FilenameSaved");
  EXPECT_EQ(again.description, "newer");
  EXPECT_EQ(Read(again), std::vector<std::uint8_t>{3});
  const std::vector<std::string> left = files();
  ASSERT_EQ(left.size(), 2u) << "the leftover and the older bytes are gone";
  // '#' sorts before '.', so the bytes file comes first and the metadata second.
  EXPECT_EQ(left[1], "FilenameSaved.meta");

  // The layout of earlier runs: "<name>.sav" beside metadata without "data".
  for (const std::string& name : left) fs::remove(folder / name);
  // The temporary stream is closed at the end of the statement, so the byte is on disk before Open
  // looks for it.
  std::ofstream(folder / "FilenameSaved.sav", std::ios::binary) << '\x07';
  std::ofstream(folder / "FilenameSaved.meta") << R"({"description":"earlier","playedTicks":0,"modifiedMs":1})";
  SavedGameMetadata earlier = Open("FilenameSaved");
  EXPECT_EQ(earlier.description, "earlier");
  EXPECT_EQ(Read(earlier), std::vector<std::uint8_t>{7});
}

TEST_F(GamesServiceTest, OpeningResolvesConflictsByTheLongestPlayedTime) {
  struct Case {
    const char* name;
    int slotMinutes;
    int otherMinutes;
    std::uint8_t expected;
  };
  // Byte 1 is this device's save and byte 2 the other's. At 10 against 30 minutes the other wins,
  // so 2 is read and the played time is 30.
  const Case cases[] = {{"other device played longer", 10, 30, 2},
                        {"this device played longer", 30, 10, 1},
                        {"a tie keeps the slot", 20, 20, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavedGameMetadata md = Open("slot");
    // All cases share one slot, so this overwrites the previous winner. A commit does not compare
    // times: the last case stores 20 minutes over the 30 left by the one before.
    Commit(md, {1}, TimeSpan::FromMinutes(c.slotMinutes), "here");
    // Adds a second version beside the committed one; the choice is made by the next Open.
    saves().AddConflictingVersionForTests("slot", {2}, TimeSpan::FromMinutes(c.otherMinutes), "there");
    SavedGameMetadata resolved = Open("slot");
    EXPECT_EQ(Read(resolved), std::vector<std::uint8_t>{c.expected});
    EXPECT_EQ(resolved.totalTimePlayed, TimeSpan::FromMinutes(std::max(c.slotMinutes, c.otherMinutes)));
    // Resolved for good: the next open finds one version.
    EXPECT_EQ(Read(Open("slot")), std::vector<std::uint8_t>{c.expected});
  }
}

TEST_F(GamesServiceTest, AVersionFromElsewhereIsKeptWhenThisDeviceHasNone) {
  // The first open on a fresh device must take the other device's save into
  // the slot, not drop it.
  saves().AddConflictingVersionForTests("fresh", {7, 8}, TimeSpan::FromMinutes(5), "there");
  SavedGameMetadata opened = Open("fresh");
  EXPECT_EQ(Read(opened), (std::vector<std::uint8_t>{7, 8}));
  EXPECT_EQ(opened.description, "there");
  // A second open finds the same bytes, so the first one stored them in the slot and did not
  // merely hand them out.
  EXPECT_EQ(Read(Open("fresh")), (std::vector<std::uint8_t>{7, 8}));
}

TEST_F(GamesServiceTest, OnlyPlainSlotNamesBecomeFiles) {
  // Besides separators and spaces, two dots in a row are refused even inside a name: "a..b" fails
  // here while "a.b" passes below.
  const char* refused[] = {"", "..", "../escape", "a/b", "a\\b", "a..b", "with space", "semi;colon", "~1",
                           "/etc/passwd", "name\n"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    LogCapture log;
    std::optional<SavedGameRequestStatus> status;
    saves().OpenWithAutomaticConflictResolution(name, [&](SavedGameRequestStatus s, auto) { status = s; });
    // A refused name still gets its answer through the callback, so a waiting caller is not left
    // hanging.
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, SavedGameRequestStatus::BadInputError);
    EXPECT_TRUE(log.contains(LogLevel::Error, "refused saved-game name"));
  }
  // Only the name check is called, so these accepted names create no slot.
  for (const char* name : {"FilenameSaved", "slot-2_b.v1", "a.b"}) EXPECT_TRUE(GamesServiceSavedGames::IsPlainName(name));
  // Nothing was written outside the saves folder.
  for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
    if (entry.is_regular_file()) {
      // This test neither signs in nor reports anything, so even a store file in the data
      // directory would be unexpected.
      EXPECT_EQ(entry.path().parent_path().filename(), GamesServiceSavedGames::kFolder) << entry.path();
    }
  }
}

TEST_F(GamesServiceTest, BuiltInScreensAreLogged) {
  LogCapture log;
  service().ShowAchievementsUI();
  service().ShowLeaderboardUI();
  std::optional<SelectUIStatus> picked;
  saves().ShowSelectSavedGameUI("Select saved _game", 5, false, true, [&](SelectUIStatus s, auto) { picked = s; });
  ASSERT_TRUE(RunUntil([&] { return picked.has_value(); }));
  EXPECT_EQ(*picked, SelectUIStatus::UserClosedUI);
  EXPECT_TRUE(log.contains("achievements screen shown"));
  EXPECT_TRUE(log.contains("leaderboard screen shown"));
  // The arguments 5, false and true reappear here as the limit, create off and delete on.
  EXPECT_TRUE(log.contains("\"Select saved _game\" shown (at most 5 saves, create off, delete on)"));
}

}  // namespace
