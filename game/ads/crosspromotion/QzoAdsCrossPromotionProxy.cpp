/*
 * Gathers cross-promotion ads from the plugin's text line and a remote JSON list, then gives them
 * to the manager. Start launches a coroutine that waits for the QzoAds bridge and subscribes to
 * its fetch event, whose handler ends in InitCrossPromotion. That method runs both texts through
 * the static parsers and appends the results to m_AdsList, line ads first. The property, language,
 * country and banner calls go to the bridge, or fall back to a default or to nothing while there
 * is none.
 */
#include "game/ads/crosspromotion/QzoAdsCrossPromotionProxy.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "game/ads/QzoAds.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"

using namespace engine;

namespace {

constexpr const char* kPrefix = "-- CrossPromotionInitializer -- ";

// Empty pieces are kept, so positions stay aligned with the url and image pairs. The result holds
// at least one piece even for an empty line, which is why ParseAdsLine may read pieces[0]
// unchecked.
std::vector<std::string> SplitAtHash(const std::string& line) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (;;) {
    size_t at = line.find('#', from);
    pieces.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return pieces;
    from = at + 1;
  }
}

// A decimal integer with an optional sign and surrounding blanks, as the
// plugin writes the count.
bool ParseCount(const std::string& piece, int64_t& out) {
  size_t b = piece.find_first_not_of(" \t\r\n");
  size_t e = piece.find_last_not_of(" \t\r\n");
  if (b == std::string::npos) return false;
  const char* first = piece.data() + b;
  const char* last = piece.data() + e + 1;
  // std::from_chars accepts a minus sign but neither blanks nor a plus, so both are stepped over
  // by hand.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, out);
  // Requiring the end to be reached refuses "3x"; a number too large for 64 bits fails through ec.
  return ec == std::errc() && end == last;
}

// Adds the ad unless one of its addresses is not a web address we may use.
bool AddChecked(std::vector<CrossPromotionAdPtr>& out, const std::string& url, const std::string& imageUrl,
                AdType type) {
  // A bad address costs only its own ad: both parsers ignore the result and go on with the next
  // one.
  if (!CrossPromotionAd::IsWebAddress(url) || !CrossPromotionAd::IsWebAddress(imageUrl)) {
    Debug::LogWarning(std::string(kPrefix) + "an ad left out: its addresses must be http(s) and at most 2 KB");
    return false;
  }
  out.push_back(CrossPromotionAd::Make(url, imageUrl, type, 0));
  return true;
}

}  // namespace

std::vector<CrossPromotionAdPtr> QzoAdsCrossPromotionProxy::ParseAdsLine(const std::string& line, AdType adType,
                                                                         std::string& error) {
  std::vector<CrossPromotionAdPtr> ads;
  error.clear();
  const std::vector<std::string> pieces = SplitAtHash(line);
  int64_t count = 0;
  if (!ParseCount(pieces[0], count)) {
    error = "the ad count \"" + pieces[0].substr(0, 32) + "\" is not a number";
    return ads;
  }
  // A count of zero or less is a valid empty answer, so error stays empty.
  if (count <= 0) return ads;
  // For example, "3#u1#i1#u2#i2" splits into 5 pieces; 4 is less than 6, so the line is refused
  // whole with "promises 3 ads but holds 2". Surplus pieces are ignored.
  if (static_cast<int64_t>(pieces.size()) - 1 < 2 * count) {
    error = "the line promises " + std::to_string(count) + " ads but holds " +
            std::to_string((pieces.size() - 1) / 2);
    return ads;
  }
  const size_t taken = std::min<int64_t>(count, kMaxAdsPerSource);
  if (static_cast<size_t>(count) > taken)
    Debug::LogWarning(std::string(kPrefix) + "the line holds more than " + std::to_string(kMaxAdsPerSource) +
                      " ads; the first ones are used");
  // Ad i sits at pieces 1 + 2i and 2 + 2i, so ad 1 reads pieces 3 and 4. The cap counts pairs
  // read, so a rejected ad is not replaced by a later one.
  for (size_t i = 0; i < taken; ++i) AddChecked(ads, pieces[1 + 2 * i], pieces[2 + 2 * i], adType);
  return ads;
}

std::vector<CrossPromotionAdPtr> QzoAdsCrossPromotionProxy::ParseInterstitialList(const std::string& json,
                                                                                  std::string& error) {
  std::vector<CrossPromotionAdPtr> ads;
  error.clear();
  if (json.size() > kMaxListBytes) {
    error = "the list is longer than " + std::to_string(kMaxListBytes) + " bytes";
    return ads;
  }
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // test catches.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "the list is not a JSON object";
    return ads;
  }
  // The key must match the remote data letter for letter; respelling it here alone would lose the
  // list.
  auto list = doc.find("insterstitials");
  if (list == doc.end() || !list->is_array()) {
    error = "the list has no \"insterstitials\" array";
    return ads;
  }
  // A missing or non-string field becomes empty text, since get would throw on a value of another
  // type.
  auto text = [](const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  for (const nlohmann::json& entry : *list) {
    // Here the cap counts accepted ads, unlike in ParseAdsLine, so entries beyond the twentieth
    // can still fill places left by rejected ones.
    if (ads.size() == kMaxAdsPerSource) {
      Debug::LogWarning(std::string(kPrefix) + "the list holds more than " + std::to_string(kMaxAdsPerSource) +
                        " ads; the first ones are used");
      break;
    }
    if (!entry.is_object()) continue;
    AddChecked(ads, text(entry, "url"), text(entry, "imageUrl"), AdType::Interstitial);
  }
  return ads;
}

