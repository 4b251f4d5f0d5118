#include "game/ads/InfoPanelController.h"

#include "engine/core/GameObject.h"

using namespace engine;

void InfoPanelController::Start() {
  const SystemLanguage device = DeviceLanguage();
  const TextLanguage* chosen = nullptr;
  for (const auto& entry : m_TextLanguages)
    if (entry.systemLanguage == device) {
      chosen = &entry;
      break;
    }
  if (!chosen)
    for (const auto& entry : m_TextLanguages)
      if (entry.systemLanguage == SystemLanguage::English) {
        chosen = &entry;
        break;
      }
  if (chosen)
    if (Text* text = m_KyrelText.get()) text->setText(chosen->text);
}

void InfoPanelController::Close() { Destroy(gameObject()); }
