/*
 * Emulates a Java ads plugin on the desktop by registering a handler for each plugin method on the
 * JavaBridge. A game call passes through a wrapper that loads the properties on first use, then
 * runs the handler, which reads or changes the instance's state and may send its answer later
 * through PlatformMessages. Ad requests follow the script: they open a card through the presenter
 * if one is set, or else just schedule the close message. Instance state is guarded by mutex_,
 * while the current instance and the presenter have their own global lock. No message is sent and
 * no presenter called with either lock held.
 */
#include "engine/platform/AdsPluginStandIn.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AsciiText.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

namespace {

// Guards both g_current and g_presenter. The presenter lives outside the instance so that a new
// Install does not lose it.
std::mutex g_currentMutex;
std::shared_ptr<AdsPluginStandIn> g_current;
AdsPluginStandIn::CardPresenter g_presenter;

// Lets handlers read arguments the caller left out without checking the count. The reference
// points into args, so it must not outlive the call.
const JavaValue& ArgAt(const JavaArgs& args, size_t i) {
  static const JavaValue none;
  return i < args.size() ? args[i] : none;
}

// "es_AR.UTF-8@euro" -> language "es", country "AR".
struct LocaleParts {
  std::string language;
  std::string country;
};

// The first variable that is set and not empty decides, even when it yields nothing: "C.UTF-8" is
// cut to "C" and ends the search with both parts empty. "pt_BR.UTF-8" is cut to "pt_BR" and gives
// "pt" and "BR".
LocaleParts UserLocale() {
  LocaleParts parts;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') continue;
    std::string s(v);
    s = s.substr(0, s.find_first_of(".@"));
    if (s == "C" || s == "POSIX") break;
    parts.language = ToLowerAscii(s.substr(0, s.find('_')));
    size_t us = s.find('_');
    if (us != std::string::npos) {
      std::string country = ToUpperAscii(s.substr(us + 1));
      // Only two-character regions count as a country, so "es_419" gives language "es" and no
      // country.
      if (country.size() == 2) parts.country = country;
    }
    break;
  }
  return parts;
}

JavaValue Nothing() { return JavaValue(); }

}  // namespace

// Each call starts over with a default script, no properties and zero counters. Handlers
// registered earlier hold their own shared pointer, so the instance they use stays alive after
// g_current is replaced.
void AdsPluginStandIn::Install(JavaBridge& bridge) {
  Settings& settings = Settings::Instance();
  settings.SetDefault(kPropertiesFileKey, "");
  settings.SetDefault(kCountryKey, "");
  settings.SetDefault(kCrossPromotionKey, kDefaultCrossPromotion);
  settings.SetDefault(kCardSecondsKey, kDefaultCardSeconds);

  auto fresh = std::make_shared<AdsPluginStandIn>();
  {
    std::lock_guard<std::mutex> lock(g_currentMutex);
    g_current = fresh;
  }
  fresh->Register(bridge, fresh);
}

// The lock is dropped before JavaBridge::Instance(), because making the bridge can run Install,
// which takes the same non-recursive mutex and would deadlock.
AdsPluginStandIn& AdsPluginStandIn::Current() {
  {
    std::lock_guard<std::mutex> lock(g_currentMutex);
    if (g_current) return *g_current;
  }
  // The bridge installs the stand-in when it is made.
  JavaBridge::Instance();
  std::lock_guard<std::mutex> lock(g_currentMutex);
  // Reached only if fetching the bridge installed nothing; the instance made here has no handlers
  // registered on a bridge.
  if (!g_current) g_current = std::make_shared<AdsPluginStandIn>();
  return *g_current;
}

void AdsPluginStandIn::SetCardPresenter(CardPresenter presenter) {
  std::lock_guard<std::mutex> lock(g_currentMutex);
  g_presenter = std::move(presenter);
}

