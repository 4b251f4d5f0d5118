// The bikes of the game. Prices are coin1 unless a row says otherwise.
//
// Rules the numbers keep (tests check them):
// - categories rise: every coin bike of a higher category costs more and is
//   faster than every bike of a lower one;
// - Vespa, the first bike of the menu tutorial, is the cheapest;
// - no bike is free: a new player owns none, which is what offers the demo
//   race (ridden on BmwR1200, lent for that race) and the tutorial purchase;
// - several coin bikes cost 13000 or more, the bikes the day-5 gift draws
//   from;
// - real-money bikes are IapCash and name their pack; their quantity stays
//   above 0, because a quantity of 0 would make them free.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "content/catalogue/BikeTemplate.h"
#include "content/catalogue/CataloguePrices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "game/core/eBike.h"
#include "game/core/eBikeCategory.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"
#include "game/store/Price.h"
#include "game/world/EnteredRoad.h"

namespace content {
namespace {

// One bike of the table; the rows below are in enumeration order.
struct BikeRow {
  eBike bike;
  eBikeCategory category;
  int topKph;
  Price price;
  // Coin prices of levels 1, 2 and 3 of each upgrade ladder.
  std::array<int, 3> speed;
  std::array<int, 3> handling;
  std::array<int, 3> brake;
  std::array<int, 3> nitro;
  int paintPrice;
  const std::vector<engine::Color>* paints;
  int defaultPaint;  // index into paints
};

using engine::Color;
using enum eBikeCategory;


// Paint palettes offered in the garage.
const std::vector<Color> kScooterPaints = {
    {0.93f, 0.91f, 0.84f}, {0.55f, 0.78f, 0.73f}, {0.85f, 0.20f, 0.18f}, {0.98f, 0.80f, 0.25f},
    {0.35f, 0.55f, 0.85f}, {0.15f, 0.15f, 0.16f}};
const std::vector<Color> kTrailPaints = {
    {0.95f, 0.45f, 0.05f}, {0.90f, 0.90f, 0.90f}, {0.20f, 0.45f, 0.20f}, {0.10f, 0.30f, 0.70f},
    {0.85f, 0.10f, 0.10f}, {0.12f, 0.12f, 0.12f}};
const std::vector<Color> kCruiserPaints = {
    {0.10f, 0.10f, 0.11f}, {0.45f, 0.05f, 0.08f}, {0.70f, 0.70f, 0.72f}, {0.20f, 0.25f, 0.45f},
    {0.55f, 0.35f, 0.15f}, {0.90f, 0.88f, 0.80f}};
const std::vector<Color> kSportPaints = {
    {0.85f, 0.05f, 0.05f}, {0.05f, 0.20f, 0.75f}, {0.95f, 0.95f, 0.95f}, {0.10f, 0.10f, 0.10f},
    {0.20f, 0.75f, 0.20f}, {1.00f, 0.85f, 0.00f}};

// clang-format off
constexpr BikeRow kBikes[] = {
//  bike                      category  km/h  price                              speed 1-3            handling 1-3         brake 1-3            nitro 1-3            paint  palette          default
  {eBike::Vespa,              initial,  105,  Coins(1000),                       {200, 400, 800},     {150, 300, 600},     {150, 300, 600},     {250, 500, 1000},    300,   &kScooterPaints, 0},
  {eBike::YamahaXmax,         initial,  115,  Coins(2500),                       {300, 600, 1200},    {250, 500, 1000},    {250, 500, 1000},    {350, 700, 1400},    400,   &kScooterPaints, 4},
  {eBike::HondaXR650L,        initial,  130,  Coins(7000),                       {500, 1000, 2000},   {400, 800, 1600},    {400, 800, 1600},    {600, 1200, 2400},   600,   &kTrailPaints,   4},
  {eBike::HusqvarnaNuda,      bronze,   155,  Coins(16000),                      {900, 1800, 3600},   {800, 1600, 3200},   {700, 1400, 2800},   {1000, 2000, 4000},  900,   &kTrailPaints,   1},
  {eBike::HarleyChopper,      silver,   178,  Coins(27000),                      {1500, 3000, 6000},  {1300, 2600, 5200},  {1200, 2400, 4800},  {1600, 3200, 6400},  1400,  &kCruiserPaints, 0},
  {eBike::KawasakiVn900,      silver,   172,  Coins(23000),                      {1400, 2800, 5600},  {1200, 2400, 4800},  {1100, 2200, 4400},  {1500, 3000, 6000},  1300,  &kCruiserPaints, 3},
  {eBike::HondaVt750,         bronze,   145,  Coins(13000),                      {800, 1600, 3200},   {700, 1400, 2800},   {600, 1200, 2400},   {900, 1800, 3600},   800,   &kCruiserPaints, 2},
  {eBike::BmwR1200,           silver,   195,  Coins(40000),                      {1900, 3800, 7600},  {1700, 3400, 6800},  {1600, 3200, 6400},  {2000, 4000, 8000},  1800,  &kSportPaints,   2},
  {eBike::DucatiM1200,        gold,     215,  Coins(50000),                      {2500, 5000, 10000}, {2300, 4600, 9200},  {2200, 4400, 8800},  {2700, 5400, 10800}, 2400,  &kSportPaints,   0},
  {eBike::YamahaXv750,        initial,  120,  Coins(4500),                       {400, 800, 1600},    {300, 600, 1200},    {300, 600, 1200},    {450, 900, 1800},    500,   &kCruiserPaints, 1},
  {eBike::DucatiPanigale1199, gold,     240,  Coins(70000),                      {3200, 6400, 12800}, {3000, 6000, 12000}, {2900, 5800, 11600}, {3400, 6800, 13600}, 3000,  &kSportPaints,   0},
  {eBike::YamahaR1,           gold,     230,  Coins(60000),                      {2800, 5600, 11200}, {2600, 5200, 10400}, {2500, 5000, 10000}, {3000, 6000, 12000}, 2700,  &kSportPaints,   1},
  {eBike::LotusC01,           gold,     250,  Coins(85000),                      {3800, 7600, 15200}, {3500, 7000, 14000}, {3400, 6800, 13600}, {4000, 8000, 16000}, 3500,  &kSportPaints,   3},
  {eBike::YamahaYZR,          silver,   190,  Coins(35000),                      {1800, 3600, 7200},  {1600, 3200, 6400},  {1500, 3000, 6000},  {1900, 3800, 7600},  1700,  &kSportPaints,   1},
  {eBike::KTMDakar,           bronze,   140,  Coins(10000),                      {700, 1400, 2800},   {600, 1200, 2400},   {550, 1100, 2200},   {800, 1600, 3200},   700,   &kTrailPaints,   0},
  {eBike::DucatiMini,         bronze,   150,  Cash(eStoreId::IapMoto2),          {850, 1700, 3400},   {750, 1500, 3000},   {650, 1300, 2600},   {950, 1900, 3800},   850,   &kSportPaints,   0},
  {eBike::Confederate,        gold,     235,  Cash(eStoreId::IapMoto1),          {3000, 6000, 12000}, {2800, 5600, 11200}, {2700, 5400, 10800}, {3200, 6400, 12800}, 2900,  &kCruiserPaints, 0},
  {eBike::VespaTurbo,         initial,  125,  Cash(eStoreId::IapMoto3),          {450, 900, 1800},    {350, 700, 1400},    {350, 700, 1400},    {500, 1000, 2000},   550,   &kScooterPaints, 2},
  {eBike::HusqvarnaVitpilen,  bronze,   160,  Cash(eStoreId::IapMotoVitpilen),   {950, 1900, 3800},   {850, 1700, 3400},   {750, 1500, 3000},   {1050, 2100, 4200},  950,   &kTrailPaints,   5},
  {eBike::JohammerJ1,         bronze,   165,  Coins(19000),                      {1000, 2000, 4000},  {900, 1800, 3600},   {800, 1600, 3200},   {1100, 2200, 4400},  1000,  &kScooterPaints, 5},
  {eBike::HarleyFXDR,         silver,   185,  Coins(31000),                      {1700, 3400, 6800},  {1500, 3000, 6000},  {1400, 2800, 5600},  {1800, 3600, 7200},  1600,  &kCruiserPaints, 1},
};
// clang-format on

static_assert(std::size(kBikes) == kBikeCount, "one row per bike");
static_assert([] {
  for (int i = 0; i < kBikeCount; ++i)
    if (kBikes[i].bike != static_cast<eBike>(i)) return false;
  return true;
}(), "rows in eBike order");

// How each bike rides, in the same order as the table above.
//
// Rules the figures keep (BikeTuningTest checks them in a world with a flat
// road):
// - at level 0, full throttle on a flat road from the 20 km/h floor, every
//   bike settles at its table top speed within 1 % in 20 s (in about 11 to
//   13.5 s) and never rides more than 1 % above it; with nitro burning all
//   along the same holds for 1.5 x the top speed;
// - in the first 3 s every bike of a higher category covers more ground
//   than every bike of a lower one (the wheel torque, mass and wheel radius
//   set the launch: about 4.6, 6.4, 8.2 and 9.8 m/s2 by category);
// - handling, brake and nitro rise with the category;
// - the computer driver's bikes lose up to 70 km/h of top speed while the
//   player idles, so every top speed is well above 70 km/h;
// - gear ratios fall with the gear (0 ends the list) and each up-shift
//   leaves the engine above minRPM, so the box never hunts.
struct RideRow {
  eBike bike;
  std::array<float, 6> gears;
  float force;  // wheel torque at level 0
  float maxRPM;
  float minRPM;
  float brake;  // forward m/s removed per second by each wheel
  float handlingMaxSpeed;
  float handlingAcceleration;
  const engine::AnimationCurve* handlingCurve;
  float wheelRadius;
  float suspension;
  float mass;
  float grip;
  float maxCarga;  // seconds of nitro at level 0
  BikeStyle style;
};

// Sideways speed by KPH / top speed: softer at walking pace, a little less
// past the top speed (nitro).
const engine::AnimationCurve kScooterHandling{{0.0f, 0.70f}, {0.4f, 1.0f}, {1.0f, 0.95f}, {1.5f, 0.80f}};
const engine::AnimationCurve kTrailHandling{{0.0f, 0.65f}, {0.4f, 1.0f}, {1.0f, 0.95f}, {1.5f, 0.85f}};
const engine::AnimationCurve kCruiserHandling{{0.0f, 0.55f}, {0.5f, 0.95f}, {1.0f, 0.90f}, {1.5f, 0.80f}};
const engine::AnimationCurve kSportHandling{{0.0f, 0.60f}, {0.35f, 1.0f}, {1.0f, 1.0f}, {1.5f, 0.90f}};

using enum BikeStyle;

// clang-format off
constexpr RideRow kRides[] = {
//  bike                        gear ratios                              torque  maxRPM  minRPM  brake  side  steer  handling curve     radius  susp.  kg   grip   nitro  style
  {eBike::Vespa,               {2.6f, 1.9f, 1.45f, 1.15f},                57,    8000,   2500,   5.5f,  4.2f, 2.6f,  &kScooterHandling, 0.22f,  0.12f, 120, 1.00f, 3.0f,  Scooter},
  {eBike::YamahaXmax,          {2.6f, 1.9f, 1.45f, 1.15f},                81,    8000,   2500,   5.5f,  4.2f, 2.6f,  &kScooterHandling, 0.24f,  0.12f, 150, 1.00f, 3.0f,  Scooter},
  {eBike::HondaXR650L,         {3.0f, 2.15f, 1.65f, 1.32f, 1.1f},         134,   9500,   3000,   5.5f,  4.2f, 2.6f,  &kTrailHandling,   0.36f,  0.25f, 155, 1.00f, 3.0f,  Trail},
  {eBike::HusqvarnaNuda,       {3.0f, 2.15f, 1.65f, 1.32f, 1.1f},         186,   9500,   3000,   6.5f,  4.7f, 3.0f,  &kTrailHandling,   0.34f,  0.25f, 170, 1.05f, 3.5f,  Trail},
  {eBike::HarleyChopper,       {2.8f, 2.0f, 1.55f, 1.25f, 1.05f},         398,   6500,   2000,   7.5f,  5.2f, 3.5f,  &kCruiserHandling, 0.34f,  0.14f, 290, 1.10f, 4.0f,  Cruiser},
  {eBike::KawasakiVn900,       {2.8f, 2.0f, 1.55f, 1.25f, 1.05f},         353,   6500,   2000,   7.5f,  5.2f, 3.5f,  &kCruiserHandling, 0.33f,  0.14f, 270, 1.10f, 4.0f,  Cruiser},
  {eBike::HondaVt750,          {2.8f, 2.0f, 1.55f, 1.25f, 1.05f},         240,   6500,   2000,   6.5f,  4.7f, 3.0f,  &kCruiserHandling, 0.32f,  0.14f, 240, 1.05f, 3.5f,  Cruiser},
  {eBike::BmwR1200,            {3.2f, 2.35f, 1.85f, 1.5f, 1.27f, 1.1f},   301,   13000,  4000,   7.5f,  5.2f, 3.5f,  &kSportHandling,   0.31f,  0.16f, 230, 1.10f, 4.0f,  Sport},
  {eBike::DucatiM1200,         {3.2f, 2.35f, 1.85f, 1.5f, 1.27f, 1.1f},   282,   13000,  4000,   8.5f,  5.8f, 4.0f,  &kSportHandling,   0.30f,  0.16f, 200, 1.20f, 4.5f,  Sport},
  {eBike::YamahaXv750,         {2.8f, 2.0f, 1.55f, 1.25f, 1.05f},         170,   6500,   2000,   5.5f,  4.2f, 2.6f,  &kCruiserHandling, 0.32f,  0.14f, 230, 1.00f, 3.0f,  Cruiser},
  {eBike::DucatiPanigale1199,  {3.2f, 2.35f, 1.85f, 1.5f, 1.27f, 1.1f},   283,   13000,  4000,   8.5f,  5.8f, 4.0f,  &kSportHandling,   0.30f,  0.16f, 190, 1.20f, 4.5f,  Sport},
  {eBike::YamahaR1,            {3.2f, 2.35f, 1.85f, 1.5f, 1.27f, 1.1f},   291,   13000,  4000,   8.5f,  5.8f, 4.0f,  &kSportHandling,   0.30f,  0.16f, 200, 1.20f, 4.5f,  Sport},
  {eBike::LotusC01,            {3.2f, 2.35f, 1.85f, 1.5f, 1.27f, 1.1f},   330,   13000,  4000,   8.5f,  5.8f, 4.0f,  &kSportHandling,   0.31f,  0.16f, 210, 1.20f, 4.5f,  Sport},
  {eBike::YamahaYZR,           {3.2f, 2.35f, 1.85f, 1.5f, 1.27f, 1.1f},   193,   13000,  4000,   7.5f,  5.2f, 3.5f,  &kSportHandling,   0.29f,  0.16f, 160, 1.10f, 4.0f,  Sport},
  {eBike::KTMDakar,            {3.0f, 2.15f, 1.65f, 1.32f, 1.1f},         170,   9500,   3000,   6.5f,  4.7f, 3.0f,  &kTrailHandling,   0.37f,  0.25f, 150, 1.05f, 3.5f,  Trail},
  {eBike::DucatiMini,          {3.2f, 2.35f, 1.85f, 1.5f, 1.27f, 1.1f},   116,   13000,  4000,   6.5f,  4.7f, 3.0f,  &kSportHandling,   0.26f,  0.16f, 140, 1.05f, 3.5f,  Sport},
  {eBike::Confederate,         {2.8f, 2.0f, 1.55f, 1.25f, 1.05f},         405,   6500,   2000,   8.5f,  5.8f, 4.0f,  &kCruiserHandling, 0.33f,  0.14f, 250, 1.20f, 4.5f,  Cruiser},
  {eBike::VespaTurbo,          {2.6f, 1.9f, 1.45f, 1.15f},                70,    8000,   2500,   5.5f,  4.2f, 2.6f,  &kScooterHandling, 0.23f,  0.12f, 130, 1.00f, 3.0f,  Scooter},
  {eBike::HusqvarnaVitpilen,   {3.0f, 2.15f, 1.65f, 1.32f, 1.1f},         173,   9500,   3000,   6.5f,  4.7f, 3.0f,  &kTrailHandling,   0.33f,  0.25f, 160, 1.05f, 3.5f,  Trail},
  {eBike::JohammerJ1,          {2.6f, 1.9f, 1.45f, 1.15f},                171,   8000,   2500,   6.5f,  4.7f, 3.0f,  &kScooterHandling, 0.27f,  0.12f, 190, 1.05f, 3.5f,  Scooter},
  {eBike::HarleyFXDR,          {2.8f, 2.0f, 1.55f, 1.25f, 1.05f},         419,   6500,   2000,   7.5f,  5.2f, 3.5f,  &kCruiserHandling, 0.34f,  0.14f, 300, 1.10f, 4.0f,  Cruiser},
};
// clang-format on

static_assert(std::size(kRides) == kBikeCount, "one ride row per bike");
static_assert([] {
  for (int i = 0; i < kBikeCount; ++i)
    if (kRides[i].bike != static_cast<eBike>(i)) return false;
  return true;
}(), "ride rows in eBike order");

std::vector<Upgrade> Ladder(const std::array<int, 3>& coins) {
  std::vector<Upgrade> ladder;
  for (int level = 1; level <= 3; ++level) ladder.push_back(Upgrade{level, Coins(coins[static_cast<size_t>(level - 1)])});
  return ladder;
}

// The engine, brake and handling of a ride row. A row that breaks the
// engine's invariants is refused with an error line, and the bike rides on
// safe figures instead.
void SetRide(const RideRow& ride, int topKph, CarController& bike) {
  Engine& engine = bike.Engine();
  engine.gearRatios.clear();
  for (float ratio : ride.gears) {
    if (ratio == 0.0f) break;
    engine.gearRatios.push_back(ratio);
  }
  engine._force = ride.force;
  engine._maxRPM = ride.maxRPM;
  engine.minRPM = ride.minRPM;
  bike._maxKPH = topKph;
  if (const std::string why = engine.CheckFigures(topKph); !why.empty()) {
    engine::Debug::LogError("BikeCatalogue: the ride row of " + std::string(ToString(ride.bike)) + " is refused (" +
                            why + "); the bike rides on safe figures");
    engine.UseSafeFigures();
    if (bike._maxKPH <= 0) bike._maxKPH = 100;
  }
  bike.BreakSystem()._breakForce = ride.brake;
  bike.Handling()._handlingMaxSpeed = ride.handlingMaxSpeed;
  bike.Handling()._handlingAcceleration = ride.handlingAcceleration;
  bike._handlingCurve = *ride.handlingCurve;
}

void BuildBike(const BikeRow& row, const RideRow& ride, engine::GameObject& root) {
  auto* bike = root.AddComponent<CarController>();
  bike->_carType = row.bike;
  bike->_bikeCategory = row.category;
  SetRide(ride, row.topKph, *bike);

  auto* shop = root.AddComponent<CarAccesories>();
  shop->_price = row.price;
  shop->_speedUpgrades = Ladder(row.speed);
  shop->_handlingUpgrades = Ladder(row.handling);
  shop->_brakeUpgrades = Ladder(row.brake);
  shop->_nitroUpgrades = Ladder(row.nitro);
  shop->_PaintPrice = Coins(row.paintPrice);
  shop->_paintsColors = *row.paints;
  shop->_defaultColorIndex = row.defaultPaint;

  BuildBikeTemplate(root, {ride.style, ride.wheelRadius, ride.suspension, ride.mass, ride.grip, shop->DefaultColor()},
                    *bike);
  root.GetComponent<BikeNitro>()->_maxCarga = ride.maxCarga;
  root.AddComponent<EnteredRoad>();
}

}  // namespace

BikeStyle StyleOf(eBike bike) {
  for (const RideRow& ride : kRides)
    if (ride.bike == bike) return ride.style;
  return BikeStyle::Sport;
}

namespace {

bool RegisterBikes() {
  for (int i = 0; i < kBikeCount; ++i) {
    const BikeRow& row = kBikes[i];
    const RideRow& ride = kRides[i];
    engine::Resources::RegisterTemplate("Bikes/Moto" + std::string(ToString(row.bike)),
                                        [&row, &ride](engine::GameObject& root) { BuildBike(row, ride, root); });
  }
  return true;
}

const bool registered = RegisterBikes();

}  // namespace
}  // namespace content
