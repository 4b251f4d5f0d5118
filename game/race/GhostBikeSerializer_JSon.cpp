#include "game/race/GhostBikeSerializer_JSon.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

// Root object, sample list, sample: three levels; anything deeper is no
// ghost and is refused before the parser builds it.
constexpr int kMaxDepth = 3;

bool NestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

void AppendDouble(std::string& out, float value) {
  if (!std::isfinite(value)) value = 0.0f;
  char buffer[40];
  const int n = std::snprintf(buffer, sizeof buffer, "%.15g", static_cast<double>(value));
  out.append(buffer, static_cast<size_t>(n));
}

void AppendInt(std::string& out, int64_t value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// floor(value x 100) in single precision, held in the int32 range.
int32_t Hundredths(float value) {
  const float scaled = std::floor(value * 100.0f);
  if (!std::isfinite(scaled)) return 0;
  if (scaled >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (scaled < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(scaled);
}

void AppendString(std::string& out, const std::string& text) {
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Key(std::string& out, const char* key) {
  out += '"';
  out += key;
  out += "\":";
}

// A header number "read as text": a number's own text or a string's.
std::optional<std::string> NumberText(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
  if (it->is_number_float()) return it->dump();
  return std::nullopt;
}

std::string Text(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A sample number times 0.01; missing or not a number counts as 0.
float SampleValue(const Json& sample, const char* key) {
  auto it = sample.find(key);
  if (it == sample.end() || !it->is_number()) return 0.0f;
  return static_cast<float>(it->get<double>()) * 0.01f;
}

}  // namespace

std::string GhostBikeSerializer_JSon::Serialize(const GhostBike& ghost) {
  std::string out;
  out.reserve(200 + ghost.States().size() * 60);
  out += '{';
  Key(out, "time");
  AppendDouble(out, ghost.Time());
  out += ',';
  Key(out, "country");
  AppendString(out, ghost.Country());
  out += ',';
  Key(out, "playername");
  AppendString(out, ghost.PlayerName());
  const std::pair<const char*, int64_t> numbers[] = {
      {"bike", static_cast<int>(ghost.Bike())},       {"category", static_cast<int>(ghost.Category())},
      {"driver", static_cast<int>(ghost.Driver())},   {"trafficseed", ghost.TrafficSeed()},
      {"weather", static_cast<int>(ghost.Weather())}, {"night", ghost.Night() ? 1 : 0},
  };
  for (const auto& [key, value] : numbers) {
    out += ',';
    Key(out, key);
    AppendInt(out, value);
  }
  out += ',';
  Key(out, "paint");
  out += '{';
  Key(out, "r");
  AppendDouble(out, ghost.Color().r);
  out += ',';
  Key(out, "g");
  AppendDouble(out, ghost.Color().g);
  out += ',';
  Key(out, "b");
  AppendDouble(out, ghost.Color().b);
  out += "},";
  Key(out, "state_list");
  out += '[';
  bool first = true;
  for (const sGhostState& s : ghost.States()) {
    if (!first) out += ',';
    first = false;
    const std::pair<const char*, float> values[] = {{"px", s.position.x}, {"pz", s.position.z}, {"rz", s.rotation.z},
                                                    {"vx", s.velocity.x}, {"vz", s.velocity.z}, {"t", s.time}};
    out += '{';
    for (size_t i = 0; i < std::size(values); ++i) {
      if (i > 0) out += ',';
      Key(out, values[i].first);
      AppendInt(out, Hundredths(values[i].second));
    }
    out += '}';
  }
  out += "]}";
  return out;
}

std::optional<GhostBike> GhostBikeSerializer_JSon::Deserialize(std::string_view text) {
  LogLoading();
  if (TooLong(text)) return std::nullopt;
  if (NestedTooDeep(text)) return Fail("it nests deeper than a ghost does");
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) return Fail("it is not JSON");
  if (!root.is_object()) return Fail("it is not a JSON object");

  Header h;
  auto floatField = [&](const Json& object, const char* key, float& out) {
    std::optional<std::string> t = NumberText(object, key);
    std::optional<float> v = t ? ReadFloat(*t) : std::nullopt;
    if (v) out = *v;
    return v.has_value();
  };
  auto intField = [&](const char* key, int32_t& out) {
    std::optional<std::string> t = NumberText(root, key);
    std::optional<int32_t> v = t ? ReadInt(*t) : std::nullopt;
    if (v) out = *v;
    return v.has_value();
  };
  if (!floatField(root, "time", h.time)) return Fail("\"time\" is missing or not a finite number");
  h.country = Text(root, "country");
  h.playername = Text(root, "playername");
  const std::pair<const char*, int32_t*> ints[] = {{"bike", &h.bike},         {"category", &h.category},
                                                   {"driver", &h.driver},     {"trafficseed", &h.trafficseed},
                                                   {"weather", &h.weather},   {"night", &h.night}};
  for (const auto& [key, out] : ints)
    if (!intField(key, *out)) return Fail("\"" + std::string(key) + "\" is missing or not a 32-bit integer");
  auto paint = root.find("paint");
  if (paint == root.end() || !paint->is_object()) return Fail("\"paint\" is missing");
  if (!floatField(*paint, "r", h.r) || !floatField(*paint, "g", h.g) || !floatField(*paint, "b", h.b))
    return Fail("a paint channel is missing or not a finite number");

  auto list = root.find("state_list");
  if (list == root.end() || !list->is_array()) return Fail("\"state_list\" is missing");
  if (list->size() > kMaxSamples)
    return Fail(std::to_string(list->size()) + " samples, more than " + std::to_string(kMaxSamples));
  std::vector<sGhostState> states;
  states.reserve(list->size());
  for (const Json& sample : *list) {
    if (!sample.is_object()) return Fail("a sample is not an object");
    states.push_back(Sample(SampleValue(sample, "px"), SampleValue(sample, "pz"), SampleValue(sample, "rz"),
                            SampleValue(sample, "vx"), SampleValue(sample, "vz"), SampleValue(sample, "t")));
  }
  return MakeGhost(h, std::move(states), std::to_string(h.driver));
}
