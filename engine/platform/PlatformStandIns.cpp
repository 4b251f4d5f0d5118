#include "engine/platform/PlatformStandIns.h"

#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/AnalyticsPluginStandIn.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlayerStandIn.h"
#include "engine/platform/QuitPluginStandIn.h"
#include "engine/platform/SharePluginStandIn.h"

namespace engine {

void InstallPlatformStandIns(JavaBridge& bridge) {
  PlayerStandIn::Install(bridge);
  AdsPluginStandIn::Install(bridge);
  // Called here rather than left to its static registrar, which the linker
  // drops from a static library when nothing else refers to its file.
  AnalyticsPluginStandIn::Install(bridge);
  SharePluginStandIn::Install(bridge);
  QuitPluginStandIn::Install(bridge);
}

}  // namespace engine
