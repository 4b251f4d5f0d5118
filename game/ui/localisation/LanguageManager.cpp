#include "game/ui/localisation/LanguageManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/localisation/LanguageXml.h"

using engine::Debug;
using engine::PlayerPrefs;

SystemLanguage LanguageManager::GetCurrentLanguage() {
  std::string stored = PlayerPrefs::GetString(kPreferenceKey, kNoLanguage);
  if (stored != kNoLanguage) {
    if (std::optional<SystemLanguage> chosen = ParseLanguage(stored)) {
      m_currentLanguage = *chosen;
      SetCurrentLanguage(*chosen);  // the preference then holds the canonical name
      return m_currentLanguage;
    }
    // A damaged or foreign value must not stop the game from speaking:
    // treat it as no choice at all.
    Debug::LogError("LanguageManager: stored language \"" + stored + "\" is not a known language; ignored");
  }

  LanguageConfiguration config = ReadLanguageConfiguration();
  if (!config.loaded) {
    Debug::LogError("LanguageManager: no language configuration, using English");
    m_currentLanguage = SystemLanguage::English;
    return m_currentLanguage;
  }
  SystemLanguage device = DeviceLanguage();
  if (device != SystemLanguage::Unknown && ListContainsName(config.languagessupported, LanguageName(device))) {
    m_currentLanguage = device;
  } else {
    m_currentLanguage = ParseDefaultLanguage(config.defaultlanguage);
  }
  return m_currentLanguage;
}

void LanguageManager::SetCurrentLanguage(SystemLanguage language) {
  m_currentLanguage = language;
  PlayerPrefs::SetString(kPreferenceKey, LanguageName(language));
}

std::vector<SystemLanguage> LanguageManager::GetLanguagesSupported() {
  LanguageConfiguration config = ReadLanguageConfiguration();
  return ParseSupportedLanguages(config.languagessupported);
}
