/*
 * Reads the language XML and turns its configuration lists into SystemLanguage values.
 * ReadLanguageConfiguration loads and parses the resource, then fetches each setting through
 * getXMLelementByAttribute, which relies on InnerText. The list functions work on the raw strings
 * it returns, separated by semicolons. Bad entries are logged and skipped, and English stands in
 * when nothing usable remains.
 */
#include "game/ui/localisation/LanguageXml.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using engine::Debug;

namespace {

// Goes through the children in document order, so text around a nested element is joined with the
// text inside it; comments add nothing.
void AppendText(const pugi::xml_node& node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      out += child.value();
    } else if (child.type() == pugi::node_element) {
      AppendText(child, out);
    }
  }
}

// Keeps empty pieces: "a;b;" gives "a", "b" and "", and an empty list gives one empty piece. The
// views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitEntries(std::string_view list) {
  std::vector<std::string_view> entries;
  size_t start = 0;
  while (true) {
    size_t sep = list.find(';', start);
    entries.push_back(list.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return entries;
}

}  // namespace

// The single-whitespace option keeps a text made only of spaces when it is its element's sole
// content. load_buffer copies the input, so the text may go away while the document lives on.
pugi::xml_parse_result ParseLanguageXml(pugi::xml_document& document, std::string_view text) {
  return document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                              pugi::encoding_utf8);
}

std::string InnerText(const pugi::xml_node& element) {
  std::string out;
  AppendText(element, out);
  return out;
}

std::string getXMLelementByAttribute(const pugi::xml_document& document, std::string_view id) {
  std::string found;
  for (pugi::xpath_node hit : document.select_nodes("//string")) {
    pugi::xml_node element = hit.node();
    // Only the first attribute is compared, whatever its name. The scan does not stop at a hit, so
    // the last of several equal ids wins.
    pugi::xml_attribute first = element.first_attribute();
    if (first && id == first.value()) found = InnerText(element);
  }
  return found;
}

LanguageConfiguration ReadLanguageConfiguration() {
  LanguageConfiguration config;
  std::optional<std::string> text = engine::Resources::LoadText(kLanguageConfigurationPath);
  if (!text) {
    Debug::LogError("Error load file Configuration \nthe resource " + std::string(kLanguageConfigurationPath) +
                    " could not be read");
    return config;
  }
  pugi::xml_document document;
  pugi::xml_parse_result parsed = ParseLanguageXml(document, *text);
  if (!parsed) {
    Debug::LogError("Error load file Configuration " + *text + "\n" + parsed.description());
    return config;
  }
  // Set only after a successful parse. A setting missing from the document leaves its field empty
  // while this stays true.
  config.loaded = true;
  config.languagessupported = getXMLelementByAttribute(document, "languagessupported");
  config.defaultlanguage = getXMLelementByAttribute(document, "defaultlanguage");
  config.namefile = getXMLelementByAttribute(document, "namefile");
  config.pathstrings = getXMLelementByAttribute(document, "pathstrings");
  return config;
}

std::vector<SystemLanguage> ParseSupportedLanguages(std::string_view list) {
  std::vector<SystemLanguage> languages;
  // An empty list bypasses the split, which would yield one empty piece and log it as a bad entry.
  for (std::string_view entry : list.empty() ? std::vector<std::string_view>{} : SplitEntries(list)) {
    if (entry.empty()) {
      Debug::LogError("Language configuration: empty entry in languagessupported \"" + std::string(list) +
                      "\" skipped");
      continue;
    }
    std::optional<SystemLanguage> language = ParseLanguage(entry);
    if (!language) {
      Debug::LogError("Language configuration: unknown language \"" + std::string(entry) + "\" skipped");
      continue;
    }
    languages.push_back(*language);
  }
  // Callers can count on at least one language in the result.
  if (languages.empty()) {
    Debug::LogError("Language configuration: no supported language listed, using English");
    languages.push_back(SystemLanguage::English);
  }
  return languages;
}

// Compares whole entries exactly, without trimming or ignoring case: "English;Spanish" contains
// "English" but neither "english" nor "Eng".
bool ListContainsName(std::string_view list, std::string_view name) {
  for (std::string_view entry : SplitEntries(list))
    if (entry == name) return true;
  return false;
}

SystemLanguage ParseDefaultLanguage(std::string_view name) {
  std::optional<SystemLanguage> language = ParseLanguage(name);
  if (!language) {
    Debug::LogError("Language configuration: default language \"" + std::string(name) +
                    "\" is not a language, using English");
    return SystemLanguage::English;
  }
  return *language;
}