void QzoAdsCrossPromotionProxy::DebugLog(const std::string& line) const {
  if (m_Debug) Debug::Log(kPrefix + line);
}

void QzoAdsCrossPromotionProxy::Start() { StartCoroutine(WaitForBridge()); }

Routine QzoAdsCrossPromotionProxy::WaitForBridge() {
  while (!QzoAds::GetInstance()) co_await NextFrame();
  // The handler can outlive this coroutine, so it holds a Ref and tests it before each use.
  Ref<QzoAdsCrossPromotionProxy> self(this);
  QzoAds* bridge = QzoAds::GetInstance();
  m_Subscription = bridge->onFetchCompleted.Add([self] {
    if (QzoAdsCrossPromotionProxy* p = self.get()) p->OnRemoteConfigFetchCompleted();
  });
  // Subscribing comes before this check so that a completed fetch is caught either way. Being
  // called by both routes does no harm, because InitCrossPromotion works only once.
  if (bridge->fetchCompleted()) OnRemoteConfigFetchCompleted();
}

void QzoAdsCrossPromotionProxy::OnDestroy() {
  // An id of 0 means not subscribed, as when the proxy is destroyed while still waiting for the
  // bridge.
  if (QzoAds* bridge = QzoAds::GetInstance(); bridge && m_Subscription) bridge->onFetchCompleted.Remove(m_Subscription);
  m_Subscription = 0;
}

void QzoAdsCrossPromotionProxy::OnRemoteConfigFetchCompleted() { InitCrossPromotion(); }

void QzoAdsCrossPromotionProxy::InitCrossPromotion() {
  if (m_IsInitialized) return;
  // Set before the work starts, so a repeated fetch event cannot append the ads twice. It also
  // means an empty result is not tried again.
  m_IsInitialized = true;
  CrossPromotionManager* manager = m_CrossPromotionManager.get();
  if (!manager) manager = CrossPromotionManager::Instance();

  AndroidJavaClass plugin(QzoAds::kJavaClass);
  // A call that yields no value is treated like an empty line, and the JSON list is still read.
  const std::string line = plugin.TryCallStatic<std::string>(kAdsLineCall).value_or("");
  const AdType defaultType = manager ? manager->adType() : AdType::Bubble;
  size_t lineAds = 0;
  if (defaultType != AdType::Interstitial && !line.empty()) {
    DebugLog("Setting crosspromotion ads with line: " + line);
    std::string error;
    std::vector<CrossPromotionAdPtr> ads = ParseAdsLine(line, defaultType, error);
    if (!error.empty()) DebugLog("Error parsing crosspromotion ads: " + error);
    for (auto& ad : ads) {
      m_AdsList.push_back(ad);
      DebugLog("Ad correclty added to crossPromotion ads list");
    }
    lineAds = ads.size();
  }

  size_t listAds = 0;
  const std::string list = GetStringProperty(RemotePropertyKeys::kCrosspromotionInsterstitialList, "");
  if (!list.empty()) {
    // Only the logged text is cut at 4096 characters; the parser gets the whole list.
    DebugLog("Setting crosspromotion Insterstitial ads with line: " + list.substr(0, 4096));
    std::string error;
    std::vector<CrossPromotionAdPtr> ads = ParseInterstitialList(list, error);
    if (!error.empty()) {
      DebugLog("Error parsing crosspromotion Insterstitial ads: " + error);
    } else {
      DebugLog("Ad correclty added to crossPromotion Insterstitial ads list");
    }
    m_AdsList.insert(m_AdsList.end(), ads.begin(), ads.end());
    listAds = ads.size();
  }
  CrossPromotionTrace::Line("ads line=" + std::to_string(lineAds) + " list=" + std::to_string(listAds));
  if (manager) {
    // Runs even when no ad was found, so the manager is initialised in that case too.
    manager->Initialize(m_AdsList, this);
  } else {
    Debug::LogWarning(std::string(kPrefix) + "no cross-promotion manager to hand the ads to");
  }
}

int QzoAdsCrossPromotionProxy::GetIntProperty(const std::string& property, int valueDefault) {
  QzoAds* bridge = QzoAds::GetInstance();
  return bridge ? bridge->GetIntProperty(property, valueDefault) : valueDefault;
}

std::string QzoAdsCrossPromotionProxy::GetStringProperty(const std::string& property, const std::string& valueDefault) {
  QzoAds* bridge = QzoAds::GetInstance();
  return bridge ? bridge->GetStringProperty(property, valueDefault) : valueDefault;
}

std::string QzoAdsCrossPromotionProxy::GetApplicationLanguage() {
  QzoAds* bridge = QzoAds::GetInstance();
  return bridge ? bridge->GetApplicationLanguage() : "";
}

std::string QzoAdsCrossPromotionProxy::GetCountry() {
  QzoAds* bridge = QzoAds::GetInstance();
  // The same word serves as the bridge's fallback and as the answer without a bridge, so callers
  // see one value for both.
  return bridge ? bridge->GetCountry("default") : "default";
}

bool QzoAdsCrossPromotionProxy::IsShowAdsLastInterstitial() {
  QzoAds* bridge = QzoAds::GetInstance();
  return bridge && bridge->LastInterstitialWasShowedSuccesfully();
}

void QzoAdsCrossPromotionProxy::ShowBanner() {
  if (QzoAds* bridge = QzoAds::GetInstance()) bridge->EnterGame();
}

void QzoAdsCrossPromotionProxy::HideBanner() {
  if (QzoAds* bridge = QzoAds::GetInstance()) bridge->ExitGame();
}
