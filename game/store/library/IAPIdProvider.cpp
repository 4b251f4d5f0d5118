/*
 * Stores six optional shop ids and answers questions about them by walking the array that all()
 * builds.
 */
#include "game/store/library/IAPIdProvider.h"

IAPIdProvider::IAPIdProvider(Id googlePlay, Id itunes, Id amazon, Id samsung, Id yandex, Id nokia) {
  Set(std::move(googlePlay), std::move(itunes), std::move(amazon), std::move(samsung), std::move(yandex),
      std::move(nokia));
}

void IAPIdProvider::Set(Id googlePlay, Id itunes, Id amazon, Id samsung, Id yandex, Id nokia) {
  _googlePlay = std::move(googlePlay);
  _itunes = std::move(itunes);
  _amazon = std::move(amazon);
  _samsung = std::move(samsung);
  _yandex = std::move(yandex);
  _nokia = std::move(nokia);
}

std::array<IAPIdProvider::Id, 6> IAPIdProvider::all() const {
  return {_googlePlay, _itunes, _amazon, _samsung, _yandex, _nokia};
}

bool IAPIdProvider::AnyValidId() const {
  // A product with all six absent or empty gives false, which makes Product::IsIAP false as well.
  for (const Id& id : all())
    if (id && !id->empty()) return true;
  return false;
}

bool IAPIdProvider::Contains(const std::string& id) const {
  // Absent ids are skipped, so a look-up cannot match a shop that was never filled in.
  for (const Id& candidate : all())
    if (candidate && *candidate == id) return true;
  return false;
}
