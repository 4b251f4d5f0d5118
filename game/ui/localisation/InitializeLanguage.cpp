/*
 * Delegates to InitLanguage, which keeps a table that already exists.
 */
#include "game/ui/localisation/InitializeLanguage.h"

#include "game/ui/localisation/LanguageSettings.h"

void InitializeLanguage::Awake() { LanguageSettings::InitLanguage(); }
