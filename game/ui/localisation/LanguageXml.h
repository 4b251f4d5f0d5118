#pragma once
// Reading the localisation XML: the configuration "Language/Configuration"
// and the string tables. Every element named "string" is an entry whose key
// is its first attribute's value (whatever the attribute is called) and
// whose value is its inner text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "game/ui/localisation/SystemLanguage.h"

inline constexpr std::string_view kLanguageConfigurationPath = "Language/Configuration";

// Parses XML text with the options the tables are written for (escapes
// decoded, a value made only of spaces kept).
pugi::xml_parse_result ParseLanguageXml(pugi::xml_document& document, std::string_view text);

// The inner text of an element: all its text, nested elements included.
std::string InnerText(const pugi::xml_node& element);

// The value of the last "string" element whose first attribute equals `id`
// exactly; "" when none does (or the document is empty).
std::string getXMLelementByAttribute(const pugi::xml_document& document, std::string_view id);

// The configuration's four entries, "" for those that could not be read.
// `loaded` is false (and one error line logged) when the resource is missing
// or is not well-formed XML.
struct LanguageConfiguration {
  bool loaded = false;
  std::string languagessupported;
  std::string defaultlanguage;
  std::string namefile;
  std::string pathstrings;
};
LanguageConfiguration ReadLanguageConfiguration();

// The supported languages of the configuration's ";"-separated list, in
// order. An empty or unknown entry is skipped with a logged error; English
// alone when nothing usable is listed.
std::vector<SystemLanguage> ParseSupportedLanguages(std::string_view list);
// Whether the raw list holds exactly this name as one of its entries.
bool ListContainsName(std::string_view list, std::string_view name);
// The configured default language; English, with a logged error, when the
// entry is empty or names no language.
SystemLanguage ParseDefaultLanguage(std::string_view name);
