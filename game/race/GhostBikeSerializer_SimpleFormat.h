#pragma once
// The separator ghost format, with S = `_separador` ('|') and
// L = `_separadorLinea` ('#'):
//   87.25|7|2|3|Ana|es|4|0|0|1|1|0#1.25|55.00|-3.50|0.00|27.75|0.00#...
// Header: time, bike, category, driver, name, country, traffic seed,
// weather, night, r, g, b (name before country); then one L-led piece per
// sample: px, pz, rz, vx, vz, t. The time and the samples with two
// decimals, the paint with none. The writer blanks both separators in the
// name and the country, so a name can never break the text.
#include "game/race/GhostBikeSerializerAbstract.h"

class GhostBikeSerializer_SimpleFormat : public GhostBikeSerializerAbstract {
 public:
  char _separador = '|';
  char _separadorLinea = '#';

  std::optional<GhostBike> Deserialize(std::string_view text) override;
  std::string Serialize(const GhostBike& ghost) override;
  float GetMatchVersion() const override { return 0.0f; }

 protected:
  const char* FormatName() const override { return "GhostBikeSerializer_SimpleFormat"; }
};
