// The inventory's byte image for the cloud save, and the two storage
// back-ends that keep it between runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/store/library/StorageSJSON.h"
#include "game/store/library/StoreInventorySerializer.h"
#include "tests/game/store/StoreFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using Bytes = std::vector<std::uint8_t>;

// One product "M0" with stock 1, not equipped, and coin1 with 1500 coins.
const Bytes kExample = {
    0x01, 0x00, 0x00, 0x00, 0x02, 0x4D, 0x30, 0x02, 0x00, 0x00, 0x00, 0x05, 0x53, 0x74, 0x6F,
    0x63, 0x6B, 0x01, 0x31, 0x08, 0x45, 0x71, 0x75, 0x69, 0x70, 0x70, 0x65, 0x64, 0x05, 0x46,
    0x61, 0x6C, 0x73, 0x65, 0x01, 0x00, 0x00, 0x00, 0x05, 0x63, 0x6F, 0x69, 0x6E, 0x31, 0x01,
    0x00, 0x00, 0x00, 0x05, 0x53, 0x74, 0x6F, 0x63, 0x6B, 0x04, 0x31, 0x35, 0x30, 0x30};

// Builds small stores whose whole content is known, so that an image can be compared byte for
// byte. Tests that need the full game catalogue call MakeStore instead.
class InventoryBytesTest : public storetest::StoreFixture {
 protected:
  // A bare store with the example's two entries and a third product.
  Store* MakeLibraryStore(double m0, double coins) {
    GameObject* go = GameObject::Create("LibraryStore");
    auto* store = go->AddComponent<Store>();
    // Each call replaces serializer_, so after a second store is built the pointer refers to the
    // second store's serializer. Snapshot and RestoreInto take the store as an argument, so either
    // serializer can work on either store.
    serializer_ = go->AddComponent<StoreInventorySerializer>();
    store->AddProduct(std::make_shared<Product>("M0", IAPIdProvider(), "", "", m0));
    store->AddProduct(std::make_shared<Product>("M1", IAPIdProvider(), "", "", 0.0));
    store->AddCurrency(std::make_shared<Currency>("coin1", coins, ""));
    return store;
  }

  // The serializer made by the latest MakeLibraryStore call, null until the first one.
  StoreInventorySerializer* serializer_ = nullptr;
};

TEST_F(InventoryBytesTest, TheWorkedExampleRoundTripsByteForByte) {
  ASSERT_EQ(kExample.size(), 59u);
  Store* owner = MakeLibraryStore(1, 1500);
  // M1 is in the catalogue with stock 0 and leaves no entry in the image, so the product count is
  // 1 and not 2.
  EXPECT_EQ(serializer_->Snapshot(*owner), kExample);

  // Both stocks start at 0 here, so the 1 and the 1500 checked below can only have come from the
  // image.
  Store* restored = MakeLibraryStore(0, 0);
  ASSERT_TRUE(serializer_->DeserializeFromByteArray(kExample));
  engine::LogCapture log;
  serializer_->RestoreInto(*restored);
  EXPECT_EQ(restored->FindProduct("M0")->stock(), 1);
  EXPECT_FALSE(restored->FindProduct("M0")->equipped());
  EXPECT_EQ(restored->FindCurrency("coin1")->stock(), 1500);
  EXPECT_TRUE(log.contains("setByte store products:"));
  EXPECT_TRUE(log.contains("M0 1"));
  EXPECT_TRUE(log.contains("coin1 1500"));

  // Nothing owned: two zero counts. A product with no coins: no currency.
  Store* empty = MakeLibraryStore(0, 0);
  // Each count takes four bytes, so an image with no products and no currencies is eight zero
  // bytes.
  EXPECT_EQ(serializer_->Snapshot(*empty), Bytes(8, 0));
  Store* noCoins = MakeLibraryStore(1, 0);
  Bytes image = serializer_->Snapshot(*noCoins);
  // The currency section comes last, so with no currency entries its zero count is the last four
  // bytes of the image.
  EXPECT_EQ(Bytes(image.end() - 4, image.end()), Bytes(4, 0));
}

