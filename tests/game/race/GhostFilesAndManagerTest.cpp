// The ghost index and its searches, the generated names, and the ghost
// manager: opponent windows, identities, player times and the hand-off of
// challenges to a fake challenge service.
#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/GameMessenger.h"
#include "game/online/ChallengeCustomData.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeFilesList.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/GhostBikeNameGenerator.h"
#include "game/race/GhostBikeSerializer_JSon.h"
#include "tests/game/core/ConfigurationFixture.h"
#include "tests/support/GameTestAccess.h"
#include "tests/support/TempDir.h"

namespace {

using engine::GameObject;
using Info = GhostBikeFilesList::sGhostFileInfo;

// Answers for the service as each test sets.
class FakeChallenges : public ChallengesWebService {
 public:
  // Like the other two calls, it records its arguments and then answers before returning, so a
  // test can check the outcome straight after the call that led here.
  void StartChallange(const std::string& friendId, const std::string& customData, const std::string& matchData,
                      ChallengeCallback callback) override {
    started.push_back({friendId, customData, matchData});
    callback(startAnswer);
  }
  void FinishChallange(std::shared_ptr<Challenge> challenge, bool won, std::function<void(bool)> callback) override {
    // Only the text is kept, copied at the time of the call; a null challenge is recorded as an
    // empty string.
    finished.push_back({challenge ? challenge->CustomData : "", won});
    callback(finishAnswers);
  }
  void GetPlayerByFacebookId(const std::string& id, PlayerCallback callback) override {
    lookedUp.push_back(id);
    callback(player);
  }

  struct Started {
    std::string friendId, customData, matchData;
  };
  struct Finished {
    std::string customData;
    bool won;
  };
  std::vector<Started> started;
  std::vector<Finished> finished;
  std::vector<std::string> lookedUp;
  // Null until a test sets it, which stands for a challenge that did not come back.
  std::shared_ptr<Challenge> startAnswer;
  bool finishAnswers = true;
  std::shared_ptr<PlayerSocial> player;
};

// An empty token leaves the entry out of the id collection altogether instead of storing an empty
// one.
std::shared_ptr<ChallengesWebService::PlayerSocial> Rider(const std::string& id, const std::string& token,
                                                          const std::string& data) {
  auto p = std::make_shared<ChallengesWebService::PlayerSocial>();
  p->PlayerId = id;
  if (!token.empty()) p->PlayerIdCollection.Ids[GhostBikeManager::kPushTokenId] = token;
  p->Data = data;
  return p;
}

// Ghost files of category 0, 2 and 3 on every seed, slowest first.
constexpr float kTimes[] = {112.0f, 108.0f, 106.0f, 104.0f, 100.0f, 97.0f, 95.0f, 90.0f, 80.0f};

// Gives each test a temporary assets directory with 270 ghost files (3 categories, 10 seeds, 9
// times) and a manager wired to the real index and name generator but to a fake service. Category
// 1, bronze, has no files, so tests can use it for the empty case or fill it themselves.
class GhostFilesAndManagerTest : public configtest::ConfigurationFixture {
 protected:
  GhostFilesAndManagerTest() {
    GhostBikeSerializer_JSon writer;
    std::string index;
    for (int c : {0, 2, 3})
      for (int seed = 0; seed < 10; ++seed)
        for (float t : kTimes) {
          // For example g2_4_100 is category 2, seed 4, 100 seconds. The index refers to the file
          // by this name, without folder or extension.
          const std::string name = "g" + std::to_string(c) + "_" + std::to_string(seed) + "_" + std::to_string(int(t));
          GhostBike g;
          g.Time(t);
          g.Category(static_cast<eBikeCategory>(c));
          g.TrafficSeed(seed);
          // A marker: a selected ghost that still carries this name was not given a new identity.
          g.PlayerName("Author");
          g.States({sGhostState{}, sGhostState{{0, 0, 10}, {}, {}, 1.0f}});
          assets.WriteFile("GhostFiles/" + name + ".txt", writer.Serialize(g));
          index += GhostBikeFilesList::IndexLine({name, t, c, seed}) + "\n";
        }
    assets.WriteFile("GhostFiles/GhostFilesList.txt", index);
    // The files must be in place and the directory switched before LoadIndex below, or the index
    // would be looked for in another directory.
    engine::Resources::SetAssetsDirectory(assets.path());

    GameObject* go = GameObject::Create("GhostBikeManager");
    auto* parser = go->AddComponent<GhostBikeSerializer_JSon>();
    files = go->AddComponent<GhostBikeFilesList>();
    files->LoadIndex();
    names = go->AddComponent<GhostBikeNameGenerator>();
    // With a single first and last name per list, the random full name can only be "Ann Lee" or
    // "Ana Gil".
    names->_usNames = {"Ann"};
    names->_usLastNames = {"Lee"};
    names->_esNames = {"Ana"};
    names->_esLastNames = {"Gil"};
    // The seven weights add up to 95, which leaves the rolls above 95 to the group "in".
    names->_usPercentage = 30;
    names->_esPercentage = 30;
    names->_ptPercentage = 10;
    names->_ruPercentage = 10;
    names->_itPercentage = 5;
    names->_frPercentage = 5;
    names->_dePercentage = 5;
    manager = go->AddComponent<GhostBikeManager>();
    // The manager's partners are assigned before the first frame is run below, so anything its
    // components do in that frame finds them set.
    manager->_GhostBikeParser = parser;
    manager->_GhostBikeFilesList = files;
    service = GameObject::Create("ChallengesWebService")->AddComponent<FakeChallenges>();
    manager->_ChallengesWebService = service;
    world().Frame(1.0f / 60.0f);
    // Without this, selected ghosts take the demo player's name and country, as the test that
    // clears the preferences shows.
    config().GameMode().SetDemoRaceFinished();
  }
  ~GhostFilesAndManagerTest() override {
    // The assets directory is set through a static call and outlives the fixture, while the
    // temporary one does not, so later tests in this process need the usual one back.
    engine::Resources::SetAssetsDirectory(std::string(REDLINE_SOURCE_DIR) + "/assets");
  }

