/*
 * Builds the path of a language's XML table from the configuration read at construction and serves
 * texts in two ways. SetCurrentLanguage copies one table into a map that GetString searches, while
 * GetStringByLanguage parses a table into a local document and leaves that map alone. Both load
 * through LoadTable, which logs its own failures, so callers just return.
 */
#include "game/ui/localisation/LocalLanguageDAO.h"

#include <optional>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/format/StringFormat.h"
#include "engine/resources/Resources.h"
#include "game/ui/localisation/LanguageUtils.h"
#include "game/ui/localisation/LanguageXml.h"

using engine::Debug;

namespace {

void LogFatal(const std::string& message) { Debug::LogError("Error Fatal.\n " + message); }

// Reads and parses a language's table; false (logged) when it is missing or
// malformed.
bool LoadTable(const std::string& path, pugi::xml_document& document) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) {
    LogFatal("Could not find the string table \"" + path + "\".");
    return false;
  }
  pugi::xml_parse_result parsed = ParseLanguageXml(document, *text);
  if (!parsed) {
    Debug::LogError(parsed.description());
    return false;
  }
  return true;
}

}  // namespace

// With namefile "strings.xml" and pathstrings "Lang", TablePath(English) gives
// "Lang/English/strings.xml".
LocalLanguageDAO::LocalLanguageDAO() {
  LanguageConfiguration config = ReadLanguageConfiguration();
  m_nameFile = config.namefile;
  m_pathLanguage = config.pathstrings;
}

std::string LocalLanguageDAO::TablePath(SystemLanguage language) const {
  return m_pathLanguage + "/" + LanguageName(language) + "/" + m_nameFile;
}

void LocalLanguageDAO::SetCurrentLanguage(SystemLanguage language) {
  // Clearing comes before loading, so after a failed load the previous language's texts are gone
  // and GetString answers kKeyNotFound for any non-empty key.
  m_languageCurrentChached.clear();
  pugi::xml_document document;
  if (!LoadTable(TablePath(language), document)) return;
  for (pugi::xpath_node hit : document.select_nodes("//string")) {
    pugi::xml_node element = hit.node();
    pugi::xml_attribute first = element.first_attribute();
    if (!first) {
      Debug::LogError("LocalLanguageDAO: a string entry without a key in the " + LanguageName(language) +
                      " table was skipped");
      continue;
    }
    // Key and text are copied into the map, so they outlive the local document. emplace keeps the
    // existing entry when the key is already present.
    auto [it, added] = m_languageCurrentChached.emplace(first.value(), InnerText(element));
    if (!added) {
      LogFatal("An item with the same key has already been added. Key: " + std::string(first.value()));
      return;
    }
  }
}

std::string LocalLanguageDAO::GetString(std::string_view id) {
  if (id.empty()) return "";
  // The map uses the default hash, so the view has to become a std::string for the search.
  auto it = m_languageCurrentChached.find(std::string(id));
  if (it == m_languageCurrentChached.end()) return kKeyNotFound;
  return it->second;
}

std::string LocalLanguageDAO::GetStringByLanguage(std::string_view stringId, SystemLanguage language) {
  // Only the languages the game ships tables for become a resource path.
  if (!LanguageUtils::IsKnownLanguage(language)) {
    Debug::LogError(engine::Format("Error: language {0} not support", {LanguageName(language)}));
    return "";
  }
  pugi::xml_document document;
  if (!LoadTable(TablePath(language), document)) return "";
  return getXMLelementByAttribute(document, stringId);
}
