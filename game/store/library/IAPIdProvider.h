#pragma once
// A product's ids in the six outside app stores. An absent id and an empty
// id both mean the product is not sold in that store; bikes, riders,
// upgrades and paints carry none, real-money packs carry theirs.
#include <array>
#include <optional>
#include <string>

class IAPIdProvider {
 public:
  using Id = std::optional<std::string>;

  IAPIdProvider() = default;
  IAPIdProvider(Id googlePlay, Id itunes, Id amazon, Id samsung, Id yandex, Id nokia);

  // Replaces the six ids, in the constructor's order.
  void Set(Id googlePlay, Id itunes, Id amazon, Id samsung, Id yandex, Id nokia);

  const Id& googlePlay() const { return _googlePlay; }
  void setGooglePlay(Id id) { _googlePlay = std::move(id); }
  const Id& itunes() const { return _itunes; }
  void setItunes(Id id) { _itunes = std::move(id); }
  const Id& amazon() const { return _amazon; }
  void setAmazon(Id id) { _amazon = std::move(id); }
  const Id& samsung() const { return _samsung; }
  void setSamsung(Id id) { _samsung = std::move(id); }
  const Id& yandex() const { return _yandex; }
  void setYandex(Id id) { _yandex = std::move(id); }
  const Id& nokia() const { return _nokia; }
  void setNokia(Id id) { _nokia = std::move(id); }

  // The six ids in the order above, built from the fields on each call.
  std::array<Id, 6> all() const;

  // At least one id is present and not empty.
  bool AnyValidId() const;
  // One of the present ids equals `id` exactly.
  bool Contains(const std::string& id) const;

 private:
  Id _googlePlay;
  Id _itunes;
  Id _amazon;
  Id _samsung;
  Id _yandex;
  Id _nokia;
};