  // Times of `n` selections of one ghost each.
  std::set<float> Picked(int n, eBikeCategory c, float time = 0.0f) {
    // Selection is random, so the window is found by drawing many times and collecting the
    // distinct times. A time of 0 leaves the window to the player's own saved times; another value
    // asks for the window of a story level.
    std::set<float> times;
    for (int i = 0; i < n; ++i)
      for (const GhostBike& g : manager->GetGhostBikes(1, c, time)) times.insert(g.Time());
    return times;
  }

  // A race controller that has ended a race of the configured mode.
  Game* EndedRace(eRaceMode race, bool finished, float time, bool won) {
    // The mode is set in the configuration and in the controller alike, so both tell the same
    // story. An unfinished race carries time 0 whatever was passed in. The controller is made on
    // the first call and reused by later ones in the same test.
    config().GameMode().setGameMode(eGameMode::Race);
    config().GameMode().setRaceMode(race);
    if (!game_) game_ = GameTestAccess::MakeIdle();
    GameTestAccess::SetMode(*game_, eGameMode::Race, race);
    GameTestAccess::SetFinished(*game_, finished ? time : 0.0f, won);
    GameTestAccess::SetPlayerFinished(*game_, finished);
    return game_;
  }

  testsupport::TempDir assets{"redline-ghosts"};
  GhostBikeFilesList* files;
  GhostBikeNameGenerator* names;
  GhostBikeManager* manager;
  FakeChallenges* service;
  Game* game_ = nullptr;
};

TEST_F(GhostFilesAndManagerTest, SearchesWidenUntilFoundAndEndWhenNothingIsLeft) {
  files->_FileNames = {{"a", 72.0f, 1, 0}, {"b", 73.5f, 1, 0}};
  // Searches take names out of a working list, which this call refills from _FileNames. It is
  // needed after each change to _FileNames and whenever used names should be available again.
  files->InitAuxFileList();
  // (60, 70), (59, 71), (58, 72) exclude 72; (57, 73) holds it alone.
  EXPECT_EQ(files->GetFileName(eBikeCategory::bronze, 70.0f, 60.0f, 0), "a");
  // "a" has been taken, so the range widens once more: (56, 74) is the first to hold 73.5.
  EXPECT_EQ(files->GetFileName(eBikeCategory::bronze, 70.0f, 60.0f, 0), "b");
  // Nothing is left in the category, and the search has to end with an empty name instead of
  // widening for ever. The gold search below ends the same way without ever having had a file.
  EXPECT_EQ(files->GetFileName(eBikeCategory::bronze, 70.0f, 60.0f, 0), "");
  EXPECT_EQ(files->GetFileName(eBikeCategory::gold, 70.0f, 60.0f, 0), "");
  EXPECT_EQ(files->GetWorstGhostFileName(eBikeCategory::gold, 2, 0), "");
  // Seed 5 has no files and those of seed 0 were taken above, so trying other seeds finds nothing
  // either. After the refill the same call succeeds.
  EXPECT_EQ(files->GetWorstGhostFileName(eBikeCategory::bronze, 2, 5), "");
  files->InitAuxFileList();
  // Another seed is tried once the range is used up.
  EXPECT_FALSE(files->GetWorstGhostFileName(eBikeCategory::bronze, 2, 5).empty());

  files->_FileNames.clear();
  // w0 to w4 run from 100 down to 96 seconds. Asking for the worst two must therefore give only w0
  // and w1.
  for (int i = 0; i < 5; ++i) files->_FileNames.push_back({"w" + std::to_string(i), 100.0f - i, 2, 4});
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) {
    // Each pass takes one name out; without the refill the later passes would run out of names.
    files->InitAuxFileList();
    picked.insert(files->GetWorstGhostFileName(eBikeCategory::silver, 2, 4));
  }
  EXPECT_EQ(picked, (std::set<std::string>{"w0", "w1"}));
  // The last pass may have taken w0 itself, yet the slowest time must still be 100. A category
  // without files gives 0.
  EXPECT_FLOAT_EQ(files->GetWorstTime(eBikeCategory::silver), 100.0f);
  EXPECT_FLOAT_EQ(files->GetWorstTime(eBikeCategory::gold), 0.0f);
}

