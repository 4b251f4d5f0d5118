/*
 * Registers the player class, whose static field leads to an activity object, whose method in turn
 * leads to an intent object.
 */
#include "engine/platform/PlayerStandIn.h"

#include <memory>

#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {
class ActivityState : public JavaObjectState {};
class IntentState : public JavaObjectState {};
}  // namespace

void PlayerStandIn::Install(JavaBridge& bridge) {
  // Made once per Install and captured by the closures below, so repeated reads give the same
  // activity and intent.
  auto activity = AndroidJavaObject::Wrap(kActivityClass, std::make_shared<ActivityState>());
  auto intent = AndroidJavaObject::Wrap(kIntentClass, std::make_shared<IntentState>());

  JavaStandInClass player(JavaBridge::kPlayerClass);
  player.Field(JavaBridge::kCurrentActivityField, [activity] { return JavaValue(activity); });
  bridge.RegisterClass(std::move(player));

  JavaStandInClass activityClass(kActivityClass);
  activityClass.Method("getIntent", [intent](const AndroidJavaObject&, const JavaArgs&) { return JavaValue(intent); });
  bridge.RegisterClass(std::move(activityClass));

  // Registered without members, as nothing here answers calls on the intent.
  bridge.RegisterClass(JavaStandInClass(kIntentClass));
}

}  // namespace engine
