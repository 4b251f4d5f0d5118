#include "engine/platform/SharePluginStandIn.h"

#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<SharePluginStandIn> g_current;
}  // namespace

void SharePluginStandIn::Install(JavaBridge& bridge) {
  // The closures share ownership, so this instance outlives its replacement in g_current for as
  // long as they exist.
  auto fresh = std::make_shared<SharePluginStandIn>();
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_current = fresh;
  }
  JavaStandInClass cls(kClassName);
  cls.Static("Initialize", [fresh](const JavaArgs& args) {
    // The empty check must come first, because args[0] needs an element.
    if (args.empty() || args[0].AsObject().isNull()) {
      Debug::LogError("QzoShare stand-in: Initialize needs the current activity");
    } else {
      fresh->initialized_ = true;
    }
    return JavaValue();
  });
  cls.Static("Share", [fresh](const JavaArgs& args) {
    ++fresh->shares_;
    DesktopShare::ShareText(args.size() > 0 ? args[0].AsString() : "", args.size() > 1 ? args[1].AsString() : "");
    return JavaValue();
  });
  bridge.RegisterClass(std::move(cls));
}

SharePluginStandIn& SharePluginStandIn::Current() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_current) return *g_current;
  }
  // Called with g_mutex released: making the bridge runs Install, which locks the same
  // non-recursive mutex.
  JavaBridge::Instance();
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_current) g_current = std::make_shared<SharePluginStandIn>();
  return *g_current;
}

}  // namespace engine
