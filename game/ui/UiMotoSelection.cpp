/*
 * Runs the garage screen: it builds one model per bike template and one list page per bike, stages
 * the selected model and sells bikes, upgrades and paints. Start builds the models and then the
 * pages; centring the list leads to SelectMoto, which sets the model that the info panel, the
 * picker and the staging work on. Purchases go to the store with a callback, and a success is
 * written to the garage before iShowBikeInfo redraws the panel. Popup and store callbacks hold a
 * Ref to the screen and test it, since the screen may be gone when they run.
 */
#include "game/ui/UiMotoSelection.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/core/DailyGiftManager.h"
#include "game/core/GameMessenger.h"
#include "game/core/PrefabsList.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"
#include "game/services/FirebaseManager.h"
#include "game/store/MyStore.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/ButtonMoto.h"
#include "game/ui/DragMouseOrbit.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/ScrollMoto.h"
#include "game/ui/UiCoinPool.h"
#include "game/ui/UiMotoColors.h"
#include "game/ui/UiMoto_UpgradesCoins.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

constexpr const char* kCharacterSelectedKey = "CharacterSelected";
constexpr float kOrbitTargetHeight = 0.6f;  // about the middle of a bike

// An empty reference is skipped, so callers can pass authored objects without testing them first.
void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

BikeConfiguration& Garage() { return Configuration::Instance().Bike(); }

int TutorialState() { return Configuration::Instance().GetTutorialState(); }

std::string BikeName(eBike bike) { return std::string(ToString(bike)); }

}  // namespace

// ---- opening ----

void UiMotoSelection::Start() {
  // The listener captures a bare this, so its handle has to be reset in OnDestroy; otherwise a
  // daily gift could call into a destroyed screen.
  _dailyGift = GameMessenger::AddListener(GameMessageType::give_dailygift, [this] { OnDailyGift(); });
  _inTutorial = TutorialState() != kFinishedTutorial;
  Show(_btnBack, !_inTutorial);

  BuildModels();
  // Finds the highest level any model can reach, per property. The bars get this shared maximum
  // beside the bike's own: if two bikes top out at 6 and 10 in speed, both are drawn with 10 as
  // the last argument, which makes their bars comparable.
  for (const Ref<GameObject>& model : _motoList) {
    CarController* bike = model.get() ? model->GetComponent<CarController>() : nullptr;
    if (!bike) continue;
    _maxEngineLevel = std::max(_maxEngineLevel, bike->getMaxSpeedLevel());
    _maxHandlingLevel = std::max(_maxHandlingLevel, bike->Handling().getMaxLevel());
    _maxBrakeLevel = std::max(_maxBrakeLevel, bike->BreakSystem().getMaxLevel());
    if (BikeNitro* nitro = bike->getNitro()) _maxNitroLevel = std::max(_maxNitroLevel, nitro->getMaxLevel());
  }
  RefreshCoins();
  // A first guess from the saved preference; iShowBikeInfo later shows or hides this button by
  // ownership of the bike on show.
  Show(_btnCharacter, PlayerPrefs::GetInt(kCharacterSelectedKey, 0) != 0);

  // Has to be set before BuildList, which compares each bike with it to find startIndex, the page
  // that centerPage goes to.
  _selectedCarType = Garage().LastViewedBike();
  _dragMouseOrbit = FindObjectOfType<DragMouseOrbit>();
  BuildList();
  Invoke([this] { centerPage(); }, kCenterDelay);
  Show(_btnPrefab, false);

  StartCoroutine(iArrival());

  if (GameObject* cameraObject = GameObject::Find("Camera")) {
    if (Camera* camera = cameraObject->GetComponent<Camera>()) {
      cam = camera;
      _aspect = camera->aspect();
      Transform* t = cameraObject->transform();
      // Only the height depends on the aspect ratio; x and z stay where the scene put them.
      const Vector3 at = t->localPosition();
      t->setLocalPosition({at.x, GarageStage::CameraHeight(_aspect), at.z});
    }
  }

  _animator = GetComponent<Animator>();
  if (DailyGiftManager* gift = DailyGiftManager::Instance()) gift->ShowDailyGift();
  // The panel is filled a frame later. If no bike has been selected by then, iShowBikeInfo returns
  // at once and the later SelectMoto fills it.
  StartCoroutine(iShowInfoNextFrame());
  ShowRewardButton();
}