void AdsPluginStandIn::SetIntProperty(std::string name, int value) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces the whole entry, so a text value set earlier under this name is gone, and
  // StringProperty then formats the number.
  codeProperties_[std::move(name)] = Property{value, std::nullopt};
}

void AdsPluginStandIn::SetStringProperty(std::string name, std::string value) {
  std::lock_guard<std::mutex> lock(mutex_);
  codeProperties_[std::move(name)] = Property{std::nullopt, std::move(value)};
}

void AdsPluginStandIn::ReloadProperties() { LoadPropertiesFile(); }

// Builds the table in a local map and swaps it in under the lock, so readers see either the old
// table or the new one, never a half-filled one. An unset path, an unreadable file or bad JSON
// leaves the local map empty, which clears the values loaded before. Properties set from code are
// untouched.
void AdsPluginStandIn::LoadPropertiesFile() {
  std::map<std::string, Property, std::less<>> loaded;
  std::string path = Settings::Instance().GetString(kPropertiesFileKey, "");
  if (!path.empty()) {
    std::ifstream in(path);
    if (!in) {
      Debug::LogError("QzoAds stand-in: cannot read the properties file " + path);
    } else {
      // The last argument turns exceptions off, so a syntax error comes back as a discarded value
      // and is tested below.
      nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
      if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("QzoAds stand-in: the properties file " + path + " is not a JSON object");
      } else {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
          Property p;
          const auto& v = it.value();
          if (v.is_number_integer()) {
            auto n = v.get<long long>();
            // A number outside the int range keeps only its text: 5000000000 reads as "5000000000"
            // through StringProperty, while IntProperty gives the fallback.
            if (n >= INT_MIN && n <= INT_MAX) p.intValue = static_cast<int>(n);
            p.textValue = v.dump();
          } else if (v.is_string()) {
            p.textValue = v.get<std::string>();
            // The plugin's server keeps every value as text; integers read back.
            const std::string& s = *p.textValue;
            char* end = nullptr;
            // strtol sets errno on overflow but does not clear it, so a stale value would reject
            // good numbers. The whole text must be consumed: "12" gets the integer 12, while
            // "12abc" stays text only.
            errno = 0;
            long n = std::strtol(s.c_str(), &end, 10);
            if (!s.empty() && end && *end == '\0' && errno == 0 && n >= INT_MIN && n <= INT_MAX)
              p.intValue = static_cast<int>(n);
          } else if (v.is_number() || v.is_boolean()) {
            // Fractions and booleans are kept as text only, such as "1.5" or "true", so integer
            // reads of them give the fallback.
            p.textValue = v.dump();
          }
          // A null, array or object is stored with neither value set; the key exists, but both
          // getters answer the fallback.
          loaded[it.key()] = std::move(p);
        }
      }
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  fileProperties_ = std::move(loaded);
}

// The flag is set under the lock before any loading, so only one caller loads and announces. The
// lock must be released first, since LoadPropertiesFile takes the same mutex. The message goes out
// after the load, so a receiver that reads properties in response finds the file's values.
void AdsPluginStandIn::EnsureStarted() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_) return;
    started_ = true;
  }
  LoadPropertiesFile();
  // The plugin announces its server properties once they are ready.
  PlatformMessages::Send(kReceiver, "onAdsServerRequestCompleted", "");
}

// The code table is searched first and the first entry found ends the search. An entry without an
// integer therefore gives the fallback, even if the file has a number under that name.
int AdsPluginStandIn::IntProperty(const std::string& name, int fallback) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto* table : {&codeProperties_, &fileProperties_}) {
    auto it = table->find(name);
    if (it != table->end()) return it->second.intValue.value_or(fallback);
  }
  return fallback;
}

std::string AdsPluginStandIn::StringProperty(const std::string& name, const std::string& fallback) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto* table : {&codeProperties_, &fileProperties_}) {
    auto it = table->find(name);
    if (it != table->end()) {
      if (it->second.textValue) return *it->second.textValue;
      if (it->second.intValue) return std::to_string(*it->second.intValue);
      return fallback;
    }
  }
  return fallback;
}

