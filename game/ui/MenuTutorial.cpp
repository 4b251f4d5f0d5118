/*
 * Runs the first-time menu tutorial as a state machine fed by the GuiManager's notices of screens
 * opening and closing. The step lives in Configuration, so each notice reads it afresh. Where a
 * step has something to explain, the handler blocks the buttons, stores the step, marks the open
 * screen and starts a delayed popup; the popup's answer lifts the block. The prices used for coins
 * and texts are read from the store one frame after Start. A mode screen opening and SkipTutorial
 * both store `finished` and leave through End.
 */
#include "game/ui/MenuTutorial.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/format/StringFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/GameModeConfiguration.h"
#include "game/services/FirebaseManager.h"
#include "game/store/MyStore.h"
#include "game/store/StoreUi.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UiCharacterSelection.h"
#include "game/ui/UiMotoSelection.h"
#include "game/ui/UiPlayerName.h"
#include "game/ui/UiUserProfile.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

Ref<MenuTutorial> MenuTutorial::s_instance;

namespace {

using State = MenuTutorial::eTutorialState;

// The riders a skipped tutorial draws one from.
constexpr std::array<eDriver, 6> kSkipRiders = {eDriver::DriverFemale1, eDriver::DriverFemale3,
                                                eDriver::DriverFemale4, eDriver::DriverMale1,
                                                eDriver::DriverMale5,   eDriver::DriverMale6};

constexpr const char* kNewMotoPopupKey = "popup_new_moto";

bool BikeOwned() {
  MyStore* store = MyStore::Instance();
  return store && store->GetAnyBikeBought();
}

bool RiderOwned() {
  MyStore* store = MyStore::Instance();
  return store && store->GetAnyDriverBought();
}

void GiveCoins(int coins) {
  if (MyStore* store = MyStore::Instance()) store->GiveCoins(coins, eCurrency::coin1);
}

void BikeScreenInTutorial() {
  if (UiMotoSelection* screen = FindObjectOfType<UiMotoSelection>()) screen->setInTutorial();
}

void RiderScreenInTutorial() {
  if (UiCharacterSelection* screen = FindObjectOfType<UiCharacterSelection>()) screen->setInTutorial();
}

void SendBackendEvent(const std::string& name) {
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull()) analytics->SendEvent(name);
}

bool IsModeScreen(const std::string& name) {
  return name == "UiMenuMap" || name == "UiModeSelectionAllModes" || name == "UiModeSelectionMultiplayer" ||
         name == "UiModeSelectionSingleplayer";
}

}  // namespace

MenuTutorial* MenuTutorial::Instance() {
  // The search is repeated on each call while nothing is kept, and the result is null when the
  // scene has no tutorial, so callers must test it.
  if (!s_instance.get()) s_instance = FindObjectOfType<MenuTutorial>();
  return s_instance.get();
}

MenuTutorial::eTutorialState MenuTutorial::GetState() {
  return static_cast<eTutorialState>(Configuration::Instance().GetTutorialState());
}

void MenuTutorial::SetState(eTutorialState state) { Configuration::Instance().SetTutorialState(static_cast<int>(state)); }

void MenuTutorial::Start() {
  if (GetState() == State::finished) {
    Destroy(gameObject());
  } else if (GuiManager* gui = GuiManager::Instance()) {
    gui->AddListener(this);
  }
  StartCoroutine(iInit());
}

Routine MenuTutorial::iInit() {
  // Both prices are 0 until this resumes, and a price stays 0 when the store or its product is
  // missing.
  co_await NextFrame();
  MyStore* store = MyStore::Instance();
  if (ProductCar* bike = store ? store->FindCar(eBike::Vespa) : nullptr) _firstBikeValue = bike->Price().Quantity();
  if (ProductDriver* rider = store ? store->FindDriver(eDriver::DriverMale1) : nullptr)
    _firstCharacterValue = rider->Price().Quantity();
  Debug::Log("iInit");
}

void MenuTutorial::OnDestroy() {
  if (GuiManager* gui = GuiManager::Instance()) gui->RemoveListener(this);
}

// ---- the rules ----

