#pragma once
// Where the analytics stand-ins send what the phone would have sent: the
// backend SDK's events and the maker's analytics plugin's calls are appended,
// one JSON object per line, to "analytics.log" in the data directory.
//   {"time":1700000000000,"source":"backend","event":"Quickmatch","params":{...}}
//   {"time":1700000000000,"source":"plugin","event":"ItemBuy","args":["Moto1",1,"1500"]}
// Safe from any thread; lines are written whole and never interleaved.
#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.log";

  static std::filesystem::path Path();
  // Appends {"time", "source", "event"} followed by the members of `fields`
  // (an object; anything else is ignored). A write failure is logged.
  static void Append(std::string_view source, std::string_view event,
                     const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
  // Every record in the log, oldest first; lines that do not parse are
  // skipped. For tests and tools.
  static std::vector<nlohmann::ordered_json> ReadAll();
};

}  // namespace engine
