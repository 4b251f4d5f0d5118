/*
 * Registers a Java class whose shared helper object turns an exit call into a quit request on the
 * current World.
 */
#include "engine/platform/QuitPluginStandIn.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {
class QuitHelperState : public JavaObjectState {};
}  // namespace

void QuitPluginStandIn::Install(JavaBridge& bridge) {
  auto helper = AndroidJavaObject::Wrap(kClassName, std::make_shared<QuitHelperState>());
  JavaStandInClass cls(kClassName);
  // Field and static call capture the same helper, so either way of reading it gives one object.
  cls.Field("Instance", [helper] { return JavaValue(helper); });
  cls.Static("Instance", [helper](const JavaArgs&) { return JavaValue(helper); });
  cls.Method("AN_Exit", [](const AndroidJavaObject&, const JavaArgs&) {
    Debug::Log("AN_QuitHelper: exit");
    // With no current world, the exit is only logged.
    if (World* world = World::currentOrNull()) world->RequestQuit();
    return JavaValue();
  });
  bridge.RegisterClass(std::move(cls));
}

}  // namespace engine
