// The seeded Race layout: stored ghost runs are raced against it, so the
// list for a seed must never change. The reference below is written apart
// from the game's code: its own copy of the generator's algorithm and of
// the layout loop (kind, lane, gap, side per car, from z 60 until the race
// distance).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/race/RaceTrace.h"
#include "tests/game/world/TrafficFixture.h"

namespace traffictest {
namespace {

using engine::Debug;
using engine::LogCapture;

// The shared generator's algorithm: xorshift128 seeded by a 32-bit
// expansion, integer draws in [a, b), float draws in [a, b].
class ReferenceGenerator {
 public:
  explicit ReferenceGenerator(uint32_t seed) {
    s_[0] = seed;
    for (int i = 1; i < 4; ++i) s_[i] = s_[i - 1] * 1812433253u + 1u;
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[3] = 1;
  }
  uint32_t Next() {
    const uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
  }
  int Int(int a, int b) { return b <= a ? a : a + static_cast<int>(Next() % static_cast<uint32_t>(b - a)); }
  float Float(float a, float b) {
    const float t = static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
    return t >= 1.0f ? b : a + (b - a) * t;
  }

 private:
  uint32_t s_[4];
};

std::vector<sIaCarData> ReferenceLayout(int seed, int gapMin, int gapMax, float distance) {
  ReferenceGenerator g(static_cast<uint32_t>(seed));
  std::vector<sIaCarData> out;
  for (float z = 60.0f; z < distance;) {
    sIaCarData r;
    r.id = static_cast<eIAcar>(g.Int(0, 17));
    r.lane = g.Int(0, 4);
    z += static_cast<float>(g.Int(gapMin, gapMax));
    r.rightDisplacement = g.Float(-1.5f, 1.5f) > 0.0f;
    r.position = z;
    out.push_back(r);
  }
  return out;
}

// Seed 0 with the bronze pair 40..80: the first 20 cars of every race
// recorded on that seed.
const sIaCarData kSeed0Bronze[] = {
    {eIAcar::trucksisterna, 2, 132.0f, true},   {eIAcar::civic, 0, 206.0f, true},
    {eIAcar::civic, 3, 274.0f, true},           {eIAcar::fiat500, 0, 338.0f, false},
    {eIAcar::trucksisterna, 1, 405.0f, true},   {eIAcar::civic, 3, 461.0f, true},
    {eIAcar::fiat500, 0, 537.0f, true},         {eIAcar::subaru, 0, 577.0f, false},
    {eIAcar::hondafit, 0, 641.0f, false},       {eIAcar::civic, 0, 709.0f, false},
    {eIAcar::police, 1, 765.0f, true},          {eIAcar::hilux, 0, 818.0f, true},
    {eIAcar::subaru, 2, 883.0f, true},          {eIAcar::police, 1, 944.0f, true},
    {eIAcar::hilux, 1, 986.0f, false},          {eIAcar::trucksisterna, 2, 1042.0f, true},
    {eIAcar::truckcontainer2, 0, 1112.0f, true}, {eIAcar::fiat500, 3, 1167.0f, true},
    {eIAcar::truckcontainer2, 2, 1218.0f, false}, {eIAcar::police, 1, 1289.0f, true},
};

class TrafficLayoutTest : public TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    race().mode = eGameMode::Race;
    race().raceDistance = 3000.0f;
    ApplyRace();
    spawner_ = MakeSpawner();
  }
  void Layout(int seed, eBikeCategory category = eBikeCategory::bronze) {
    spawner_->setTrafficSeed(seed);
    spawner_->Init(bike_, eGameMode::Race, eRaceMode::RaceIA, category);
  }
  void SetDistance(float metres) {
    race().raceDistance = metres;
    ApplyRace();
  }

  IACarSpawner* spawner_ = nullptr;
};

TEST_F(TrafficLayoutTest, SeedZeroWithTheBronzePairGivesTheStoredList) {
  Layout(0);
  const auto& records = spawner_->IacarDataList();
  ASSERT_GE(records.size(), std::size(kSeed0Bronze));
  for (size_t i = 0; i < std::size(kSeed0Bronze); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i], kSeed0Bronze[i]);
  }
  EXPECT_EQ(records, ReferenceLayout(0, 40, 80, 3000.0f));
  const float firstGap = records.front().position - 60.0f;
  EXPECT_GE(firstGap, 40.0f);
  EXPECT_LT(firstGap, 80.0f);
  EXPECT_GE(records.back().position, 3000.0f);  // the last car may lie past the line
  EXPECT_LT(records[records.size() - 2].position, 3000.0f);
}

// Each record becomes the pool car of the same index, on its rail at the
// bronze speed of its lane, offset to its side of the lane.
TEST_F(TrafficLayoutTest, EverySeedPlacesItsRecordsInOrderAndAllKindsAppear) {
  std::set<eIAcar> placedKinds;
  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    Layout(seed);
    const auto& records = spawner_->IacarDataList();
    ASSERT_EQ(records, ReferenceLayout(seed, 40, 80, 3000.0f));
    const auto& cars = spawner_->Pool().IacarList();
    ASSERT_EQ(cars.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      const IACarController* car = cars[i].get();
      const sIaCarData& r = records[i];
      ASSERT_EQ(car->Type(), r.id);
      EXPECT_TRUE(car->getIsActive());
      EXPECT_FALSE(car->getMultiLaneActions());
      EXPECT_FLOAT_EQ(car->InitialPosition().z, r.position);
      const float offset = car->InitialPosition().x - spawner_->LaneCentre(r.lane);
      EXPECT_EQ(offset > 0.0f, r.rightDisplacement && offset != 0.0f);
      EXPECT_NEAR(std::fabs(offset), (2.5f - car->Collider()->GetSize().x) * 0.4f, 1e-5f);
      EXPECT_FLOAT_EQ(car->TargetVelocityMS(),
                      velocities_->GetLaneVelocitiesKPH(r.lane, eBikeCategory::bronze) * IACarController::KPHtoMS);
      placedKinds.insert(car->Type());
    }
    Frames(1);
  }
  EXPECT_EQ(placedKinds.size(), static_cast<size_t>(kIAcarCount));
}

