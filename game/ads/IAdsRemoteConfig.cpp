#include "game/ads/IAdsRemoteConfig.h"

#include "game/services/FirebaseRemoteConfigManager.h"

namespace {

class BuiltInAdsRemoteConfig : public IAdsRemoteConfig {
 public:
  bool GetValueBool(std::string_view key) override {
    // The bool keys of the remote configuration's built-in table; a key not
    // in it, or not a bool, reads false.
    static const engine::RemoteConfigDefaults table = FirebaseRemoteConfigManager::BuiltInDefaults();
    for (const auto& [name, value] : table)
      if (name == key) {
        const bool* b = std::get_if<bool>(&value);
        return b && *b;
      }
    return false;
  }
};

}  // namespace

IAdsRemoteConfig& IAdsRemoteConfig::Defaults() {
  static BuiltInAdsRemoteConfig defaults;
  return defaults;
}
