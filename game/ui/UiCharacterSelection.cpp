/*
 * Runs the screen where the player browses riders, turns the model on show, and unlocks a rider
 * with a ticket or coins. Start builds the models and then the two button lists, and pages to the
 * last rider viewed. instantiateCharacter sets _selectedCharacterType and _selectedCharacter,
 * which the buttons, the price, the arrival staging and dragging all read. The ways out go through
 * Leave, which lets only the first one pass. Answers from popups, the store and the rewarded video
 * come back later through a Ref that is checked before use.
 */
#include "game/ui/UiCharacterSelection.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/PrefabsList.h"
#include "game/riding/CarDriver.h"
#include "game/services/FirebaseManager.h"
#include "game/store/MyStore.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/ButtonCharacter.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/ScrollCharacter.h"
#include "game/ui/UiCoinPool.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

constexpr const char* kCharacterSelectedKey = "CharacterSelected";

void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

int TutorialState() { return Configuration::Instance().GetTutorialState(); }

std::string DriverName(eDriver rider) { return std::string(ToString(rider)); }

// Gives null both when there is no store and when the store does not know the rider, so callers
// test the result once.
ProductDriver* FindProduct(eDriver rider) {
  MyStore* store = MyStore::Instance();
  return store ? store->FindDriver(rider) : nullptr;
}

CarDriver* RiderOf(const Ref<GameObject>& model) {
  GameObject* go = model.get();
  return go ? go->GetComponent<CarDriver>() : nullptr;
}

}  // namespace

// ---- opening ----

void UiCharacterSelection::Start() {
  // The listener captures this screen directly, so OnDestroy has to reset the subscription before
  // the screen goes.
  _dailyGift = GameMessenger::AddListener(GameMessageType::give_dailygift, [this] { OnDailyGift(); });
  _inTutorial = TutorialState() != kFinishedTutorial;
  Show(_btnBack, !_inTutorial);

  _animator = GetComponent<Animator>();
  _selectedCharacterType = Configuration::Instance().LastDriverViewed();

  // The order matters: BuildLists asks the built models which list a rider belongs to, and it sets
  // _selectedIsMale and the start page that the selection below depends on.
  BuildModels();
  BuildLists();
  if (_selectedIsMale) {
    SelectMaleDrivers();
  } else {
    SelectFemaleDrivers();
  }
  // Goes to the same page once more after a delay, in addition to the selection just made.
  Invoke([this] { centerPage(); }, kCenterDelay);
  // The template can be hidden now, since BuildLists has made its copies.
  Show(_btnPrefab, false);

  RefreshCoins();
  StartCoroutine(iArrival());

  std::vector<Camera*> cameras = Camera::allCameras();
  if (!cameras.empty()) {
    cam = cameras.front();
    _aspect = cam->aspect();
    Transform* t = cam->transform();
    const Vector3 at = t->localPosition();
    t->setLocalPosition({at.x, GarageStage::CameraHeight(_aspect), at.z});
  }
  ShowRewardButton();
}

void UiCharacterSelection::BuildModels() {
  drivers.assign(kDriverOrder.begin(), kDriverOrder.end());
  PrefabsList* registry = PrefabsList::Instance();
  std::vector<Camera*> cameras = Camera::allCameras();
  const float aspect = cameras.empty() ? _aspect : cameras.front()->aspect();
  const float scale = GarageStage::RiderScale(aspect);
  for (eDriver rider : drivers) {
    // A rider without a template is logged and skipped, so _characterList can be shorter than
    // drivers. The two must not be matched by index; the code below compares DriverType instead.
    GameObject* prefab = registry ? registry->getDriver(rider) : nullptr;
    if (!prefab) {
      Debug::LogError("UiCharacterSelection: no template for the rider " + DriverName(rider));
      continue;
    }
    GameObject* model = Instantiate(prefab, _stage.offScreenPosition, Quaternion::Euler(_stage.onScreenRotation));
    model->transform()->setEulerAngles(_stage.onScreenRotation);
    model->transform()->setLocalScale({scale, scale, scale});
    // Models wait switched off until instantiateCharacter picks one.
    model->SetActive(false);
    _characterList.emplace_back(model);
  }
}

