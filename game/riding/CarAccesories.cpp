/*
 * Brings what the player owns onto a live bike: saved upgrade levels go from Configuration to the
 * bike's parts, and paint goes onto its materials through a coroutine. The fade and SetAlpha share
 * the gathered mesh list and skinned material list, so whichever gathers first decides what the
 * other works on until a new fade gathers again. A bike that must not recolour its template needs
 * SetNewMaterials before it is painted.
 */
#include "game/riding/CarAccesories.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Configuration.h"
#include "game/riding/ArmController.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"

using namespace engine;

namespace {

constexpr float kFadeRate = 0.5f;  // of the fade per unscaled second: 2 s
constexpr const char* kAlpha = "_Alpha";

// Closes the share t of the gap that is left, not of the first gap, so repeated calls speed up.
// With frames of 0.5 s the fade passes t 0.25, 0.5, 0.75 and 1, leaving 75%, 37.5%, about 9.4% and
// then none of the difference. Alpha comes out as 1 whatever went in.
Color Towards(const Color& current, const Color& target, float t) {
  return {current.r + (target.r - current.r) * t, current.g + (target.g - current.g) * t,
          current.b + (target.b - current.b) * t, 1.0f};
}

// Renderers that shared a material (by name) get one copy between them.
template <class R> void CopyMaterials(const std::vector<R*>& renderers) {
  std::map<std::string, std::shared_ptr<Material>, std::less<>> copies;
  for (R* renderer : renderers) {
    const Material* shared = renderer->sharedMaterial();
    if (!shared) continue;
    auto [it, made] = copies.try_emplace(shared->name());
    // try_emplace reports an insertion just for the first renderer with this name, so the copy is
    // made once and later ones reuse it.
    if (made) it->second = std::make_shared<Material>(*shared);
    renderer->setMaterial(it->second);
  }
}

}  // namespace

Color CarAccesories::DefaultColor() const {
  if (_defaultColorIndex >= 0 && static_cast<size_t>(_defaultColorIndex) < _paintsColors.size())
    return _paintsColors[static_cast<size_t>(_defaultColorIndex)];
  return _paintsColors.empty() ? Color::white() : _paintsColors.front();
}

void CarAccesories::Start() {
  _debug = false;
  _carController = GetComponent<CarController>();
  if (const CarController* bike = _carController.get()) _carType = bike->BikeType();
  loadUpgrades();
}

void CarAccesories::loadUpgrades() {
  // Looked up here as well, so the call also works before Start has run.
  if (!_carController) _carController = GetComponent<CarController>();
  CarController* bike = _carController.get();
  if (!bike) return;
  const BikeConfiguration& saved = Configuration::Instance().Bike();
  const eBike type = bike->BikeType();
  bike->Engine().upgrade(saved.GetAccesory(type, eAccesory::Speed), _UpgradeFactor);
  bike->BreakSystem().upgrade(saved.GetAccesory(type, eAccesory::Brake), _UpgradeFactor);
  bike->Handling().upgrade(saved.GetAccesory(type, eAccesory::Handling), _UpgradeFactor);
  if (BikeNitro* nitro = GetComponent<BikeNitro>()) nitro->upgrade(saved.GetAccesory(type, eAccesory::Nitro), _UpgradeFactor);
}

void CarAccesories::SetCarColor(const Color& color) {
  _carColor = color;
  // Two fades running together would both write the same materials and the same time field. The
  // new one carries on from the colours the stopped one left.
  StopCoroutine(_fade);
  _fade = StartCoroutine(iFadeColor(color));
}

namespace {
// The rider sits under the bike, and the first-person arms under its
// handlebar: they keep their own colours when the bike is painted.
bool OfTheRider(const Component* renderer) {
  return renderer->GetComponentInParent<CarDriver>() || renderer->GetComponentInParent<ArmController>();
}
}  // namespace

void CarAccesories::GatherRenderers() {
  _meshes.clear();
  for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>()) _meshes.emplace_back(r);
  _meshesGathered = true;
}

// FadeTime reads 1 during the one-frame wait, climbs from 0 to 1 during the fade and is back at 0
// once it ends.
Routine CarAccesories::iFadeColor(Color target) {
  time = 1.0f;
  co_await NextFrame();
  GatherRenderers();
  _skinnedMeshes.clear();
  _skinnedMaterials.clear();
  for (SkinnedMeshRenderer* r : GetComponentsInChildren<SkinnedMeshRenderer>()) {
    // The rider's skinned renderers are left out while gathering, but the mesh list keeps the
    // rider's meshes, so the loop below has to skip those itself.
    if (OfTheRider(r)) continue;
    _skinnedMeshes.emplace_back(r);
    if (r->material()) _skinnedMaterials.push_back(r->sharedMaterials().front());
  }
  _skinnedMaterialsGathered = true;
  time = 0.0f;
  while (time < 1.0f) {
    time += Time::unscaledDeltaTime() * kFadeRate;
    const float t = Mathf::Clamp01(time);
    for (const Ref<MeshRenderer>& ref : _meshes) {
      // The fade spans many frames, and a renderer may be destroyed between two of them.
      MeshRenderer* r = ref.get();
      if (!r || r->GetComponent<TextMesh>() || OfTheRider(r)) continue;
      if (Material* m = r->material()) m->setColor(Towards(m->color(), target, t));
    }
    for (const std::shared_ptr<Material>& m : _skinnedMaterials) m->setColor(Towards(m->color(), target, t));
    // The step with t at 1 has just put the target colour on, so no further frame is waited for.
    if (time >= 1.0f) break;
    co_await NextFrame();
  }
  time = 0.0f;
}

void CarAccesories::SetNewMaterials() {
  CopyMaterials(GetComponentsInChildren<MeshRenderer>());
  CopyMaterials(GetComponentsInChildren<SkinnedMeshRenderer>());
}

void CarAccesories::SetAlpha(float alpha) {
  if (_meshesGathered) {
    for (const Ref<MeshRenderer>& ref : _meshes)
      if (MeshRenderer* r = ref.get())
        if (Material* m = r->material()) m->SetFloat(kAlpha, alpha);
  } else {
    GatherRenderers();
  }
  if (_skinnedMaterialsGathered) {
    for (const std::shared_ptr<Material>& m : _skinnedMaterials) m->SetFloat(kAlpha, alpha);
  } else {
    _skinnedMaterials.clear();
    // Without a fade before it, this list comes from the first skinned renderer alone; a later
    // fade replaces it with the front material of each skinned renderer that is not the rider's.
    if (SkinnedMeshRenderer* first = GetComponentInChildren<SkinnedMeshRenderer>()) {
      first->materials();  // its own copies, so the template keeps its alpha
      _skinnedMaterials = first->sharedMaterials();
    }
    _skinnedMaterialsGathered = true;
  }
}