// Lengths are 7-bit groups: 127 takes one byte, 128 two (80 01).
TEST_F(InventoryBytesTest, StringLengthsCrossTheSevenBitBoundary) {
  // 300 is 2 * 128 + 44, so it also needs two groups. It has no byte check of its own and is
  // covered by the round trip.
  for (size_t length : {127u, 128u, 300u}) {
    SCOPED_TRACE(length);
    StoreInventorySerializer* s = GameObject::Create("S")->AddComponent<StoreInventorySerializer>();
    std::string id(length, 'x');
    StoreTextMap map;
    map.Set("Stock", "1");
    s->SetProduct(id, map);
    Bytes bytes = s->SerializeToByteArray();
    // The product count fills bytes 0 to 3, so the first id's length starts at index 4. For 128
    // the low seven bits are 0 with the continuation bit set (80), and the next group holds 1.
    if (length == 127) {
      EXPECT_EQ(bytes[4], 0x7F);
    }
    if (length == 128) {
      EXPECT_EQ(bytes[4], 0x80);
      EXPECT_EQ(bytes[5], 0x01);
    }
    // A second serializer does the reading, so the entry found cannot be left over from the one
    // that wrote it.
    StoreInventorySerializer* back = GameObject::Create("S2")->AddComponent<StoreInventorySerializer>();
    ASSERT_TRUE(back->DeserializeFromByteArray(bytes));
    ASSERT_TRUE(back->GetProduct(id).has_value());
    EXPECT_EQ(*back->GetProduct(id), map);
  }
}

TEST_F(InventoryBytesTest, RepeatedAndUnknownEntries) {
  StoreInventorySerializer* s = GameObject::Create("S")->AddComponent<StoreInventorySerializer>();
  // Two entries for M0 (the later wins, in the first one's place) and one
  // for a product this catalogue lacks.
  Bytes image = {0x03, 0, 0, 0};
  // Appends one entry: id length, id, a four-byte count of one pair, then "Stock" and its value,
  // each behind its length. A single length byte is enough because the ids and values used here
  // are far shorter than 128.
  auto entry = [&](const std::string& id, const std::string& stock) {
    image.push_back(static_cast<std::uint8_t>(id.size()));
    image.insert(image.end(), id.begin(), id.end());
    image.insert(image.end(), {0x01, 0, 0, 0, 0x05, 'S', 't', 'o', 'c', 'k'});
    image.push_back(static_cast<std::uint8_t>(stock.size()));
    image.insert(image.end(), stock.begin(), stock.end());
  };
  entry("M0", "1");
  entry("M99", "4");
  entry("M0", "2");
  // This is the currency count. Currency entries have the same layout as products, so the same
  // helper writes coin1.
  image.insert(image.end(), {0x01, 0, 0, 0});
  entry("coin1", "70");

  ASSERT_TRUE(s->DeserializeFromByteArray(image));
  // The header announces three entries but two are kept, M0 and M99, since the repeated id
  // replaces the value already held.
  ASSERT_EQ(s->products().size(), 2u);
  EXPECT_EQ(s->products().begin()->first, "M0");
  Store* store = MakeLibraryStore(0, 0);
  // M99 has no product in this store. The restore passes over it and still sets the entries that
  // do match.
  s->RestoreInto(*store);
  EXPECT_EQ(store->FindProduct("M0")->stock(), 2);
  EXPECT_EQ(store->FindCurrency("coin1")->stock(), 70);
}

// A truncated or malformed image is refused whole: the store keeps what it
// holds, in memory and in the preferences.
TEST_F(InventoryBytesTest, ABadImageChangesNothing) {
  MyStore* store = MakeStore();
  store->GiveCoins(1234, eCurrency::coin1);
  store->GiveCar(eBike::YamahaR1);
  const Bytes good = store->getByteSave();
  // More than eight bytes means the image holds real entries and not just two zero counts, so the
  // cuts below also fall inside ids, counts and values.
  ASSERT_GT(good.size(), 8u);

  std::vector<std::pair<std::string, Bytes>> bad;
  // Covers each proper prefix, from the empty image to the one that lacks just its last byte.
  for (size_t n = 0; n < good.size(); ++n)
    bad.push_back({"truncated to " + std::to_string(n), Bytes(good.begin(), good.begin() + static_cast<long>(n))});
  // Four FF bytes read as a signed count give -1.
  bad.push_back({"negative product count", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}});
  // With the low byte first this count is 2147483647, while four bytes follow it. It has to be
  // refused for want of bytes, not used as a size to reserve.
  bad.push_back({"a count far beyond the bytes", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}});
  // Five length bytes set all 32 bits, which is -1 as a signed length.
  bad.push_back({"negative id length", {0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0}});
  // The length 0x40 asks for 64 bytes and 10 are left.
  bad.push_back({"a length past the end", {0x01, 0, 0, 0, 0x40, 'M', '0', 0, 0, 0, 0, 0, 0, 0, 0}});
  Bytes trailing = good;
  trailing.push_back(0);
  bad.push_back({"a byte after the last currency", trailing});

  const std::string storedCoins = PlayerPrefs::GetString("crrycoin1Stock");
  engine::LogCapture log;
  for (const auto& [what, bytes] : bad) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(store->setByte(bytes));
    // Compared after each image, so a partial change shows up under the case that made it and
    // cannot be hidden by a later one.
    EXPECT_EQ(store->getByteSave(), good);
  }
  EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), storedCoins);
  EXPECT_TRUE(log.contains("the inventory is unchanged"));

  // A good image still replaces everything: only coin1 = 500 is left.
  StoreInventorySerializer* s = GameObject::Create("S")->AddComponent<StoreInventorySerializer>();
  StoreTextMap coins;
  coins.Set("Stock", "500");
  s->SetCurrency("coin1", coins);
  EXPECT_TRUE(store->setByte(s->SerializeToByteArray()));
  // The image does not name the bike, so its stock drops to 0: a restore replaces the inventory
  // and does not merge into it.
  EXPECT_EQ(store->FindCar(eBike::YamahaR1)->stock(), 0);
  EXPECT_EQ(store->FindCurrency(eCurrency::coin1)->stock(), 500);
  EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "500");
}

