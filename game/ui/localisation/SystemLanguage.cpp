/*
 * Maps languages to their English names and ISO codes through one constant table, which both name
 * functions and the device lookup scan from the top. DeviceLanguage reduces the locale variable to
 * a language code, settles Chinese and the alias codes by hand and leaves the rest to the table.
 */
#include "game/ui/localisation/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

struct LanguageEntry {
  SystemLanguage language;
  std::string_view name;
  std::string_view isoCode;  // ISO 639-1, "" when the locale never names it
};

// The size has to match the number of rows. A larger one would add zeroed rows, whose empty name
// ParseLanguage would match for an empty string. Rows are found by value, so their order need not
// follow the enumeration.
constexpr std::array<LanguageEntry, 43> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", ""},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Works on ASCII alone and does not depend on the C locale, so "I" becomes "i" even under Turkish
// settings.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace

std::string LanguageName(SystemLanguage language) {
  for (const auto& e : kLanguages)
    if (e.language == language) return std::string(e.name);
  // Reached only for a value outside the enumeration, for example one cast from a stray integer.
  return "Unknown";
}

// "Unknown" is a row of the table too, so that name yields SystemLanguage::Unknown and not an
// empty optional.
std::optional<SystemLanguage> ParseLanguage(std::string_view name) {
  for (const auto& e : kLanguages)
    if (EqualsIgnoringCase(e.name, name)) return e.language;
  return std::nullopt;
}

SystemLanguage DeviceLanguage() {
  // The first locale variable that is set decides, as the C library does.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    // Cuts off the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR", and the next line
    // keeps "pt". Without either separator find returns npos and substr keeps the whole string.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string code = locale.substr(0, locale.find('_'));
    for (char& c : code) c = LowerAscii(c);
    // Chinese is decided by region, which is why its table rows have no code. "zh_TW" has the
    // region "TW" and gives Traditional; "zh_CN" or a bare "zh" gives Simplified. The region is
    // compared in upper case as written.
    if (code == "zh") {
      std::string region = locale.size() > 3 ? locale.substr(3) : "";
      return (region == "TW" || region == "HK" || region == "MO") ? SystemLanguage::ChineseTraditional
                                                                  : SystemLanguage::ChineseSimplified;
    }
    // The table holds one code per language, so other codes for the same one have to be caught
    // before the scan: "nn" would not match the Norwegian row's "nb".
    if (code == "no" || code == "nn") return SystemLanguage::Norwegian;
    if (code == "iw") return SystemLanguage::Hebrew;
    if (code == "in") return SystemLanguage::Indonesian;
    if (code == "sr" || code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
    // Rows with an empty code are passed over, so a locale such as "_US", whose code is empty,
    // does not match Chinese.
    for (const auto& e : kLanguages)
      if (!e.isoCode.empty() && e.isoCode == code) return e.language;
    // The first variable that is set is final: with LC_ALL=C the code "c" matches nothing and LANG
    // is not consulted.
    return SystemLanguage::Unknown;
  }
  return SystemLanguage::Unknown;
}
