#pragma once
// Makes a UI rectangle's layout follow the language.
#include "engine/ui/RectTransform.h"
#include "game/ui/localisation/AComponentsLanguageSettings.h"
#include "game/ui/localisation/RectTransformSettings.h"

class RectTransformLanguageSettings
    : public AComponentsLanguageSettings<engine::RectTransform, RectTransformSettings> {};
