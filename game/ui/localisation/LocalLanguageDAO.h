#pragma once
// The string tables in the resources: one XML table per language at
// <pathstrings>/<language name>/<namefile>, as the configuration says. The
// current language's table is kept in memory; other languages are read for
// a single lookup.
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/ui/localisation/ILanguageDAO.h"

class LocalLanguageDAO : public ILanguageDAO {
 public:
  // Reads the configuration; the table stays empty until SetCurrentLanguage.
  LocalLanguageDAO();

  // "" for the empty key, "KEY NOT FOUND" for a key the table lacks.
  std::string GetString(std::string_view id) override;
  // The key's text in that language's table, read for this call only; ""
  // when the key is absent, the table cannot be read or the game has no
  // table for that language.
  std::string GetStringByLanguage(std::string_view stringId, SystemLanguage language) override;
  // Empties the table and fills it from the language's file. A key written
  // twice stops the loading there (the entries before it stay).
  void SetCurrentLanguage(SystemLanguage language) override;

  static constexpr const char* kKeyNotFound = "KEY NOT FOUND";

  // The resource path of a language's table.
  std::string TablePath(SystemLanguage language) const;
  size_t tableSize() const { return m_languageCurrentChached.size(); }

 private:
  std::string m_pathLanguage;
  std::string m_nameFile;
  std::unordered_map<std::string, std::string> m_languageCurrentChached;
};
