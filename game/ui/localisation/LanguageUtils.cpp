/*
 * Writes numbers by a language's conventions, using one small table of cultures. Find answers null
 * for a language not listed there. GetLanguage turns that into a logged empty string, while
 * CultureOf falls back to the invariant culture without a log, so formatting still has a culture
 * to work with.
 */
#include "game/ui/localisation/LanguageUtils.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"

namespace {

// The size is written out: an extra row without raising it does not compile, and raising it
// without a row leaves an entry with a null code.
constexpr std::array<std::pair<SystemLanguage, const char*>, 7> kCultures{{
    {SystemLanguage::English, "en-US"},
    {SystemLanguage::Spanish, "es-ES"},
    {SystemLanguage::Portuguese, "pt-BR"},
    {SystemLanguage::Russian, "ru-RU"},
    {SystemLanguage::French, "fr-FR"},
    {SystemLanguage::Italian, "it-IT"},
    {SystemLanguage::German, "de-DE"},
}};

const char* Find(SystemLanguage language) {
  for (const auto& [lang, code] : kCultures)
    if (lang == language) return code;
  return nullptr;
}

}  // namespace

std::string LanguageUtils::GetLanguage(SystemLanguage language) {
  if (const char* code = Find(language)) return code;
  engine::Debug::LogError("LanguageUtils: no culture for language " + LanguageName(language));
  return "";
}

bool LanguageUtils::IsKnownLanguage(SystemLanguage language) { return Find(language) != nullptr; }

engine::Culture LanguageUtils::CultureOf(SystemLanguage language) {
  const char* code = Find(language);
  return code ? engine::CultureFromCode(code) : engine::Culture::Invariant;
}

// No currency sign is added: 1234567 in English becomes 1,234,567.
std::string LanguageUtils::ConvertNumberToCurrency(int number, SystemLanguage language) {
  return engine::FormatNumber(number, "N0", CultureOf(language));
}

std::string LanguageUtils::ConvertNumberToCurrency(float number, SystemLanguage language) {
  return engine::FormatNumber(number, "N", CultureOf(language));
}

std::string LanguageUtils::ConvertNumberToCurrency(float number, SystemLanguage language,
                                                   std::string_view formatCustom) {
  return engine::FormatNumber(number, formatCustom, CultureOf(language));
}