// Creates each model off stage and inactive. A bike without a template is logged and left out, so
// _motoList can be shorter than bikes: find a model by its BikeType, as SelectMoto does, and not
// by its page index.
void UiMotoSelection::BuildModels() {
  bikes.assign(kBikeOrder.begin(), kBikeOrder.end());
  PrefabsList* registry = PrefabsList::Instance();
  MyStore* store = MyStore::Instance();
  float aspect = _aspect;
  std::vector<Camera*> cameras = Camera::allCameras();
  // The first active camera gives the aspect for the model scale; without one the current _aspect
  // is used.
  if (!cameras.empty()) aspect = cameras.front()->aspect();
  const float scale = GarageStage::ModelScale(aspect);
  for (eBike bike : bikes) {
    GameObject* prefab = registry ? registry->getBike(bike) : nullptr;
    if (!prefab) {
      Debug::LogError("UiMotoSelection: no template for the bike " + BikeName(bike));
      continue;
    }
    GameObject* model = Instantiate(prefab, _stage.offScreenPosition, Quaternion::Euler(_stage.onScreenRotation));
    auto* accesories = model->GetComponent<CarAccesories>();
    ProductAccesory* paint = store ? store->FindAccesory(bike, eAccesory::Paint, 0) : nullptr;
    // While paint 0 isn't bought, the colour in the garage is put back to the bike's default. It
    // is written before loadUpgrades, the same order that buyUpgradeCallback keeps.
    if (accesories && !(paint && paint->IsBought())) {
      const Color c = accesories->DefaultColor();
      Garage().SetCarColorRGB(bike, c.r, c.g, c.b, 1.0f);
    }
    if (accesories) accesories->loadUpgrades();
    // A template may carry its own audio listener, and each model would otherwise bring one more
    // into the menu.
    if (AudioListener* ear = model->GetComponent<AudioListener>()) Destroy(ear);
    model->transform()->setLocalScale({scale, scale, scale});
    _motoList.emplace_back(model);
    model->SetActive(false);
    // Gravity and collisions don't move a kinematic body, so the model stays where its transform
    // is put.
    if (Rigidbody* body = model->GetComponent<Rigidbody>()) body->setIsKinematic(true);
  }
}

// Pages are added in the order of bikes, so a page number is also an index into bikes, and
// startIndex relies on that. Without a list or a page template nothing is built.
void UiMotoSelection::BuildList() {
  HorizontalScrollSnap* list = _hsp.get();
  GameObject* prefab = _btnPrefab.get();
  if (!list || !prefab) return;
  PrefabsList* registry = PrefabsList::Instance();
  std::vector<sMotoImage> icons = registry ? registry->GetBikeIcons() : std::vector<sMotoImage>{};
  for (size_t i = 0; i < bikes.size(); ++i) {
    const eBike bike = bikes[i];
    GameObject* page = Instantiate(prefab);
    // A clone takes over the active state of its template, so the page is switched on explicitly.
    page->SetActive(true);
    page->setName(BikeName(bike));
    if (bike == _selectedCarType) startIndex = static_cast<int>(i);
    SpritePtr icon;
    // The search doesn't stop at a match, so the last entry for a bike wins; with no entry the
    // button gets an empty sprite.
    for (const sMotoImage& entry : icons)
      if (entry.type == bike) icon = entry.image;
    if (ButtonMoto* button = page->GetComponent<ButtonMoto>())
      button->createButton(BikeName(bike), bike, this, static_cast<int>(i), icon);
    list->AddChild(page);
  }
}

