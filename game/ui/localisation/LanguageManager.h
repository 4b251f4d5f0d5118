#pragma once
// The current language: the one the player chose (preference
// "currentLanguage", "-" until a choice is made), else the device language
// when the configuration lists it, else the configured default. Until a
// language is chosen the configuration is read again on every call.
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
  SystemLanguage m_currentLanguage = SystemLanguage::English;
};
