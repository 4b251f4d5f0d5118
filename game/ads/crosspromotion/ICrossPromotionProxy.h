#pragma once
// The cross-promotion library's one road outside: the ads it promotes,
// remote properties, the app's language and the player's country, whether
// the ads plugin's last interstitial was shown, and the plugin's banner.
#include <string>
#include <vector>

#include "game/ads/crosspromotion/CrossPromotionAd.h"

class ICrossPromotionProxy {
 public:
  virtual ~ICrossPromotionProxy() = default;
  virtual std::vector<CrossPromotionAdPtr> GetCrossPromotionAds() = 0;
  virtual int GetIntProperty(const std::string& property, int valueDefault) = 0;
  virtual std::string GetStringProperty(const std::string& property, const std::string& valueDefault) = 0;
  virtual std::string GetApplicationLanguage() = 0;
  virtual std::string GetCountry() = 0;
  virtual bool IsShowAdsLastInterstitial() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};
