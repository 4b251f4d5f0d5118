/*
 * Writes a ghost by appending JSON text piece by piece, and reads one by letting the parser's
 * events fill a GhostSax. The handler uses its nesting depth, the last key and three place flags
 * to decide where each value belongs. Its seen flags tell a field that is absent or unusable from
 * one that is really 0. Deserialize looks at the parse result first, then at those flags, copies
 * the values into a Header and leaves the range checks to MakeGhost.
 */
#include "game/race/GhostBikeSerializer_JSon.h"

#include <algorithm>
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
  // JSON has no form for NaN or infinity, and the reader would refuse the whole text, so 0 is
  // written instead.
  if (!std::isfinite(value)) value = 0.0f;
  char buffer[40];
  // Fifteen digits are more than a float needs to read back unchanged: 0.1f becomes
  // 0.100000001490116. The longest result is well below 40 characters, so n is always the full
  // length.
  const int n = std::snprintf(buffer, sizeof buffer, "%.15g", static_cast<double>(value));
  out.append(buffer, static_cast<size_t>(n));
}

void AppendInt(std::string& out, int64_t value) {
  char buffer[24];
  // The longest 64-bit integer has 20 characters with its sign, so the conversion cannot run out
  // of room and ec needs no check.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// floor(value x 100) in single precision, held in the int32 range.
int32_t Hundredths(float value) {
  // Floor rounds towards minus infinity, not towards zero: 1.239 gives 123 and -1.239 gives -124.
  const float scaled = std::floor(value * 100.0f);
  // The product is tested, not the input: 1e37 is a finite float, but times 100 it overflows to
  // infinity and so also gives 0.
  if (!std::isfinite(scaled)) return 0;
  // Casting a float outside the int32 range is undefined, hence the two clamps. The bound is 2^31
  // with >= because a float cannot hold 2147483647 exactly; -2^31 is itself a valid int32, so the
  // lower test is a strict <.
  if (scaled >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (scaled < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(scaled);
}

// Dumping a JSON string adds the quotes and escapes. The replace handler puts the Unicode
// replacement character where a name holds invalid UTF-8; the default handler would throw.
void AppendString(std::string& out, const std::string& text) {
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The key is written without escaping, so it must be a plain literal with no quotes or
// backslashes.
void Key(std::string& out, const char* key) {
  out += '"';
  out += key;
  out += "\":";
}

// Reads the ghost object straight from the parser's events, without a
// document tree: the root's header members, "paint" and the "state_list"
// samples. A header number may also come as a text, which the game's own
// invariant parser reads. The reader stops at the first failure, which it
// names.
class GhostSax : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, GhostSax> {
 public:
  // One index serves floats, ints and seen: a field uses its slot in one of the two value arrays
  // and its slot in seen.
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
  bool Int(int v) { return Whole(v); }
  bool Uint(unsigned v) { return Whole(v); }
  bool Int64(int64_t v) { return Whole(v); }
  bool Uint64(uint64_t v) {
    // A value above the int64 maximum cannot be passed on as a whole number. As a double it still
    // serves for the time or a paint channel, but an integer field counts it as unusable.
    return v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? Number(static_cast<double>(v), std::nullopt)
                                                                          : Whole(static_cast<int64_t>(v));
  }
  bool Double(double v) { return Number(v, std::nullopt); }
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
    // Open has already counted this object, so the root is level 1, the paint level 2 and a
    // sample, inside the list's array, level 3.
    if (depth_ == 2 && key_ == "paint") {
      sawPaint = true;
      inPaint_ = true;
    } else if (depth_ == 3 && inList_) {
      // Checked before the sample is added, so an oversized list ends the parse instead of growing
      // in memory first.
      if (states.size() >= GhostBikeSerializerAbstract::kMaxSamples) return Fail("more than 20000 samples");
      states.emplace_back();
      inSample_ = true;
    }
    return true;
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    if (InSample()) {
      // Sample keys are turned into an index at once, which saves a string copy for each of the
      // many sample members. key_ is left alone here, so values in a sample must be handled before
      // any test of key_.
      sampleField_ = SampleField(std::string_view(text, length));
      return true;
    }
    key_.assign(text, length);
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    // depth_ still names the level being closed, so the flags are cleared before it is lowered.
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
    // Keeps the first reason. The false result, returned from an event, makes the parser stop.
    if (error.empty()) error = why;
    return false;
  }

 private:
  bool Open() {
    if (++depth_ > kMaxDepth) return Fail("it nests deeper than a ghost does");
    return true;
  }
  bool InSample() const { return depth_ == 3 && inSample_; }
  bool Whole(int64_t v) { return Number(static_cast<double>(v), v); }
  // A number where the root, the paint or a sample expects one; `whole` is
  // set for a number written without fraction or exponent.
  bool Number(double v, std::optional<int64_t> whole) {
    // Samples are stored in hundredths, so 2775 becomes 27.75.
    if (InSample()) return SampleValue(static_cast<float>(v) * 0.01f);
    if (depth_ == 0) return Fail("it is not a JSON object");
    // Level 2 is a bare number in the list, as in [5]; level 3 outside a sample is a number in a
    // nested array, as in [[5]].
    if ((depth_ == 2 || depth_ == 3) && inList_) return Fail("a sample is not an object");
    if (depth_ == 2 && inPaint_) {
      if (key_ == "r") return FloatValue(kR, v);
      if (key_ == "g") return FloatValue(kG, v);
      if (key_ == "b") return FloatValue(kB, v);
      return true;
    }
    // What remains at other levels belongs to members the format does not know, which are skipped.
    if (depth_ != 1) return true;
    if (key_ == "time") return FloatValue(kTime, v);
    for (const auto& [name, field] : kInts) {
      if (key_ != name) continue;
      // 7 is accepted, while 7.0 arrives without a whole value and 3000000000 does not fit; both
      // leave the field unseen, and Deserialize then refuses the text. When a key is repeated, the
      // last occurrence decides.
      seen[field] = whole && *whole >= std::numeric_limits<int32_t>::min() && *whole <= std::numeric_limits<int32_t>::max();
      if (seen[field]) ints[field] = static_cast<int32_t>(*whole);
      return true;
    }
    return true;
  }
  bool FloatValue(Field field, double v) {
    seen[field] = std::isfinite(v) && std::isfinite(static_cast<float>(v));
    if (seen[field]) floats[field] = static_cast<float>(v);
    return true;
  }
  // The number that a sample member's key names: px, pz, rz, vx, vz, t;
  // -1 for any other key.
  static int SampleField(std::string_view key) {
    // The position in this list is the case number in SampleValue, so the two must change
    // together.
    constexpr std::string_view kKeys[] = {"px", "pz", "rz", "vx", "vz", "t"};
    for (int i = 0; i < 6; ++i)
      if (key == kKeys[i]) return i;
    return -1;
  }
  // A sample member; unknown members are ignored.
  bool SampleValue(float v) {
    // The list cannot be empty here: InSample holds only after StartObject has appended a sample.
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
    // true, false and null come with a null pointer and become an empty view, which Float counts
    // as unusable.
    const std::string_view value = text ? std::string_view(text, length) : std::string_view();
    if (depth_ == 2 && inPaint_) {
      if (key_ == "r") return Float(kR, value);
      if (key_ == "g") return Float(kG, value);
      if (key_ == "b") return Float(kB, value);
      return true;
    }
    if (depth_ != 1) return true;
    if (key_ == "time") return Float(kTime, value);
    for (const auto& [name, field] : kInts) {
      if (key_ != name) continue;
      // A quoted number is accepted too: "bike":"7" gives 7.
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

  // Number and Text both search this table. A new integer member needs an entry here, a Field
  // value, and its check and copy in Deserialize.
  static constexpr std::pair<const char*, Field> kInts[] = {{"bike", kBike},         {"category", kCategory},
                                                            {"driver", kDriver},     {"trafficseed", kTrafficSeed},
                                                            {"weather", kWeather},   {"night", kNight}};
  // 0 outside the root, 1 in the root, 2 in the paint or the list, 3 in a sample.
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
  // An estimate that spares most regrowth; a longer ghost still fits, as the string grows when
  // needed.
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
  // One sample at a time into a small buffer: {"px":-2147483648,...} fits.
  constexpr std::string_view kSampleKeys[] = {"{\"px\":", ",\"pz\":", ",\"rz\":", ",\"vx\":", ",\"vz\":", ",\"t\":"};
  // The longest sample takes 103 characters: a comma, 35 for the keys, six numbers of up to 11 and
  // the closing brace. A further member must be counted against the 160, since neither the copies
  // nor the conversion result are checked.
  char buffer[160];
  bool first = true;
  for (const sGhostState& s : ghost.States()) {
    const float values[] = {s.position.x, s.position.z, s.rotation.z, s.velocity.x, s.velocity.z, s.time};
    char* at = buffer;
    if (!first) *at++ = ',';
    first = false;
    for (size_t i = 0; i < std::size(values); ++i) {
      at = std::copy(kSampleKeys[i].begin(), kSampleKeys[i].end(), at);
      at = std::to_chars(at, buffer + sizeof buffer, Hundredths(values[i])).ptr;
    }
    *at++ = '}';
    out.append(buffer, at);
  }
  out += "]}";
  return out;
}

std::optional<GhostBike> GhostBikeSerializer_JSon::Deserialize(std::string_view text) {
  LogLoading();
  if (TooLong(text)) return std::nullopt;
  GhostSax sax;
  // The stream takes a length, so the view need not end in a zero byte.
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::Reader reader;
  // Full precision gives the double nearest to the written decimal, which the float round trip
  // relies on.
  constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag;
  // When the handler stopped the parse, its own reason is logged; otherwise the text itself was
  // malformed.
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
  // Every integer must have been seen before it is copied, or an absent field would pass as 0,
  // which is a valid bike or driver.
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
