#pragma once
// A component that drives another component of its object (of kind T) per
// language: a list of per-language looks (entries of type H) and a default
// for the languages without one. The screen's LanguageSettings calls
// SetObject with the current language when the screen is created and on
// every language change.
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/localisation/IObjectLanguageSettings.h"

template <class T, class H>
class AComponentsLanguageSettings : public engine::MonoBehaviour, public IObjectLanguageSettings {
 public:
  T* component() const { return m_component.get(); }
  void setComponent(T* component) { m_component = component; }
  const H& settingDefault() const { return m_settingDefault; }
  void setSettingDefault(H setting) { m_settingDefault = std::move(setting); }
  std::vector<H>& listSettingComponent() { return m_listSettingComponent; }
  const std::vector<H>& listSettingComponent() const { return m_listSettingComponent; }

  // When first enabled: drive this object's own component unless another
  // one was set.
  void Start() override { TakeOwnComponent(); }

  void Setting(SystemLanguage language) override {
    T* driven = TakeOwnComponent();
    if (!driven) return;
    if (H* entry = FindSetting(language)) {
      entry->Setting(*driven);
      return;
    }
    H entry;
    entry.Setting(*driven);
    entry.SetLanguage(language);
    m_listSettingComponent.push_back(std::move(entry));
  }

  // A default that was never captured (still all at its initial values)
  // leaves the look as it was authored rather than blanking it.
  void SetObject(SystemLanguage language) override {
    T* driven = TakeOwnComponent();
    if (!driven) return;
    if (const H* entry = FindSetting(language)) {
      entry->SetObject(*driven);
    } else if (!DefaultSettingIsNull()) {
      m_settingDefault.SetObject(*driven);
    }
  }

  void SetDefaultSetting() override {
    T* driven = TakeOwnComponent();
    if (!driven) return;
    H entry;
    entry.Setting(*driven);
    m_settingDefault = std::move(entry);
  }

  // Compares the language's entry with the driven component's look as it
  // is now; false when the language has no entry.
  bool CompareCurrentSetting(SystemLanguage language) override {
    const H* entry = FindSetting(language);
    T* driven = TakeOwnComponent();
    if (!entry || !driven) return false;
    H current;
    current.Setting(*driven);
    return entry->Equals(current);
  }

  bool DefaultSettingIsNull() override { return m_settingDefault.Equals(H{}); }

  bool Clone(const IObjectLanguageSettings* obj) override {
    if (!obj || typeid(*obj) != typeid(*this)) return false;
    const auto* other = dynamic_cast<const AComponentsLanguageSettings*>(obj);
    if (!other) return false;
    m_settingDefault = other->m_settingDefault;
    m_listSettingComponent = other->m_listSettingComponent;
    return true;
  }

 protected:
  // The last entry of that language, or none.
  H* FindSetting(SystemLanguage language) {
    H* found = nullptr;
    for (H& entry : m_listSettingComponent)
      if (entry.language() == language) found = &entry;
    return found;
  }

  T* TakeOwnComponent() {
    if (!m_component) m_component = gameObject()->template GetComponent<T>();
    return m_component.get();
  }

  engine::Ref<T> m_component;
  H m_settingDefault;
  std::vector<H> m_listSettingComponent;
};
