#pragma once
// One stored look of a driven component (a text, a rectangle) for one
// language. Entries are plain copyable values; a copy is a field-by-field
// clone.
#include <typeinfo>

#include "game/ui/localisation/SystemLanguage.h"

template <class T>
class AComponentLanguageSetting {
 public:
  virtual ~AComponentLanguageSetting() = default;

  SystemLanguage language() const { return m_language; }
  SystemLanguage GetLanguage() const { return m_language; }
  void SetLanguage(SystemLanguage language) { m_language = language; }

  // Captures the look of `obj`.
  virtual void Setting(const T& obj) = 0;
  // Applies the stored look to `obj`.
  virtual void SetObject(T& obj) const = 0;
  // Whether the stored looks are the same (the language is not compared).
  virtual bool Equals(const AComponentLanguageSetting& other) const = 0;

 protected:
  // Entries compare equal only with entries of exactly the same kind.
  bool SameKind(const AComponentLanguageSetting& other) const { return typeid(*this) == typeid(other); }

  SystemLanguage m_language = SystemLanguage::Unknown;
};
