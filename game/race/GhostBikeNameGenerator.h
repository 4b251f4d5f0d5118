#pragma once
// Made-up identities for ghosts and placeholder players: a country drawn
// from authored percentages and a full name from the name tables of the
// country's language. One instance; a later copy destroys its object at
// creation. The tables and percentages are authored content.
//
// GetRandomCountryCode: GuestProbability percent "in" first; else b in
// 0..99 walks the groups us, es, pt, ru, it, fr, de adding their
// percentages, the first group with b <= the running sum wins; what the sum
// leaves below 100 is "in". Draws use the shared generator.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/localisation/SystemLanguage.h"

class GhostBikeNameGenerator : public engine::MonoBehaviour {
 public:
  using Names = std::vector<std::string>;

  static GhostBikeNameGenerator* Instance() { return s_instance.get(); }

  int GuestProbability = 15;
  Names _usNames, _usLastNames;
  int _usPercentage = 0;
  Names _esNames, _esLastNames;
  int _esPercentage = 0;
  Names _deNames, _deLastNames;
  int _dePercentage = 0;
  Names _ruNames, _ruLastNames;
  int _ruPercentage = 0;
  Names _ptNames, _ptLastNames;
  int _ptPercentage = 0;
  Names _itNames, _itLastNames;
  int _itPercentage = 0;
  Names _frNames, _frLastNames;
  int _frPercentage = 0;
  Names _inNames, _inLastNames;
  int _inPercentage = 0;  // not used: "in" takes what the others leave

  // "guest_" and a number from 1000 to 9999.
  static std::string GetRandomGuestName();
  std::string GetRandomCountryCode();
  // The country code of the group that a draw `b` (0..99) of the table walk
  // picks, before the pick within the group; "in" when none.
  std::string_view GroupOf(int b) const;
  // First name, a blank, last name, in the country's language (English for
  // a code outside the list).
  std::string getFullName(std::string_view pCountry);
  // The same for a language; "" for a language without tables.
  std::string getFullName(SystemLanguage pLanguage);
  static SystemLanguage LanguageOfCountry(std::string_view country);

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Ref<GhostBikeNameGenerator> s_instance;
};
