/*
 * Stores a ghost as plain lines: a header line of twelve fields, then one line of six fields for
 * each sample. Fields carry no names, so their position alone gives them meaning, and Serialize
 * and Deserialize must keep the same order and use the same two separator characters. Deserialize
 * splits the text into lines and each line into fields, converts them and passes the result to
 * MakeGhost.
 */
#include "game/race/GhostBikeSerializer_SimpleFormat.h"

#include <cmath>

namespace {

// Non-finite values are written as 0 because ReadFloat would refuse them and with them the whole
// text.
float OrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Pieces between separators, empty ones kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The pieces are views into the text, which must outlive them. With ';' as separator "a;;b"
  // gives "a", "" and "b"; an empty text gives one empty piece, so the result always has a first
  // element.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

std::string GhostBikeSerializer_SimpleFormat::Serialize(const GhostBike& ghost) {
  // A separator inside a name would shift every later field, so it becomes a blank. This is not
  // undone on reading.
  auto blanked = [this](std::string text) {
    for (char& c : text)
      if (c == _separador || c == _separadorLinea) c = ' ';
    return text;
  };
  const std::string S(1, _separador);
  // The order sets the indices used in Deserialize: time 0, bike 1, category 2, driver 3, name 4,
  // country 5, traffic seed 6, weather 7, night 8, paint 9 to 11.
  std::string out = F2(OrZero(ghost.Time())) + S + std::to_string(static_cast<int>(ghost.Bike())) + S +
                    std::to_string(static_cast<int>(ghost.Category())) + S +
                    std::to_string(static_cast<int>(ghost.Driver())) + S + blanked(ghost.PlayerName()) + S +
                    blanked(ghost.Country()) + S + std::to_string(ghost.TrafficSeed()) + S +
                    std::to_string(static_cast<int>(ghost.Weather())) + S + (ghost.Night() ? "1" : "0") + S +
                    F0(OrZero(ghost.Color().r)) + S + F0(OrZero(ghost.Color().g)) + S + F0(OrZero(ghost.Color().b));
  for (const sGhostState& s : ghost.States()) {
    // The line separator goes before each sample, not after it. A trailing one would read back as
    // an empty last sample and fail the field count.
    out += _separadorLinea;
    out += F2(OrZero(s.position.x)) + S + F2(OrZero(s.position.z)) + S + F2(OrZero(s.rotation.z)) + S +
           F2(OrZero(s.velocity.x)) + S + F2(OrZero(s.velocity.z)) + S + F2(OrZero(s.time));
  }
  return out;
}

std::optional<GhostBike> GhostBikeSerializer_SimpleFormat::Deserialize(std::string_view text) {
  LogLoading();
  if (TooLong(text)) return std::nullopt;
  const std::vector<std::string_view> lines = Split(text, _separadorLinea);
  // Split gives at least one line, so the subtraction cannot wrap below zero.
  if (lines.size() - 1 > kMaxSamples)
    return Fail(std::to_string(lines.size() - 1) + " samples, more than " + std::to_string(kMaxSamples));
  const std::vector<std::string_view> f = Split(lines[0], _separador);
  // Only a minimum: fields after the twelfth are ignored.
  if (f.size() < 12) return Fail("the header has " + std::to_string(f.size()) + " fields, fewer than 12");

  Header h;
  std::optional<float> time = ReadFloat(f[0]);
  // Fields 4 and 5 are the name and country, so the integers continue at 6: ints[3] is the traffic
  // seed, ints[4] the weather and ints[5] the night.
  std::optional<int32_t> ints[6] = {ReadInt(f[1]), ReadInt(f[2]), ReadInt(f[3]),
                                    ReadInt(f[6]), ReadInt(f[7]), ReadInt(f[8])};
  std::optional<float> paint[3] = {ReadFloat(f[9]), ReadFloat(f[10]), ReadFloat(f[11])};
  if (!time) return Fail("the time is not a finite number");
  for (const auto& v : ints)
    if (!v) return Fail("a header field is not a 32-bit integer");
  for (const auto& v : paint)
    if (!v) return Fail("a paint channel is not a finite number");
  h.time = *time;
  h.bike = *ints[0];
  h.category = *ints[1];
  h.driver = *ints[2];
  h.playername = std::string(f[4]);
  h.country = std::string(f[5]);
  h.trafficseed = *ints[3];
  h.weather = *ints[4];
  h.night = *ints[5];
  h.r = *paint[0];
  h.g = *paint[1];
  h.b = *paint[2];

  std::vector<sGhostState> states;
  states.reserve(lines.size() - 1);
  // Starts after the header line, so i is also the sample's number, counted from 1, in the
  // messages.
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> s = Split(lines[i], _separador);
    if (s.size() < 6) return Fail("sample " + std::to_string(i) + " has fewer than 6 fields");
    float v[6] = {};
    for (int k = 0; k < 6; ++k) {
      std::optional<float> n = ReadFloat(s[static_cast<size_t>(k)]);
      if (!n) return Fail("sample " + std::to_string(i) + " holds a field that is not a finite number");
      v[k] = *n;
    }
    states.push_back(Sample(v[0], v[1], v[2], v[3], v[4], v[5]));
  }
  const std::string driver(ToString(static_cast<eDriver>(h.driver)));
  return MakeGhost(h, std::move(states), driver);
}