std::string AdsPluginStandIn::Country(const std::string& fallback) const {
  std::string set = Settings::Instance().GetString(kCountryKey, "");
  if (!set.empty()) return set;
  std::string fromLocale = UserLocale().country;
  return fromLocale.empty() ? fallback : fromLocale;
}

// A preference that was never saved counts as on; any stored value other than 1 counts as off.
bool AdsPluginStandIn::AdsEnabled() const { return PlayerPrefs::GetInt(kAdsEnabledPref, 1) == 1; }

// Works on copies of the script and presenter, so an ad keeps the settings it started with and the
// presenter can call back into this class without deadlock. When answers is false, no card is
// shown either.
void AdsPluginStandIn::Present(AdCard card, const std::string& message, const std::string& text) {
  Script s;
  CardPresenter presenter;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    s = script_;
  }
  {
    std::lock_guard<std::mutex> lock(g_currentMutex);
    presenter = g_presenter;
  }
  if (!s.answers) return;
  if (presenter) {
    // The flag is shared because std::function can be copied: every copy of the close callback
    // sees the same flag, so a second call does nothing. The message and text are captured by
    // value, since the callback may run long after Present has returned.
    auto closed = std::make_shared<bool>(false);
    presenter(card, [closed, message, text] {
      if (*closed) return;  // one close message per ad
      *closed = true;
      PlatformMessages::Send(kReceiver, message, text);
    });
    return;
  }
  PlatformMessages::SendAfter(s.closeDelaySeconds, kReceiver, message, text);
}

// An ad shows only if the script fills it and the ads switch is on. The outcome is recorded before
// the close message is queued, so a receiver that asks whether the last interstitial was shown
// gets this one's result.
void AdsPluginStandIn::Interstitial(const std::string& call, const std::string& closeMessage) {
  Script s;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    s = script_;
  }
  const bool shown = s.interstitialFill && AdsEnabled();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lastInterstitialShown_ = shown;
    if (shown) ++interstitialsShown_;
  }
  if (shown)
    Present(AdCard{"interstitial", call, CardSeconds()}, closeMessage, "");
  else if (s.answers)  // no ad to show: the plugin still reports the close
    PlatformMessages::SendAfter(s.closeDelaySeconds, kReceiver, closeMessage, "");
}

// The ads switch is not consulted here, so rewarded videos still play with ads off. The text is
// "true" only for a video that was filled and scripted to earn its reward; with no fill, "false"
// is sent after the same delay and without a card.
void AdsPluginStandIn::Video(const std::string& placement, const std::string& closeMessage) {
  Script s;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    s = script_;
    if (s.rewardedFill) ++videosShown_;
  }
  if (!s.rewardedFill) {
    if (s.answers) PlatformMessages::SendAfter(s.closeDelaySeconds, kReceiver, closeMessage, "false");
    return;
  }
  Present(AdCard{"rewarded", placement, CardSeconds()}, closeMessage, s.rewarded ? "true" : "false");
}

// Read for each ad, so a changed setting applies from the next card.
float AdsPluginStandIn::CardSeconds() {
  return static_cast<float>(Settings::Instance().GetDouble(kCardSecondsKey, kDefaultCardSeconds));
}

