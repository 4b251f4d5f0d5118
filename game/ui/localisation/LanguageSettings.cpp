/*
 * Holds one text lookup for the whole process and pushes the current language into the
 * per-language parts of each screen. The static functions share a single LookupState, in which the
 * manager decides the language and the DAO supplies the texts. Awake collects a screen's parts
 * once, and UpdateComponent applies the language to that list, both then and after SetLanguage.
 */
#include "game/ui/localisation/LanguageSettings.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/ui/localisation/LanguageManager.h"
#include "game/ui/localisation/LocalLanguageDAO.h"

using namespace engine;

namespace {

struct LookupState {
  std::unique_ptr<ILanguageManager> languageManager;
  std::unique_ptr<ILanguageDAO> languageDAO;
  bool isInitialized = false;
  bool warnedUninitialised = false;
};

// Built on first use, so it is ready whatever order other static objects are initialised in.
LookupState& State() {
  static LookupState state;
  return state;
}

}  // namespace

ILanguageManager& LanguageSettings::Manager() {
  LookupState& s = State();
  if (!s.languageManager) s.languageManager = std::make_unique<LanguageManager>();
  return *s.languageManager;
}

void LanguageSettings::InitLanguage() {
  LookupState& s = State();
  ILanguageManager& manager = Manager();
  // An existing table is kept, including one that SetLanguage created earlier, so a repeated call
  // does not load it again.
  if (!s.languageDAO) {
    s.languageDAO = std::make_unique<LocalLanguageDAO>();
    s.languageDAO->SetCurrentLanguage(manager.GetCurrentLanguage());
  }
  s.isInitialized = true;
}

bool LanguageSettings::initialized() { return State().isInitialized; }

SystemLanguage LanguageSettings::currenLanguage() { return Manager().GetCurrentLanguage(); }

std::string LanguageSettings::GetString(std::string_view id) {
  LookupState& s = State();
  if (!s.languageDAO) {
    // The flag limits the log to the first such lookup; later ones answer empty without a message.
    if (!s.warnedUninitialised) {
      s.warnedUninitialised = true;
      Debug::LogError("LanguageSettings GetString before the texts were loaded: \"" + std::string(id) + "\"");
    }
    return "";
  }
  return s.languageDAO->GetString(id);
}

std::string LanguageSettings::GetStringByLanguage(std::string_view stringId, SystemLanguage language) {
  LookupState& s = State();
  if (s.languageDAO) return s.languageDAO->GetStringByLanguage(stringId, language);
  // The other language's table does not depend on the current one.
  return LocalLanguageDAO().GetStringByLanguage(stringId, language);
}

void LanguageSettings::SetLanguage(SystemLanguage language, bool updateComponentScene) {
  LookupState& s = State();
  if (!s.languageDAO) s.languageDAO = std::make_unique<LocalLanguageDAO>();
  // Table and stored choice both change before the refresh, because UpdateComponent asks the
  // manager for the language and parts may look up texts as they are applied.
  s.languageDAO->SetCurrentLanguage(language);
  Manager().SetCurrentLanguage(language);
  if (updateComponentScene) UpdateComponents();
}

std::vector<SystemLanguage> LanguageSettings::GetLanguagesSupported() { return Manager().GetLanguagesSupported(); }

void LanguageSettings::UpdateComponents() {
  for (LanguageSettings* settings : FindObjectsOfType<LanguageSettings>()) settings->UpdateComponent();
}

void LanguageSettings::ResetForTests() { State() = LookupState{}; }

void LanguageSettings::Awake() {
  m_listComponents.clear();
  // Active children only, judged by their own flags up to this object: a
  // screen is woken before the activity of its copied parts is brought up
  // to date.
  GameObject* self = gameObject();
  // The search takes in inactive objects too, so the loop below filters them: a label that is
  // itself active but sits under a switched-off panel is left out.
  for (IObjectLanguageSettings* component : self->GetComponentsInChildren<IObjectLanguageSettings>(true)) {
    auto* asComponent = dynamic_cast<Component*>(component);
    if (!asComponent) continue;
    bool active = true;
    for (Transform* t = asComponent->transform(); t; t = t->parent()) {
      if (!t->gameObject()->activeSelf()) {
        active = false;
        break;
      }
      if (t->gameObject() == self) break;
    }
    if (active) m_listComponents.emplace_back(component);
  }
  UpdateComponent();
}

void LanguageSettings::UpdateComponent() {
  SystemLanguage language = currenLanguage();
  // A Ref that no longer yields an object is skipped.
  for (const auto& ref : m_listComponents)
    if (IObjectLanguageSettings* component = ref.get()) component->SetObject(language);
}
