#pragma once
// Text lookup for the whole game, and the screen component that refreshes
// a screen's per-language parts.
//
// The static part is the facade every other part of the game uses:
//   LanguageSettings::GetString("txtError")
// It is set up once by InitializeLanguage (InitLanguage) before any text is
// looked up, and lives for the whole run.
//
// The component part sits on screen objects: when created it collects the
// per-language components of its object and active children and applies the
// current language to them; UpdateComponents re-applies it on every
// LanguageSettings of the scene after a language change.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/localisation/IObjectLanguageSettings.h"
#include "game/ui/localisation/SystemLanguage.h"

class ILanguageDAO;
class ILanguageManager;

class LanguageSettings : public engine::MonoBehaviour {
 public:
  // ---- the facade ----
  // Creates the language manager and loads the current language's table;
  // a later call changes nothing.
  static void InitLanguage();
  static bool initialized();
  // Answered anew on every call (the preference, else the device or the
  // configured default).
  static SystemLanguage currenLanguage();
  // "" for the empty key; "KEY NOT FOUND" for a key the table lacks. Before
  // InitLanguage it answers "" (logged): nothing is loaded yet.
  static std::string GetString(std::string_view id);
  // The key's text in another language's table, read for this call: "" when
  // absent or unreadable.
  static std::string GetStringByLanguage(std::string_view stringId, SystemLanguage language);
  // Loads the language's table, stores the choice and, when asked, refreshes
  // every LanguageSettings component of the scene.
  static void SetLanguage(SystemLanguage language, bool updateComponentScene = true);
  static std::vector<SystemLanguage> GetLanguagesSupported();
  static void UpdateComponents();

  // Forgets the manager, the table and the flag (tests start from scratch).
  static void ResetForTests();

  // ---- the component ----
  void Awake() override;
  // Applies the current language to every collected component, in order.
  void UpdateComponent();

 private:
  static ILanguageManager& Manager();

  std::vector<engine::Ref<IObjectLanguageSettings>> m_listComponents;
};
