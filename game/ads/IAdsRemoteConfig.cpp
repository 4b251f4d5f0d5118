#include "game/ads/IAdsRemoteConfig.h"

namespace {

struct Entry {
  std::string_view key;
  bool value;
};

constexpr Entry kTable[] = {
    {"show_onloaded_ad", true},
    {"reward_enabled", true},
    {"interstitial_enabled", true},
    {"banner_enabled", true},
    {"multiplayer_lobby_enabled", true},
    {"splash_crosspromotion_enabled", false},
    {"splash_enable_interstitial", true},
    {"crosspromotion_spenders", true},
    {"splash_crosspromotion_btn_continue", true},
    {"sayollo_enable", false},
};

class BuiltInAdsRemoteConfig : public IAdsRemoteConfig {
 public:
  bool GetValueBool(std::string_view key) override {
    // The bool keys of the remote configuration's built-in table; a key not
    // in it reads false.
    for (const auto& entry : kTable)
      if (entry.key == key) return entry.value;
    return false;
  }
};

}  // namespace

IAdsRemoteConfig& IAdsRemoteConfig::Defaults() {
  static BuiltInAdsRemoteConfig defaults;
  return defaults;
}
