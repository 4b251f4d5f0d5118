#pragma once
// Chooses and remembers the language the game speaks.
#include <vector>

#include "game/ui/localisation/SystemLanguage.h"

class ILanguageManager {
 public:
  virtual ~ILanguageManager() = default;
  virtual SystemLanguage GetCurrentLanguage() = 0;
  virtual void SetCurrentLanguage(SystemLanguage language) = 0;
  virtual std::vector<SystemLanguage> GetLanguagesSupported() = 0;
};
