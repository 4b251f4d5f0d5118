/*
 * Picks a tip in Start through the index and time held by the screen manager, which lets separate
 * panels agree on one tip.
 */
#include "game/ui/UiTips.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ui/GuiManager.h"

using namespace engine;

void UiTips::Start() {
  GuiManager* gui = GuiManager::Instance();
  if (!gui || _tipList.empty()) {
    if (_tipList.empty()) Debug::LogError("UiTips: the panel has no tips");
    return;
  }
  int count = static_cast<int>(_tipList.size());
  float now = Time::realtimeSinceStartup();
  // TipTime moves only on a draw, so opening panels repeatedly does not prolong a tip.
  if (now - gui->TipTime > kSameTipSeconds) {
    gui->TipIndex = Random::Range(0, count);
    gui->TipTime = now;
  }
  // An index kept from a longer list is wrapped into this one.
  int index = gui->TipIndex % count;
  // In C++ the remainder keeps the sign: -1 with four tips gives -1, then 3.
  if (index < 0) index += count;
  if (_textTip) _textTip->SetIdString(_tipList[static_cast<size_t>(index)]);
}

void UiTips::Close() {
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
}
