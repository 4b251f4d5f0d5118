/*
 * Holds what the ghost text formats share: the length limit, number conversion in both directions,
 * and the step that turns a Header and its samples into a GhostBike. A reader calls TooLong before
 * it parses and MakeGhost last, since the raw header integers are checked against their
 * enumerations only there. Failures pass through Fail, which logs the reason and gives an empty
 * optional.
 */
#include "game/race/GhostBikeSerializerAbstract.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/format/NumberFormat.h"

using namespace engine;

// The nullopt_t result converts to any optional, so a reader can log and leave in one statement,
// `return Fail(...)`.
std::nullopt_t GhostBikeSerializerAbstract::Fail(const std::string& why) const {
  Debug::LogError(std::string(FormatName()) + ": the ghost text cannot be read: " + why);
  return std::nullopt;
}

bool GhostBikeSerializerAbstract::TooLong(std::string_view text) const {
  if (text.size() <= kMaxTextBytes) return false;
  Fail("it is " + std::to_string(text.size()) + " bytes long, more than " + std::to_string(kMaxTextBytes));
  return true;
}

void GhostBikeSerializerAbstract::LogLoading() const {
  if (_debug) Debug::Log("Loading Ghost Bike...");
}

std::optional<GhostBike> GhostBikeSerializerAbstract::MakeGhost(const Header& h, std::vector<sGhostState> states,
                                                                const std::string& driverText) const {
  // The upper bound is exclusive: with a count of 4, the values 0 to 3 pass while -1 and 4 fail.
  // These checks must stay ahead of the enumeration casts below.
  auto outside = [](int32_t v, int count) { return v < 0 || v >= count; };
  if (outside(h.bike, kBikeCount)) return Fail("bike " + std::to_string(h.bike) + " is no bike");
  if (outside(h.category, 4)) return Fail("category " + std::to_string(h.category) + " is no bike category");
  if (outside(h.driver, kDriverCount)) return Fail("driver " + std::to_string(h.driver) + " is no rider");
  if (outside(h.weather, 4)) return Fail("weather " + std::to_string(h.weather) + " is no weather");
  if (states.size() > kMaxSamples)
    return Fail(std::to_string(states.size()) + " samples, more than " + std::to_string(kMaxSamples));
  for (const sGhostState& s : states)
    if (!Finite(s)) return Fail("a sample holds a number that is not finite");

  GhostBike ghost;
  ghost.Time(h.time);
  ghost.Country(h.country);
  ghost.PlayerName(h.playername);
  ghost.Bike(static_cast<eBike>(h.bike));
  ghost.Category(static_cast<eBikeCategory>(h.category));
  ghost.Driver(static_cast<eDriver>(h.driver));
  ghost.TrafficSeed(h.trafficseed);
  ghost.Weather(static_cast<eWeather>(h.weather));
  // Night has no range check: 1 is night, and any other integer reads as day.
  ghost.Night(h.night == 1);
  ghost.Color(Color(h.r, h.g, h.b, 1.0f));
  ghost.States(std::move(states));
  if (_debug)
    Debug::Log("bike: " + std::string(ToString(ghost.Bike())) + "  driver:" + driverText + " PlayerName " +
               ghost.PlayerName());
  return ghost;
}

std::optional<float> GhostBikeSerializerAbstract::ReadFloat(std::string_view text) {
  std::optional<double> d = ParseDouble(text, false);
  if (!d || !std::isfinite(*d)) return std::nullopt;
  const float f = static_cast<float>(*d);
  // Tested again after narrowing, because a value such as 1e39 is finite as a double but not as a
  // float.
  if (!std::isfinite(f)) return std::nullopt;
  return f;
}

std::optional<int32_t> GhostBikeSerializerAbstract::ReadInt(std::string_view text) { return ParseInt(text); }

// The height, the other two rotation axes and the vertical velocity are not kept by the formats,
// so they come back as 0.
sGhostState GhostBikeSerializerAbstract::Sample(float px, float pz, float rz, float vx, float vz, float t) {
  sGhostState s;
  s.position = Vector3(px, 0.0f, pz);
  s.rotation = Vector3(0.0f, 0.0f, rz);
  s.velocity = Vector3(vx, 0.0f, vz);
  s.time = t;
  return s;
}

bool GhostBikeSerializerAbstract::Finite(const sGhostState& s) {
  return std::isfinite(s.position.x) && std::isfinite(s.position.z) && std::isfinite(s.rotation.z) &&
         std::isfinite(s.velocity.x) && std::isfinite(s.velocity.z) && std::isfinite(s.time);
}

std::string GhostBikeSerializerAbstract::F2(float value) { return FormatInvariant(value, "F2"); }
std::string GhostBikeSerializerAbstract::F0(float value) { return FormatInvariant(value, "F0"); }
