// The store library: the give, take, enough and equip rules, the text of
// stored stocks, and the three transactions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/store/library/Store.h"
#include "game/store/library/TransactionFree.h"
#include "game/store/library/TransactionVirtual.h"
#include "game/store/library/TransactionVirtualMultiple.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;

// Checks the store library from the bottom up on a bare store with one product and one currency.
// The first tests call the store directly, the next ones turn stocks into text and back, and the
// last ones run transactions, which change stocks through the store and report to a callback. The
// store shares the product and currency objects with the fixture, so a change made through the
// store is read straight from the members. Stocks are set by hand before each table row, so rows
// do not depend on one another.
class StoreLibraryTest : public testsupport::WorldFixture {
 protected:
  StoreLibraryTest() {
    store_ = GameObject::Create("Store")->AddComponent<Store>();
    // The default IAPIdProvider holds no per-store id, which makes this a product for which IsIAP
    // is false.
    product_ = std::make_shared<Product>("M3", IAPIdProvider(), "HusqvarnaNuda", "", 0.0);
    coins_ = std::make_shared<Currency>("coin1", 0.0, "");
    store_->AddProduct(product_);
    store_->AddCurrency(coins_);
  }

  Store* store_;
  // Shared with the store, so the object stays valid for the test after RemoveProduct has taken it
  // out of the store.
  std::shared_ptr<Product> product_;
  std::shared_ptr<Currency> coins_;
};

