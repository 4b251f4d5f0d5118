#pragma once
// A marker component some menu templates carry; it has no behaviour.
#include "engine/core/Behaviour.h"

class BlinkController : public engine::MonoBehaviour {};
