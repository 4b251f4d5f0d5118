/*
 * Builds the store row and keeps it in step with what the player owns. Awake fills the texts and
 * asks for the spender category; the answer arrives in GetPlayerStatTypeCallback, which stores it
 * and runs createScroll. Refresh repeats the texts and the row with the stored category, so it
 * needs no new answer. Leaving goes from goBack into a coroutine that plays the exit, empties the
 * row and changes screen.
 */
#include "game/store/UiStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/core/TimeConfiguration.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/ButtonStoreObj.h"
#include "game/store/MyStore.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {

bool Owned(eStoreId pack) {
  MyStore* store = MyStore::Instance();
  ProductIAP* product = store ? store->FindProduct(pack) : nullptr;
  return product != nullptr && product->IsBought();
}

}  // namespace

void UiStore::Awake() {
  RefreshTexts();
  _animator = GetComponent<Animator>();
  active = true;

  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  GooglePlayServicesPlayerStats* stats = games ? games->PlayerStats.get() : nullptr;
  // Without the stats service the row is built at once, with the category taken from
  // PushiapManager.
  if (!stats) {
    GetPlayerStatTypeCallback(PushiapManager::PlayerStatType());
    return;
  }
  // Known categories answer at once, the first one on the next frame.
  Ref<UiStore> self(this);
  stats->GetPlayerStatType([self](ePlayerStatType type) {
    if (UiStore* store = self.get()) store->GetPlayerStatTypeCallback(type);
  });
}

void UiStore::RefreshTexts() {
  MyStore* store = MyStore::Instance();
  Currency* coins = store ? store->FindCurrency(eCurrency::coin1) : nullptr;
  // A missing store or currency shows as 0.
  if (_textCoins) _textCoins->setText(storeui::GroupedNumber(coins ? static_cast<int>(coins->stock()) : 0));
  if (_textLives) _textLives->setText(storeui::GroupedNumber(Configuration::Instance().Bike().GetLives()));
  if (GameObject* removeAds = _removeAds.get()) removeAds->SetActive(QzoWrapper::Instance().IsAdsEnabled());
}

void UiStore::GetPlayerStatTypeCallback(ePlayerStatType type) {
  _playerStatType = type;
  createScroll();
}

void UiStore::createScroll() {
  HorizontalScrollSnap* hsp = _hsp.get();
  GameObject* prefab = _itemPrefab.get();
  ScrollRect* scroll = hsp ? hsp->GetComponent<ScrollRect>() : nullptr;
  if (!hsp || !prefab || !scroll || !scroll->content()) {
    Debug::LogError("UiStore: the row or its button template is missing");
    return;
  }
  ItemsList = PushiapManager::Instance().GetStorePackOrderList(_playerStatType);
  const bool starterWindowOpen =
      Configuration::Instance().Pushiap().GetStoreStarterPackLimitTime() > TimeConfiguration::Now();

  // Counts buttons made, not list positions, so skipped packs leave no gaps in the index given to
  // createButton. With five packs and two skipped, `made` ends at 3 and the row stays fixed, as 3
  // > 3 is false; a fourth button turns scrolling on.
  int made = 0;
  for (eStoreId pack : ItemsList) {
    const bool starter = pack == eStoreId::StarterPack1 || pack == eStoreId::StarterPack2;
    if (starter && (Owned(pack) || !starterWindowOpen)) continue;
    if (pack == eStoreId::MultiplicadorCoins && Owned(pack)) continue;
    GameObject* item = Instantiate(prefab, scroll->content());
    // The template is switched off at the end of the first build, so copies made by a later
    // Refresh would start hidden without this.
    item->SetActive(true);
    if (auto* button = item->GetComponent<ButtonStoreObj>())
      button->createButton(std::string(ToString(pack)), pack, this, made);
    hsp->AddChild(item);
    ++made;
  }

  prefab->SetActive(false);
  hsp->GoToScreen(1);
  hsp->StartingScreen = 1;
  scroll->setHorizontal(made > kVisibleButtons);
}

std::vector<ButtonStoreObj*> UiStore::Buttons() const {
  std::vector<ButtonStoreObj*> buttons;
  ScrollRect* scroll = _hsp ? _hsp->GetComponent<ScrollRect>() : nullptr;
  if (!scroll || !scroll->content()) return buttons;
  for (Transform* child : scroll->content()->children())
    if (auto* button = child->gameObject()->GetComponent<ButtonStoreObj>()) buttons.push_back(button);
  return buttons;
}

void UiStore::RemoveButtons() {
  if (HorizontalScrollSnap* hsp = _hsp.get())
    for (GameObject* item : hsp->RemoveAllChildren()) Destroy(item);
}

void UiStore::Refresh() {
  RefreshTexts();
  // createScroll only appends, so the old buttons have to go first or packs would show twice.
  RemoveButtons();
  createScroll();
}

void UiStore::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) goBack();
}

void UiStore::goBack() {
  if (active && !_leaving) {
    _leaving = true;
    StartCoroutine(animAndChangeGui());
  }
  // The press is reported even when the screen is blocked or already leaving.
  storeui::ButtonPress("goBack");
}

Routine UiStore::animAndChangeGui() {
  if (Animator* animator = _animator.get()) {
    animator->Play("exit");
    // Waits half the reported state length: 0.8 seconds give 0.4. Without an animator the screen
    // changes right away.
    co_await WaitForSeconds(animator->GetCurrentAnimatorStateInfo(0).length * 0.5f);
  }
  RemoveButtons();
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangePreviousGui();
}