TEST_F(GhostFilesAndManagerTest, IndexLinesThatCannotBeReadAreLeftOut) {
  // Two of the seven non-blank lines survive: the first despite its carriage return, the last
  // despite having no newline. The others lack fields, have a time that is not a number, a
  // category above 3 or an empty name.
  const std::vector<Info> index = GhostBikeFilesList::ParseIndex(
      "ok\t87.25\t2\t4\r\n\nno-fields\nbad-time\tx\t1\t1\nbad-cat\t80\t4\t1\n\t80\t1\t1\nlast\t90\t0\t9");
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0].Name, "ok");
  EXPECT_FLOAT_EQ(index[0].Time, 87.25f);
  EXPECT_EQ(index[0].Category, 2);
  EXPECT_EQ(index[0].TrafficSeed, 4);
  EXPECT_EQ(index[1].Name, "last");
  // The time is written back as 87.25, without padding zeros, and the carriage return is gone.
  EXPECT_EQ(GhostBikeFilesList::IndexLine(index[0]), "ok\t87.25\t2\t4");
}

TEST_F(GhostFilesAndManagerTest, SavedFilesAreNumbered) {
  EXPECT_TRUE(files->SaveFile("first"));
  EXPECT_TRUE(files->SaveFile("second"));
  // The counter holds the next number to use. Numbering starts at 0, so the second file is
  // ghostData1.txt and the counter stands at 2.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ghost_file_number", 0), 2);
  std::ifstream second(dataDir() / "ghostData1.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second");
}

