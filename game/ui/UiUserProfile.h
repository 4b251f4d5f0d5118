#pragma once
// "UiUserProfile", added over the current screen: the player's display name
// and country, picked from a dropdown of country names with flags. Accept
// saves (a name that is empty once trimmed is refused); the back key leaves
// without saving. Either way the opener's callback runs and the screen
// counts as shown ("UiUserProfileShowed"), so the menu tutorial greets a
// player with it once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/ui/CountryCodes.h"

class UiUserProfile : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Dropdown> _dropDown;
  engine::Ref<engine::InputField> _inputFieldName;

  // Runs once when the screen closes; openers may also set it directly.
  std::function<void()> _callback;

  void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
  // Bound to the name field's edits: drops what a name may not hold.
  void setUserName(const std::string& text);
  // Bound to the dropdown's value change.
  void setUserCountry(int index);
  void OnPressAccept();
  void AcceptChanges();
  void Exit();

  const std::string& UserName() const { return _userName; }
  const std::vector<CountryCodes>& CountryCodesList() const { return _countryCodesList; }
  bool Active() const { return _active; }

  void Start() override;
  void Update() override;

 private:
  std::vector<CountryCodes> _countryCodesList;
  std::optional<std::string> _countryName;
  std::optional<std::string> _countryCode;
  std::string _userName;
  std::string _InitialName;
  bool _active = true;
};
