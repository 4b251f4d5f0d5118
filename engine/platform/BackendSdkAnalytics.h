#pragma once
// The analytics part of the backend SDK stand-in: a collection switch and
// named events with ordered parameters, appended to the analytics log
// (AnalyticsLog.h) with source "backend" while collection is on.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
  AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  AnalyticsParameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}
  AnalyticsParameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
  AnalyticsParameter(std::string name, int value) : name(std::move(name)), value(std::int64_t{value}) {}
  AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}

  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

class BackendSdkAnalytics {
 public:
  // On until switched off, as on the phone.
  void SetAnalyticsCollectionEnabled(bool enabled);
  bool collectionEnabled() const { return enabled_; }

  // Dropped while collection is off.
  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  void ResetForTests() { enabled_ = true; }

 private:
  std::atomic<bool> enabled_{true};
};

}  // namespace engine
