#pragma once
// The traffic's authored content: the 17 car templates and the drunk
// driver's ("IACars/<kind>", "IACars/DrunkDriver"), the race scene's traffic
// table, and the crossing car of the road modules' side streets.
#include <cstdint>
#include <string>

#include "game/world/eIAcar.h"

class IACarVelocities;
class PrefabsList;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kDrunkDriverTemplate = "IACars/DrunkDriver";
std::string IACarTemplatePath(eIAcar kind);

// What the traffic's rays see: every layer but "Ignore Raycast" and the
// road's ("Road", when it is named), so cars and bikes are seen whatever
// layer they are on.
uint32_t TrafficRayMask();

// The race scene's lane speeds and gap pairs.
void FillTrafficTable(IACarVelocities& table);

// Gives the asset registry the car templates, unless it has some already.
void HandTrafficTemplatesTo(PrefabsList& registry);

// Adds a crossing car to a road module: on the side street at `localZ`
// (metres from the module's start), starting at x 55 and heading towards
// -x. Answers the car's object.
engine::GameObject* AddCrossingCar(engine::Transform* moduleRoot, float localZ);

}  // namespace content
