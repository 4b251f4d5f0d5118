#pragma once
// The answer of a games-service sign-in (and of the saved-games manager's
// save and load): true on success.
#include <functional>

using LoginDelegate = std::function<void(bool)>;