TEST_F(TrafficLayoutTest, EachCategoryUsesItsGapPair) {
  struct Case {
    eBikeCategory category;
    int min, max;
  };
  const Case cases[] = {{eBikeCategory::initial, 40, 80},
                        {eBikeCategory::bronze, 40, 80},
                        {eBikeCategory::silver, 35, 70},
                        {eBikeCategory::gold, 30, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.category));
    Layout(4, c.category);
    EXPECT_EQ(spawner_->IacarDataList(), ReferenceLayout(4, c.min, c.max, 3000.0f));
    Frames(1);
  }
}

TEST_F(TrafficLayoutTest, ARaceOfSixtyMetresOrLessHasNoTraffic) {
  SetDistance(60.0f);
  Layout(0);
  EXPECT_TRUE(spawner_->IacarDataList().empty());
  EXPECT_TRUE(spawner_->Pool().IacarList().empty());
  EXPECT_NE(spawner_->Pool().getDrunkDriver(), nullptr);
}

// A pair that could never move the loop on (or cannot be drawn from) gives
// a race without traffic and an error line, not a hang.
TEST_F(TrafficLayoutTest, ABadGapPairGivesNoLayoutAndSaysSo) {
  const IACarVelocities::Distance pairs[] = {{0, 80}, {-5, 10}, {40, 40}, {50, 40}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(std::to_string(pair.first) + ".." + std::to_string(pair.second));
    velocities_->_bronceDistance = pair;
    LogCapture log;
    Layout(0);
    EXPECT_TRUE(spawner_->IacarDataList().empty());
    EXPECT_TRUE(spawner_->Pool().IacarList().empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot lay out a race"));
  }
}

// A kind without a template: its records stay in the list (their draws
// were made) but no car is placed for them; every other car is where it
// would have been.
TEST_F(TrafficLayoutTest, AKindWithoutATemplateIsSkippedAndTheRestStaysPut) {
  auto& templates = registry_->IACars;
  std::erase_if(templates, [](const engine::Ref<GameObject>& t) {
    return t->GetComponent<IACarController>()->Type() == eIAcar::police;
  });
  LogCapture log;
  Layout(0);
  const auto& records = spawner_->IacarDataList();
  EXPECT_EQ(records, ReferenceLayout(0, 40, 80, 3000.0f));
  size_t police = 0;
  for (const sIaCarData& r : records) police += r.id == eIAcar::police ? 1 : 0;
  ASSERT_GT(police, 0u);
  EXPECT_EQ(spawner_->Pool().IacarList().size(), records.size() - police);
  EXPECT_EQ(log.count("has no car; it is skipped"), static_cast<int>(police));
  size_t next = 0;
  for (const sIaCarData& r : records) {
    if (r.id == eIAcar::police) continue;
    const IACarController* car = spawner_->Pool().IacarList()[next++].get();
    EXPECT_EQ(car->Type(), r.id);
    EXPECT_FLOAT_EQ(car->InitialPosition().z, r.position);
  }
}

TEST_F(TrafficLayoutTest, TheRaceTraceListsTheLayoutRecordByRecord) {
  std::erase_if(registry_->IACars, [](const engine::Ref<GameObject>& t) {
    return t->GetComponent<IACarController>()->Type() == eIAcar::police;
  });
  std::vector<std::string> lines;
  RaceTrace::Enable([&](const std::string& line) { lines.push_back(line); });
  Layout(0);
  RaceTrace::Disable();
  const auto& records = spawner_->IacarDataList();
  ASSERT_EQ(lines.size(), records.size() + 1);
  EXPECT_EQ(lines[0], "traffic layout seed=0 category=bronze gaps=40..80 distance=3000");
  EXPECT_EQ(lines[1], "traffic car=15 lane=2 z=132 right=1 kind=trucksisterna");
  EXPECT_EQ(lines[11], "traffic car=0 lane=1 z=765 right=1 kind=-");
  EXPECT_EQ(lines[4], "traffic car=4 lane=0 z=338 right=0 kind=fiat500");
}

// The race scene's table: every pair lays out a race; speeds rise to the
// right and with the category; faster categories meet closer cars.
TEST_F(TrafficLayoutTest, TheSceneTableLaysOutEveryCategory) {
  const IACarVelocities& table = *velocities_;  // filled by the scene's own table
  const eBikeCategory categories[] = {eBikeCategory::initial, eBikeCategory::bronze, eBikeCategory::silver,
                                      eBikeCategory::gold};
  int previousMin = 1 << 30;
  for (size_t c = 0; c < std::size(categories); ++c) {
    SCOPED_TRACE(ToString(categories[c]));
    const auto [min, max] = table.GetDistances(categories[c]);
    EXPECT_GE(min, 1);
    EXPECT_GT(max, min);
    if (c > 1) {
      EXPECT_LT(min, previousMin);
    }
    previousMin = min;
    for (int lane = 1; lane < 4; ++lane)
      EXPECT_GT(table.GetLaneVelocitiesKPH(lane, categories[c]), table.GetLaneVelocitiesKPH(lane - 1, categories[c]));
    if (c > 0) {
      EXPECT_GT(table.GetLaneVelocitiesKPH(0, categories[c]), table.GetLaneVelocitiesKPH(0, categories[c - 1]));
    }
  }
}

}  // namespace
}  // namespace traffictest
