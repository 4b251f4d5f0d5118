#include "engine/platform/BackendSdkAnalytics.h"

#include "engine/platform/AnalyticsLog.h"

namespace engine {

void BackendSdkAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { enabled_ = enabled; }

void BackendSdkAnalytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void BackendSdkAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!enabled_) return;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& p : parameters)
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  AnalyticsLog::Append("backend", name, {{"params", params}});
}

}  // namespace engine
