// The riders of the game. Prices are coin1 unless a row says otherwise.
//
// Rules the numbers keep (tests check them):
// - DriverMale1, the first rider of the menu tutorial, is the cheapest;
// - no rider is free: a new player owns none until the tutorial purchase;
// - real-money riders are IapCash and name their pack; their quantity stays
//   above 0, because a quantity of 0 would make them free;
// - the male flag matches the name, which sorts the rider screen's lists.
#include <iterator>
#include <string>

#include "content/catalogue/CataloguePrices.h"
#include "content/catalogue/RiderRig.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/core/eDriver.h"
#include "game/riding/CarDriver.h"
#include "game/store/Price.h"

namespace content {
namespace {

// One rider of the table; the rows below are in enumeration order.
struct DriverRow {
  eDriver driver;
  bool isMale;
  Price price;
};

constexpr bool Male = true;
constexpr bool Female = false;

// clang-format off
constexpr DriverRow kDrivers[] = {
//  rider                         male    price
  {eDriver::DriverMale1,          Male,   Coins(500)},
  {eDriver::DriverMale2,          Male,   Coins(1500)},
  {eDriver::DriverMale3,          Male,   Coins(2500)},
  {eDriver::DriverFemale1,        Female, Coins(1500)},
  {eDriver::DriverFemale2,        Female, Coins(2500)},
  {eDriver::DriverMale4,          Male,   Coins(3500)},
  {eDriver::DriverMale5,          Male,   Coins(4500)},
  {eDriver::DriverMale6,          Male,   Coins(5500)},
  {eDriver::DriverMale7,          Male,   Coins(6500)},
  {eDriver::DriverMale8,          Male,   Coins(7500)},
  {eDriver::DriverMale9,          Male,   Coins(8500)},
  {eDriver::DriverFemale3,        Female, Coins(3500)},
  {eDriver::DriverFemale4,        Female, Coins(4500)},
  {eDriver::DriverFemale5,        Female, Coins(5500)},
  {eDriver::DriverFemale6,        Female, Coins(6500)},
  {eDriver::DriverMale10,         Male,   Coins(9500)},
  {eDriver::DriverMale11,         Male,   Coins(10500)},
  {eDriver::DriverFemale7,        Female, Coins(7500)},
  {eDriver::DriverFemale8,        Female, Coins(8500)},
  {eDriver::DriverFemale9,        Female, Coins(9500)},
  {eDriver::DriverFemale10,       Female, Coins(10500)},
  {eDriver::DriverFemale11,       Female, Coins(11500)},
  {eDriver::DriverFemale12,       Female, Coins(12500)},
  {eDriver::DriverFemale13,       Female, Coins(13500)},
  {eDriver::DriverFemale14,       Female, Coins(14500)},
  {eDriver::DriverFemale15,       Female, Cash(eStoreId::IapDriver2)},
  {eDriver::DriverFemaleSuvane,   Female, Cash(eStoreId::IapMirel)},
  {eDriver::DriverMale12,         Male,   Coins(11500)},
  {eDriver::DriverMale13,         Male,   Coins(12500)},
  {eDriver::DriverMale14,         Male,   Coins(13500)},
  {eDriver::DriverMale15,         Male,   Cash(eStoreId::IapDriver1)},
  {eDriver::DriverMaleNightowl,   Male,   Cash(eStoreId::IapTavo1)},
  {eDriver::DriverMaleAstronaut,  Male,   Cash(eStoreId::IapDriverAstronaut)},
};
// clang-format on

static_assert(std::size(kDrivers) == kDriverCount, "one row per rider");
static_assert([] {
  for (int i = 0; i < kDriverCount; ++i)
    if (kDrivers[i].driver != static_cast<eDriver>(i)) return false;
  return true;
}(), "rows in eDriver order");

void BuildDriver(const DriverRow& row, engine::GameObject& root) {
  // The race set-up removes the previous race's riders by this tag.
  root.setTag("Conductor");
  auto* driver = root.AddComponent<CarDriver>();
  driver->_driverType = row.driver;
  driver->_isMale = row.isMale;
  driver->_price = row.price;
  BuildRiderRig(root, row.driver, row.isMale);
}

bool RegisterDrivers() {
  for (const DriverRow& row : kDrivers) {
    engine::Resources::RegisterTemplate("Drivers/" + std::string(ToString(row.driver)),
                                        [&row](engine::GameObject& root) { BuildDriver(row, root); });
  }
  return true;
}

const bool registered = RegisterDrivers();

}  // namespace
}  // namespace content
