#include "engine/platform/PlatformStandIns.h"

#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/AnalyticsPluginStandIn.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlayerStandIn.h"
#include "engine/platform/QuitPluginStandIn.h"
#include "engine/platform/SharePluginStandIn.h"

namespace engine {

// Uses only the reference it is given, since the bridge calls this while it is still being made.
void InstallPlatformStandIns(JavaBridge& bridge) {
  PlayerStandIn::Install(bridge);
  AdsPluginStandIn::Install(bridge);
  AnalyticsPluginStandIn::Install(bridge);
  SharePluginStandIn::Install(bridge);
  QuitPluginStandIn::Install(bridge);
}

}  // namespace engine
