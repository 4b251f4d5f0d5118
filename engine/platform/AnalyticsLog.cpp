#include "engine/platform/AnalyticsLog.h"

#include <fstream>
#include <mutex>
#include <string>

#include "engine/config/Clock.h"
#include "engine/config/DataDir.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformFiles.h"

namespace engine {

namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

std::filesystem::path AnalyticsLog::Path() { return DataDir::PathFor(kFileName); }

void AnalyticsLog::Append(std::string_view source, std::string_view event, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json record;
  record["time"] = Clock::NowUtcMs();
  record["source"] = std::string(source);
  record["event"] = std::string(event);
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it) record[it.key()] = it.value();
  std::string line = platform_files::JsonText(record);

  std::lock_guard lock(LogMutex());
  std::ofstream out(Path(), std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  if (!out) Debug::LogError("AnalyticsLog: cannot append to " + Path().string());
}

std::vector<nlohmann::ordered_json> AnalyticsLog::ReadAll() {
  std::vector<nlohmann::ordered_json> records;
  std::lock_guard lock(LogMutex());
  std::ifstream in(Path(), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!parsed.is_discarded()) records.push_back(std::move(parsed));
  }
  return records;
}

}  // namespace engine