// A well-formed image with a value the store cannot hold is refused whole,
// as a truncated one is: the coins are not turned into 0, a debt or a
// fortune. The largest stock the store holds still restores to the coin.
TEST_F(InventoryBytesTest, AValueTheStoreCannotHoldRefusesTheImage) {
  MyStore* store = MakeStore();
  store->GiveCoins(1234, eCurrency::coin1);
  store->GiveCar(eBike::YamahaR1);
  const Bytes good = store->getByteSave();
  const std::string bike = store->FindCar(eBike::YamahaR1)->id();

  struct Case {
    const char* id;  // "coin1" is the currency, any other a product
    const char* subKey;
    const char* value;
  };
  const Case cases[] = {
      {"coin1", "Stock", "lots"},     {"coin1", "Stock", "NaN"},   {"coin1", "Stock", "1e999"},
      {"coin1", "Stock", "-250000"},  {"coin1", "Stock", "1e300"}, {"YamahaR1", "Equipped", "yes"},
      {"weeklys", "extradata", "{\"isGivePrice\":"},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.subKey) + " " + c.value);
    StoreInventorySerializer* s = GameObject::Create("S")->AddComponent<StoreInventorySerializer>();
    StoreTextMap entry;
    entry.Set("Stock", "1");
    // For a "Stock" case this overwrites the valid "1" set above. For the other sub-keys the valid
    // stock stays, so the tested value is the only bad one in the entry.
    entry.Set(c.subKey, c.value);
    StoreTextMap bikeEntry;
    bikeEntry.Set("Stock", "1");
    if (std::string(c.id) == "coin1") {
      s->SetCurrency("coin1", entry);
      // A valid product goes with the bad currency, so the refusal has to come from the coin
      // value.
      s->SetProduct(bike, bikeEntry);
    } else {
      s->SetProduct(std::string(c.id) == "YamahaR1" ? bike : c.id, entry);
    }
    const Bytes image = s->SerializeToByteArray();
    // IsValidImage gives the same verdict without a store, so an image can be checked before
    // anything is touched.
    EXPECT_FALSE(StoreInventorySerializer::IsValidImage(image));
    EXPECT_FALSE(store->setByte(image));
    EXPECT_EQ(store->getByteSave(), good);
    EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "1234");
  }
  EXPECT_TRUE(log.contains("the inventory image is refused: currency coin1: Stock \"-250000\" is below 0"));

  StoreInventorySerializer* s = GameObject::Create("S")->AddComponent<StoreInventorySerializer>();
  StoreTextMap most;
  // This is 2 to the power 53. Up to here a double holds each whole number exactly; the next one,
  // 9007199254740993, has no double of its own.
  most.Set("Stock", "9007199254740992");
  s->SetCurrency("coin1", most);
  ASSERT_TRUE(store->setByte(s->SerializeToByteArray()));
  EXPECT_EQ(store->FindCurrency(eCurrency::coin1)->stock(), StoreText::kMaxStock);
}

