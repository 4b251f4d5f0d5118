#pragma once
// Names of the achievement pictures (files "Achievements/<name>.png"). Each
// picture is named after its achievement's identifier in the games service,
// so these names must match the configured identifiers.
#include <string_view>

namespace content {

inline constexpr std::string_view kAchievementPictures[] = {
    "achievement_checkpoint_1", "achievement_checkpoint_2",  "achievement_checkpoint_3",
    "achievement_checkpoint_4", "achievement_checkpoint_5",  "achievement_distance_10km",
    "achievement_distance_25km", "achievement_distance_50km", "achievement_distance_100km",
    "achievement_distance_500km", "achievement_fast_overtake", "achievement_fast_crash",
    "achievement_bike_bought",  "achievement_paint",
};

}  // namespace content
