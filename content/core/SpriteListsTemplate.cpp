// "SpriteLists": the icon of every bike and rider and the achievement
// pictures. The pictures are files under assets/ made by
// tools/placeholder_art (plates with the name on them).
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/core/AchievementIds.h"
#include "game/core/SpriteLists.h"

namespace {

const bool registered = engine::Resources::RegisterTemplate("SpriteLists", [](engine::GameObject& root) {
  auto* lists = root.AddComponent<SpriteLists>();
  for (int i = 0; i < kBikeCount; ++i) {
    auto bike = static_cast<eBike>(i);
    lists->_bikeIcons.push_back({bike, engine::Resources::LoadSprite("Icons/Bikes/" + std::string(ToString(bike)))});
  }
  for (int i = 0; i < kDriverCount; ++i) {
    auto driver = static_cast<eDriver>(i);
    lists->_characterIcons.push_back(
        {driver, engine::Resources::LoadSprite("Icons/Drivers/" + std::string(ToString(driver)))});
  }
  for (const AchievementInfo& achievement : kAchievements)
    lists->_achievementsImages.push_back(engine::Resources::LoadSprite("Achievements/" + std::string(achievement.id)));
});

}  // namespace
