/*
 * Looks up the authored texts by device language, then by English, and writes the hit to the text
 * component; if a language is listed twice, the earlier entry wins.
 */
#include "game/ads/InfoPanelController.h"

#include "engine/core/GameObject.h"

using namespace engine;

void InfoPanelController::Start() {
  auto find = [this](SystemLanguage language) -> const TextLanguage* {
    for (const auto& entry : m_TextLanguages)
      if (entry.systemLanguage == language) return &entry;
    return nullptr;
  };
  const TextLanguage* chosen = find(DeviceLanguage());
  if (!chosen) chosen = find(SystemLanguage::English);
  if (chosen)
    if (Text* text = m_KyrelText.get()) text->setText(chosen->text);
}

void InfoPanelController::Close() { Destroy(gameObject()); }
