#pragma once
// A per-language component of a screen: it applies the look (and for
// localised texts, the text) of a language to the part of the screen it
// drives. The screen's LanguageSettings calls SetObject on each language
// change; the other operations serve authoring.
#include "game/ui/localisation/SystemLanguage.h"

class IObjectLanguageSettings {
 public:
  virtual ~IObjectLanguageSettings() = default;
  // Captures the driven component's current look as that language's entry.
  virtual void Setting(SystemLanguage language) = 0;
  // Applies the language's entry, else the default one.
  virtual void SetObject(SystemLanguage language) = 0;
  // Captures the current look as the default.
  virtual void SetDefaultSetting() = 0;
  // Whether the language's entry matches the driven component's current look.
  virtual bool CompareCurrentSetting(SystemLanguage language) = 0;
  virtual bool DefaultSettingIsNull() = 0;
  // Copies another component's default and entries; false when it is not
  // of exactly the same kind.
  virtual bool Clone(const IObjectLanguageSettings* obj) = 0;
};