void MenuTutorial::TopUp(int price) {
  MyStore* store = MyStore::Instance();
  // With a price of 500, a stock of 499 is given 500 more, while a stock of 500 is given nothing.
  Currency* coins = store ? store->FindCurrency(eCurrency::coin1) : nullptr;
  // The whole price, not the difference.
  if (coins && coins->stock() < price) store->GiveCoins(price, eCurrency::coin1);
}

void MenuTutorial::Block() {
  // The cover stays until an answer handler destroys it by this same name, so a Block has to be
  // followed by an Explain.
  if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("UiBlockButtons");
}

void MenuTutorial::Explain(const char* key, int price, void (MenuTutorial::*answer)(bool)) {
  const std::string text = engine::Format(LanguageSettings::GetString(key), {price});
  // The popup may be answered long after this call. The callback therefore holds a Ref and looks
  // the tutorial up at that moment; if it is gone, the answer does nothing.
  Ref<MenuTutorial> self(this);
  StartCoroutine(iAddGui(kPopupDelay, "UiGenericPopUp", "txtTutorialTitle", text, [self, answer](bool yes) {
    if (MenuTutorial* tutorial = self.get()) (tutorial->*answer)(yes);
  }));
}

// The strings and the callback are taken by value because the coroutine outlives the call that
// starts it; references to the caller's temporaries would dangle after the wait.
Routine MenuTutorial::iAddGui(float delay, std::string screen, std::string titleKey, std::string description,
                              std::function<void(bool)> callback) {
  co_await WaitForSeconds(delay);
  storeui::ShowPopupTexts(screen, ePopUpType::Notification, LanguageSettings::GetString(titleKey), description,
                          std::move(callback));
}

void MenuTutorial::onUiAdded(std::string pValue) {
  // `_ended` covers notices that still arrive after End, before the object is really destroyed.
  if (_ended || GetState() == State::finished) return;
  const State state = GetState();
  if (pValue == "UiMotoSelection") {
    // The profile comes before the coins: the step stays eMenuPlay here, and closing the profile
    // carries on in onUiRemove.
    if (state == State::eMenuPlay && !Configuration::Instance().GetUiUserProfileShowed()) {
      GuiManager* gui = GuiManager::Instance();
      GameObject* go = gui ? gui->AddGui("UiUserProfile") : nullptr;
      if (UiUserProfile* profile = go ? go->GetComponent<UiUserProfile>() : nullptr) {
        profile->_callback = [] {
          if (UiPlayerName* badge = FindObjectOfType<UiPlayerName>()) badge->UpdateName();
        };
      }
    } else if (BikeOwned()) {
      // With a bike owned the bike step is passed over. If no rider is owned, the rider screen
      // then finds eCharacterSelection and tops up without a popup.
      SetState(State::eCharacterSelection);
    } else if (state == State::eMotoSelection) {
      // A return to the bike step, for example after a restart: the screen is marked again, but no
      // coins are given and no popup opens.
      BikeScreenInTutorial();
    } else if (state == State::eMenuPlay) {
      // The block goes up first because the popup is 1.23 s away. Storing the step means that the
      // next visit takes the branch above, so this grant is not repeated.
      Block();
      SetState(State::eMotoSelection);
      BikeScreenInTutorial();
      TopUp(_firstBikeValue);
      Explain("txtTutorialGiveCoins", _firstBikeValue, &MenuTutorial::OnMotoSelectionEntry);
    }
  } else if (pValue == "UiCharacterSelection") {
    const bool rider = RiderOwned();
    // Coming from the bike step, the coins wait for the popup's answer: OnCharacterSelectionEntry
    // tops them up.
    if (!rider && state == State::eMotoSelection) {
      Block();
      SetState(State::eCharacterSelection);
      RiderScreenInTutorial();
      Explain("txtTutorialGiveCharacterCoins", _firstCharacterValue, &MenuTutorial::OnCharacterSelectionEntry);
    } else if (rider && state == State::eMotoSelection) {
      SetState(State::eCharacterSelection);
    } else if (!rider && state == State::eCharacterSelection) {
      // The step was stored on an earlier visit, whose popup may never have been answered, so the
      // coins are checked here again.
      TopUp(_firstCharacterValue);
      RiderScreenInTutorial();
    }
  } else if (IsModeScreen(pValue)) {
    // This holds at whatever step the tutorial stands, so opening a mode screen finishes it even
    // if no bike or rider was chosen.
    SetState(State::finished);
    SendBackendEvent("EndTutorial");
    End();
  }
}

