// The analytics plugin stand-in behind the Java bridge and the shared
// analytics log.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/AnalyticsPluginStandIn.h"
#include "engine/platform/BackendSdk.h"
#include "engine/platform/JavaBridge.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace engine;

class AnalyticsPluginTest : public testsupport::WorldFixture {
 protected:
  // Reset puts back the engine's stand-ins, this plugin's among them.
  AnalyticsPluginTest() { JavaBridge::Instance().Reset(); }

  // Gets the plugin object from the class's static factory method, passing a default-constructed
  // Java object as its one argument.
  AndroidJavaObject MakeInstance() {
    return AndroidJavaClass(AnalyticsPluginStandIn::kClassName)
        .CallStatic<AndroidJavaObject>("createAnalyticsInstance", AndroidJavaObject());
  }
};

TEST_F(AnalyticsPluginTest, CallsAreAppendedInOrderWithTheirJavaTypes) {
  AndroidJavaObject plugin = MakeInstance();
  ASSERT_FALSE(plugin.isNull());
  // The count goes as an int and the price as text. The log must keep that difference: 1 without
  // quotes, "1500" with them.
  plugin.Call("ItemBuy", "Moto1", 1, "1500");
  plugin.Call("LevelRevive", "Endless", "Video");
  plugin.Call("SetSendLog", true);
  plugin.Call("BackButtonPress");
  BackendSdk::Instance().analytics().LogEvent("ChallengesInvite");

  auto records = AnalyticsLog::ReadAll();
  // Four plugin calls and one backend event. ASSERT stops the test here, since the lines below
  // index into the list.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0]["source"], "plugin");
  EXPECT_EQ(records[0]["event"], "ItemBuy");
  EXPECT_EQ(records[0]["args"].dump(), R"(["Moto1",1,"1500"])");
  EXPECT_EQ(records[1]["args"].dump(), R"(["Endless","Video"])");
  EXPECT_EQ(records[2]["args"].dump(), "[true]");
  EXPECT_EQ(records[3]["args"].dump(), "[]");
  EXPECT_EQ(records[4]["source"], "backend") << "both channels share the log";
  EXPECT_GT(records[0]["time"].get<std::int64_t>(), 0);
}

// A call whose argument count or types don't fit is reported as an error and leaves nothing in the
// analytics log.
TEST_F(AnalyticsPluginTest, CallsThatDoNotMatchThePluginAreRefused) {
  AndroidJavaObject plugin = MakeInstance();
  struct Case {
    const char* method;
    JavaArgs args;
  };
  const Case cases[] = {
      {"ItemBuy", {JavaValue("Moto1"), JavaValue(1), JavaValue(1500)}},  // price must be text
      {"LevelStart", {}},
      {"SetGPSSpender", {JavaValue("2")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // A new capture for each case, so an earlier case's error can't satisfy this one's check.
    LogCapture log;
    // Goes to the bridge directly because the cases hold ready-made argument lists of different
    // lengths.
    JavaBridge::Instance().Call(plugin, c.method, c.args, JavaType::Void);
    EXPECT_TRUE(log.contains(LogLevel::Error, std::string("AnalyticsPlugin stand-in: ") + c.method));
  }
  EXPECT_TRUE(AnalyticsLog::ReadAll().empty());
}

}  // namespace
