#pragma once
// The stand-in of the maker's analytics plugin, Java class
// "com.kyrel.analytics.WyqQZOAnalytics", behind the Java bridge. Its static
// createAnalyticsInstance(activity) makes the object; each instance method
// appends its call to the analytics log (AnalyticsLog.h) with source
// "plugin" and the arguments in order. A call whose arguments do not match
// the plugin's method is logged as an error and dropped, as the phone would
// refuse it.
namespace engine {

class JavaBridge;

class AnalyticsPluginStandIn {
 public:
  static constexpr const char* kClassName = "com.kyrel.analytics.WyqQZOAnalytics";

  // Registers the class with the bridge. The bridge does so itself when it
  // is made and on every Reset() (PlatformStandIns.h).
  static void Install(JavaBridge& bridge);
};

}  // namespace engine
