/*
 * Converts the challenge and player records to and from JSON text. Reading starts from a record of
 * defaults and passes every challenge number through NumberOf, then through Whole or Narrow to fit
 * its field, so odd input ends as a usable value instead of an error.
 */
#include "game/online/ChallengeCustomData.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "game/online/webservice/JsonReader.h"

namespace {

using Orv::Util::Json;

// JSON has no form for infinity or NaN, so these are written as 0. Fifteen digits show the widened
// float: 83.25 stays "83.25", while 0.1f becomes "0.100000001490116".
std::string Number(double value) {
  if (!std::isfinite(value)) value = 0.0;
  char buffer[40];
  const int n = std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return std::string(buffer, static_cast<size_t>(n));
}

double NumberOf(const Json& root, const char* key) {
  const Json& node = Orv::Util::Member(root, key);
  if (!node.is_number()) return 0.0;
  const double v = node.get<double>();
  return std::isfinite(v) ? v : 0.0;
}

// Drops the fraction and clamps to the int32 range, since casting a double outside it is
// undefined: 5.9 gives 5 and 3e9 gives 2147483647.
int32_t Whole(double v) {
  if (!(v > -2147483649.0)) return std::numeric_limits<int32_t>::min();
  if (!(v < 2147483648.0)) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// A finite double can still be too large for a float: 1e39 turns infinite here and is read as 0.
float Narrow(double v) {
  const float f = static_cast<float>(v);
  return std::isfinite(f) ? f : 0.0f;
}

}  // namespace

std::string ChallengeCustomDataSerializer::Serialize(const ChallengeCustomData& d) const {
  // Joined by hand, which fixes the member order and the number format.
  return "{\"p1_bike\":" + std::to_string(d.p1_bike) + ",\"p2_bike\":" + std::to_string(d.p2_bike) +
         ",\"p1_time\":" + Number(d.p1_time) + ",\"p2_time\":" + Number(d.p2_time) +
         ",\"match_version\":" + Number(d.match_version) + "}";
}

ChallengeCustomData ChallengeCustomDataSerializer::Deserialize(std::string_view text) const {
  ChallengeCustomData d;
  std::optional<Json> root = Orv::Util::ParseReply(text);
  if (!root) return d;
  d.p1_bike = Whole(NumberOf(*root, "p1_bike"));
  d.p2_bike = Whole(NumberOf(*root, "p2_bike"));
  d.p1_time = Narrow(NumberOf(*root, "p1_time"));
  d.p2_time = Narrow(NumberOf(*root, "p2_time"));
  d.match_version = Narrow(NumberOf(*root, "match_version"));
  return d;
}

std::string PlayerCustomDataSerializer::Serialize(const PlayerCustomData& d) const {
  Json out = Json::object();
  out["language"] = d.language.value_or("");
  out["country"] = d.country;
  return Orv::Util::Compact(out);
}

PlayerCustomData PlayerCustomDataSerializer::Deserialize(std::string_view text) const {
  PlayerCustomData d;
  std::optional<Json> root = Orv::Util::ParseReply(text);
  if (!root) return d;
  // The presence check keeps "no language" apart from an empty one, and below it lets country keep
  // "default".
  if (root->contains("language")) d.language = Orv::Util::AsText(Orv::Util::Member(*root, "language"));
  if (root->contains("country")) d.country = Orv::Util::AsText(Orv::Util::Member(*root, "country"));
  return d;
}
