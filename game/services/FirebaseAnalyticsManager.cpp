/*
 * Forwards named events to the backend SDK's analytics while a flag is set and drops them
 * otherwise. Init and Disable change the flag together with the SDK's own collection switch. The
 * convenience overloads pack their arguments into a parameter list and end in the overload that
 * takes a vector, so the check and the log line exist once.
 */
#include "game/services/FirebaseAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/BackendSdk.h"

using namespace engine;

void FirebaseAnalyticsManager::Init() {
  _initialized = true;
  BackendSdk::Instance().analytics().SetAnalyticsCollectionEnabled(true);
}

void FirebaseAnalyticsManager::Disable() {
  _initialized = false;
  BackendSdk::Instance().analytics().SetAnalyticsCollectionEnabled(false);
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name) { SendEvent(name, std::vector<AnalyticsParameter>{}); }

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // The gate for every overload: an event sent before Init or after Disable is dropped, not queued
  // for later.
  if (!_initialized) return;
  // The log gets the event's name; parameter values stay out of it.
  Debug::Log("FirebaseAnalytics: " + name);
  BackendSdk::Instance().analytics().LogEvent(name, parameters);
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const std::string& parameter,
                                         const std::string& value) {
  SendEvent(name, {{parameter, value}});
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const std::string& parameter, float value) {
  // Widened to double, so the stored value is the float's exact one: 0.1f becomes about
  // 0.1000000015.
  SendEvent(name, {{parameter, static_cast<double>(value)}});
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const std::string& name1, const std::string& text1,
                                         const std::string& name2, const std::string& text2) {
  SendEvent(name, {{name1, text1}, {name2, text2}});
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const std::string& name1, const std::string& text1,
                                         const std::string& name2, const std::string& text2,
                                         const std::string& name3, std::int64_t integer3) {
  // The list keeps the argument order, and the last value goes in as an integer, not as text.
  SendEvent(name, {{name1, text1}, {name2, text2}, {name3, integer3}});
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const std::string& name1, const std::string& text1,
                                         const std::string& name2, const std::string& text2,
                                         const std::string& name3, const std::string& text3,
                                         const std::string& name4, std::int64_t integer4) {
  SendEvent(name, {{name1, text1}, {name2, text2}, {name3, text3}, {name4, integer4}});
}
