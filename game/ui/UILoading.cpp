/*
 * Waits frame by frame for the texts, then shows the content.
 */
#include "game/ui/UILoading.h"

#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

void UILoading::Start() { StartCoroutine(iWaitForTexts()); }

Routine UILoading::iWaitForTexts() {
  while (!LanguageSettings::initialized()) co_await NextFrame();
  _textsReady = true;
  ShowContent();
}

void UILoading::ShowContent() {
  if (loadingText) loadingText->gameObject()->SetActive(true);
  if (GameObject* tips = _tips.get()) tips->SetActive(!ShowAds);
}

// Called before the texts are ready, this only clears the flag, and iWaitForTexts shows the panel
// later.
void UILoading::SetTips() {
  ShowAds = false;
  // Asked after the texts were already shown: show the panel now.
  if (_textsReady) ShowContent();
}
