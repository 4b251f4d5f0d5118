/*
 * Fills the splash's ad slots once in Start and then reacts to taps. Start takes the order of app
 * ids, and FillSlots matches each id with an authored app and copies its sprites, url and name
 * into the next slot. GoToUrl later reads that url and name back from the slot, so it depends on
 * Start having run. Initialize only supplies the callback and the flag.
 */
#include "game/ads/GUI_SplashCrossPromotion.h"

#include "engine/platform/UrlOpener.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/services/FirebaseManager.h"

using namespace engine;

void GUI_SplashCrossPromotion::Initialize(std::function<void()> callback) {
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull()) analytics->SendEvent("qzo_splash_shown");
  _callback = std::move(callback);
  _initialized = true;
}

void GUI_SplashCrossPromotion::ShowInfoPanel() {
  if (GameObject* panel = _panelInfo.get()) panel->SetActive(true);
}

void GUI_SplashCrossPromotion::CloseInfoPanel() {
  if (GameObject* panel = _panelInfo.get()) panel->SetActive(false);
}

void GUI_SplashCrossPromotion::GoToUrl(int Index) {
  // With two buttons, indexes 0 and 1 pass, while -1 and 2 return before the vector is read.
  if (Index < 0 || Index >= static_cast<int>(_adsButton.size())) return;
  const SpriteObjects& slot = _adsButton[static_cast<size_t>(Index)];
  UrlOpener::OpenURL(slot._urlString);
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull())
    analytics->SendEvent("qzo_splash_clicked", "game_clicked", slot._name);
  // Kept: the player may come back and open the other app as well.
  if (_callback) _callback();
}

void GUI_SplashCrossPromotion::Start() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  // Without a manager the splash falls back to a fixed order of two ids.
  _AdsOrder = manager ? manager->GetStringList()
                      : std::vector<std::string>{"APPA", "APPB"};
  FillSlots();
}

void GUI_SplashCrossPromotion::FillSlots() {
  if (_adsInfo.empty()) return;
  // This counts the ids in the order, not the apps that will match them.
  if (_AdsOrder.size() == 1) {
    if (GameObject* panel = _panelCrossPromotion.get()) panel->SetActive(false);
    return;
  }
  size_t slot = 0;
  for (const std::string& id : _AdsOrder) {
    if (slot >= _adsButton.size() || slot >= static_cast<size_t>(kSlots)) break;
    const crossPromotionAdsButton* app = nullptr;
    for (const auto& info : _adsInfo)
      if (info._id == id) {
        app = &info;
        break;
      }
    // An unknown id uses up no slot: for an order of X, APPA, APPB where X is not authored, APPA
    // lands in slot 0 and APPB in slot 1.
    if (!app) continue;
    SpriteObjects& target = _adsButton[slot];
    if (Image* image = target._adImage.get()) image->setSprite(app->_spriteImage);
    if (Button* button = target._buttonClick.get())
      if (Image* face = button->image()) face->setSprite(app->_spriteButton);
    target._urlString = app->_url;
    target._name = app->_nameAd;
    ++slot;
  }
}
