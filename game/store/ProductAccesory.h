#pragma once
// One upgrade level of a bike ("M7S1": bike 7, speed, level 1) or the
// bike's paint ("M7P", index 0), priced as its template.
#include "game/core/eAccesory.h"
#include "game/core/eBike.h"
#include "game/store/Price.h"
#include "game/store/library/Product.h"

class ProductAccesory : public Product {
 public:
  ProductAccesory(std::string id, IAPIdProvider iapIdProvider, std::string name, std::string description,
                  eBike carType, eAccesory accesoryType, int index, double stock, ::Price price)
      : Product(std::move(id), std::move(iapIdProvider), std::move(name), std::move(description), stock),
        _carType(carType),
        _accesoryType(accesoryType),
        _index(index),
        _price(price) {}

  eBike CarType() const { return _carType; }
  eAccesory AccesoryType() const { return _accesoryType; }
  int Index() const { return _index; }
  const ::Price& Price() const { return _price; }

 private:
  eBike _carType;
  eAccesory _accesoryType;
  int _index;
  ::Price _price;
};