void UiMotoSelection::centerPage() {
  HorizontalScrollSnap* list = _hsp.get();
  if (!list) return;
  if (list->CurrentPage() == startIndex) {
    // Already there: no page change would tell the screen, so it is told.
    if (ScrollMoto* handler = list->GetComponent<ScrollMoto>()) handler->selectMoto();
    return;
  }
  list->GoToScreen(startIndex);
}

Routine UiMotoSelection::iShowInfoNextFrame() {
  co_await NextFrame();
  iShowBikeInfo();
}

// ---- the bike on show ----

void UiMotoSelection::SelectMoto(eBike bike) {
  // The type is set even if no model matches. _MotoSelected then stays null, SelectedController
  // returns null and iShowBikeInfo leaves the panel as it was.
  _selectedCarType = bike;
  _MotoSelected = nullptr;
  for (const Ref<GameObject>& model : _motoList) {
    CarController* controller = model.get() ? model->GetComponent<CarController>() : nullptr;
    if (controller && controller->BikeType() == bike) {
      _MotoSelected = model.get();
      // The model shown before isn't hidden here. iArrival passes the whole list and the current
      // selection to the stage each frame, so the change of bikes is played there.
      model->SetActive(true);
      break;
    }
  }
  // Remembers the bike looked at, so the next Start opens on it. The bike to ride is a separate
  // setting, written by SetBike on leaving or buying.
  Garage().setLastViewedBike(bike);
  // The camera orbits the place where the bike on show stands. The target
  // stays put in the world: one that rode along with the model would swing
  // the camera round as the bike turns, and leave an object per selection.
  if (_MotoSelected.get()) {
    if (!_orbitTarget.get()) {
      _orbitTarget = GameObject::Create("OrbitTarget");
      _orbitTarget->transform()->setPosition(_stage.onScreenPosition + Vector3{0.0f, kOrbitTargetHeight, 0.0f});
    }
    if (DragMouseOrbit* orbit = _dragMouseOrbit.get()) orbit->target = _orbitTarget->transform();
  }
  RefreshCoins();
  iShowBikeInfo();
}

CarController* UiMotoSelection::SelectedController() const {
  GameObject* model = _MotoSelected.get();
  return model ? model->GetComponent<CarController>() : nullptr;
}

// Ownership is a positive stock in the store. Without a store or a product for the bike the answer
// is no, so such a bike isn't offered for play.
bool UiMotoSelection::Owned(eBike bike) const {
  MyStore* store = MyStore::Instance();
  ProductCar* product = store ? store->FindCar(bike) : nullptr;
  return product && product->stock() > 0.0;
}

void UiMotoSelection::RefreshCoins() {
  if (Text* text = _textCoins.get())
    text->setText(storeui::GroupedNumber(static_cast<int>(menuscreen::Balance(eCurrency::coin1))));
}

void UiMotoSelection::ShowBikeInfo() {
  RefreshCoins();
  iShowBikeInfo();
}

void UiMotoSelection::ShownTutorialCoins() { ShowBikeInfo(); }

void UiMotoSelection::OnDailyGift() { ShowBikeInfo(); }

