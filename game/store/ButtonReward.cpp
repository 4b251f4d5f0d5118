/*
 * Drives a button that pays coins for a rewarded video. Awake sets its visibility and amount;
 * WatchVideo then marks a video as pending, and onAdRewardedClosed accepts an answer only while
 * that mark is set.
 */
#include "game/store/ButtonReward.h"

#include <string>

#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/store/MyStore.h"
#include "game/store/StoreUi.h"

using namespace engine;

namespace {

// What one video pays, and so what the button shows.
int Reward() { return QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kReward, ButtonReward::kDefaultReward); }

}  // namespace

void ButtonReward::Awake() {
  SetRewardButton();
  SetTexts();
}

void ButtonReward::SetRewardButton() {
  // Visible only if no video is pending and the ads wrapper has one to show.
  if (GameObject* button = _buttonVideo.get())
    button->SetActive(!_viewingVideoReward && QzoWrapper::Instance().IsRewardedAdAvailable());
}

void ButtonReward::SetTexts() {
  if (_quantity) _quantity->setText(std::to_string(Reward()));
}

void ButtonReward::WatchVideo() {
  if (_viewingVideoReward) return;
  // Set before the video is requested, since an answer arriving with the mark unset would be
  // dropped unpaid.
  _viewingVideoReward = true;
  if (GameObject* button = _buttonVideo.get()) button->SetActive(false);
  storeui::ShowRewardedVideo(this, Reward(), [this](bool ok) { onAdRewardedClosed(ok); });
  storeui::SendEvent("ui_rewarded_pressed");
  storeui::ButtonPress("WatchVideo");
}

void ButtonReward::onAdRewardedClosed(bool ok) {
  // A repeated answer for the same video stops here and pays nothing more.
  if (!_viewingVideoReward) return;
  _viewingVideoReward = false;
  _coins = Reward();
  if (ok) {
    storeui::GiveCoins(_coins);
    RefreshTextCoins();
  }
  storeui::ShowVideoResult(ok);
}

void ButtonReward::RefreshTextCoins() {
  MyStore* store = MyStore::Instance();
  // Without a store or its coin currency the text shows the value for 0.
  Currency* coins = store ? store->FindCurrency(eCurrency::coin1) : nullptr;
  if (_textCoins) _textCoins->setText(storeui::GroupedNumber(coins ? static_cast<int>(coins->stock()) : 0));
}
