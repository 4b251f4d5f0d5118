#include "game/ui/localisation/LanguageManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/localisation/LanguageXml.h"

using engine::Debug;
using engine::PlayerPrefs;

std::optional<SystemLanguage> LanguageManager::StoredChoice(const std::string& stored) {
  if (stored == m_checkedStored) return m_storedChoice;
  m_checkedStored = stored;
  m_storedChoice.reset();
  // A damaged or foreign value, or a language this game has no texts for,
  // must not stop the game from speaking: treat it as no choice at all.
  std::optional<SystemLanguage> chosen = ParseLanguage(stored);
  if (!chosen) {
    Debug::LogError("LanguageManager: stored language \"" + stored + "\" is not a known language; ignored");
    return std::nullopt;
  }
  LanguageConfiguration config = ReadLanguageConfiguration();
  if (config.loaded) {
    const std::vector<SystemLanguage> supported = ParseSupportedLanguages(config.languagessupported);
    if (std::find(supported.begin(), supported.end(), *chosen) == supported.end()) {
      Debug::LogError("LanguageManager: stored language \"" + stored + "\" is not one this game offers; ignored");
      return std::nullopt;
    }
  }
  m_storedChoice = chosen;
  return m_storedChoice;
}

SystemLanguage LanguageManager::GetCurrentLanguage() {
  std::string stored = PlayerPrefs::GetString(kPreferenceKey, kNoLanguage);
  if (stored != kNoLanguage) {
    if (std::optional<SystemLanguage> chosen = StoredChoice(stored)) {
      m_currentLanguage = *chosen;
      // Written only to give the name its own capitals: this is read on
      // every frame that shows a text, and each write is a commit.
      if (stored != LanguageName(*chosen)) SetCurrentLanguage(*chosen);
      return m_currentLanguage;
    }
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
