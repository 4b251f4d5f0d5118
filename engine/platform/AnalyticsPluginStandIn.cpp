#include "engine/platform/AnalyticsPluginStandIn.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {

using J = JavaType;

struct Signature {
  const char* method;
  std::vector<JavaType> args;
};

// The plugin's instance methods and the Java types of their arguments.
const std::vector<Signature>& Methods() {
  static const std::vector<Signature> methods = {
      {"ItemBuy", {J::String, J::Int, J::String}},
      {"ItemSpend", {J::String, J::Int}},
      {"ItemWin", {J::String, J::Int}},
      {"ItemEquip", {J::String}},
      {"LevelStart", {J::String}},
      {"LevelDie", {J::String}},
      {"LevelRevive", {J::String, J::String}},
      {"LevelComplete", {J::String}},
      {"EnterScreen", {J::String}},
      {"ButtonPress", {J::String}},
      {"BackButtonPress", {}},
      {"SetGPSSpender", {J::Int}},
      {"SetSendLog", {J::Bool}},
      {"SetCountry", {J::String}},
      {"SetIdUser", {J::String}},
      {"SetExperimentId", {J::String}},
      {"CheckIfPostedLastSession", {}},
      {"StartSession", {J::String}},
      {"EndSession", {}},
      {"OnPause", {}},
      {"OnResume", {}},
      {"RequestingRewarded", {J::String}},
      {"RequestingInterstitial", {J::String}},
      {"ShowAdRewarded", {J::String, J::String}},
      {"ShowAdInterstitial", {J::String, J::String}},
      {"CloseAd", {}},
  };
  return methods;
}

class AnalyticsInstance : public JavaObjectState {};

nlohmann::ordered_json JsonOf(const JavaValue& v) {
  switch (v.type()) {
    case J::Bool: return v.AsBool();
    case J::Int: return v.AsInt();
    case J::Long: return v.AsLong();
    case J::String: return v.AsString();
    default: return nullptr;
  }
}

std::string Expected(const Signature& sig) {
  std::string s = std::string(sig.method) + "(";
  for (size_t i = 0; i < sig.args.size(); ++i) s += (i ? ", " : "") + std::string(JavaTypeName(sig.args[i]));
  return s + ")";
}

}  // namespace

void AnalyticsPluginStandIn::Install(JavaBridge& bridge) {
  JavaStandInClass cls(kClassName);
  cls.Static("createAnalyticsInstance", [](const JavaArgs& args) -> JavaValue {
    if (args.size() != 1 || args[0].type() != J::Object) {
      Debug::LogError("AnalyticsPlugin stand-in: createAnalyticsInstance expects the current activity");
      return JavaValue(AndroidJavaObject());
    }
    return JavaValue(AndroidJavaObject::Wrap(kClassName, std::make_shared<AnalyticsInstance>()));
  });
  for (const Signature& sig : Methods()) {
    cls.Method(sig.method, [&sig](const AndroidJavaObject&, const JavaArgs& args) -> JavaValue {
      bool matches = args.size() == sig.args.size();
      for (size_t i = 0; matches && i < args.size(); ++i) matches = args[i].type() == sig.args[i];
      if (!matches) {
        Debug::LogError("AnalyticsPlugin stand-in: " + std::string(sig.method) + " called with " +
                        std::to_string(args.size()) + " argument(s) of other types; expected " + Expected(sig));
        return JavaValue();
      }
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (const auto& a : args) list.push_back(JsonOf(a));
      AnalyticsLog::Append("plugin", sig.method, {{"args", list}});
      return JavaValue();
    });
  }
  bridge.RegisterClass(std::move(cls));
}

}  // namespace engine
