#pragma once
// Stand-in of the quit plugin `AN_QuitHelper`: its static "Instance" (read
// as a field or called) gives the helper object, whose "AN_Exit" asks the
// frame loop to stop after the current frame.
namespace engine {

class JavaBridge;

class QuitPluginStandIn {
 public:
  static constexpr const char* kClassName = "com.kyrel.quit.AN_QuitHelper";

  static void Install(JavaBridge& bridge);
};

}  // namespace engine
