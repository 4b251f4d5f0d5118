#pragma once
// One row of the leaderboard screen: rank, name and kilometres. Rows of
// other players are dimmed; the first row carries the column titles.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LeaderboardContainer : public engine::MonoBehaviour {
 public:
  static constexpr float kOthersAlpha = 0.7f;

  // ---- authored ----
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _points;
  engine::Ref<engine::Text> _position;
  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::GameObject> _titles;

  void setInformation(const std::string& pName, std::int64_t pPoints, int pPosition, bool pFirst);

 private:
  std::string _nameSt;
  std::int64_t _pointsLg = 0;
  int _positionInt = 0;
};