void MenuTutorial::onUiRemove(std::string pValue) {
  if (_ended || GetState() == State::finished || pValue != "UiUserProfile") return;
  const State state = GetState();
  if (!BikeOwned() && state == State::eMenuPlay) {
    Block();
    SetState(State::eMotoSelection);
    BikeScreenInTutorial();
    GiveCoins(_firstBikeValue);  // without testing the stock
    Explain("txtTutorialGiveCoins", _firstBikeValue, &MenuTutorial::OnMotoSelectionEntry);
  } else if (BikeOwned()) {
    // From eMotoSelection, opening the rider screen runs its full branch, with block and popup, if
    // no rider is owned.
    SetState(State::eMotoSelection);
  } else if (state == State::eMotoSelection) {
    BikeScreenInTutorial();
  }
}

// ---- the answers ----

void MenuTutorial::OnMotoSelectionEntry(bool) {
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui("UiBlockButtons");
  SetState(State::eMotoSelection);
  if (UiMotoSelection* screen = FindObjectOfType<UiMotoSelection>()) screen->ShownTutorialCoins();
}

void MenuTutorial::OnCharacterSelectionEntry(bool) {
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui("UiBlockButtons");
  SetState(State::eCharacterSelection);
  // On the first visit this is where the rider's coins arrive, after the popup; the bike's coins
  // are given before theirs.
  TopUp(_firstCharacterValue);
  if (UiCharacterSelection* screen = FindObjectOfType<UiCharacterSelection>()) screen->ShownTutorialCoins();
}

// ---- the end ----

void MenuTutorial::SkipTutorial() {
  // Without a store both count as not owned: the bike and rider are still selected in the
  // configuration, and only the stock and the save are left out.
  const bool bike = BikeOwned();
  const bool rider = RiderOwned();
  Configuration& config = Configuration::Instance();
  config.GameMode().SetDemoRaceFinished();
  config.SetTutorialControlsShowed();
  MyStore* store = MyStore::Instance();
  if (!bike) {
    if (ProductCar* product = store ? store->FindCar(eBike::Vespa) : nullptr) product->setStock(1.0);
    config.Bike().SetBike(eBike::Vespa);
  }
  if (!rider) {
    // The size is passed as the upper bound, which relies on Range leaving it out: six riders give
    // the indexes 0 to 5.
    const eDriver drawn = kSkipRiders[static_cast<size_t>(Random::Range(0, static_cast<int>(kSkipRiders.size())))];
    Debug::Log("eDriver " + std::string(ToString(drawn)));
    if (ProductDriver* product = store ? store->FindDriver(drawn) : nullptr) product->setStock(1.0);
    config.setDriverType(drawn);
  }
  // Only an unset or 0 value is raised to 1; another stored value is kept.
  if (PlayerPrefs::GetInt(kNewMotoPopupKey, 0) == 0) PlayerPrefs::SetInt(kNewMotoPopupKey, 1);
  if (store) store->SaveStorage();
  SetState(State::finished);
  // Comes after the bike and rider are set in the configuration, so that the refresh can pick them
  // up.
  if (GuiManager* gui = GuiManager::Instance()) gui->SetSelections();
  // A skip sends both events, so EndTutorial marks either way of ending and SkipTutorial tells the
  // skipped ones apart.
  SendBackendEvent("SkipTutorial");
  SendBackendEvent("EndTutorial");
  End();
}

void MenuTutorial::End() {
  _ended = true;
  // Leaves the screen manager at once: this may run inside its notice, and
  // the manager walks a copy of its listeners, so the others still hear it.
  if (GuiManager* gui = GuiManager::Instance()) gui->RemoveListener(this);
  Destroy(gameObject());
}
