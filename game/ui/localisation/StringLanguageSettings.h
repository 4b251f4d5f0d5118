#pragma once
// A localised text: it looks its key up in the current language, fills in
// the format arguments ({0}, {1} ...), upper-cases it when asked, turns each
// two-character "\n" into a line break and shows it; it follows language
// changes like any TextLanguageSettings.
//
// A text with an empty key keeps what it was authored with (or what SetText
// gave it), and arguments given later are formatted into that text.
#include <optional>
#include <string>
#include <vector>

#include "engine/format/StringFormat.h"
#include "game/ui/localisation/TextLanguageSettings.h"

class StringLanguageSettings : public TextLanguageSettings {
 public:
  // ---- authored ----
  std::string m_idString;
  bool m_forceUpper = false;
  // Format arguments; none until set.
  std::optional<std::vector<engine::FormatArg>> values;

  // Each re-renders at once.
  void SetIdString(std::string idString);
  void SetIdString(std::string idString, std::vector<engine::FormatArg> arguments);
  void SetAttribute(std::vector<engine::FormatArg> arguments);
  // Shows this text instead of a looked-up one (line breaks made, no
  // formatting, no upper-casing).
  void SetText(const std::string& newText);
  void UpdateText();

  // Upper case in every alphabet of the tables (accented Latin, Cyrillic).
  static std::string ToUpper(const std::string& text);

  const std::string& idString() const { return m_idString; }
  // The text last looked up or set.
  const std::string& cachedLanguageValue() const { return m_cachedLanguageValue; }

  void Start() override;
  // Applies the language's look, then renders the text.
  void SetObject(SystemLanguage language) override;

 private:
  std::string m_cachedLanguageValue;
};
