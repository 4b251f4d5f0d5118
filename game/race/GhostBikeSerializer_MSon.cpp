/*
 * Converts a ghost to and from MedaSON's maps of texts. Serialize builds the inner texts first,
 * the paint and one text for each sample, and then places them as values in the top map.
 * Deserialize goes the other way: it parses the top map, then the paint, then the list and each of
 * its items, and gives the collected numbers to MakeGhost. Any key that is absent or not numeric
 * ends the reading.
 */
#include "game/race/GhostBikeSerializer_MSon.h"

#include <cmath>

#include "game/race/MedaSON.h"

namespace {

// ReadFloat refuses numbers that are not finite, so one NaN written as it is would make the whole
// ghost unreadable.
float OrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

std::string GhostBikeSerializer_MSon::Serialize(const GhostBike& ghost) {
  MedaSON::Map paint;
  // No decimals are kept: a channel of 0.75 is written as 1 and one of 0.25 as 0.
  paint["r"] = F0(OrZero(ghost.Color().r));
  paint["g"] = F0(OrZero(ghost.Color().g));
  paint["b"] = F0(OrZero(ghost.Color().b));

  std::vector<std::string> samples;
  samples.reserve(ghost.States().size());
  for (const sGhostState& s : ghost.States()) {
    MedaSON::Map sample;
    sample["px"] = F2(OrZero(s.position.x));
    sample["pz"] = F2(OrZero(s.position.z));
    sample["rz"] = F2(OrZero(s.rotation.z));
    sample["vx"] = F2(OrZero(s.velocity.x));
    sample["vz"] = F2(OrZero(s.velocity.z));
    sample["t"] = F2(OrZero(s.time));
    samples.push_back(MedaSON::Serialize(sample));
  }

  MedaSON::Map top;
  top["time"] = F2(OrZero(ghost.Time()));
  top["country"] = MedaSON::Encode(ghost.Country());
  top["playername"] = MedaSON::Encode(ghost.PlayerName());
  top["bike"] = std::to_string(static_cast<int>(ghost.Bike()));
  top["category"] = std::to_string(static_cast<int>(ghost.Category()));
  top["driver"] = std::to_string(static_cast<int>(ghost.Driver()));
  top["trafficseed"] = std::to_string(ghost.TrafficSeed());
  top["weather"] = std::to_string(static_cast<int>(ghost.Weather()));
  top["night"] = ghost.Night() ? "1" : "0";
  top["paint"] = MedaSON::Encapsulate(paint);
  top["state_list"] = MedaSON::SerializeArray(samples);
  return MedaSON::Serialize(top);
}

std::optional<GhostBike> GhostBikeSerializer_MSon::Deserialize(std::string_view text) {
  LogLoading();
  if (TooLong(text)) return std::nullopt;
  // No parse error is looked at here; text that is not in this format shows up below as missing
  // keys.
  const MedaSON::Map top = MedaSON::Parse(text);
  // Gives a pointer into top, so a value is not copied; it stays valid because top is const and
  // outlives every use.
  auto value = [&top](const char* key) -> const std::string* {
    auto it = top.find(key);
    return it == top.end() ? nullptr : &it->second;
  };
  // Both lambdas write the failing key here. The || chains below stop at the first failure, so the
  // message names that key.
  std::string missing;
  auto floatOf = [&](const MedaSON::Map& map, const char* key, float& out) {
    auto it = map.find(key);
    std::optional<float> v = it == map.end() ? std::nullopt : ReadFloat(it->second);
    if (v) out = *v;
    else missing = key;
    return v.has_value();
  };
  auto intOf = [&](const char* key, int32_t& out) {
    const std::string* t = value(key);
    std::optional<int32_t> v = t ? ReadInt(*t) : std::nullopt;
    if (v) out = *v;
    else missing = key;
    return v.has_value();
  };

  Header h;
  const std::string* country = value("country");
  const std::string* name = value("playername");
  const std::string* paintText = value("paint");
  const std::string* list = value("state_list");
  if (!country || !name || !paintText || !list) return Fail("a header key is missing");
  if (!floatOf(top, "time", h.time) || !intOf("bike", h.bike) || !intOf("category", h.category) ||
      !intOf("driver", h.driver) || !intOf("trafficseed", h.trafficseed) || !intOf("weather", h.weather) ||
      !intOf("night", h.night))
    return Fail("\"" + missing + "\" is missing or not a number");
  const MedaSON::Map paint = MedaSON::Parse(*paintText);
  if (!floatOf(paint, "r", h.r) || !floatOf(paint, "g", h.g) || !floatOf(paint, "b", h.b))
    return Fail("paint \"" + missing + "\" is missing or not a number");
  // Decoded only after the map has been split, so that a bracket or comma in a name is not taken
  // for structure.
  h.country = MedaSON::Decode(*country);
  h.playername = MedaSON::Decode(*name);

  const std::vector<std::string> items = MedaSON::ParseArray(*list);
  // Counted before memory is reserved and before any item is parsed.
  if (items.size() > kMaxSamples)
    return Fail(std::to_string(items.size()) + " samples, more than " + std::to_string(kMaxSamples));
  std::vector<sGhostState> states;
  states.reserve(items.size());
  for (const std::string& item : items) {
    const MedaSON::Map sample = MedaSON::Parse(item);
    float v[6] = {};
    const char* keys[] = {"px", "pz", "rz", "vx", "vz", "t"};
    // All six members are required, so a sample without "t" refuses the whole ghost; further keys
    // are ignored.
    for (int i = 0; i < 6; ++i)
      if (!floatOf(sample, keys[i], v[i])) return Fail("sample \"" + missing + "\" is missing or not a number");
    states.push_back(Sample(v[0], v[1], v[2], v[3], v[4], v[5]));
  }
  std::string driver = std::to_string(h.driver);
  return MakeGhost(h, std::move(states), driver);
}