// Handlers use the raw pointer p, which stays valid because the wrapper around each of them holds
// self.
void AdsPluginStandIn::Register(JavaBridge& bridge, std::shared_ptr<AdsPluginStandIn> self) {
  JavaStandInClass cls(kClassName);
  AdsPluginStandIn* p = self.get();

  // Every handler keeps the stand-in alive and starts it on first use.
  auto on = [&cls, self](const char* method, std::function<JavaValue(const JavaArgs&)> fn) {
    cls.Static(method, [self, fn](const JavaArgs& args) {
      // Runs before the handler, so that even a first call to GetIntProperty sees the file's
      // values.
      self->EnsureStarted();
      return fn(args);
    });
  };
  auto none = [&on](const char* method) { on(method, [](const JavaArgs&) { return Nothing(); }); };

  // Interstitials, one close message each.
  on("OnLoaded", [p](const JavaArgs&) { p->Interstitial("OnLoaded", "onAdLoadClosedResult"); return Nothing(); });
  on("OnWin", [p](const JavaArgs&) { p->Interstitial("OnWin", "onAdWinClosedResult"); return Nothing(); });
  on("OnDie", [p](const JavaArgs&) { p->Interstitial("OnDie", "onAdLoseClosedResult"); return Nothing(); });
  on("OnApplicationExit", [p](const JavaArgs&) {
    p->Interstitial("OnApplicationExit", "onAdExitClosedResult");
    return Nothing();
  });
  on("lastInterstitialWasShowedSuccesfully", [p](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    return JavaValue(p->lastInterstitialShown_);
  });

  // Rewarded videos.
  auto videoReady = [p](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    return JavaValue(p->script_.rewardedFill);
  };
  // Four method names share one check that reads only the script's fill flag, the same flag Video
  // tests.
  on("IsRewardedAdAvailableToShow", videoReady);
  on("IsRewardedAdAvailable", videoReady);
  on("IsGetCoinsAvailable", videoReady);
  on("IsAdRewardAvailable", videoReady);
  on("ShowRewardedAd", [p](const JavaArgs& a) {
    p->Video(ArgAt(a, 0).AsString(), "onAdRewardedClosedResult");
    return Nothing();
  });
  on("ShowGetCoinsAd", [p](const JavaArgs&) { p->Video("ShowGetCoinsAd", "OnGetCoinsAdClosed"); return Nothing(); });
  // The number is only stored for GetAdReward to read back; it does not affect what a video
  // reports.
  on("SetAdReward", [p](const JavaArgs& a) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    p->adReward_ = ArgAt(a, 0).AsInt();
    return Nothing();
  });
  on("GetAdReward", [p](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    return JavaValue(p->adReward_);
  });

  // Banner and the in-game screens.
  on("EnterInGame", [p](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    p->inGame_ = true;
    return Nothing();
  });
  on("ExitInGame", [p](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    p->inGame_ = false;
    return Nothing();
  });
  on("SetBannerPosition", [p](const JavaArgs& a) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    p->bannerPosition_ = ArgAt(a, 0).AsInt();
    return Nothing();
  });
  // Visibility is worked out on each call rather than stored: ads must be on and the game not in
  // an in-game screen.
  on("IsBannerShowing", [p](const JavaArgs&) {
    bool enabled = p->AdsEnabled();
    std::lock_guard<std::mutex> lock(p->mutex_);
    return JavaValue(enabled && !p->inGame_);
  });

  // The ads switch and the consent flag, kept in the preferences.
  on("IsAdsEnabled", [p](const JavaArgs&) { return JavaValue(p->AdsEnabled()); });
  on("SetAdsEnabled", [](const JavaArgs& a) {
    PlayerPrefs::SetInt(kAdsEnabledPref, ArgAt(a, 0).AsBool(true) ? 1 : 0);
    return Nothing();
  });
  // Consent that was never saved reads as not accepted, the opposite default to the ads switch.
  on("isConsentAccepted", [](const JavaArgs&) { return JavaValue(PlayerPrefs::GetInt(kConsentPref, 0) == 1); });
  on("saveConsentAccepted", [](const JavaArgs& a) {
    PlayerPrefs::SetInt(kConsentPref, ArgAt(a, 0).AsBool() ? 1 : 0);
    return Nothing();
  });

  // Properties, country, language, cross-promotion.
  on("GetIntProperty", [p](const JavaArgs& a) {
    return JavaValue(p->IntProperty(ArgAt(a, 0).AsString(), ArgAt(a, 1).AsInt()));
  });
  on("GetStringProperty", [p](const JavaArgs& a) {
    return JavaValue(p->StringProperty(ArgAt(a, 0).AsString(), ArgAt(a, 1).AsString()));
  });
  on("GetCountry", [p](const JavaArgs& a) { return JavaValue(p->Country(ArgAt(a, 0).AsString())); });
  // A language set by the game wins, then the locale's, then "en". Setting an empty string brings
  // back the locale's choice.
  on("Getapplicationlanguage", [p](const JavaArgs&) {
    {
      std::lock_guard<std::mutex> lock(p->mutex_);
      if (!p->language_.empty()) return JavaValue(p->language_);
    }
    std::string lang = UserLocale().language;
    return JavaValue(lang.empty() ? std::string("en") : lang);
  });
  on("Setapplicationlanguage", [p](const JavaArgs& a) {
    std::lock_guard<std::mutex> lock(p->mutex_);
    p->language_ = ArgAt(a, 0).AsString();
    return Nothing();
  });
  // Answers the second argument whatever the first one is.
  on("getQZOvalues", [](const JavaArgs& a) { return JavaValue(ArgAt(a, 1).AsString()); });
  on("GetCrossPromotionAds", [](const JavaArgs&) {
    return JavaValue(Settings::Instance().GetString(kCrossPromotionKey, kDefaultCrossPromotion));
  });

  // Sharing with the store link, and the native message box.
  on("Share", [](const JavaArgs& a) {
    std::string text = ArgAt(a, 1).AsString();
    std::string link = ArgAt(a, 2).AsString();
    // The space is added only between two non-empty parts: "Hi" and "link" give "Hi link", while a
    // link alone is shared without a leading space.
    if (!link.empty()) text += (text.empty() ? "" : " ") + link;
    DesktopShare::ShareText(ArgAt(a, 0).AsString(), text);
    return Nothing();
  });
  // The answer goes to the object and method named by the third and fourth arguments, not to
  // kReceiver. No box is shown: the scripted answer is sent straight away, or nothing at all when
  // answers is false.
  on("ShowMsgWithCB", [p](const JavaArgs& a) {
    bool yes = false;
    {
      std::lock_guard<std::mutex> lock(p->mutex_);
      if (!p->script_.answers) return Nothing();
      yes = p->script_.promptAnswer;
    }
    PlatformMessages::Send(ArgAt(a, 2).AsString(), ArgAt(a, 3).AsString(), yes ? "true" : "false");
    return Nothing();
  });

  // Daily reward and rating: the stand-in offers none.
  on("IsDailyRewardAvailable", [](const JavaArgs&) { return JavaValue(false); });
  on("GetDailyRewardId", [](const JavaArgs&) { return JavaValue(std::string()); });
  on("GetDailyRewardTitle", [](const JavaArgs&) { return JavaValue(std::string()); });
  on("GetDailyRewardDescription", [](const JavaArgs&) { return JavaValue(std::string()); });
  on("GetDailyRewardValue", [](const JavaArgs&) { return JavaValue(0); });
  on("IsRateAvailable", [](const JavaArgs&) { return JavaValue(0); });

  // Calls the stand-in accepts and has nothing to do for.
  for (const char* m : {"ShowNativeAd", "OnCustomEvent", "OnMoreGames", "SaveScreen", "SaveEvent",
                        "SaveCustomDimension", "HasRated", "SendFeedback", "ShowGooglePlusOne", "HideGooglePlusOne",
                        "DailyRewardInit", "ShowLeaderboard", "ShowLeaderboards", "SubmitScore", "ShowAchievements",
                        "UnlockAchievement", "UnlockIncrementalAchievement"})
    none(m);

  // The helpers above add to cls by reference, so every method must be registered before this
  // move.
  bridge.RegisterClass(std::move(cls));
}

}  // namespace engine
