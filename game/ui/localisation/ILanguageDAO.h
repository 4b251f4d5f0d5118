#pragma once
// Where the texts come from: the table of the current language, and a
// one-off lookup in any other language's table.
#include <string>
#include <string_view>

#include "game/ui/localisation/SystemLanguage.h"

class ILanguageDAO {
 public:
  virtual ~ILanguageDAO() = default;
  virtual std::string GetString(std::string_view id) = 0;
  virtual std::string GetStringByLanguage(std::string_view stringId, SystemLanguage language) = 0;
  // Loads that language's table as the current one.
  virtual void SetCurrentLanguage(SystemLanguage language) = 0;
};
