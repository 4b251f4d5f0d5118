#pragma once
// Whether the menu has started: the name of the first screen the menu scene
// shows, or "" before it does. Runner options that act once the game is in
// its menu wait on it.
#include <string>

namespace content {

std::string MenuFirstScreen();

}  // namespace content
