/*
 * Makes up identities for ghosts: a weighted draw gives a country code, the code maps to a
 * language, and the language selects the lists a first and last name are drawn from.
 * GetRandomCountryCode and getFullName are separate steps, so the caller keeps the code and passes
 * it on for a matching name. One instance at a time is held in s_instance.
 */
#include "game/race/GhostBikeNameGenerator.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& codes) {
  // Relies on Range leaving out its upper bound, here and in PickName; the view points at a
  // literal and stays valid.
  return codes[static_cast<size_t>(Random::Range(0, static_cast<int>(N)))];
}

std::string PickName(const std::vector<std::string>& names) {
  // An empty list has no index to draw, so it must be caught before the lookup.
  if (names.empty()) return "";
  return names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
}

constexpr std::array<std::string_view, 3> kEnglish = {"us", "do", "gb"};
constexpr std::array<std::string_view, 8> kSpanish = {"ar", "bo", "cl", "co", "es", "hu", "ve", "mx"};
constexpr std::array<std::string_view, 2> kPortuguese = {"br", "pt"};

}  // namespace

Ref<GhostBikeNameGenerator> GhostBikeNameGenerator::s_instance;

void GhostBikeNameGenerator::Awake() {
  GhostBikeNameGenerator* current = s_instance.get();
  // The first instance stays and the newcomer removes its whole game object. One already marked
  // destroyed does not count and is replaced.
  if (current && current != this && !current->destroyed()) {
    gameObject()->SetActive(false);
    Destroy(gameObject());
    return;
  }
  s_instance = this;
}

void GhostBikeNameGenerator::OnDestroy() {
  // A discarded duplicate also ends up here and must not clear the surviving instance.
  if (s_instance.get() == this) s_instance.reset();
}

std::string GhostBikeNameGenerator::GetRandomGuestName() { return "guest_" + std::to_string(Random::Range(1000, 10000)); }

// Adds up the shares until the sum reaches `b`. With 50 for "us" and 20 for "es", 60 passes the
// first sum and stops at 70, giving "es". Draws beyond the last sum fall to "in".
std::string_view GhostBikeNameGenerator::GroupOf(int b) const {
  const std::pair<int, std::string_view> groups[] = {{_usPercentage, "us"}, {_esPercentage, "es"},
                                                      {_ptPercentage, "pt"}, {_ruPercentage, "ru"},
                                                      {_itPercentage, "it"}, {_frPercentage, "fr"},
                                                      {_dePercentage, "de"}};
  int sum = 0;
  for (const auto& [percentage, code] : groups) {
    sum += percentage;
    if (b <= sum) return code;
  }
  return "in";
}

std::string GhostBikeNameGenerator::GetRandomCountryCode() {
  // A GuestProbability of 0 never takes this exit and 100 always does.
  if (Random::Range(0, 100) < GuestProbability) return "in";
  const std::string_view group = GroupOf(Random::Range(0, 100));
  if (group == "us") return std::string(Pick(kEnglish));
  if (group == "es") return std::string(Pick(kSpanish));
  if (group == "pt") return std::string(Pick(kPortuguese));
  return std::string(group);
}

// Codes not matched here, the empty one included, count as English, which is how the kEnglish
// codes get their language.
SystemLanguage GhostBikeNameGenerator::LanguageOfCountry(std::string_view c) {
  for (std::string_view code : kSpanish)
    if (c == code) return SystemLanguage::Spanish;
  for (std::string_view code : kPortuguese)
    if (c == code) return SystemLanguage::Portuguese;
  if (c == "it") return SystemLanguage::Italian;
  if (c == "ru") return SystemLanguage::Russian;
  if (c == "fr") return SystemLanguage::French;
  if (c == "de") return SystemLanguage::German;
  if (c == "in") return SystemLanguage::Indonesian;
  return SystemLanguage::English;
}

std::string GhostBikeNameGenerator::getFullName(std::string_view pCountry) {
  return getFullName(LanguageOfCountry(pCountry));
}

std::string GhostBikeNameGenerator::getFullName(SystemLanguage pLanguage) {
  const Names* first = nullptr;
  const Names* last = nullptr;
  switch (pLanguage) {
    case SystemLanguage::English: first = &_usNames, last = &_usLastNames; break;
    case SystemLanguage::French: first = &_frNames, last = &_frLastNames; break;
    case SystemLanguage::German: first = &_deNames, last = &_deLastNames; break;
    case SystemLanguage::Indonesian: first = &_inNames, last = &_inLastNames; break;
    case SystemLanguage::Italian: first = &_itNames, last = &_itLastNames; break;
    case SystemLanguage::Portuguese: first = &_ptNames, last = &_ptLastNames; break;
    case SystemLanguage::Russian: first = &_ruNames, last = &_ruLastNames; break;
    case SystemLanguage::Spanish: first = &_esNames, last = &_esLastNames; break;
    default: return "";
  }
  // Only logged: PickName then gives an empty part, and the name is still built around the space.
  if (first->empty() || last->empty())
    Debug::LogError("GhostBikeNameGenerator: no names for " + LanguageName(pLanguage));
  // Drawn in its own statement because the operands of + have no fixed order; this way the first
  // name always uses the earlier random number.
  std::string name = PickName(*first);
  return name + " " + PickName(*last);
}
