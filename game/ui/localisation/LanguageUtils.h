#pragma once
// Numbers written the way a language writes them: each of the game's
// languages has its culture (English "en-US", Spanish "es-ES", Portuguese
// "pt-BR", Russian "ru-RU", French "fr-FR", Italian "it-IT", German "de-DE").
#include <string>
#include <string_view>

#include "engine/format/NumberFormat.h"
#include "game/ui/localisation/SystemLanguage.h"

class LanguageUtils {
 public:
  // The culture name; "" (logged) for a language outside the table.
  static std::string GetLanguage(SystemLanguage language);
  // Whether the game has a culture (and string tables) for the language.
  static bool IsKnownLanguage(SystemLanguage language);
  // The culture of the language; invariant outside the table.
  static engine::Culture CultureOf(SystemLanguage language);

  // "N0": group separators, no decimals.
  static std::string ConvertNumberToCurrency(int number, SystemLanguage language);
  // "N": the culture's default two decimals.
  static std::string ConvertNumberToCurrency(float number, SystemLanguage language);
  static std::string ConvertNumberToCurrency(float number, SystemLanguage language, std::string_view formatCustom);
};
