#pragma once
// Stand-in of the maker's ads plugin, Java class "com.kyrel.QzoAds":
// interstitials, rewarded videos, the banner, the ads switch, remote
// properties, country, language, consent, sharing and the cross-promotion
// line. Answers go back as messages to the scene object "QzoAds".
//
// Remote properties come from a JSON object in the file named by the setting
// "ads_properties_file" (none when unset); a missing key answers the
// caller's default. The country is the setting "ads_country", else the
// country of the user's locale; the cross-promotion line is the setting
// "ads_cross_promotion" ("0#" by default). The ads switch and the consent
// flag are kept in the preferences.
//
// An interstitial or video closes on the next frame (after the scripted
// delay) unless a card presenter is set: the desktop front end sets one to
// show a placeholder card for "ads_card_seconds" and calls `close` when it
// goes. Tests script fill, rewards, delays and lost answers.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JavaBridge;

class AdsPluginStandIn {
 public:
  static constexpr const char* kClassName = "com.kyrel.QzoAds";
  static constexpr const char* kReceiver = "QzoAds";

  // Settings keys (registered as defaults when the stand-in is installed).
  static constexpr const char* kPropertiesFileKey = "ads_properties_file";
  static constexpr const char* kCountryKey = "ads_country";
  static constexpr const char* kCrossPromotionKey = "ads_cross_promotion";
  static constexpr const char* kCardSecondsKey = "ads_card_seconds";
  static constexpr const char* kDefaultCrossPromotion = "0#";
  static constexpr double kDefaultCardSeconds = 3.0;

  // Preference keys of the plugin's own switches.
  static constexpr const char* kAdsEnabledPref = "qzoads_ads_enabled";
  static constexpr const char* kConsentPref = "qzoads_consent_accepted";

  // What the next requests do; tests change it through script().
  struct Script {
    bool interstitialFill = true;
    bool rewardedFill = true;      // availability and fill of rewarded videos
    bool rewarded = true;          // a shown video earns its reward
    float closeDelaySeconds = 0;   // unscaled seconds before the close message; 0: next frame
    bool answers = true;           // false: the close message never comes
    bool promptAnswer = true;      // answer of a native message box
  };

  struct AdCard {
    std::string kind;       // "interstitial" or "rewarded"
    std::string placement;  // the plugin call or the video's placement
    float seconds = 0;      // how long the card stays before it can close itself
  };
  using CardPresenter = std::function<void(const AdCard& card, std::function<void()> close)>;

  // Registers the class with a fresh stand-in, which becomes Current().
  static void Install(JavaBridge& bridge);
  // The stand-in registered now (installing one first if none is).
  static AdsPluginStandIn& Current();

  // Kept across Install: set once by the desktop front end.
  static void SetCardPresenter(CardPresenter presenter);

  Script& script() { return script_; }

  // Properties set here take the place of the file's; Reload reads the file
  // again.
  void SetIntProperty(std::string name, int value);
  void SetStringProperty(std::string name, std::string value);
  void ReloadProperties();

  // What the plugin has seen, for tests.
  int bannerPosition() const { return bannerPosition_; }
  bool inGame() const { return inGame_; }
  bool lastInterstitialShown() const { return lastInterstitialShown_; }
  int interstitialsShown() const { return interstitialsShown_; }
  int videosShown() const { return videosShown_; }

 private:
  struct Property {
    std::optional<int> intValue;
    std::optional<std::string> textValue;
  };

  void Register(JavaBridge& bridge, std::shared_ptr<AdsPluginStandIn> self);
  // The first call loads the properties and announces them ready.
  void EnsureStarted();
  void LoadPropertiesFile();
  int IntProperty(const std::string& name, int fallback);
  std::string StringProperty(const std::string& name, const std::string& fallback);
  std::string Country(const std::string& fallback) const;
  bool AdsEnabled() const;
  static float CardSeconds();
  void Interstitial(const std::string& call, const std::string& closeMessage);
  void Video(const std::string& placement, const std::string& closeMessage);
  // Shows the card (or not) and sends `message` with `text` when it closes.
  void Present(AdCard card, const std::string& message, const std::string& text);

  Script script_;
  std::mutex mutex_;
  bool started_ = false;
  std::map<std::string, Property, std::less<>> fileProperties_;
  std::map<std::string, Property, std::less<>> codeProperties_;
  std::string language_;
  int bannerPosition_ = 0;
  bool inGame_ = false;
  bool lastInterstitialShown_ = false;
  int interstitialsShown_ = 0;
  int videosShown_ = 0;
  int adReward_ = 0;
};

}  // namespace engine
