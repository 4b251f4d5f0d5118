#pragma once
// One row of a leaderboard page.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

struct sLeaderboardUserInfo {
  std::string name;                         // the player's display name
  std::int64_t points = 0;                  // score
  std::shared_ptr<engine::Texture2D> image;  // the player's picture
  int rank = 0;                             // place on the leaderboard
  int key = 0;                              // the page counter when the row arrived
};