// Draws the panel afresh from the model, the garage and the store, so it can be called again after
// any change. It also resets the picker to the worn colour, so a previewed paint that wasn't
// bought is dropped by each call that finds a bike.
void UiMotoSelection::iShowBikeInfo() {
  CarController* bike = SelectedController();
  if (!bike) return;
  const eBike type = _selectedCarType;
  if (LevelBar* bar = _levelSpeed.get())
    bar->setLevel(bike->getSpeedLevel(), bike->getMaxSpeedLevel(), bike->getNextSpeedLevel(), _maxEngineLevel);
  if (LevelBar* bar = _levelHandling.get())
    bar->setLevel(bike->Handling().getLevel(), bike->Handling().getMaxLevel(), bike->Handling().getNextLevel(),
                  _maxHandlingLevel);
  if (LevelBar* bar = _levelBrake.get())
    bar->setLevel(bike->BreakSystem().getLevel(), bike->BreakSystem().getMaxLevel(),
                  bike->BreakSystem().getNextLevel(), _maxBrakeLevel);
  if (BikeNitro* nitro = bike->getNitro())
    if (LevelBar* bar = _levelNitro.get())
      bar->setLevel(nitro->getLevel(), nitro->getMaxLevel(), nitro->getNextLevel(), _maxNitroLevel);

  // In the tutorial even an owned bike gets no play button; the way on is the character button.
  const bool owned = Owned(type);
  Show(_btnPlay, owned && TutorialState() == kFinishedTutorial);
  Show(_btnCharacter, owned);

  auto* accesories = bike->GetComponent<CarAccesories>();
  if (accesories)
    setButtonsColors(accesories->PaintsColors(), owned ? Garage().GetCarColorRGB(type) : accesories->DefaultColor());

  // Free-bike tickets take the place of the coin price. For an unowned bike priced in coins, 2
  // tickets show the get button with a 2 on its label and hide the buy button, while 0 tickets do
  // the reverse. A bike sold for real money, or one already owned, shows neither.
  const int tickets = Garage().GetFreeBikes();
  MyStore* store = MyStore::Instance();
  ProductCar* product = store ? store->FindCar(type) : nullptr;
  const bool coinPrice = product && product->Price().Currency() != eCurrency::IapCash;
  const bool buyShown = !owned && coinPrice && tickets <= 0;
  Show(_btnBuy, buyShown);
  Show(_btnGet, !owned && tickets > 0 && coinPrice);
  if (StringLanguageSettings* label = _txtGetBike.get()) label->SetAttribute({tickets});

  UiMoto_UpgradesCoins* prices = GetComponent<UiMoto_UpgradesCoins>();
  for (eAccesory kind : {eAccesory::Speed, eAccesory::Brake, eAccesory::Handling, eAccesory::Nitro})
    setUpgradeCoins(kind, owned);
  if (prices) {
    ProductAccesory* paint = store ? store->FindAccesory(type, eAccesory::Paint, 0) : nullptr;
    // Paint costs 0 on the panel while the bike isn't owned, since buying the bike brings the
    // previewed paint along.
    prices->SetCoins(owned && paint ? paint->Price().Quantity() : 0, eAccesory::Paint, owned);
    if (buyShown && product) prices->SetBikeCoins(product->Price().Quantity(), owned);
  }
}

// The order matters: selectButton looks for the worn colour among the buttons that setColorButtons
// has just filled. It then calls back into changeColor, so this also repaints the model.
void UiMotoSelection::setButtonsColors(const std::vector<Color>& colors, const Color& worn) {
  UiMotoColors* picker = _uiMotoColors.get();
  if (!picker) return;
  picker->setColorButtons(colors);
  picker->selectButton(worn);
}

// Paints only the model on show. The garage keeps its colour until a purchase succeeds, which is
// what makes a preview free.
void UiMotoSelection::changeColor(const Color& color) {
  GameObject* model = _MotoSelected.get();
  if (CarAccesories* accesories = model ? model->GetComponent<CarAccesories>() : nullptr)
    accesories->SetCarColor(color);
}

// ---- staging ----

Routine UiMotoSelection::iArrival() {
  co_await NextFrame();
  // The loop has no end of its own. It reads _MotoSelected anew at each step, so a new selection
  // takes effect without restarting the coroutine.
  for (;;) {
    _stage.StepArrival(_motoList, _MotoSelected.get(), Time::deltaTime());
    co_await NextFrame();
  }
}

// Also loops without an end of its own; Leave starts it, and _leaving keeps it from being started
// twice.
Routine UiMotoSelection::iDeparture() {
  co_await NextFrame();
  for (;;) {
    _stage.StepDeparture(_motoList, Time::deltaTime());
    co_await NextFrame();
  }
}

