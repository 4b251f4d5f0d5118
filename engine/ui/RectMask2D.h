#pragma once
// Clips drawing and pointer hits of everything below to this object's rect,
// without needing a graphic of its own.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