TEST_F(StoreLibraryTest, GiveTakeAndEnoughFollowTheirRules) {
  enum class Op { GiveProduct, TakeProduct, GiveCurrency, TakeCurrency, Enough };
  struct Case {
    const char* what;
    Op op;
    double stock;
    bool equipped;
    double quantity;
    bool result;
    double stockAfter;
    bool equippedAfter;
  };
  // Zero is treated differently by kind: a product refuses it, a currency accepts it and stays at
  // 5. A refused take leaves the stock alone, so 3 from 2 stays 2. Reaching 0 clears the equipped
  // flag, while 1 from 2 leaves it set.
  const Case cases[] = {
      {"give 0 to a product is refused", Op::GiveProduct, 1, false, 0, false, 1, false},
      {"give to a product adds", Op::GiveProduct, 1, false, 2, true, 3, false},
      {"a negative give is added as given", Op::GiveProduct, 1, false, -3, true, -2, false},
      {"give 0 to a currency is accepted", Op::GiveCurrency, 5, false, 0, true, 5, false},
      {"take more than the stock is refused", Op::TakeProduct, 2, true, 3, false, 2, true},
      {"take the whole stock unequips", Op::TakeProduct, 2, true, 2, true, 0, false},
      {"take part of the stock keeps it equipped", Op::TakeProduct, 2, true, 1, true, 1, true},
      {"take 0 from a product is refused", Op::TakeProduct, 2, false, 0, false, 2, false},
      {"a negative take raises the stock", Op::TakeProduct, 2, false, -1, true, 3, false},
      {"an exact balance is enough", Op::Enough, 500, false, 500, true, 500, false},
      {"one coin short is not enough", Op::Enough, 499, false, 500, false, 499, false},
      {"taking an exact balance leaves 0", Op::TakeCurrency, 500, false, 500, true, 0, false},
      {"taking more coins than held is refused", Op::TakeCurrency, 499, false, 500, false, 499, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool onProduct = c.op == Op::GiveProduct || c.op == Op::TakeProduct;
    // Both objects get the row's stock, so the same number serves whichever one the operation
    // works on; only that one is compared afterwards.
    product_->setStock(c.stock);
    product_->setEquipped(c.equipped);
    coins_->setStock(c.stock);
    bool result = false;
    switch (c.op) {
      case Op::GiveProduct: result = store_->Give(product_.get(), c.quantity); break;
      case Op::TakeProduct: result = store_->Take(product_.get(), c.quantity); break;
      case Op::GiveCurrency: result = store_->Give(coins_.get(), c.quantity); break;
      case Op::TakeCurrency: result = store_->Take(coins_.get(), c.quantity); break;
      case Op::Enough: result = store_->Enough(coins_.get(), c.quantity); break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(onProduct ? product_->stock() : coins_->stock(), c.stockAfter);
    if (onProduct) {
      EXPECT_EQ(product_->equipped(), c.equippedAfter);
    }
  }
  // Absent arguments answer false and never throw.
  EXPECT_FALSE(store_->Give(static_cast<Product*>(nullptr), 1));
  // The cast chooses the overload, since a bare nullptr would fit both pointer types.
  EXPECT_FALSE(store_->Give(static_cast<Currency*>(nullptr), 1));
  EXPECT_FALSE(store_->Take(static_cast<Product*>(nullptr), 1));
  // Even a quantity of 0, which any balance would cover, is not enough without a currency.
  EXPECT_FALSE(store_->Enough(nullptr, 0));
}

TEST_F(StoreLibraryTest, EquipNeedsStockAndFindsMatchIdsExactly) {
  product_->setStock(0);
  EXPECT_FALSE(store_->Equip(product_.get()));
  product_->setStock(1);
  EXPECT_TRUE(store_->Equip(product_.get()));
  EXPECT_TRUE(store_->Equip(product_.get())) << "already equipped still answers true";
  product_->setStock(0);
  // Setting the stock to 0 directly leaves the flag set, so IsEquipped has to look at the stock
  // too.
  EXPECT_FALSE(store_->IsEquipped(product_.get())) << "no stock, not equipped, whatever the flag";
  // Unequip goes by the flag alone: it is still set here despite the empty stock, and gone on the
  // second call.
  EXPECT_TRUE(store_->Unequip(product_.get()));
  EXPECT_FALSE(store_->Unequip(product_.get()));

  // By id, a product wins over a currency of the same id.
  EXPECT_TRUE(store_->Give("coin1", 100));
  EXPECT_EQ(coins_->stock(), 100);
  auto sameId = std::make_shared<Product>("coin1", IAPIdProvider(), "", "", 0.0);
  store_->AddProduct(sameId);
  EXPECT_TRUE(store_->Give("coin1", 5));
  EXPECT_EQ(sameId->stock(), 5);
  // The 5 went to the product alone; the currency keeps the 100 it received while it was the only
  // match.
  EXPECT_EQ(coins_->stock(), 100);
  EXPECT_FALSE(store_->Give("nothing", 1));

  // Per-store ids: the empty id never matches, even where one is stored.
  auto pack = std::make_shared<Product>("RemoveAds", IAPIdProvider("", std::nullopt, "ra", "", "", ""), "", "", 0.0);
  store_->AddProduct(pack);
  // Several ids of this pack are empty, so a plain comparison would find it; the lookup must
  // refuse the empty id first.
  EXPECT_EQ(store_->FindProductByIAPId(""), nullptr);
  EXPECT_EQ(store_->FindProductByIAPId("ra"), pack.get());
  EXPECT_TRUE(pack->IsIAP());
  EXPECT_FALSE(product_->IsIAP());

  // Equality is by id: a fresh object of a stored id removes the stored one.
  Product fresh("M3", IAPIdProvider(), "", "", 7.0);
  // The price of 7 and the other texts differ, yet the two are equal because the id is. Equal
  // objects must also give equal hash codes.
  EXPECT_TRUE(fresh == *product_);
  EXPECT_EQ(fresh.GetHashCode(), product_->GetHashCode());
  EXPECT_TRUE(store_->RemoveProduct(&fresh));
  EXPECT_EQ(store_->FindProduct("M3"), nullptr);
  // The first call removed the stored product, so no id matches any more.
  EXPECT_FALSE(store_->RemoveProduct(&fresh));
}

// Stocks are written in the invariant form, whole numbers with every digit,
// and read back with "." or ",".
TEST_F(StoreLibraryTest, StockTextIsInvariantAndWholeNumbersAreExact) {
  struct Case {
    double stock;
    const char* text;
  };
  // The large values must not turn into an exponent or lose digits. Up to 2^53 a double holds
  // every whole number exactly, so the text can be exact as well.
  const Case written[] = {
      {0, "0"},
      {1500, "1500"},
      {150.7, "150.7"},
      {-2.5, "-2.5"},
      {10000000, "10000000"},
      {123456789012345, "123456789012345"},
      {9007199254740992.0, "9007199254740992"},  // 2^53
      {0.1, "0.1"},
  };
  for (const Case& c : written) {
    SCOPED_TRACE(c.text);
    product_->setStock(c.stock);
    StoreTextMap map = product_->Serialize();
    ASSERT_NE(map.Find("Stock"), nullptr);
    EXPECT_EQ(*map.Find("Stock"), c.text);
    // A value that no row uses, so a Deserialize that did nothing could not pass as a successful
    // read.
    product_->setStock(-99);
    EXPECT_TRUE(product_->Deserialize(map));
    EXPECT_EQ(product_->stock(), c.stock) << "reads back exactly";
  }

  struct Read {
    const char* text;
    double stock;
  };
  // A comma counts as the decimal point, so "1,5" is 1.5 and not 15. Exponents are accepted,
  // 1.234568E+07 giving 12345680, and blanks around the number are ignored.
  const Read read[] = {{"1,5", 1.5}, {"1.234568E+07", 12345680}, {" 42 ", 42}, {"1E+07", 10000000}};
  for (const Read& r : read) {
    SCOPED_TRACE(r.text);
    StoreTextMap map;
    map.Set("Stock", r.text);
    product_->setStock(-1);
    product_->Deserialize(map);
    EXPECT_EQ(product_->stock(), r.stock);
  }

  // A text that is not a number keeps the stock and says so; an absent map
  // changes nothing; unknown sub-keys are ignored.
  product_->setStock(3);
  engine::LogCapture log;
  StoreTextMap bad;
  bad.Set("Stock", "lots");
  bad.Set("Equipped", " TRUE ");
  bad.Set("Colour", "red");
  // True means that a map was there to read, not that each value in it was usable.
  EXPECT_TRUE(product_->Deserialize(bad));
  EXPECT_EQ(product_->stock(), 3);
  // The flag is applied although the stock beside it could not be read, and its text may have
  // blanks and any letter case. Serialize below writes it as "True".
  EXPECT_TRUE(product_->equipped());
  EXPECT_TRUE(log.contains("lots"));
  EXPECT_FALSE(product_->Deserialize(std::nullopt));
  EXPECT_EQ(*product_->Serialize().Find("Equipped"), "True");
}

// The cost is price times quantity: 250 * 2 takes exactly 500 coins, while 499 changes neither
// stock. For a buy-once product any stock above 0 counts as bought, so 0.5 refuses. The repeatable
// row goes from 1 to 2 items and from 100 to 90 coins.
TEST_F(StoreLibraryTest, VirtualPurchasesChangeNothingUnlessTheyHappen) {
  struct Case {
    const char* what;
    double price;
    double quantity;
    double productStock;
    double coins;
    bool buyOnce;
    bool result;
    double stockAfter;
    double coinsAfter;
  };
  const Case cases[] = {
      {"price 0 with no coins", 0, 1, 0, 0, true, true, 1, 0},
      {"an exact balance", 250, 2, 0, 500, true, true, 2, 0},
      {"one coin short", 250, 2, 0, 499, true, false, 0, 499},
      {"buy-once of a fractional stock", 10, 1, 0.5, 100, true, false, 0.5, 100},
      {"a repeatable purchase of an owned item", 10, 1, 1, 100, false, true, 2, 90},
      {"a quantity of 0", 10, 0, 0, 100, false, false, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    product_->setStock(c.productStock);
    coins_->setStock(c.coins);
    int calls = 0;
    // Starts as the opposite of the expected result, so a callback that never ran cannot pass.
    bool answer = !c.result;
    TransactionVirtual t(c.price, c.quantity, product_.get(), coins_.get(), c.buyOnce);
    t.Excecute(*store_, [&](TransactionVirtual& self, bool ok) {
      // The callback receives the transaction itself, not a copy.
      EXPECT_EQ(&self, &t);
      ++calls;
      answer = ok;
    });
    // Counted right after the call, so the answer has to come before Excecute returns, and only
    // once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer, c.result);
    EXPECT_EQ(product_->stock(), c.stockAfter);
    EXPECT_EQ(coins_->stock(), c.coinsAfter);
  }

  // Without a callback the purchase still happens; an absent currency or
  // product refuses it.
  product_->setStock(0);
  coins_->setStock(10);
  TransactionVirtual(10, 1, product_.get(), coins_.get(), true).Excecute(*store_, nullptr);
  EXPECT_EQ(product_->stock(), 1);
  EXPECT_EQ(coins_->stock(), 0);
  bool ok = true;
  // A price of 0 does not make the currency optional. The transaction is a temporary, which works
  // because the callback runs within the call.
  TransactionVirtual(0, 1, product_.get(), nullptr, false).Excecute(*store_, [&](auto&, bool r) { ok = r; });
  EXPECT_FALSE(ok);
  ok = true;
  TransactionVirtual(0, 1, nullptr, coins_.get(), true).Excecute(*store_, [&](auto&, bool r) { ok = r; });
  EXPECT_FALSE(ok);
}

TEST_F(StoreLibraryTest, FreeGrantsRefuseBoughtBuyOnceProducts) {
  struct Case {
    double stock;
    double give;
    bool buyOnce;
    bool result;
    double after;
  };
  // As with purchases, a stock of 0.5 already blocks a buy-once grant. A repeatable one adds up, 1
  // + 2 = 3, and a grant of 0 answers false.
  const Case cases[] = {{0, 1, true, true, 1}, {0.5, 1, true, false, 0.5}, {1, 2, false, true, 3}, {0, 0, false, false, 0}};
  for (const Case& c : cases) {
    product_->setStock(c.stock);
    bool answer = !c.result;
    TransactionFree(c.give, product_.get(), c.buyOnce).Excecute(*store_, [&](auto&, bool ok) { answer = ok; });
    EXPECT_EQ(answer, c.result);
    EXPECT_EQ(product_->stock(), c.after);
  }
}

TEST_F(StoreLibraryTest, AMultiplePurchaseAnswersOnceAfterTheLastWithTheJointResult) {
  auto second = std::make_shared<Product>("M4", IAPIdProvider(), "", "", 0.0);
  auto third = std::make_shared<Product>("M5", IAPIdProvider(), "", "", 0.0);
  store_->AddProduct(second);
  store_->AddProduct(third);
  // 300 pays the first purchase and leaves 200, which is short of 500 for the second but exactly
  // covers the third, so the coins end at 0.
  coins_->setStock(300);
  // The middle one costs more than is left after the first; the third is
  // still bought and the first is not undone.
  TransactionVirtualMultiple group({TransactionVirtual(100, 1, product_.get(), coins_.get(), true),
                                    TransactionVirtual(500, 1, second.get(), coins_.get(), true),
                                    TransactionVirtual(200, 1, third.get(), coins_.get(), true)});
  int calls = 0;
  // Starts true, so the false checked below must have come from the callback.
  bool joint = true;
  group.Excecute(*store_, [&](TransactionVirtualMultiple& self, bool ok) {
    EXPECT_EQ(&self, &group);
    ++calls;
    joint = ok;
    // Checked inside the callback: an answer given after the first or second purchase would still
    // find a stock of 0.
    EXPECT_EQ(third->stock(), 1) << "answered after the last purchase";
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(joint);
  EXPECT_EQ(product_->stock(), 1);
  EXPECT_EQ(second->stock(), 0);
  EXPECT_EQ(third->stock(), 1);
  EXPECT_EQ(coins_->stock(), 0);

  TransactionVirtualMultiple none({});
  // Adds to the same counter, which stands at 1 from the group above, so any answer from the empty
  // group would make it 2.
  none.Excecute(*store_, [&](auto&, bool) { ++calls; });
  EXPECT_EQ(calls, 1) << "no purchases, no answer";
}

}  // namespace