void UiMotoSelection::Update() {
  GuiManager* gui = GuiManager::Instance();
  // Escape counts only while this screen is in front, so a press meant for another one doesn't
  // close the garage. It is ignored in the tutorial, where the back button is hidden as well.
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject()) && !_inTutorial) goBack();
  GameObject* model = _MotoSelected.get();
  // _rotSpeed is in hundredths of the unit Rotate takes and is applied once per Update: 50 turns
  // the model by 0.5 each time.
  if (_autoRot && model)
    model->transform()->Rotate(Vector3::up(), static_cast<float>(_rotSpeed) / 100.0f, Space::World);
}

void UiMotoSelection::dragMoto(const PointerEventData& event) {
  // A drag takes over from the automatic turn in Update, which would otherwise work against the
  // finger.
  _autoRot = false;
  // A zero vector means no position has been recorded yet, so the first event only stores where
  // the press began. After that the turn is half the horizontal movement: from x 200 to x 180
  // gives (200 - 180) * 0.5 = 10 about the world's up axis.
  if (_lastPosition == Vector3{}) {
    _lastPosition = {event.pressPosition.x, event.pressPosition.y, 0.0f};
    return;
  }
  if (GameObject* model = _MotoSelected.get())
    model->transform()->Rotate(Vector3::up(), (_lastPosition.x - event.position.x) * 0.5f, Space::World);
  _lastPosition = {event.position.x, event.position.y, 0.0f};
}

// ---- leaving ----

bool UiMotoSelection::Leave(const std::string& target) {
  // Lets one departure through and refuses later ones. The go methods test _leaving themselves
  // too, before the sound and the backdrop move, so a double press doesn't shift the backdrop
  // twice.
  if (_leaving) return false;
  _leaving = true;
  StartCoroutine(iDeparture());
  StartCoroutine(menuscreen::AnimAndChangeGui(_animator, target));
  return true;
}

void UiMotoSelection::goBack() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(-1);
  Leave("UiPlay");
  storeui::ButtonPress("goBack");
}

void UiMotoSelection::goCharacter() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(+1);
  // The viewed bike becomes the chosen one before the next screen opens, so that screen already
  // finds it in the garage.
  Garage().SetBike(_selectedCarType);
  Leave("UiCharacterSelection");
  storeui::ButtonPress("goNext");
}

void UiMotoSelection::goPlay() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  // Two backdrop steps, because this skips the character screen that goCharacter reaches with one.
  menuscreen::MoveBackdrop(+2);
  Garage().SetBike(_selectedCarType);
  Leave(Configuration::Instance().GetUiModeSelectionName());
  storeui::ButtonPress("goNext");
}

void UiMotoSelection::goStore() {
  if (_leaving) return;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(-1);
  if (GuiManager* gui = GuiManager::Instance()) gui->setLastGui("UiMotoSelection");
  Leave("UiStore");
  storeui::ButtonPress("goStore");
}

// Reads the saved tutorial state and not _inTutorial. Until the tutorial is finished the way
// forward goes through the character screen.
void UiMotoSelection::goNext() {
  if (TutorialState() == kFinishedTutorial) {
    goPlay();
  } else {
    goCharacter();
  }
}

void UiMotoSelection::PressButton(const std::string&) { storeui::ButtonPress("PressButton"); }

// ---- unlocking ----

