/*
 * Lets the player edit a name and country on a popup screen, and refreshes the name badge that
 * opened it. Start fills the widgets from Configuration; the field and dropdown handlers then
 * change only members, which AcceptChanges later saves. OnPressAccept and the back key both end in
 * Exit, which marks the screen as shown, runs the callback and destroys the object. Saving comes
 * before the callback, so the badge's UpdateName reads the new name.
 */
#include "game/ui/UiUserProfile.h"

#include "engine/core/AsciiText.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/BikeConfiguration.h"
#include "game/core/Configuration.h"
#include "game/core/PrefabsList.h"
#include "game/ui/CountryNames.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/PlayerNameRules.h"
#include "game/ui/UiPlayerName.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

void UiUserProfile::Start() {
  Configuration& config = Configuration::Instance();
  const std::string country = config.GetCountry();
  CountryNames* table = FindObjectOfType<CountryNames>();
  _countryCodesList = table ? table->GetCountryCodes() : std::vector<CountryCodes>{};

  PrefabsList* registry = PrefabsList::Instance();
  std::vector<Dropdown::OptionData> options;
  int selected = 0;
  for (size_t i = 0; i < _countryCodesList.size(); ++i) {
    const CountryCodes& row = _countryCodesList[i];
    options.emplace_back(row.CountryName(), registry ? registry->GetCountryFlag(row.CountryCode()) : nullptr);
    if (EqualsIgnoreCaseAscii(row.CountryCode(), country)) selected = static_cast<int>(i);
  }
  if (Dropdown* dropdown = _dropDown.get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Set without notifying, so setUserCountry does not run and _countryCode stays unset until the
    // player picks a row.
    dropdown->SetValueWithoutNotify(selected);
    dropdown->RefreshShownValue();
    if (selected == 0)
      if (Text* caption = dropdown->captionText()) caption->setText(LanguageSettings::GetString("txtCountry"));
  }

  _userName = _InitialName = config.GetPlayerName();
  if (InputField* field = _inputFieldName.get()) {
    field->setCharacterLimit(playername::kMaxLength);
    field->SetTextWithoutNotify(_userName);
  }
}

void UiUserProfile::Update() {
  GuiManager* gui = GuiManager::Instance();
  if (_active && Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) Exit();
}

void UiUserProfile::setUserName(const std::string& text) {
  _userName = playername::Filter(text);
  // Written back only when the filter changed the text, and without notifying, so the edit handler
  // is not entered again.
  if (_userName != text)
    if (InputField* field = _inputFieldName.get()) field->SetTextWithoutNotify(_userName);
}

void UiUserProfile::setUserCountry(int index) {
  if (index < 0 || index >= static_cast<int>(_countryCodesList.size())) return;
  const CountryCodes& row = _countryCodesList[static_cast<size_t>(index)];
  _countryCode = row.CountryCode();
  _countryName = row.CountryName();
}

void UiUserProfile::OnPressAccept() {
  // A name that is blank once cleaned leaves the screen open and active, so the player can correct
  // it.
  if (!_active || playername::Clean(_userName).empty()) return;
  _active = false;
  AcceptChanges();
  Exit();
}

void UiUserProfile::AcceptChanges() {
  menuscreen::ButtonSound();
  const std::string name = playername::Clean(_userName);
  if (name.empty()) return;
  Configuration& config = Configuration::Instance();
  config.SetPlayerName(name);
  // Unset unless a dropdown row was picked, so a change of name alone leaves the stored country as
  // it is.
  if (_countryCode) config.SetCountry(*_countryCode);
  if (name != _InitialName) config.setPlayerNameManually();
}

void UiUserProfile::Exit() {
  _active = false;
  Configuration::Instance().SetUiUserProfileShowed();
  if (_callback) {
    // Moved out and cleared before the call, so a second Exit cannot run it again.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    callback();
  }
  menuscreen::ButtonSound();
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
}

// ---- the name badge ----

void UiPlayerName::UpdateName() {
  if (Text* text = _textName.get()) {
    // A name holding markup tags is shown as typed instead of being formatted.
    text->setSupportRichText(false);
    text->setText(Configuration::Instance().GetPlayerName());
  }
  if (Image* image = _bikeImg.get())
    if (PrefabsList* registry = PrefabsList::Instance())
      image->setSprite(registry->GetBikeIcon(Configuration::Instance().Bike().GetBike()));
}

void UiPlayerName::OnPlayerNameSelect() {
  GuiManager* gui = GuiManager::Instance();
  GameObject* screen = gui ? gui->AddGui("UiUserProfile") : nullptr;
  UiUserProfile* profile = screen ? screen->GetComponent<UiUserProfile>() : nullptr;
  if (!profile) return;
  Ref<UiPlayerName> self(this);
  // The badge may be gone by the time the profile closes, so the callback holds a Ref and tests it
  // before use.
  profile->_callback = [self] {
    if (UiPlayerName* badge = self.get()) badge->UpdateName();
  };
}
