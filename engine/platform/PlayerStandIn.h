#pragma once
// Stand-in of the engine's Java player class (JavaBridge::kPlayerClass): its
// static field "currentActivity" is the app's activity, whose "getIntent"
// answers the launch intent (an object with nothing in it).
namespace engine {

class JavaBridge;

class PlayerStandIn {
 public:
  static constexpr const char* kActivityClass = "android.app.Activity";
  static constexpr const char* kIntentClass = "android.content.Intent";

  static void Install(JavaBridge& bridge);
};

}  // namespace engine
