/*
 * Compares and looks up platform ids by key, without adding a key that is missing.
 */
#include "game/online/webservice/PlayerSocial.h"

namespace Orv::Social::Model {

bool PlayerPlatformIdCollection::Equals(const PlayerPlatformIdCollection& other) const {
  if (this == &other) return true;
  // With equal sizes and unique keys, finding each entry in the other collection is enough; no
  // check the other way round is needed.
  if (Ids.size() != other.Ids.size()) return false;
  for (const auto& [key, value] : Ids) {
    auto it = other.Ids.find(key);
    if (it == other.Ids.end() || it->second != value) return false;
  }
  return true;
}

std::string PlayerPlatformIdCollection::Entry(const std::string& key) const {
  auto it = Ids.find(key);
  return it == Ids.end() ? std::string() : it->second;
}

}  // namespace Orv::Social::Model