TEST_F(GhostFilesAndManagerTest, NamesFollowTheWeightsAndTheLanguage) {
  struct Case {
    int b;
    const char* group;
  };
  // The weights are added up and each sum belongs to its own group: us ends at 30, es at 60, and
  // de, the last, at 95. Rolls 30 and 31 thus fall on either side of a border, and 96 is past all
  // the weights.
  for (const Case& c : {Case{0, "us"}, {30, "us"}, {31, "es"}, {60, "es"}, {61, "pt"}, {95, "de"}, {96, "in"}}) {
    SCOPED_TRACE(c.b);
    EXPECT_EQ(names->GroupOf(c.b), c.group);
  }
  // An unknown code falls back to the us lists, and mx shares the es lists. A system language
  // without lists gives an empty name.
  EXPECT_EQ(names->getFullName(std::string_view("xx")), "Ann Lee");
  EXPECT_EQ(names->getFullName(std::string_view("mx")), "Ana Gil");
  EXPECT_EQ(names->getFullName(SystemLanguage::Japanese), "");
  names->GuestProbability = 100;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(names->GetRandomCountryCode(), "in");
  // Even with no guest probability "in" can still come up, through the 5 rolls the weights leave
  // over, so it belongs to the known set.
  names->GuestProbability = 0;
  const std::set<std::string> known = {"us", "do", "gb", "ar", "bo", "cl", "co", "es", "hu", "ve",
                                       "mx", "br", "pt", "ru", "it", "fr", "de", "in"};
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(known.count(names->GetRandomCountryCode()));
  const std::string guest = GhostBikeNameGenerator::GetRandomGuestName();
  EXPECT_EQ(guest.rfind("guest_", 0), 0u);
  // The six characters of "guest_" and four more.
  EXPECT_EQ(guest.size(), 10u);
  // One generator: a second one removes itself.
  GameObject* copy = GameObject::Create("Copy");
  copy->AddComponent<GhostBikeNameGenerator>();
  EXPECT_EQ(GhostBikeNameGenerator::Instance(), names);
}

TEST_F(GhostFilesAndManagerTest, OpponentWindowsFollowThePlayersTimes) {
  // Fewer than four times: the slowest runs (the first two of the seed).
  EXPECT_EQ(Picked(60, eBikeCategory::gold), (std::set<float>{112.0f, 108.0f}));
  // Four times are what it takes to leave the slowest-run rule. As all are 100, best and average
  // are both 100, and each window below is simply 100 - d to 100 + d.
  for (int i = 0; i < 4; ++i) {
    manager->UpdateTimes(100.0f, eBikeCategory::gold);
    manager->UpdateTimes(100.0f, eBikeCategory::silver);
    manager->UpdateTimes(100.0f, eBikeCategory::initial);
  }
  // (best - d, average + d), d 4 gold, 7 silver, 10 otherwise.
  EXPECT_EQ(Picked(80, eBikeCategory::gold), (std::set<float>{97.0f, 100.0f}));
  // The bounds are exclusive. Silver's (93, 107) takes five times, while gold's (96, 104) above
  // leaves out the ghost at exactly 104.
  EXPECT_EQ(Picked(150, eBikeCategory::silver), (std::set<float>{95.0f, 97.0f, 100.0f, 104.0f, 106.0f}));
  const std::set<float> initial = Picked(200, eBikeCategory::initial);
  // The window is (90, 110): the ghost at 90 lies on the bound and is left out, so 95 is the
  // fastest and 108 the slowest.
  EXPECT_EQ(*initial.begin(), 95.0f);
  EXPECT_EQ(*initial.rbegin(), 108.0f);
  // A story level's time: strictly between 95 and 105.
  EXPECT_EQ(Picked(100, eBikeCategory::gold, 95.0f), (std::set<float>{97.0f, 100.0f, 104.0f}));

  // One selection shares one seed and no file; identities are made up.
  const std::vector<GhostBike>& three = manager->GetGhostBikes(3, eBikeCategory::silver);
  ASSERT_EQ(three.size(), 3u);
  std::set<float> times;
  for (const GhostBike& g : three) {
    EXPECT_EQ(g.TrafficSeed(), three[0].TrafficSeed());
    EXPECT_NE(g.PlayerName(), "Author");
    times.insert(g.Time());
  }
  // Each time occurs once per category and seed, so three different times mean three different
  // files.
  EXPECT_EQ(times.size(), 3u);
  // More than the index holds: what was found.
  EXPECT_EQ(manager->GetGhostBikes(12, eBikeCategory::silver).size(), 9u);
  EXPECT_TRUE(manager->GetGhostBikes(2, eBikeCategory::bronze).empty());
}

