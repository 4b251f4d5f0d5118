#pragma once
// The game's event bus: senders and listeners know only the event type.
// Each event goes out under its name on the engine's messenger, with one int
// or nothing. Listeners are called in the order they subscribed; a broadcast
// nobody listens to does nothing.
//
// AddListener answers an RAII token: keep it in an engine::Subscription (or
// engine::Subscriptions) member, so the callback goes with the component and
// no broadcast can reach a destroyed one.
//
//   _subs.Add(GameMessenger::AddListener(GameMessageType::checkpoint, [this] { OnCheckpoint(); }));
//
// Tokens cannot be copied, so such a component needs a copy constructor that
// copies its authored fields only (templates are cloned by copying); the copy
// subscribes for itself when it wakes.
#include <functional>

#include "engine/core/Messenger.h"
#include "game/core/GameMessageType.h"

class GameMessenger {
 public:
  static void Broadcast(GameMessageType type, int value);
  static void Broadcast(GameMessageType type);

  // An event name holds callbacks of one kind (int or none); a callback of
  // the other kind is refused with a logged error and an empty token.
  [[nodiscard]] static engine::Subscription AddListener(GameMessageType type, std::function<void(int)> callback);
  [[nodiscard]] static engine::Subscription AddListener(GameMessageType type, std::function<void()> callback);

  // Takes out exactly that callback, before its token goes. Removing one that
  // is not registered is a logged error of the messenger.
  static void RemoveListener(engine::Subscription& subscription);
};
