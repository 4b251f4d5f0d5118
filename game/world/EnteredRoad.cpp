/*
 * Turns a physics trigger contact into a message: the handler filters by tag and by the presence
 * of a Game, then the module above the trigger supplies the integer that listeners cast back to a
 * road type.
 */
#include "game/world/EnteredRoad.h"

#include "engine/physics/Collider.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"
#include "game/world/RoadTypeEnvironment.h"

using namespace engine;

void EnteredRoad::Start() {
  CarController* bike = GetComponentInParent<CarController>();
  if (bike && bike->IsIA()) Destroy(this);
}

void EnteredRoad::OnTriggerEnter(Collider* other) {
  if (!other || !other->CompareTag("RoadLPFix") || !Game::Instance()) return;
  SetMonster(other);
}

void EnteredRoad::SetMonster(Collider* trigger) {
  RoadTypeEnvironment* module = trigger->GetComponentInParent<RoadTypeEnvironment>();
  if (!module) return;
  GameMessenger::Broadcast(GameMessageType::enteredRoadModule, static_cast<int>(module->getEnvironment()));
}