TEST_F(GhostFilesAndManagerTest, BeforeTheDemoRaceEveryGhostIsTheDemoPlayer) {
  // Also wipes the finished demo race that the fixture has recorded.
  engine::PlayerPrefs::DeleteAll();
  for (const GhostBike& g : manager->GetGhostBikes(3, eBikeCategory::gold)) {
    EXPECT_EQ(g.PlayerName(), "Demo_Player");
    EXPECT_EQ(g.Country(), "default");
  }
}

TEST_F(GhostFilesAndManagerTest, PlayerTimesKeepTheLastTenAndTheBest) {
  for (int i = 1; i <= 12; ++i) manager->UpdateTimes(static_cast<float>(100 + i), eBikeCategory::bronze);
  // The count goes on past ten, although only the last ten times enter the average.
  EXPECT_EQ(manager->GetPlayerTimesSaved(eBikeCategory::bronze), 12);
  // 101 has already dropped out of the last ten, so the best time has to be kept apart from them.
  EXPECT_FLOAT_EQ(manager->GetPlayerBestTime(eBikeCategory::bronze), 101.0f);
  EXPECT_FLOAT_EQ(manager->GetPlayerAverageTime(eBikeCategory::bronze), 107.5f);  // 103..112
  EXPECT_FLOAT_EQ(manager->GetPlayerAverageTime(eBikeCategory::gold), 0.0f);
  // The new time pushes out 103: (90 + 972) / 10 = 106.2.
  EXPECT_FLOAT_EQ(manager->TestUpdateTimes(90.0f, eBikeCategory::bronze), 106.2f);  // 90, 104..112
  EXPECT_FLOAT_EQ(manager->GetPlayerBestTime(eBikeCategory::bronze), 90.0f);
}

TEST_F(GhostFilesAndManagerTest, ARaceEndIsHandledOnceAndAnUnfinishedRaceCountsTheSlowestTime) {
  EndedRace(eRaceMode::Quickmatch, false, 0.0f, false);
  // The start message arms the handling and the first end message uses it up, so the second one
  // adds no time. A new start is needed before another end counts.
  GameMessenger::Broadcast(GameMessageType::initIngame);
  GameMessenger::Broadcast(GameMessageType::endIngame);
  GameMessenger::Broadcast(GameMessageType::endIngame);
  EXPECT_EQ(manager->GetPlayerTimesSaved(eBikeCategory::initial), 1);
  // The race was not finished, so its own time of 0 would be a false best. The slowest ghost time
  // of category 0, which is 112, is stored in its place.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("player_time_0_0", 0.0f), 112.0f);
  GameMessenger::Broadcast(GameMessageType::initIngame);
  GameMessenger::Broadcast(GameMessageType::endIngame);
  EXPECT_EQ(manager->GetPlayerTimesSaved(eBikeCategory::initial), 2);
}