void UiCharacterSelection::BuildLists() {
  GameObject* prefab = _btnPrefab.get();
  if (!prefab) return;
  PrefabsList* registry = PrefabsList::Instance();
  std::vector<sCharacterImage> icons = registry ? registry->GetCharacterIcons() : std::vector<sCharacterImage>{};
  // Pages are counted separately for each list: a male, a female and another male rider get pages
  // 0, 0 and 1.
  int malePage = 0;
  int femalePage = 0;
  for (eDriver rider : drivers) {
    SpritePtr icon;
    for (const sCharacterImage& entry : icons) {
      if (entry.type == rider) {
        icon = entry.image;
        break;
      }
    }
    // A rider whose model is missing keeps this default and so lands in the female list.
    bool male = false;
    for (const Ref<GameObject>& model : _characterList) {
      if (CarDriver* driver = RiderOf(model); driver && driver->DriverType() == rider) {
        male = driver->IsMale();
        break;
      }
    }
    HorizontalScrollSnap* list = male ? _hspMale.get() : _hspFemale.get();
    // Skipped before the page is counted, so a missing list uses up no page numbers.
    if (!list) continue;
    const int page = male ? malePage++ : femalePage++;
    GameObject* button = Instantiate(prefab);
    button->SetActive(true);
    button->setName(DriverName(rider));
    if (ButtonCharacter* b = button->GetComponent<ButtonCharacter>()) b->createButton(rider, list, page, icon);
    list->AddChild(button);
    // Only the last rider viewed goes further: it decides which list opens and on which page.
    if (rider != _selectedCharacterType) continue;
    _selectedIsMale = male;
    (male ? startIndexMale : startIndexFemale) = page;
    HorizontalScrollSnap* other = male ? _hspFemale.get() : _hspMale.get();
    // Flattens the list that does not hold the selected rider to zero height, so that only one
    // list is seen at first.
    if (other) other->transform()->setLocalScale({1.0f, 0.0f, 1.0f});
  }
}

// Uses the start page found by BuildLists, not the page the list is on when the delay ends.
void UiCharacterSelection::centerPage() {
  HorizontalScrollSnap* list = _selectedIsMale ? _hspMale.get() : _hspFemale.get();
  if (!list) return;
  const int page = _selectedIsMale ? startIndexMale : startIndexFemale;
  GoToPage(list, page);
}

void UiCharacterSelection::GoToPage(HorizontalScrollSnap* list, int page) {
  // The list keeps the page when it starts after this screen.
  list->StartingScreen = page;
  if (list->CurrentPage() == page) {
    // Already there: no page change would tell the screen, so the rider is
    // shown without counting as one.
    if (ScrollCharacter* handler = list->GetComponent<ScrollCharacter>()) handler->showCurrent();
    return;
  }
  list->GoToScreen(page);
}

// Plays the switch animation and goes to the list's start page. Without an animator the page still
// changes.
void UiCharacterSelection::SelectList(bool male) {
  if (Animator* animator = _animator.get()) animator->Play(male ? "SelectMale" : "SelectFemale");
  HorizontalScrollSnap* list = male ? _hspMale.get() : _hspFemale.get();
  if (list) GoToPage(list, male ? startIndexMale : startIndexFemale);
}

void UiCharacterSelection::SelectMaleDrivers() { SelectList(true); }

void UiCharacterSelection::SelectFemaleDrivers() { SelectList(false); }

// ---- the rider on show ----