void UiMotoSelection::goGetFreeBike() {
  menuscreen::ButtonSound();
  // Copied into the answer's callback, so the ticket unlocks the bike the question was about even
  // if the list has been scrolled since.
  const eBike bike = _selectedCarType;
  Ref<UiMotoSelection> self(this);
  storeui::ShowPopup(ePopUpType::Desition, "txtUnlock", "txtAreYouSure", [self, bike](bool yes) {
    UiMotoSelection* screen = self.get();
    if (!yes || !screen) return;
    // One ticket unlocks one bike: a second yes (two questions asked before
    // either was answered) finds the bike owned and takes nothing.
    BikeConfiguration& garage = Garage();
    MyStore* store = MyStore::Instance();
    if (!store || screen->Owned(bike) || garage.GetFreeBikes() <= 0) return;
    store->GiveCar(bike);
    garage.SetFreeBikes(garage.GetFreeBikes() - 1);
    screen->RefreshCoins();
    screen->iShowBikeInfo();
  });
  storeui::ButtonPress("goGetFreeBike" + BikeName(bike));
}

void UiMotoSelection::goBuyMoto() {
  const eBike bike = _selectedCarType;
  MyStore* store = MyStore::Instance();
  ProductCar* product = store ? store->FindCar(bike) : nullptr;
  if (!product) return;
  // The price is copied and carried through the confirmation, so the amount the player agreed to
  // is the amount passed to BuyCar.
  const Price price = product->Price();
  // A balance equal to the price is enough: 500 coins buy a bike at 500. This test only chooses
  // the popup; whether the purchase went through is told by the ok flag that reaches
  // BuyMotoCallback.
  if (menuscreen::Balance(price.Currency()) >= price.Quantity()) {
    menuscreen::ButtonSound();
    Ref<UiMotoSelection> self(this);
    menuscreen::ConfirmPurchase(product->description(), price.Quantity(), [self, bike, price] {
      MyStore* s = MyStore::Instance();
      if (!s || !self.get()) return;
      s->BuyCar(bike, price.Quantity(), price.Currency(), [self, bike](TransactionVirtual& transaction, bool ok) {
        if (UiMotoSelection* screen = self.get()) screen->BuyMotoCallback(bike, transaction, ok);
      });
    });
  } else {
    menuscreen::ShowInsufficientCoins([self = Ref<UiMotoSelection>(this)] {
      if (UiMotoSelection* screen = self.get()) screen->goStore();
    });
  }
  storeui::ButtonPress("goBuyMoto" + BikeName(bike));
}

void UiMotoSelection::BuyMotoCallback(eBike bike, TransactionVirtual& transaction, bool ok) {
  Ref<UiMotoSelection> self(this);
  if (!ok) {
    menuscreen::ShowInsufficientCoins([self] {
      if (UiMotoSelection* screen = self.get()) screen->goStore();
    });
    return;
  }
  Garage().SetBike(bike);
  if (UiCoinPool* pool = UiCoinPool::Instance(); pool && _btnBuy.get())
    pool->ShowCoins(-static_cast<int>(transaction.price()), _btnBuy->transform()->position());
  if (_inTutorial) showGoCharacterSelection();
  Show(_btnBuy, false);
  UiMotoColors* picker = _uiMotoColors.get();
  // The bike is bought in the previewed colour. That has to be read and saved before iShowBikeInfo
  // runs, because the bike is then owned and the picker is reset to the colour in the garage. With
  // no button selected, _color keeps its earlier value.
  if (ButtonColor* previewed = picker ? picker->ButtonSelected() : nullptr) _color = previewed->PaintColor();
  Garage().SetCarColorRGB(bike, _color.r, _color.g, _color.b, 1.0f);
  // The paint is given with the bike, since BuildModels puts a bike whose paint isn't bought back
  // to its default colour.
  if (MyStore* store = MyStore::Instance()) store->GiveAccesory(bike, eAccesory::Paint, 0);
  if (picker) picker->buyPaintAttend();
  RefreshCoins();
  iShowBikeInfo();
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull())
    analytics->SendEvent("spend_virtual_currency", "item_name", BikeName(bike), "virtual_currency_name", "coin1",
                         "value", static_cast<std::int64_t>(transaction.price()));
}

