/*
 * Ties a stocked store product to a rider type and a price, with no way to change either
 * afterwards.
 */
#pragma once
// One rider of the catalogue ("D" + rider number), priced as its template.
#include "game/core/eDriver.h"
#include "game/store/Price.h"
#include "game/store/library/Product.h"

class ProductDriver : public Product {
 public:
  ProductDriver(std::string id, IAPIdProvider iapIdProvider, std::string name, std::string description, double stock,
                eDriver driverType, ::Price price)
      : Product(std::move(id), std::move(iapIdProvider), std::move(name), std::move(description), stock),
        _driverType(driverType),
        _price(price) {}

  eDriver DriverType() const { return _driverType; }
  // Refers to the product's own copy of the price, so it lasts only as long as the product.
  const ::Price& Price() const { return _price; }

 private:
  eDriver _driverType;
  ::Price _price;
};