void UiCharacterSelection::instantiateCharacter(eDriver rider) {
  // Nothing is created here: the model built by BuildModels is found by rider type and switched
  // on. The type is set first because RefreshButtons reads it further down.
  _selectedCharacterType = rider;
  // Cleared before the search, so a rider without a model leaves nothing selected and dragDriver
  // has nothing to turn, rather than turning the previous rider.
  _selectedCharacter = nullptr;
  for (const Ref<GameObject>& model : _characterList) {
    if (CarDriver* driver = RiderOf(model); driver && driver->DriverType() == rider) {
      _selectedCharacter = model.get();
      model->SetActive(true);
      driver->setMenuFocus();
      break;
    }
  }
  // Remembered before the product lookup, so a rider the store does not know is still the one
  // shown next time.
  Configuration::Instance().setLastDriverViewed(rider);

  ProductDriver* product = FindProduct(rider);
  // Without a product the buttons and the price stay as they were for the previous rider.
  if (!product) {
    Debug::Log("driverTicket Null");
    return;
  }
  RefreshButtons(product->stock() > 0.0);
  const Price price = product->Price();
  // The price panel is only for coin prices; a rider sold for real money hides it, and the text
  // keeps its old value.
  const bool coinPrice = price.Currency() != eCurrency::IapCash;
  Show(_priceCoins, coinPrice);
  if (Text* text = _textPrice.get(); text && coinPrice) text->setText(std::to_string(price.Quantity()));
}

bool UiCharacterSelection::Owned(eDriver rider) const {
  ProductDriver* product = FindProduct(rider);
  return product && product->stock() > 0.0;
}

// Chooses the buttons from ownership, tickets and currency. An owned rider shows Play and Moto.
// One not owned, with 2 tickets held, shows Get if priced in coins but Buy if priced in real
// money, since tickets do not cover those; with 0 tickets it shows Buy either way. Buy and Get are
// therefore never on together.
void UiCharacterSelection::RefreshButtons(bool owned) {
  const int tickets = Configuration::Instance().Bike().GetFreeDrivers();
  ProductDriver* product = FindProduct(_selectedCharacterType);
  const bool cash = product && product->Price().Currency() == eCurrency::IapCash;
  Show(_btnPlay, owned);
  Show(_btnMoto, owned);
  Show(_btnBuy, !owned && (tickets <= 0 || cash));
  Show(_btnGet, !owned && tickets > 0 && !cash);
  if (StringLanguageSettings* label = _txtGetDriver.get()) label->SetAttribute({tickets});
}

void UiCharacterSelection::RefreshCoins() {
  if (Text* text = _textCoins.get())
    text->setText(storeui::GroupedNumber(static_cast<int>(menuscreen::Balance(eCurrency::coin1))));
}

// Shows the rider as not owned without asking the store, so Play and Moto are off and Buy or Get
// is on.
void UiCharacterSelection::ShownTutorialCoins() {
  RefreshCoins();
  RefreshButtons(false);
}

// Both the balance and the ticket count are read again, as the buttons depend on the second.
void UiCharacterSelection::OnDailyGift() {
  RefreshCoins();
  RefreshButtons(Owned(_selectedCharacterType));
}

// ---- staging ----

Routine UiCharacterSelection::iArrival() {
  co_await NextFrame();
  // Has no end of its own. Each step reads _selectedCharacter afresh, so a change of rider is
  // picked up on the next frame without starting another coroutine.
  for (;;) {
    _stage.StepArrival(_characterList, _selectedCharacter.get(), Time::deltaTime());
    co_await NextFrame();
  }
}

Routine UiCharacterSelection::iDeparture() {
  co_await NextFrame();
  for (;;) {
    // Gets the whole model list and no selected rider, unlike the arrival step.
    _stage.StepDeparture(_characterList, Time::deltaTime());
    co_await NextFrame();
  }
}

void UiCharacterSelection::Update() {
  GuiManager* gui = GuiManager::Instance();
  // The back key is ignored during the tutorial, in line with the hidden back button.
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject()) && !_inTutorial) goBack();
}

// Turns the model by half a degree for each unit the pointer moves sideways: from x 300 to x 280
// gives (300 - 280) * 0.5 = 10 degrees about the world's up axis.
void UiCharacterSelection::dragDriver(const PointerEventData& event) {
  // A zero vector means that no point has been recorded yet. The first event only stores where the
  // press began, and turning starts with the next one.
  if (_lastPosition == Vector3{}) {
    _lastPosition = {event.pressPosition.x, event.pressPosition.y, 0.0f};
    return;
  }
  if (GameObject* model = _selectedCharacter.get())
    model->transform()->Rotate(Vector3::up(), (_lastPosition.x - event.position.x) * 0.5f, Space::World);
  _lastPosition = {event.position.x, event.position.y, 0.0f};
}