TEST_F(GhostFilesAndManagerTest, APlayedChallengeSendsItsResultAndNotifiesOnlyOnSuccess) {
  config().Bike().SetBike(eBike::YamahaR1);
  struct Case {
    const char* name;
    bool finished;
    bool won;
    bool answers;
    const char* senderData;
    float p2Time;
    bool pushed;
  };
  // A push needs two things: the service stored the result, and the sender's data holds a language
  // that reads as a number. Winning or losing makes no difference.
  const Case cases[] = {
      {"lost", true, false, true, R"({"language":"34","country":"es"})", 90.0f, true},
      {"not finished", false, false, true, R"({"language":"10"})", 0.0f, true},
      {"won, service failed", true, true, false, R"({"language":"10"})", 90.0f, false},
      {"no language", true, true, true, R"({"country":"es"})", 90.0f, false},
      {"language not a number", true, true, true, R"({"language":"es"})", 90.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    // The fake lives through all the cases, so the calls recorded for the previous one have to go
    // first.
    service->finished.clear();
    service->finishAnswers = c.answers;
    auto challenge = std::make_shared<ChallengesWebService::Challenge>();
    // The p1 fields are the sender's and must come back unchanged; the p2 fields are for this
    // player's bike and time.
    challenge->CustomData = R"({"p1_bike":5,"p2_bike":0,"p1_time":80,"p2_time":0,"match_version":1})";
    challenge->Player1 = Rider("sender", "token-1", c.senderData);
    // The challenge must be set before the race ends, as FinishRace takes no arguments and reports
    // on the one the manager holds.
    manager->SetPlayChallenge("friend", challenge, nullptr);
    EndedRace(eRaceMode::RaceFBChallenge, c.finished, 90.0f, c.won);
    manager->FinishRace();
    ASSERT_EQ(service->finished.size(), 1u);
    EXPECT_EQ(service->finished[0].won, c.won);
    const ChallengeCustomData data = ChallengeCustomDataSerializer().Deserialize(service->finished[0].customData);
    EXPECT_EQ(data.p1_bike, 5);
    EXPECT_FLOAT_EQ(data.p1_time, 80.0f);
    EXPECT_EQ(data.p2_bike, static_cast<int>(eBike::YamahaR1));
    // An unfinished challenge reports 0, unlike a quick match, where the slowest ghost time is put
    // in.
    EXPECT_FLOAT_EQ(data.p2_time, c.p2Time);
    EXPECT_EQ(log.contains("push NotificationChallengeFinished to sender"), c.pushed);
    // The message belongs to a failed store only; a missing or unreadable language does not cause
    // it.
    EXPECT_EQ(log.contains("was not stored; nobody is notified"), !c.answers);
  }
}

TEST_F(GhostFilesAndManagerTest, ARecordedChallengeGoesOutAndTheFriendIsToldOnlyWhenItCameBack) {
  config().Bike().SetBike(eBike::BmwR1200);
  GhostBike run;
  run.Time(88.5f);
  run.States({sGhostState{}, sGhostState{{0, 0, 1}, {}, {}, 0.25f}});
  for (bool cameBack : {false, true}) {
    SCOPED_TRACE(cameBack);
    engine::LogCapture log;
    service->started.clear();
    service->lookedUp.clear();
    // Null plays the part of a service that could not create the challenge.
    service->startAnswer = cameBack ? std::make_shared<ChallengesWebService::Challenge>() : nullptr;
    service->player = Rider("friend-player", "token-2", R"({"language":"21"})");
    manager->SetSendChallenge("friend", false);
    EndedRace(eRaceMode::RaceFBChallenge, true, 88.5f, true);
    manager->FinishRecordCallback(run);
    ASSERT_EQ(service->started.size(), 1u);
    EXPECT_EQ(service->started[0].friendId, "friend");
    // The sender is p1 here, with the current bike and the run's 88.5 seconds. The p2 fields stay
    // 0 until the friend has raced.
    EXPECT_EQ(service->started[0].customData,
              R"({"p1_bike":7,"p2_bike":0,"p1_time":88.5,"p2_time":0,"match_version":1})");
    // The recorded run travels separately from the custom data, as text that the ghost serializer
    // must be able to read again.
    EXPECT_TRUE(GhostBikeSerializer_JSon().Deserialize(service->started[0].matchData));
    // The friend's player record, which carries the push token and language, is fetched only once
    // the challenge exists. The push then goes to the player id "friend-player", not to the id
    // "friend" used for the lookup.
    EXPECT_EQ(service->lookedUp.size(), cameBack ? 1u : 0u);
    EXPECT_EQ(log.contains("push NotificationChallenged to friend-player"), cameBack);
  }
}

TEST_F(GhostFilesAndManagerTest, SetUpsSetTheirFlags) {
  manager->SetSendChallenge("f", true);
  EXPECT_TRUE(manager->RecordGhostBike() && manager->SendChallenge() && manager->IsRandomPlayer());
  EXPECT_FALSE(manager->PlayChallenge());
  manager->SetPlayChallenge("g", std::make_shared<ChallengesWebService::Challenge>(), nullptr);
  EXPECT_TRUE(manager->PlayChallenge() && manager->IsRandomPlayer());
  // Setting up a challenge to play clears the record and send flags left by the set-up before it;
  // both must be false for this to pass.
  EXPECT_FALSE(manager->RecordGhostBike() || manager->SendChallenge());
  EXPECT_EQ(manager->FriendId_FB(), "g");
  // A received challenge whose run cannot be read gives no ghost.
  EXPECT_FALSE(manager->GetGhostBikeWebService(true));
  manager->SetNoChallenge();
  EXPECT_FALSE(manager->PlayChallenge() || manager->SendChallenge() || manager->RecordGhostBike());
  EXPECT_EQ(manager->Challenge(), nullptr);
  EXPECT_EQ(manager->FriendId_FB(), "");
  // The match version is 1 even with no challenge set.
  EXPECT_FLOAT_EQ(manager->GetMatchVersion(), 1.0f);
}

TEST(ChallengeCustomDataTest, TextFormsAreFixedAndReadLeniently) {
  ChallengeCustomData d;
  d.p1_bike = 5;
  d.match_version = 1.0f;
  // The key order is fixed, and whole numbers are written without a decimal point.
  EXPECT_EQ(ChallengeCustomDataSerializer().Serialize(d),
            R"({"p1_bike":5,"p2_bike":0,"p1_time":0,"p2_time":0,"match_version":1})");
  d.p1_time = 83.25f;
  d.p2_time = 0.1f;
  const ChallengeCustomData back = ChallengeCustomDataSerializer().Deserialize(ChallengeCustomDataSerializer().Serialize(d));
  // Compared exactly: 83.25 has an exact binary form but 0.1 does not, so the text must carry
  // enough digits to give the same float back.
  EXPECT_EQ(back.p1_time, 83.25f);
  EXPECT_EQ(back.p2_time, 0.1f);
  const ChallengeCustomData empty = ChallengeCustomDataSerializer().Deserialize("{}");
  EXPECT_EQ(empty.p1_bike, 0);
  EXPECT_EQ(empty.p2_time, 0.0f);
  // Text that cannot be parsed gives a zeroed object, not an error, so a match version of 0 is
  // what such input leaves.
  EXPECT_EQ(ChallengeCustomDataSerializer().Deserialize("not json").match_version, 0.0f);
  const PlayerCustomData p = PlayerCustomDataSerializer().Deserialize(R"({"language":"34"})");
  EXPECT_EQ(p.language, "34");
  EXPECT_EQ(p.country, "default");
  // A missing country is replaced by "default", but a missing language stays unset, so callers can
  // tell that none was given.
  EXPECT_FALSE(PlayerCustomDataSerializer().Deserialize(R"({"country":"es"})").language);
  PlayerCustomData q;
  q.language = "10";
  q.country = "us";
  EXPECT_EQ(PlayerCustomDataSerializer().Serialize(q), R"({"language":"10","country":"us"})");
}

}  // namespace
