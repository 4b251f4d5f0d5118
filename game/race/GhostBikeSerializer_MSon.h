#pragma once
// The bracketed key=value ghost format over MedaSON:
//   time=87.25,country=es,playername=Ana,bike=7,category=2,driver=3,
//   trafficseed=4,weather=0,night=0,paint=[r=1,g=1,b=0],
//   state_list=[[px=1.25,pz=55.00,rz=-3.50,vx=0.00,vz=27.75,t=0.00],...]
// The time and the samples with two decimals, the paint with none. The
// name and the country are written through MedaSON::Encode and read back
// through Decode, so a name holding brackets, commas or '=' survives; texts
// written without escapes read as they are.
#include "game/race/GhostBikeSerializerAbstract.h"

class GhostBikeSerializer_MSon : public GhostBikeSerializerAbstract {
 public:
  std::optional<GhostBike> Deserialize(std::string_view text) override;
  std::string Serialize(const GhostBike& ghost) override;
  float GetMatchVersion() const override { return 0.0f; }

 protected:
  const char* FormatName() const override { return "GhostBikeSerializer_MSon"; }
};