void UiMotoSelection::showGoCharacterSelection() {
  if (Animator* animator = _animator.get()) animator->SetTrigger("CharacterSelection");
  Ref<UiMotoSelection> self(this);
  // Runs at once and again when the popup closes. It only sets three buttons to fixed states, so
  // repeating it does no harm and restores them if a refresh changed them in between.
  auto handOver = [self] {
    UiMotoSelection* screen = self.get();
    if (!screen) return;
    Show(screen->_btnCharacter, true);
    Show(screen->_btnPlay, false);
    Show(screen->_btnBack, false);
  };
  storeui::ShowPopup(ePopUpType::Notification, "txtTutorialTitle", "txtTutorialBuyCharacter",
                     [handOver](bool) { handOver(); });
  handOver();
}

// ---- rewarded coins ----

void UiMotoSelection::ShowRewardButton() {
  Show(_buttonVideoReward, menuscreen::RewardButtonDue(_viewingVideoReward, _quantity.get()));
}

void UiMotoSelection::WatchVideo() {
  // Set before the video is requested, because onAdRewardedClosed ignores a result that arrives
  // while the flag is false.
  _viewingVideoReward = true;
  Show(_buttonVideoReward, false);
  Ref<UiMotoSelection> self(this);
  storeui::ShowRewardedVideo(Ref<Component>(this), PushiapManager::Instance().GetRewardPack(), [self](bool ok) {
    if (UiMotoSelection* screen = self.get()) screen->onAdRewardedClosed(ok);
  });
  storeui::SendEvent("ui_rewarded_pressed");
  storeui::ButtonPress("WatchVideo");
}

void UiMotoSelection::onAdRewardedClosed(bool ok) {
  if (!_viewingVideoReward) return;
  // Cleared before paying, so a second report for the same video ends at the test above and pays
  // nothing.
  _viewingVideoReward = false;
  _coins = menuscreen::PayRewardedCoins(ok);
  if (ok) RefreshCoins();
}

// ---- the menu tutorial ----

void UiMotoSelection::setInTutorial() { StartCoroutine(iWaitAnimatorForTutorial()); }

// The tutorial may be set before Start has stored the animator, so this looks for it once per
// frame and goes on only when it is found.
Routine UiMotoSelection::iWaitAnimatorForTutorial() {
  while (!_animator.get()) {
    _animator = GetComponent<Animator>();
    if (_animator.get()) break;
    co_await NextFrame();
  }
  Animator* animator = _animator.get();
  animator->SetTrigger("BuyAnimation");
  _inTutorial = true;
  Show(_btnPlay, false);
  Show(_btnBack, false);
  Show(_btnStore, false);
  animator->setEnabled(true);
  // The character button returns through showGoCharacterSelection, once a bike has been bought.
  Show(_btnCharacter, false);
}

// ---- upgrades and paints ----

void UiMotoSelection::setUpgradeCoins(eAccesory kind, bool owned) {
  UiMoto_UpgradesCoins* prices = GetComponent<UiMoto_UpgradesCoins>();
  if (!prices) return;
  // The price shown is that of the next level: at level 2 the product for level 3 is looked up. At
  // kMaxLevel, or without a matching product, it is 0.
  const int level = Garage().GetAccesory(_selectedCarType, kind);
  int coins = 0;
  if (level + 1 <= Upgradeable::kMaxLevel) {
    MyStore* store = MyStore::Instance();
    if (ProductAccesory* next = store ? store->FindAccesory(_selectedCarType, kind, level + 1) : nullptr)
      coins = next->Price().Quantity();
  }
  prices->SetCoins(coins, kind, owned);
}

void UiMotoSelection::goBuyUpgradeSpeed() {
  buyUpgrade(eAccesory::Speed);
  storeui::ButtonPress("goBuyUpgradeSpeed");
}

void UiMotoSelection::goBuyUpgradeHandling() {
  buyUpgrade(eAccesory::Handling);
  storeui::ButtonPress("goBuyUpgradeHandling");
}