// ---- leaving ----

bool UiCharacterSelection::Leave(const std::string& target, bool depart) {
  // The flag is set before the coroutines start, so a second press while the screen animates out
  // cannot start another change. The callers test it too, because they play the sound and move the
  // backdrop before they get here.
  if (_leaving) return false;
  _leaving = true;
  if (depart) StartCoroutine(iDeparture());
  StartCoroutine(menuscreen::AnimAndChangeGui(_animator, target));
  return true;
}

void UiCharacterSelection::goBack() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(-2);
  Leave("UiPlay", true);
  storeui::ButtonPress("goBack");
}

void UiCharacterSelection::goMoto() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(-1);
  Leave("UiMotoSelection", true);
  storeui::ButtonPress("goMoto");
}

void UiCharacterSelection::goNext() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(+1);
  PlayerPrefs::SetInt(kCharacterSelectedKey, 1);
  // The viewed rider becomes the one to ride only here or after a purchase; browsing alone just
  // updates the last one viewed.
  Configuration::Instance().setDriverType(_selectedCharacterType);
  Leave(Configuration::Instance().GetUiModeSelectionName(), true);
  storeui::ButtonPress("goNext");
}

void UiCharacterSelection::goStore() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(+1);
  if (GuiManager* gui = GuiManager::Instance()) gui->setLastGui("UiCharacterSelection");
  Leave("UiStore", true);
  storeui::ButtonPress("goStore");
}

// Reached from the tutorial notice after a purchase, whose callback has already set the driver
// type, so only the preference is written. Either answer goes on, without the departure staging.
void UiCharacterSelection::goModeSelection(bool) {
  if (_leaving) return;
  PlayerPrefs::SetInt(kCharacterSelectedKey, 1);
  Leave(Configuration::Instance().GetUiModeSelectionName(), false);
}

void UiCharacterSelection::pressButton(const std::string& name) { storeui::ButtonPress(name); }

// ---- unlocking ----

void UiCharacterSelection::goGetFreeDriver() {
  menuscreen::ButtonSound();
  // Copied now, because the selection may move to another rider while the question is open.
  const eDriver rider = _selectedCharacterType;
  Ref<UiCharacterSelection> self(this);
  storeui::ShowPopup(ePopUpType::Desition, "txtUnlock", "txtAreYouSure", [self, rider](bool yes) {
    UiCharacterSelection* screen = self.get();
    if (!yes || !screen) return;
    // One ticket unlocks one rider: a second yes (two questions asked before
    // either was answered) finds the rider owned and takes nothing.
    BikeConfiguration& garage = Configuration::Instance().Bike();
    MyStore* store = MyStore::Instance();
    if (!store || screen->Owned(rider) || garage.GetFreeDrivers() <= 0) return;
    store->GiveDriver(rider);
    garage.SetFreeDrivers(garage.GetFreeDrivers() - 1);
    screen->RefreshButtons(true);
  });
  storeui::ButtonPress("GetFreeDriver" + DriverName(rider));
}

// Asks before buying, and only for a rider not yet owned and priced in coins. In the other cases
// nothing but the button press is recorded.
void UiCharacterSelection::goBuyDriver() {
  menuscreen::ButtonSound();
  const eDriver rider = _selectedCharacterType;
  ProductDriver* product = FindProduct(rider);
  if (product && product->stock() == 0.0 && product->Price().Currency() != eCurrency::IapCash) {
    // The question comes first whatever the balance; the store decides.
    const Price price = product->Price();
    Ref<UiCharacterSelection> self(this);
    // The price is captured by value, so the quantity the player confirms is the one passed to
    // BuyDriver, even if the product's price changes meanwhile.
    menuscreen::ConfirmPurchase(product->description(), price.Quantity(), [self, rider, price] {
      MyStore* store = MyStore::Instance();
      // The purchase is not started if the screen has gone by the time the player confirms.
      if (!store || !self.get()) return;
      store->BuyDriver(rider, price.Quantity(), price.Currency(),
                       [self, rider](TransactionVirtual& transaction, bool ok) {
                         if (UiCharacterSelection* screen = self.get())
                           screen->goBuyDriverCallback(rider, transaction, ok);
                       });
    });
  }
  storeui::ButtonPress("BuyDriver" + DriverName(rider));
}

