#pragma once
// The JSON ghost format, the one the app uses. One compact object:
//   {"time":87.25,"country":"es","playername":"Ana","bike":7,"category":2,
//    "driver":3,"trafficseed":4,"weather":0,"night":0,
//    "paint":{"r":1,"g":0.75,"b":0.25},
//    "state_list":[{"px":125,"pz":5500,"rz":-350,"vx":0,"vz":2775,"t":0},...]}
// The time and the paint are the float widened to double in "%.15g"; each
// sample number is floor(value x 100) in single precision as a 32-bit
// integer (a non-finite one is written 0) and reads back times 0.01.
#include "game/race/GhostBikeSerializerAbstract.h"

class GhostBikeSerializer_JSon : public GhostBikeSerializerAbstract {
 public:
  float _match_version = 1.0f;

  std::optional<GhostBike> Deserialize(std::string_view text) override;
  std::string Serialize(const GhostBike& ghost) override;
  float GetMatchVersion() const override { return _match_version; }

 protected:
  const char* FormatName() const override { return "GhostBikeSerializer_JSon"; }
};
