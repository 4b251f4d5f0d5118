#pragma once
// The device platform's list of languages. Files and the "currentLanguage"
// preference name a language by its English name ("English", "Spanish");
// names are parsed ignoring case.
#include <optional>
#include <string>
#include <string_view>

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

// "English", "SerboCroatian" ...
std::string LanguageName(SystemLanguage language);
// The language of that name, ASCII case ignored; none for anything else
// (surrounding white space included).
std::optional<SystemLanguage> ParseLanguage(std::string_view name);
// The device's language, from the user's locale (LC_ALL, LC_MESSAGES, LANG);
// Unknown when none is set or it names no language of the list.
SystemLanguage DeviceLanguage();
