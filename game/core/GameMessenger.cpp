/*
 * Passes each call on to the engine's messenger, with the event type turned into its name by
 * ToString, so a broadcast meets the listeners added under that same name and payload kind.
 */
#include "game/core/GameMessenger.h"

using namespace engine;

void GameMessenger::Broadcast(GameMessageType type, int value) { Messenger::Broadcast<int>(ToString(type), value); }

void GameMessenger::Broadcast(GameMessageType type) { Messenger::Broadcast<>(ToString(type)); }

Subscription GameMessenger::AddListener(GameMessageType type, std::function<void(int)> callback) {
  return Messenger::AddListener<int>(ToString(type), std::move(callback));
}

Subscription GameMessenger::AddListener(GameMessageType type, std::function<void()> callback) {
  return Messenger::AddListener<>(ToString(type), std::move(callback));
}

void GameMessenger::RemoveListener(Subscription& subscription) { Messenger::RemoveListener(subscription); }
