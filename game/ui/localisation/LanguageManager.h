#pragma once
// The current language: the one the player chose (preference
// "currentLanguage", "-" until a choice is made) when it is one the
// configuration lists, else the device language when the configuration
// lists it, else the configured default. Until a language is chosen the
// configuration is read again on every call.
#include <optional>
#include <string>
#include <vector>

#include "game/ui/localisation/ILanguageManager.h"

class LanguageManager : public ILanguageManager {
 public:
  SystemLanguage GetCurrentLanguage() override;
  // Stores the language's own name in the preference.
  void SetCurrentLanguage(SystemLanguage language) override;
  std::vector<SystemLanguage> GetLanguagesSupported() override;

  static constexpr const char* kPreferenceKey = "currentLanguage";
  static constexpr const char* kNoLanguage = "-";

 private:
  // The stored choice when it names a listed language; checked (and a
  // refusal logged) once per stored text.
  std::optional<SystemLanguage> StoredChoice(const std::string& stored);

  SystemLanguage m_currentLanguage = SystemLanguage::English;
  std::optional<std::string> m_checkedStored;
  std::optional<SystemLanguage> m_storedChoice;
};
