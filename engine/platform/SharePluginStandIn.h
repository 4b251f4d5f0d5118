#pragma once
// Stand-in of the maker's share plugin, Java class "com.kyrel.QzoShare":
// "Initialize"(activity) once, then "Share"(subject, message) hands the text
// to the desktop share (DesktopShare).
namespace engine {

class JavaBridge;

class SharePluginStandIn {
 public:
  static constexpr const char* kClassName = "com.kyrel.QzoShare";

  static void Install(JavaBridge& bridge);
  static SharePluginStandIn& Current();

  bool initialized() const { return initialized_; }
  int shares() const { return shares_; }

 private:
  bool initialized_ = false;
  int shares_ = 0;
};

}  // namespace engine
