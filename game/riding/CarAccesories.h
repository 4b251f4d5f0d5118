#pragma once
// What can be bought for one bike: the bike itself, four upgrade ladders
// (speed, handling, brake, nitro; levels 1 to 3 are bought, level 0 is the
// bike as it comes) and its paints, each with its price. The store builds
// its catalogue from these lists and the bike screen shows them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "game/core/eBike.h"
#include "game/riding/Upgrade.h"
#include "game/store/Price.h"

class CarController;

class CarAccesories : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  ::Price _price;  // of the bike
  std::vector<Upgrade> _speedUpgrades;
  std::vector<Upgrade> _brakeUpgrades;
  std::vector<Upgrade> _handlingUpgrades;
  std::vector<Upgrade> _nitroUpgrades;
  ::Price _PaintPrice;  // of one paint job, in any of the colours
  int _defaultColorIndex = 0;
  std::vector<engine::Color> _paintsColors;
  float _UpgradeFactor = 0.1f;  // an upgrade level L multiplies by this x L + 1

  const ::Price& Price() const { return _price; }
  const std::vector<Upgrade>& SpeedUpgrades() const { return _speedUpgrades; }
  const std::vector<Upgrade>& BrakeUpgrades() const { return _brakeUpgrades; }
  const std::vector<Upgrade>& HandlingUpgrades() const { return _handlingUpgrades; }
  const std::vector<Upgrade>& NitroUpgrades() const { return _nitroUpgrades; }
  const ::Price& PaintPrice() const { return _PaintPrice; }
  void setPaintPrice(const ::Price& price) { _PaintPrice = price; }
  const std::vector<engine::Color>& PaintsColors() const { return _paintsColors; }
  void setPaintsColors(std::vector<engine::Color> colors) { _paintsColors = std::move(colors); }
  // The colour at the default index; the first colour (white when there is
  // none) when the index is outside the list.
  engine::Color DefaultColor() const;

  // The bike this belongs to, taken from its CarController when first
  // enabled.
  eBike CarType() const { return _carType; }

  // Paints the bike. STAND-IN until the paint fade is made: the colour is
  // only kept.
  void SetCarColor(const engine::Color& color) { _carColor = color; }
  const engine::Color& CarColor() const { return _carColor; }
  // Gives this bike its own copies of its materials; nothing to copy yet.
  void SetNewMaterials() {}

  void Start() override;

 private:
  eBike _carType = eBike::Vespa;
  engine::Color _carColor = engine::Color::white();
};
