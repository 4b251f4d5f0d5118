#include "game/race/GhostBikeSerializer_JSon.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/format/NumberFormat.h"

using Json = nlohmann::json;

namespace {

// Root object, sample list, sample: three levels; anything deeper is no
// ghost.
constexpr int kMaxDepth = 3;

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

// Reads the ghost object straight from the parser's events, without a
// document tree: the root's header members, "paint" and the "state_list"
// samples. Numbers come as their text, so a header number is "read as
// text" and parsed by the game's own invariant parser. The reader stops at
// the first failure, which it names.
class GhostSax : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, GhostSax> {
 public:
  enum Field { kTime, kBike, kCategory, kDriver, kTrafficSeed, kWeather, kNight, kR, kG, kB, kCount };

  std::string error;
  float floats[kCount] = {};
  int32_t ints[kCount] = {};
  bool seen[kCount] = {};
  std::string country;
  std::string playername;
  bool sawPaint = false;
  bool sawList = false;
  std::vector<sGhostState> states;

  // A value that is neither a number nor a text.
  bool Default() { return Text(nullptr, 0); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    if (InSample()) return SampleValue(SampleNumber(text, length));
    return Text(text, length);
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    if (depth_ == 1 && key_ == "country") {
      country.assign(text, length);
      return true;
    }
    if (depth_ == 1 && key_ == "playername") {
      playername.assign(text, length);
      return true;
    }
    return Text(text, length);
  }
  bool StartObject() {
    if (!Open()) return false;
    if (depth_ == 2 && key_ == "paint") {
      sawPaint = true;
      inPaint_ = true;
    } else if (depth_ == 3 && inList_) {
      if (states.size() >= GhostBikeSerializerAbstract::kMaxSamples) return Fail("more than 20000 samples");
      states.emplace_back();
      inSample_ = true;
    }
    return true;
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    if (InSample()) {
      sampleField_ = SampleField(std::string_view(text, length));
      return true;
    }
    key_.assign(text, length);
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    if (depth_ == 2) inPaint_ = false;
    if (depth_ == 3) inSample_ = false;
    --depth_;
    return true;
  }
  bool StartArray() {
    if (depth_ == 0) return Fail("it is not a JSON object");
    if (!Open()) return false;
    if (depth_ == 2 && key_ == "state_list") {
      sawList = true;
      inList_ = true;
    }
    return true;
  }
  bool EndArray(rapidjson::SizeType) {
    if (depth_ == 2) inList_ = false;
    --depth_;
    return true;
  }

  bool Fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }

 private:
  bool Open() {
    if (++depth_ > kMaxDepth) return Fail("it nests deeper than a ghost does");
    return true;
  }
  bool InSample() const { return depth_ == 3 && inSample_; }
  // A sample number's value times 0.01 in single precision.
  static float SampleNumber(const char* text, rapidjson::SizeType length) {
    int64_t whole = 0;
    const char* end = text + length;
    auto [at, ec] = std::from_chars(text, end, whole);
    if (ec == std::errc() && at == end) return static_cast<float>(static_cast<double>(whole)) * 0.01f;
    std::optional<double> d = engine::ParseDouble(std::string_view(text, length), false);
    return d ? static_cast<float>(*d) * 0.01f : std::numeric_limits<float>::infinity();
  }
  // The number that a sample member's key names: px, pz, rz, vx, vz, t;
  // -1 for any other key.
  static int SampleField(std::string_view key) {
    constexpr std::string_view kKeys[] = {"px", "pz", "rz", "vx", "vz", "t"};
    for (int i = 0; i < 6; ++i)
      if (key == kKeys[i]) return i;
    return -1;
  }
  // A sample member; unknown members are ignored.
  bool SampleValue(float v) {
    sGhostState& s = states.back();
    switch (sampleField_) {
      case 0: s.position.x = v; break;
      case 1: s.position.z = v; break;
      case 2: s.rotation.z = v; break;
      case 3: s.velocity.x = v; break;
      case 4: s.velocity.z = v; break;
      case 5: s.time = v; break;
      default: break;
    }
    return true;
  }
  // A number's or a text's characters (none for true, false and null) where
  // the root, the paint or a sample expects one.
  bool Text(const char* text, rapidjson::SizeType length) {
    if (depth_ == 0) return Fail("it is not a JSON object");
    // A text, true, false or null in a sample counts as 0.
    if (InSample()) return SampleValue(0.0f);
    if ((depth_ == 2 || depth_ == 3) && inList_) return Fail("a sample is not an object");
    const std::string_view value = text ? std::string_view(text, length) : std::string_view();
    if (depth_ == 2 && inPaint_) {
      if (key_ == "r") return Float(kR, value);
      if (key_ == "g") return Float(kG, value);
      if (key_ == "b") return Float(kB, value);
      return true;
    }
    if (depth_ != 1) return true;
    if (key_ == "time") return Float(kTime, value);
    static constexpr std::pair<const char*, Field> kInts[] = {{"bike", kBike},         {"category", kCategory},
                                                              {"driver", kDriver},     {"trafficseed", kTrafficSeed},
                                                              {"weather", kWeather},   {"night", kNight}};
    for (const auto& [name, field] : kInts) {
      if (key_ != name) continue;
      std::optional<int32_t> n = text ? engine::ParseInt(value) : std::nullopt;
      seen[field] = n.has_value();
      if (n) ints[field] = *n;
      return true;
    }
    return true;
  }
  bool Float(Field field, std::string_view text) {
    std::optional<double> d = text.empty() ? std::nullopt : engine::ParseDouble(text, false);
    seen[field] = d && std::isfinite(*d) && std::isfinite(static_cast<float>(*d));
    if (seen[field]) floats[field] = static_cast<float>(*d);
    return true;
  }

  int depth_ = 0;
  std::string key_;
  int sampleField_ = -1;
  bool inPaint_ = false;
  bool inList_ = false;
  bool inSample_ = false;
};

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
  GhostSax sax;
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag;
  if (reader.Parse<kFlags>(stream, sax).IsError() || !sax.error.empty())
    return Fail(sax.error.empty() ? "it is not JSON" : sax.error);

  Header h;
  using F = GhostSax::Field;
  if (!sax.seen[F::kTime]) return Fail("\"time\" is missing or not a finite number");
  h.time = sax.floats[F::kTime];
  h.country = sax.country;
  h.playername = sax.playername;
  const std::pair<const char*, F> ints[] = {{"bike", F::kBike},   {"category", F::kCategory},
                                            {"driver", F::kDriver}, {"trafficseed", F::kTrafficSeed},
                                            {"weather", F::kWeather}, {"night", F::kNight}};
  for (const auto& [key, field] : ints)
    if (!sax.seen[field]) return Fail("\"" + std::string(key) + "\" is missing or not a 32-bit integer");
  h.bike = sax.ints[F::kBike];
  h.category = sax.ints[F::kCategory];
  h.driver = sax.ints[F::kDriver];
  h.trafficseed = sax.ints[F::kTrafficSeed];
  h.weather = sax.ints[F::kWeather];
  h.night = sax.ints[F::kNight];
  if (!sax.sawPaint) return Fail("\"paint\" is missing");
  if (!sax.seen[F::kR] || !sax.seen[F::kG] || !sax.seen[F::kB])
    return Fail("a paint channel is missing or not a finite number");
  h.r = sax.floats[F::kR];
  h.g = sax.floats[F::kG];
  h.b = sax.floats[F::kB];
  if (!sax.sawList) return Fail("\"state_list\" is missing");
  return MakeGhost(h, std::move(sax.states), std::to_string(h.driver));
}
