/*
 * Fills a full-screen ad view from one promoted app. Start makes sure an unshown interstitial
 * exists, resetting the shown flags if allowed, and requests an ad; the answer may come at once or
 * after a download. OnCreateAd then picks the layout by size mode and screen orientation, and
 * Setting picks the part inside it by the picture's orientation and wires the buttons. A step that
 * cannot be completed ends in CloseFor, so no half-built view stays open.
 */
#include "game/ads/crosspromotion/InterstitialCPView.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"

using namespace engine;

namespace {

// Searches direct children only and returns the first match; deeper descendants are not found.
GameObject* ChildNamed(GameObject* parent, std::string_view name, bool ignoreCase = false) {
  if (!parent) return nullptr;
  Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (ignoreCase ? EqualsIgnoreCaseAscii(child->name(), name) : child->name() == name) return child;
  }
  return nullptr;
}

}  // namespace

bool InterstitialCPView::GetAutoReset() const { return ReadAutoReset(m_AutoReset); }

InterstitialMode InterstitialCPView::GetSizeType() const {
  // The authored size is the default for the remote property. The number is cast without a range
  // check, and a value that matches no layout makes OnCreateAd close the view.
  return static_cast<InterstitialMode>(
      RemoteInt(RemotePropertyKeys::kCrossPromoInterstialMode, static_cast<int>(m_SizeTypeDefault)));
}

InterstitialCPView::Orientation InterstitialCPView::GetScreenOrientation() {
  const ScreenOrientation o = Screen::orientation();
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight ? Orientation::Horizontal
                                                                                         : Orientation::Vertical;
}

InterstitialCPView::Orientation InterstitialCPView::GetImageOrientation(const SpritePtr& sprite) {
  const auto& texture = sprite ? sprite->texture() : nullptr;
  if (!texture) return Orientation::Horizontal;
  // A square picture counts as horizontal: 512 by 512 gives Horizontal, 720 by 1280 gives
  // Vertical.
  return texture->width() >= texture->height() ? Orientation::Horizontal : Orientation::Vertical;
}

void InterstitialCPView::CloseFor(const std::string& reason) {
  Debug::LogWarning("-- CrossPromotion -- the interstitial closes: " + reason);
  DestroySelf();
}

void InterstitialCPView::Start() {
  m_AutoReset = GetAutoReset();
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (!manager) {
    CloseFor("no cross-promotion manager");
    return;
  }
  if (!manager->HasAdAvailable(AdType::Interstitial)) {
    if (!m_AutoReset) {
      CloseFor("no interstitial ad is ready");
      return;
    }
    // Without this reset the view would close once each downloaded interstitial had been shown;
    // with it the same ads go round again.
    manager->RestartAdShowed(AdType::Interstitial);
  }
  Ref<InterstitialCPView> self(this);
  manager->GetNextAd(AdType::Interstitial, [self](const CrossPromotionAdPtr& ad) {
    // The answer can arrive after a download, when this view is already closed or gone, so both
    // are tested first.
    if (InterstitialCPView* view = self.get(); view && !view->closed()) view->OnCreateAd(ad);
  });
}

void InterstitialCPView::OnCreateAd(const CrossPromotionAdPtr& ad) {
  if (!ad) return CloseFor("no interstitial ad is ready");
  // A request answered by a download that failed for good delivers an ad without a picture.
  if (!ad->image()) return CloseFor("the ad's picture is not downloaded");
  const InterstitialMode size = GetSizeType();
  m_SizeTypeDefault = size;
  // Stored on the ad because the manager passes this mode to GetType when the ad is tapped.
  ad->setCrossPromotionMode(static_cast<int>(size));
  const Orientation screen = GetScreenOrientation();
  GameObject* layout = nullptr;
  for (const ModeSetting& setting : m_InterstitialSetting) {
    GameObject* go = setting.uiGo.get();
    if (!go) continue;
    const bool match = setting.sizeType == size && setting.orientation == screen;
    // Layouts that do not match are switched off as well, so the state they were authored in does
    // not matter.
    go->SetActive(match);
    if (match) layout = go;
  }
  if (!layout) return CloseFor("no layout for this size and screen orientation");
  if (!Setting(ad, layout)) CloseFor("the layout lacks one of its parts");
}

bool InterstitialCPView::Setting(const CrossPromotionAdPtr& ad, GameObject* uiGo) {
  m_CrossPromotionAd = ad;
  // Marked before the layout parts are checked, so an ad whose layout proves incomplete also
  // counts as shown.
  ad->setIsShowed(true);
  // The screen has already chosen the layout; the picture's own shape chooses the part within it,
  // so a tall picture on a landscape screen uses the "Vertical" part of the horizontal layout.
  const char* wanted = OrientationName(GetImageOrientation(ad->image()));
  GameObject* shown = nullptr;
  for (const char* name : {"Vertical", "Horizontal"}) {
    GameObject* part = ChildNamed(uiGo, name, true);
    if (!part) continue;
    const bool match = EqualsIgnoreCaseAscii(part->name(), wanted);
    part->SetActive(match);
    if (match) shown = part;
  }
  if (!shown) return false;
  GameObject* icon = ChildNamed(shown, "Icon");
  GameObject* install = ChildNamed(shown, "InstallButton");
  GameObject* close = ChildNamed(shown, "CloseButton");
  GameObject* info = ChildNamed(shown, "InfoButton");
  m_Icon = icon ? icon->GetComponent<Image>() : nullptr;
  m_InstallButton = install ? install->GetComponent<Button>() : nullptr;
  m_CloseButton = close ? close->GetComponent<Button>() : nullptr;
  m_InfoButton = info ? info->GetComponent<Button>() : nullptr;
  // All four parts are required before any listener is added, so a failed setup leaves no button
  // wired.
  if (!m_Icon || !m_InstallButton || !m_CloseButton || !m_InfoButton) return false;
  m_Icon->setSprite(ad->image());
  Ref<InterstitialCPView> self(this);
  m_InstallButton->onClick.AddListener([self] {
    if (InterstitialCPView* v = self.get()) v->OnAdClicked();
  });
  m_CloseButton->onClick.AddListener([self] {
    if (InterstitialCPView* v = self.get()) v->OnCloseClicked();
  });
  m_InfoButton->onClick.AddListener([self] {
    if (InterstitialCPView* v = self.get()) v->OnInfoClicked();
  });
  return true;
}

void InterstitialCPView::OnAdClicked() {
  // A second tap on a view that is already closed must not open the store page or report again.
  if (closed()) return;
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->AdOnClick(m_CrossPromotionAd);
  // The view closes whether or not the store page could be opened.
  DestroySelf();
}

void InterstitialCPView::OnCloseClicked() { DestroySelf(); }

void InterstitialCPView::OnInfoClicked() {
  if (closed()) return;
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->ShowInfoPanel();
}
