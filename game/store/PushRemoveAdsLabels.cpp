#include "game/store/PushRemoveAdsLabels.h"

#include "game/ui/localisation/LanguageSettings.h"

// The exclamation mark is added here, so the translation goes without it.
void PushRemoveAdsLabels::Awake() {
  if (_title) _title->setText(LanguageSettings::GetString("txtRemoveAds") + "!");
}
