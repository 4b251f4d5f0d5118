/*
 * Checks the bridge that lets engine code call Java classes by name while C++ handlers answer. A
 * call wraps its arguments as JavaValues, finds the handler registered for the class and member,
 * and converts the answer to the type the caller asked for. SetUp registers "test.Calc", whose
 * small handlers echo, count, throw or keep state. The bridge is shared by the process, so the
 * fixture resets it around each test, and it also turns on the recording of calls. The later tests
 * cover failures, resets and registrars.
 */
#include "engine/platform/JavaBridge.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace engine;

namespace {

// The C++ state behind a Java object. The constructor handler creates it, and "Add" gets it back
// through `state<Counter>()`, so the value lasts from call to call.
class Counter : public JavaObjectState {
 public:
  explicit Counter(int start) : value(start) {}
  int value;
};

class JavaBridgeTest : public platformtest::PlatformFixture {
 protected:
  void SetUp() override {
    JavaStandInClass cls("test.Calc");
    // Without arguments Echo answers an empty JavaValue, which the "void answer for bool" case
    // relies on.
    cls.Static("Echo", [](const JavaArgs& args) { return args.empty() ? JavaValue() : args[0]; })
        .Static("Count", [](const JavaArgs& args) { return JavaValue(static_cast<int>(args.size())); })
        .Static("Fail", [](const JavaArgs&) -> JavaValue { throw std::runtime_error("boom"); })
        .Field("ANSWER", [] { return JavaValue(42); })
        .Construct([](const JavaArgs& args) { return std::make_shared<Counter>(args.empty() ? 0 : args[0].AsInt()); })
        .Method("Add", [](const AndroidJavaObject& self, const JavaArgs& args) {
          self.state<Counter>()->value += args[0].AsInt();
          return JavaValue(self.state<Counter>()->value);
        });
    // Runs after the fixture's constructor has reset the bridge; a reset after this point removes
    // the class again.
    JavaBridge::Instance().RegisterClass(std::move(cls));
  }
};

TEST_F(JavaBridgeTest, ArgumentsKeepTheirJavaTypes) {
  AndroidJavaClass calc("test.Calc");
  EXPECT_EQ(calc.CallStatic<int>("Echo", 7), 7);
  // 2 to the power of 40 does not fit in 32 bits, so passing through an int anywhere would lose
  // it.
  EXPECT_EQ(calc.CallStatic<std::int64_t>("Echo", std::int64_t{1} << 40), std::int64_t{1} << 40);
  EXPECT_TRUE(calc.CallStatic<bool>("Echo", true));
  // A literal is a char pointer, which C++ would readily turn into a bool; it has to arrive as a
  // String.
  EXPECT_EQ(calc.CallStatic<std::string>("Echo", "text"), "text");
  EXPECT_EQ(calc.CallStatic<std::string>("Echo", std::string("owned")), "owned");
  EXPECT_EQ(calc.CallStatic<int>("Count", 1, 2L, false, "x"), 4);

  auto calls = JavaBridge::Instance().RecordedCalls("test.Calc", "Count");
  // Only the Count call is listed, because the Echo calls above were recorded under another
  // method.
  ASSERT_EQ(calls.size(), 1u);
  std::vector<JavaType> types;
  for (const auto& a : calls[0].args) types.push_back(a.type());
  EXPECT_EQ(types, (std::vector<JavaType>{JavaType::Int, JavaType::Long, JavaType::Bool, JavaType::String}));
}

TEST_F(JavaBridgeTest, InstancesFieldsAndObjectsRoundTrip) {
  AndroidJavaObject counter("test.Calc", 10);
  ASSERT_FALSE(counter.isNull());
  EXPECT_EQ(counter.Call<int>("Add", 5), 15);
  // 10 + 5 + 1: the second call starts from the 15 left by the first.
  EXPECT_EQ(counter.Call<int>("Add", 1), 16);
  // An object passed through a call is the same object.
  AndroidJavaObject back = AndroidJavaClass("test.Calc").CallStatic<AndroidJavaObject>("Echo", counter);
  EXPECT_TRUE(back == counter);
  EXPECT_EQ(AndroidJavaClass("test.Calc").GetStatic<int>("ANSWER"), 42);
}

// Every failure is one logged error and the asked type's default.
TEST_F(JavaBridgeTest, FailuresAnswerTheTypesDefault) {
  struct Case {
    const char* what;
    std::function<bool()> answersDefault;
    const char* logged;
  };
  // Both are made before any log capture starts, so the single line counted per case comes from
  // the call itself. The lambdas hold them by reference.
  AndroidJavaClass missing("test.Missing");
  AndroidJavaClass calc("test.Calc");
  // The conversion is strict: the text "7" is not parsed into the number 7 but gives 0 and an
  // error. The void call has no answer to compare, so its lambda returns true and the logged text
  // alone is tested.
  std::vector<Case> cases = {
      {"missing class, bool", [&] { return missing.CallStatic<bool>("X") == false; }, "no class test.Missing"},
      {"missing class, int", [&] { return missing.CallStatic<int>("X") == 0; }, "no class test.Missing"},
      {"missing class, long", [&] { return missing.CallStatic<std::int64_t>("X") == 0; }, "no class test.Missing"},
      {"missing class, text", [&] { return missing.CallStatic<std::string>("X").empty(); }, "no class test.Missing"},
      {"missing class, object", [&] { return missing.CallStatic<AndroidJavaObject>("X").isNull(); }, "no class"},
      {"missing class, void", [&] { missing.CallStatic("X", 1); return true; }, "test.Missing.X(1)"},
      {"missing method", [&] { return calc.CallStatic<int>("Nope", 3) == 0; }, "no static method test.Calc.Nope(3)"},
      {"missing field", [&] { return calc.GetStatic<int>("NOPE") == 0; }, "no static field test.Calc.NOPE"},
      {"wrong answer type", [&] { return calc.CallStatic<int>("Echo", "7") == 0; }, "answered String where int"},
      {"void answer for bool", [&] { return calc.CallStatic<bool>("Echo") == false; }, "answered void where boolean"},
      {"handler fails", [&] { return calc.CallStatic<std::string>("Fail").empty(); }, "failed: boom"},
      {"no constructor", [&] { return AndroidJavaObject("test.Missing", 1).isNull(); }, "no constructor stand-in"},
      {"null object", [&] { return AndroidJavaObject().Call<int>("Add", 1) == 0; }, "on a null object"},
      {"missing instance method", [&] { return AndroidJavaObject("test.Calc").Call<bool>("Sub") == false; },
       "no method test.Calc.Sub()"},
  };
  for (const auto& c : cases) {
    LogCapture cap;
    EXPECT_TRUE(c.answersDefault()) << c.what;
    // Counts lines of every level, so an extra warning or a second error for the same failure also
    // fails the case.
    EXPECT_EQ(cap.lines().size(), 1u) << c.what;
    EXPECT_TRUE(cap.contains(LogLevel::Error, c.logged)) << c.what;
  }
}

// A caller that waits for the plugin's answer must learn that the call failed.
TEST_F(JavaBridgeTest, TryCallStaticTellsWhetherTheCallWasMade) {
  AndroidJavaClass missing("test.Missing");
  AndroidJavaClass calc("test.Calc");
  LogCapture cap;
  EXPECT_FALSE(missing.TryCallStatic("X"));
  EXPECT_FALSE(calc.TryCallStatic("Nope"));
  EXPECT_FALSE(calc.TryCallStatic("Fail"));
  // An empty optional, where CallStatic would give 0, which a caller could not tell from a real
  // answer of 0.
  EXPECT_EQ(calc.TryCallStatic<int>("Echo", "7"), std::nullopt);  // the wrong type
  // One line for each of the four failed calls above.
  EXPECT_EQ(cap.lines().size(), 4u);
  // Without a requested type the answer is ignored, and true only means that the handler ran.
  EXPECT_TRUE(calc.TryCallStatic("Echo", 1));
  EXPECT_EQ(calc.TryCallStatic<int>("Echo", 7), 7);
}

TEST_F(JavaBridgeTest, ResetPutsBackFreshBuiltInStandIns) {
  JavaBridge& bridge = JavaBridge::Instance();
  ASSERT_TRUE(bridge.HasClass("test.Calc"));
  // Drops what the test registered and puts the built-in classes back.
  bridge.Reset();
  EXPECT_FALSE(bridge.HasClass("test.Calc"));
  for (const char* name : {"com.kyrel.QzoAds", "com.kyrel.QzoShare", JavaBridge::kPlayerClass})
    EXPECT_TRUE(bridge.HasClass(name)) << name;
  // The player class answers the current activity, which has a launch intent.
  auto activity = AndroidJavaClass(JavaBridge::kPlayerClass).GetStatic<AndroidJavaObject>(JavaBridge::kCurrentActivityField);
  ASSERT_FALSE(activity.isNull());
  EXPECT_FALSE(activity.Call<AndroidJavaObject>("getIntent").isNull());
}

TEST_F(JavaBridgeTest, RegistrarsInstallNowAndOnEveryReset) {
  // Static because the registrar's function runs again on later resets, including the one in the
  // fixture's teardown, when a local counter would be gone.
  static int installs = 0;
  static const JavaStandInRegistrar reg([](JavaBridge& b) {
    ++installs;
    b.RegisterClass(JavaStandInClass("test.Registered").Static("Ping", [](const JavaArgs&) { return JavaValue(true); }));
  });
  // Constructing the registrar already installed the class, with no reset in between.
  EXPECT_EQ(installs, 1);
  EXPECT_TRUE(AndroidJavaClass("test.Registered").CallStatic<bool>("Ping"));
  JavaBridge::Instance().Reset();
  EXPECT_EQ(installs, 2);
  EXPECT_TRUE(AndroidJavaClass("test.Registered").CallStatic<bool>("Ping"));
}

}  // namespace
