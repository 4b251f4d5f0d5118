#pragma once
// The text of a cross-promotion info panel in the device's language: when
// the panel starts it shows the authored text of the device's language,
// else the English one, else leaves the text as authored.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/localisation/SystemLanguage.h"

// One authored text of the panel.
struct TextLanguage {
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string text;
};

class InfoPanelController : public engine::MonoBehaviour {
 public:
  void Start() override;
  // Bound to the panel's own close button: the panel goes for good.
  void Close();

  // ---- authored ----
  engine::Ref<engine::Text> m_KyrelText;
  std::vector<TextLanguage> m_TextLanguages;
};