void UiCharacterSelection::goBuyDriverCallback(eDriver rider, TransactionVirtual& transaction, bool ok) {
  Ref<UiCharacterSelection> self(this);
  // Any failed purchase is shown as a lack of coins, and that popup can lead on to the store. The
  // driver type stays unchanged.
  if (!ok) {
    menuscreen::ShowInsufficientCoins([self] {
      if (UiCharacterSelection* screen = self.get()) screen->goStore();
    });
    return;
  }
  // Buying a rider also selects it, without waiting for goNext.
  Configuration::Instance().setDriverType(rider);
  // Outside the tutorial the spent coins are shown at the buy button, as a negative amount. In the
  // tutorial a notice appears instead and leads to mode selection, unless the game was opened from
  // a dynamic link.
  if (!_inTutorial) {
    if (UiCoinPool* pool = UiCoinPool::Instance(); pool && _btnBuy.get())
      pool->ShowCoins(-static_cast<int>(transaction.price()), _btnBuy->transform()->position());
  } else if (!Configuration::Instance().OpenFromDynamicLink()) {
    storeui::ShowPopup(ePopUpType::Notification, "txtTutorialTitle", "txtTutorialCanPlay", [self](bool answer) {
      if (UiCharacterSelection* screen = self.get()) screen->goModeSelection(answer);
    });
  }
  // The coins and buttons are refreshed in both cases, since the notice above is answered later.
  RefreshCoins();
  RefreshButtons(true);
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull())
    analytics->SendEvent("spend_virtual_currency", "item_name", DriverName(rider), "virtual_currency_name", "coin1",
                         "value", static_cast<std::int64_t>(transaction.price()));
}

// ---- rewarded coins ----

void UiCharacterSelection::ShowRewardButton() {
  Show(_buttonVideoReward, menuscreen::RewardButtonDue(_viewingVideoReward, _quantity.get()));
}

void UiCharacterSelection::WatchVideo() {
  // Set before the video is requested, because onAdRewardedClosed ignores a result that arrives
  // while the flag is off.
  _viewingVideoReward = true;
  Show(_buttonVideoReward, false);
  Ref<UiCharacterSelection> self(this);
  storeui::ShowRewardedVideo(Ref<Component>(this), PushiapManager::Instance().GetRewardPack(), [self](bool ok) {
    if (UiCharacterSelection* screen = self.get()) screen->onAdRewardedClosed(ok);
  });
  storeui::SendEvent("ui_rewarded_pressed");
  storeui::ButtonPress("WatchVideo");
}

void UiCharacterSelection::onAdRewardedClosed(bool ok) {
  // Clearing the flag on the first result means a repeated one pays nothing.
  if (!_viewingVideoReward) return;
  _viewingVideoReward = false;
  // Called for a failed video as well, with ok passed on; only a success updates the coin text.
  _coins = menuscreen::PayRewardedCoins(ok);
  if (ok) RefreshCoins();
}

// ---- the menu tutorial ----

void UiCharacterSelection::setInTutorial() { StartCoroutine(iWaitAnimatorForTutorial()); }

Routine UiCharacterSelection::iWaitAnimatorForTutorial() {
  // The tutorial may be requested before Start has filled in the animator, so it is looked up
  // here, once per frame until found.
  while (!_animator.get()) {
    _animator = GetComponent<Animator>();
    if (_animator.get()) break;
    co_await NextFrame();
  }
  _inTutorial = true;
  Show(_btnMoto, false);
  Show(_btnBack, false);
  Show(_btnStore, false);
  RefreshCoins();
  // Needs no null check, as the loop above ends only with an animator in hand.
  _animator->SetTrigger("BuyAnimation");
}

// ---- closing ----

void UiCharacterSelection::OnDestroy() {
  _dailyGift.Reset();
  // The models were created without a parent, so they do not go away with this screen and have to
  // be destroyed one by one.
  for (const Ref<GameObject>& model : _characterList)
    if (GameObject* m = model.get()) Destroy(m);
  _characterList.clear();
}
