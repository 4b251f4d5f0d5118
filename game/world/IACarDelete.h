#pragma once
// Marks the parts of a traffic car template that tools strip from it; it
// does nothing in play.
#include "engine/core/Behaviour.h"

class IACarDelete : public engine::MonoBehaviour {};