void UiMotoSelection::goBuyUpgradeBrake() {
  buyUpgrade(eAccesory::Brake);
  storeui::ButtonPress("goBuyUpgradeBrake");
}

void UiMotoSelection::goBuyUpgradeNitro() {
  buyUpgrade(eAccesory::Nitro);
  storeui::ButtonPress("goBuyUpgradeNitro");
}

void UiMotoSelection::goBuyPaintButtons(const Color& color) {
  // Stored before the purchase starts, because buyUpgradeCallback takes the colour to save from
  // _color.
  _color = color;
  buyPaint();
  storeui::ButtonPress("goBuyPaintButtons");
}

void UiMotoSelection::buyUpgrade(eAccesory kind) {
  const eBike bike = _selectedCarType;
  // The store's answer brings only ok, so the level and kind being bought wait in
  // _nextBuyedAaccesoryIndex and _BuyedAccesory for buyUpgradeCallback.
  _nextBuyedAaccesoryIndex = Garage().GetAccesory(bike, kind) + 1;
  Debug::Log("_selectedCarType " + BikeName(bike) + "pType" + std::string(ToString(kind)) + " " +
             std::to_string(_nextBuyedAaccesoryIndex));
  // At kMaxLevel the next index is one too high, so the press ends here without a purchase or a
  // popup.
  if (_nextBuyedAaccesoryIndex > Upgradeable::kMaxLevel) return;
  _BuyedAccesory = kind;
  MyStore* store = MyStore::Instance();
  if (!store) return;
  Ref<UiMotoSelection> self(this);
  store->BuyAccesory(bike, kind, _nextBuyedAaccesoryIndex, [self, bike](bool ok) {
    if (UiMotoSelection* screen = self.get()) screen->buyUpgradeCallback(bike, ok);
  });
}

void UiMotoSelection::buyPaint() {
  const eBike bike = _selectedCarType;
  _BuyedAccesory = eAccesory::Paint;
  MyStore* store = MyStore::Instance();
  if (!store) return;
  Ref<UiMotoSelection> self(this);
  // Paint is product 0 whatever its colour; the store is told nothing of the colour itself.
  store->BuyAccesory(bike, eAccesory::Paint, 0, [self, bike](bool ok) {
    if (UiMotoSelection* screen = self.get()) screen->buyUpgradeCallback(bike, ok);
  });
}

void UiMotoSelection::buyUpgradeCallback(eBike bike, bool ok) {
  if (!ok) {
    Ref<UiMotoSelection> self(this);
    menuscreen::ShowInsufficientCoins([self] {
      if (UiMotoSelection* screen = self.get()) screen->goStore();
    });
    return;
  }
  menuscreen::BuySound();
  if (_BuyedAccesory == eAccesory::Paint) {
    Garage().SetCarColorRGB(bike, _color.r, _color.g, _color.b, 1.0f);
    if (UiMotoColors* picker = _uiMotoColors.get()) picker->buyPaintAttend();
  } else {
    // Saves the level as an absolute value and not as a step, so handling the same answer twice
    // wouldn't raise it twice.
    Garage().SetAccesory(bike, _BuyedAccesory, _nextBuyedAaccesoryIndex);
  }
  // The level bars read from the model's controller, so the model reloads its upgrades before
  // iShowBikeInfo draws them.
  if (GameObject* model = _MotoSelected.get())
    if (CarAccesories* accesories = model->GetComponent<CarAccesories>()) accesories->loadUpgrades();
  RefreshCoins();
  iShowBikeInfo();
}

// ---- closing ----

void UiMotoSelection::OnDestroy() {
  _dailyGift.Reset();
  // The models were instantiated without a parent, so they don't go away with the screen's own
  // object and are destroyed here, as is the orbit target.
  for (const Ref<GameObject>& model : _motoList)
    if (GameObject* m = model.get()) Destroy(m);
  _motoList.clear();
  if (GameObject* aim = _orbitTarget.get()) Destroy(aim);
}
