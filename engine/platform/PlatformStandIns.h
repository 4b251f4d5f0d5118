#pragma once
// Installs the engine's own Java stand-ins (the player class and the maker's
// ads, analytics, share and quit plugins) into the bridge. JavaBridge calls
// it when it is made and on Reset, so these stand-ins are always linked in.
namespace engine {

class JavaBridge;

void InstallPlatformStandIns(JavaBridge& bridge);

}  // namespace engine
