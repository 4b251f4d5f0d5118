/*
 * Ties a stocked store product to a bike type and a price, both fixed when it is built.
 */
#pragma once
// One bike of the catalogue ("M" + bike number), priced as its template.
#include "game/core/eBike.h"
#include "game/store/Price.h"
#include "game/store/library/Product.h"

class ProductCar : public Product {
 public:
  ProductCar(std::string id, IAPIdProvider iapIdProvider, std::string name, std::string description, double stock,
             eBike carType, ::Price price)
      : Product(std::move(id), std::move(iapIdProvider), std::move(name), std::move(description), stock),
        _carType(carType),
        _price(price) {}

  eBike CarType() const { return _carType; }
  // The leading :: is needed because Price alone would name this method inside the class.
  const ::Price& Price() const { return _price; }

 private:
  eBike _carType;
  ::Price _price;
};
