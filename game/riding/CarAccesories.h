#pragma once
// What can be bought for one bike: the bike itself, four upgrade ladders
// (speed, handling, brake, nitro; levels 1 to 3 are bought, level 0 is the
// bike as it comes) and its paints, each with its price. The store builds
// its catalogue from these lists and the bike screen shows them.
//
// On the bike it applies what the player owns: the saved upgrade levels
// (loadUpgrades) and the paint, which fades in over 2 s of unscaled time
// on every mesh renderer (3D text keeps its colour) and skinned material
// under the bike. Opponent and ghost bikes get their own material copies
// first (SetNewMaterials); ghosts fade through "_Alpha" (SetAlpha).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/eBike.h"
#include "game/riding/Upgrade.h"
#include "game/store/Price.h"

class CarController;
namespace engine {
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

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

  // Applies the saved speed, brake, handling and nitro levels of this bike
  // (the saved paint is not applied here).
  void loadUpgrades();
  // Fades the paint towards `color` (restarting a fade under way).
  void SetCarColor(const engine::Color& color);
  void SetDefaultColor() { SetCarColor(DefaultColor()); }
  // The colour the last fade heads for.
  const engine::Color& CarColor() const { return _carColor; }
  // Gives this bike its own copies of its materials: renderers that shared
  // a material (by name) share one copy; the template keeps its own.
  void SetNewMaterials();
  // Sets "_Alpha" on every material of the bike. The first call only finds
  // the renderers; later calls set the value.
  void SetAlpha(float alpha);
  // Progress of the fade under way, 0..1.
  float FadeTime() const { return time; }

  void Start() override;

 private:
  engine::Routine iFadeColor(engine::Color target);
  void GatherRenderers();

  engine::Ref<CarController> _carController;
  eBike _carType = eBike::Vespa;
  bool _debug = false;
  std::vector<engine::Ref<engine::MeshRenderer>> _meshes;
  bool _meshesGathered = false;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _skinnedMeshes;
  std::vector<std::shared_ptr<engine::Material>> _skinnedMaterials;
  bool _skinnedMaterialsGathered = false;
  float time = 0.0f;
  engine::Color _carColor = engine::Color::white();
  engine::RoutineHandle _fade;
};