TEST_F(InventoryBytesTest, PreferencesKeepTheInventoryUnderTheirKeys) {
  StoragePlayerPrefs* prefs = GameObject::Create("Prefs")->AddComponent<StoragePlayerPrefs>();
  // A key is the prefix, the id and the sub-key run together with no separator: "prd" for
  // products, "crry" for currencies.
  EXPECT_EQ(prefs->BuildProductKey("M12", "Stock"), "prdM12Stock");
  EXPECT_EQ(prefs->BuildCurrencyKey("coin1", "Stock"), "crrycoin1Stock");

  StoreTextMap map;
  map.Set("Stock", "2");
  map.Set("Equipped", "");
  prefs->SetProduct("M3", map);
  EXPECT_EQ(PlayerPrefs::GetString("prdM3Stock"), "2");
  EXPECT_FALSE(PlayerPrefs::HasKey("prdM3Equipped")) << "an empty value is not written";

  // A stored empty text reads as the template's own value; keys never
  // stored are left out; nothing stored gives none.
  PlayerPrefs::SetString("prdM3Stock", "");
  // The template names the sub-keys to look for and supplies the value used when the stored text
  // is empty. Here Stock reads as "7", and Equipped is left out because its key was never written.
  StoreTextMap templ;
  templ.Set("Stock", "7");
  templ.Set("Equipped", "False");
  std::optional<StoreTextMap> read = prefs->GetProduct("M3", templ);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ(*read->Find("Stock"), "7");
  EXPECT_FALSE(prefs->GetProduct("M4", templ).has_value());
}

// Every save is flushed, so the inventory outlives the app; a fresh start
// reads it back (free items aside).
TEST_F(InventoryBytesTest, TheInventorySurvivesARestart) {
  MyStore* store = MakeStore();
  store->GiveCoins(1500, eCurrency::coin1);
  EXPECT_FALSE(PlayerPrefs::IsDirty()) << "flushed by the save";
  EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "1500");
  // A large balance tests the text form: all sixteen digits must survive, where a shorter
  // rendering would lose coins.
  store->GiveCoins(9007199254740000.0, eCurrency::coin2);
  store->GiveCar(eBike::LotusC01);
  store->GrantPack(eStoreId::weeklys, nullptr);
  EXPECT_FALSE(PlayerPrefs::IsDirty());
  const Bytes before = store->getByteSave();

  // The first store goes before the preferences close, and they are reopened from the same
  // directory, so the second store has to read its state from what was saved.
  engine::DestroyImmediate(store->gameObject());
  PlayerPrefs::Close();
  ResetPlatform();
  ASSERT_TRUE(PlayerPrefs::Open(dataDir()));
  MyStore* again = MakeStore();
  EXPECT_EQ(again->getByteSave(), before);
  EXPECT_EQ(again->FindCurrency(eCurrency::coin2)->stock(), 9007199254740000.0) << "kept to the coin";
  auto* weekly = again->FindProduct<SubscriptionProduct>("weeklys");
  ASSERT_NE(weekly, nullptr);
  EXPECT_TRUE(weekly->extraData().isGivePrice);
}

TEST_F(InventoryBytesTest, TheJsonFileKeepsTheSameMaps) {
  StorageSJSON* file = GameObject::Create("File")->AddComponent<StorageSJSON>();
  // A relative name ends up in the data directory, which is where the test later damages the file.
  file->setFilePath("inventory.json");
  EXPECT_FALSE(file->Read()) << "no file yet";
  StoreTextMap product;
  product.Set("Stock", "3");
  file->SetProduct("M7", product);
  StoreTextMap coins;
  coins.Set("Stock", "1500");
  file->SetCurrency("coin1", coins);
  file->SetValue("version", "2");
  ASSERT_TRUE(file->Save());

  StorageSJSON* other = GameObject::Create("Other")->AddComponent<StorageSJSON>();
  other->setFilePath("inventory.json");
  ASSERT_TRUE(other->Read());
  StoreTextMap templ;
  templ.Set("Stock", "0");
  templ.Set("Equipped", "False");
  std::optional<StoreTextMap> read = other->GetProduct("M7", templ);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read->Find("Stock"), "3");
  // This differs from the preferences back-end, which leaves a missing sub-key out of the map.
  // Here it is present with an empty text, and the template's "False" is not used.
  EXPECT_EQ(*read->Find("Equipped"), "") << "missing in the file";
  EXPECT_EQ(*other->GetCurrency("coin1", templ)->Find("Stock"), "1500");
  EXPECT_FALSE(other->GetProduct("M8", templ).has_value());
  EXPECT_EQ(other->GetValue("version"), "2");

  // A damaged file is refused and the tree in memory kept.
  {
    // Truncating drops the saved content, and the new text stops before the value of "Products",
    // so it cannot be parsed as JSON.
    std::ofstream damaged(dataDir() / "inventory.json", std::ios::trunc);
    damaged << "{\"Products\": ";
  }
  engine::LogCapture log;
  EXPECT_FALSE(other->Read());
  // The stock is still 3 from the successful Read above, so a failed Read must not clear or
  // half-fill the tree.
  EXPECT_EQ(*other->GetProduct("M7", templ)->Find("Stock"), "3");
}

}  // namespace
