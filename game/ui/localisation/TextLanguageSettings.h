#pragma once
// Makes a text's look follow the language: per-language looks and a default.
#include "engine/ui/Text.h"
#include "game/ui/localisation/AComponentsLanguageSettings.h"
#include "game/ui/localisation/TextLanguageSetting.h"

class TextLanguageSettings : public AComponentsLanguageSettings<engine::Text, TextLanguageSetting> {};
