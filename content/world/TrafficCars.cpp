// The traffic car templates, built from simple shapes: cars about 4.2 x
// 1.8 m, pickups, vans, ten-metre trucks with their loads, a police car
// with its light bar, an ambulance and a taxi with its roof sign; and the
// drunk driver's car. Each has a capsule along z on a child tagged
// "IACarCollider", spinning wheels, turn, brake and halo lamps, front and
// back flares, a blob shadow, an engine hum that starts within earshot of
// the player, and two colour lists (body, and glass or load).
#include <memory>
#include <string>
#include <vector>

#include "content/audio/SynthesisedSounds.h"
#include "content/world/TrafficContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/PrefabsList.h"
#include "game/core/SoundManager.h"
#include "game/riding/CarShadowController.h"
#include "game/world/IACarCollider.h"
#include "game/world/IACarColor.h"
#include "game/world/IACarController.h"
#include "game/world/IADrunkDriver.h"
#include "game/world/LightPolice.h"
#include "game/world/TruckLoadSelector.h"

using namespace engine;

namespace content {
namespace {

enum class Body { Hatch, Sedan, Pickup, Van, Truck };
enum class Extra { None, PoliceBar, AmbulanceBar, TaxiSign, Container, Freezer, Tank, Loads };

struct Palette {
  std::vector<Color> main;
  std::vector<Color> secondary;
};

// Body colours of ordinary cars, and the tints of their glass.
const std::vector<Color> kGlass = {{0.10f, 0.12f, 0.15f}, {0.14f, 0.18f, 0.24f}, {0.06f, 0.06f, 0.07f}};
const Palette kCarPaints = {{{0.80f, 0.10f, 0.10f},
                             {0.10f, 0.25f, 0.60f},
                             {0.92f, 0.92f, 0.92f},
                             {0.12f, 0.12f, 0.13f},
                             {0.55f, 0.57f, 0.60f},
                             {0.15f, 0.40f, 0.20f},
                             {0.85f, 0.65f, 0.15f}},
                            kGlass};
const Palette kCityPaints = {{{0.95f, 0.85f, 0.55f},
                              {0.55f, 0.80f, 0.75f},
                              {0.90f, 0.45f, 0.50f},
                              {0.95f, 0.95f, 0.93f},
                              {0.30f, 0.55f, 0.85f}},
                             kGlass};
const Palette kWorkPaints = {{{0.92f, 0.92f, 0.92f},
                              {0.20f, 0.20f, 0.22f},
                              {0.60f, 0.10f, 0.08f},
                              {0.25f, 0.35f, 0.55f},
                              {0.45f, 0.42f, 0.35f}},
                             kGlass};
const Palette kPolicePaints = {{{0.95f, 0.95f, 0.95f}, {0.08f, 0.10f, 0.20f}}, kGlass};
const Palette kAmbulancePaints = {{{0.97f, 0.97f, 0.95f}}, {{0.85f, 0.10f, 0.10f}, {0.95f, 0.55f, 0.10f}}};
const Palette kTaxiPaints = {{{0.98f, 0.80f, 0.05f}}, kGlass};
// Truck cabs, and their loads.
const Palette kContainerPaints = {{{0.85f, 0.15f, 0.10f}, {0.15f, 0.30f, 0.65f}, {0.92f, 0.92f, 0.90f}},
                                  {{0.70f, 0.30f, 0.10f}, {0.10f, 0.45f, 0.45f}, {0.55f, 0.10f, 0.15f},
                                   {0.30f, 0.35f, 0.40f}}};
const Palette kFreezerPaints = {{{0.92f, 0.92f, 0.92f}, {0.20f, 0.45f, 0.75f}}, {{0.97f, 0.97f, 0.97f}}};
const Palette kTankPaints = {{{0.90f, 0.90f, 0.90f}, {0.95f, 0.65f, 0.10f}}, {{0.75f, 0.77f, 0.80f}}};
const Palette kFlatbedPaints = {{{0.25f, 0.45f, 0.25f}, {0.70f, 0.12f, 0.10f}, {0.20f, 0.22f, 0.30f}}, {}};
const Palette kDrunkPaints = {{{0.45f, 0.05f, 0.35f}}, kGlass};

struct CarRow {
  eIAcar kind;
  Body body;
  Extra extra;
  float length, width, height;  // metres
  float wheelRadius;
  bool changesLane;
  const Palette* palette;
};

// clang-format off
constexpr CarRow kCars[] = {
//  kind                      body          extra                length width height wheel lane   palette
  {eIAcar::police,          Body::Sedan,  Extra::PoliceBar,    4.6f, 1.80f, 1.45f, 0.33f, true,  &kPolicePaints},
  {eIAcar::ambulance,       Body::Van,    Extra::AmbulanceBar, 5.6f, 2.05f, 2.50f, 0.38f, true,  &kAmbulancePaints},
  {eIAcar::golf,            Body::Hatch,  Extra::None,         4.2f, 1.80f, 1.45f, 0.32f, true,  &kCarPaints},
  {eIAcar::civic,           Body::Sedan,  Extra::None,         4.5f, 1.80f, 1.40f, 0.32f, true,  &kCarPaints},
  {eIAcar::fiat500,         Body::Hatch,  Extra::None,         3.6f, 1.65f, 1.50f, 0.29f, true,  &kCityPaints},
  {eIAcar::fordf150,        Body::Pickup, Extra::None,         5.8f, 2.00f, 1.90f, 0.42f, true,  &kWorkPaints},
  {eIAcar::hilux,           Body::Pickup, Extra::None,         5.3f, 1.85f, 1.80f, 0.40f, true,  &kWorkPaints},
  {eIAcar::van,             Body::Van,    Extra::None,         5.0f, 1.95f, 2.20f, 0.36f, true,  &kWorkPaints},
  {eIAcar::hondafit,        Body::Hatch,  Extra::None,         4.0f, 1.70f, 1.55f, 0.31f, true,  &kCityPaints},
  {eIAcar::taxi,            Body::Sedan,  Extra::TaxiSign,     4.6f, 1.80f, 1.45f, 0.33f, true,  &kTaxiPaints},
  {eIAcar::tesla,           Body::Sedan,  Extra::None,         4.7f, 1.90f, 1.45f, 0.35f, true,  &kCarPaints},
  {eIAcar::truckcontainer,  Body::Truck,  Extra::Container,    10.0f, 2.50f, 3.60f, 0.52f, false, &kContainerPaints},
  {eIAcar::truckcontainer2, Body::Truck,  Extra::Container,    11.0f, 2.50f, 3.80f, 0.52f, false, &kContainerPaints},
  {eIAcar::truckbarriles,   Body::Truck,  Extra::Loads,        9.5f, 2.50f, 3.00f, 0.50f, false, &kFlatbedPaints},
  {eIAcar::truckfreezer,    Body::Truck,  Extra::Freezer,      9.5f, 2.50f, 3.70f, 0.50f, false, &kFreezerPaints},
  {eIAcar::trucksisterna,   Body::Truck,  Extra::Tank,         10.0f, 2.50f, 3.30f, 0.52f, false, &kTankPaints},
  {eIAcar::subaru,          Body::Sedan,  Extra::None,         4.6f, 1.80f, 1.50f, 0.34f, true,  &kCarPaints},
};
// clang-format on

static_assert(std::size(kCars) == kIAcarCount, "one row per kind");
static_assert([] {
  for (int i = 0; i < kIAcarCount; ++i)
    if (kCars[i].kind != static_cast<eIAcar>(i)) return false;
  return true;
}(), "rows in eIAcar order");

// The drunk driver's car: a small hatch, never placed on the road.
constexpr CarRow kDrunkDriver{eIAcar::golf, Body::Hatch, Extra::None, 4.2f, 1.80f, 1.45f, 0.32f, false, &kDrunkPaints};

// Metres within which a car's engine is heard.
constexpr float kCarEngineEarshot = 60.0f;
constexpr float kTruckEngineEarshot = 90.0f;

std::shared_ptr<Material> Paint(const Color& colour, const char* shader = "Standard") {
  auto material = Material::Create(shader);
  material->setColor(colour);
  if (colour.a < 1.0f) material->setRenderQueue(Material::kTransparentQueue);
  return material;
}

// A part of the car: a mesh at a local position (and rotation), painted.
GameObject* Part(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh, const Vector3& at,
                 std::shared_ptr<Material> material, const Quaternion& rotation = Quaternion::identity()) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalRotation(rotation);
  go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
  go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
  return go;
}

GameObject* Box(const std::string& name, Transform* parent, const Vector3& size, const Vector3& at, const Color& colour) {
  return Part(name, parent, Mesh::Box(size), at, Paint(colour));
}

// A lamp: a small unlit box, off until the car asks for it.
GameObject* Lamp(const std::string& name, Transform* parent, const Vector3& size, const Vector3& at, const Color& colour) {
  GameObject* go = Part(name, parent, Mesh::Box(size), at, Paint(colour, "Unlit/Color"));
  go->SetActive(false);
  return go;
}

LensFlare* Flare(const std::string& name, Transform* parent, const Vector3& at, const Color& colour) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* flare = go->AddComponent<LensFlare>();
  flare->setColor(colour);
  return flare;
}

struct Built {
  std::vector<Ref<MeshRenderer>> bodyMeshes;
  std::vector<Ref<MeshRenderer>> secondaryMeshes;
};

MeshRenderer* RendererOf(GameObject* go) { return go->GetComponent<MeshRenderer>(); }

const Color kTrim{0.08f, 0.08f, 0.09f};
const Color kChrome{0.70f, 0.72f, 0.75f};

// The body by shape; answers the meshes the colour lists paint.
Built BuildBody(const CarRow& row, Transform* root) {
  Built built;
  const float w = row.width, l = row.length, h = row.height, r = row.wheelRadius;
  const float floorY = r * 0.9f;
  auto body = [&](const std::string& name, const Vector3& size, const Vector3& at) {
    built.bodyMeshes.emplace_back(RendererOf(Box(name, root, size, at, kCarPaints.main[0])));
  };
  auto glass = [&](const std::string& name, const Vector3& size, const Vector3& at) {
    built.secondaryMeshes.emplace_back(RendererOf(Box(name, root, size, at, kGlass[0])));
  };
  switch (row.body) {
    case Body::Hatch:
    case Body::Sedan: {
      const float lower = (h - floorY) * 0.5f;
      body("Body", {w, lower, l}, {0.0f, floorY + lower / 2.0f, 0.0f});
      const float cabinLength = row.body == Body::Hatch ? l * 0.55f : l * 0.45f;
      const float cabinZ = row.body == Body::Hatch ? -l * 0.12f : -l * 0.05f;
      glass("Cabin", {w * 0.86f, h - floorY - lower, cabinLength}, {0.0f, floorY + lower + (h - floorY - lower) / 2.0f, cabinZ});
      break;
    }
    case Body::Pickup: {
      const float lower = (h - floorY) * 0.45f;
      body("Body", {w, lower, l}, {0.0f, floorY + lower / 2.0f, 0.0f});
      glass("Cabin", {w * 0.9f, h - floorY - lower, l * 0.32f}, {0.0f, floorY + lower + (h - floorY - lower) / 2.0f, l * 0.08f});
      body("BedLeft", {0.08f, 0.4f, l * 0.4f}, {-w / 2.0f + 0.04f, floorY + lower + 0.2f, -l * 0.28f});
      body("BedRight", {0.08f, 0.4f, l * 0.4f}, {w / 2.0f - 0.04f, floorY + lower + 0.2f, -l * 0.28f});
      body("Tailgate", {w, 0.4f, 0.08f}, {0.0f, floorY + lower + 0.2f, -l / 2.0f + 0.04f});
      break;
    }
    case Body::Van: {
      body("Body", {w, h - floorY, l * 0.85f}, {0.0f, floorY + (h - floorY) / 2.0f, -l * 0.075f});
      body("Bonnet", {w, (h - floorY) * 0.45f, l * 0.15f}, {0.0f, floorY + (h - floorY) * 0.225f, l * 0.425f});
      glass("Windscreen", {w * 0.9f, (h - floorY) * 0.4f, 0.06f}, {0.0f, floorY + (h - floorY) * 0.7f, l * 0.35f});
      break;
    }
    case Body::Truck: {
      const float cabLength = 2.3f;
      body("Cab", {w, h * 0.8f - floorY, cabLength}, {0.0f, floorY + (h * 0.8f - floorY) / 2.0f, l / 2.0f - cabLength / 2.0f});
      built.secondaryMeshes.emplace_back(RendererOf(
          Box("CabGlass", root, {w * 0.9f, 0.8f, 0.06f}, {0.0f, h * 0.8f - 0.6f, l / 2.0f + 0.01f}, kGlass[0])));
      Box("Chassis", root, {w * 0.8f, 0.35f, l - cabLength}, {0.0f, floorY + 0.17f, -cabLength / 2.0f}, kTrim);
      break;
    }
  }
  Box("Bumpers", root, {w * 1.02f, 0.2f, l * 1.01f}, {0.0f, floorY + 0.1f, 0.0f}, kTrim);
  return built;
}

// The load or the roof furniture of a kind.
void BuildExtra(const CarRow& row, Transform* root, Built& built) {
  const float w = row.width, l = row.length, h = row.height, r = row.wheelRadius;
  const float floorY = r * 0.9f + 0.35f;
  const float loadLength = l - 2.6f;
  const float loadZ = -l / 2.0f + loadLength / 2.0f + 0.1f;
  auto load = [&](const std::string& name, std::shared_ptr<Mesh> mesh, const Vector3& at, const Quaternion& q) {
    built.secondaryMeshes.emplace_back(RendererOf(Part(name, root, std::move(mesh), at, Paint(kContainerPaints.secondary[0]), q)));
  };
  switch (row.extra) {
    case Extra::None:
      break;
    case Extra::PoliceBar:
    case Extra::AmbulanceBar: {
      const float barY = row.extra == Extra::PoliceBar ? h + 0.06f : h + 0.08f;
      GameObject* bar = Box("LightBar", root, {1.2f, 0.12f, 0.25f}, {0.0f, barY, row.extra == Extra::PoliceBar ? -0.2f : l * 0.3f}, kTrim);
      auto* lights = root->gameObject()->AddComponent<LightPolice>();
      lights->_LightBlue = Flare("BlueFlare", bar->transform(), {-0.4f, 0.1f, 0.0f}, {0.1f, 0.3f, 1.0f});
      lights->_LightRed = Flare("RedFlare", bar->transform(), {0.4f, 0.1f, 0.0f}, {1.0f, 0.1f, 0.1f});
      Part("BlueLens", bar->transform(), Mesh::Box({0.5f, 0.1f, 0.22f}), {-0.33f, 0.06f, 0.0f}, Paint({0.1f, 0.3f, 1.0f}, "Unlit/Color"));
      Part("RedLens", bar->transform(), Mesh::Box({0.5f, 0.1f, 0.22f}), {0.33f, 0.06f, 0.0f}, Paint({1.0f, 0.1f, 0.1f}, "Unlit/Color"));
      if (row.extra == Extra::AmbulanceBar)
        built.secondaryMeshes.emplace_back(
            RendererOf(Box("Stripe", root, {w * 1.01f, 0.25f, l * 0.8f}, {0.0f, h * 0.5f, -l * 0.05f}, kAmbulancePaints.secondary[0])));
      break;
    }
    case Extra::TaxiSign:
      Part("RoofSign", root, Mesh::Box({0.6f, 0.22f, 0.25f}), {0.0f, h + 0.11f, -0.3f}, Paint({1.0f, 0.95f, 0.6f}, "Unlit/Color"));
      break;
    case Extra::Container:
      load("Container", Mesh::Box({w, h - floorY, loadLength}), {0.0f, floorY + (h - floorY) / 2.0f, loadZ}, Quaternion::identity());
      break;
    case Extra::Freezer:
      load("Freezer", Mesh::Box({w, h - floorY, loadLength}), {0.0f, floorY + (h - floorY) / 2.0f, loadZ}, Quaternion::identity());
      Box("Cooler", root, {w * 0.6f, 0.5f, 0.3f}, {0.0f, h - 0.4f, loadZ + loadLength / 2.0f + 0.15f}, kChrome);
      break;
    case Extra::Tank: {
      const float radius = (h - floorY) / 2.0f;
      load("Tank", Mesh::Cylinder(radius, loadLength, 20), {0.0f, floorY + radius, loadZ}, Quaternion::Euler(90.0f, 0.0f, 0.0f));
      break;
    }
    case Extra::Loads: {
      Box("Flatbed", root, {w, 0.15f, loadLength}, {0.0f, floorY + 0.07f, loadZ}, {0.35f, 0.25f, 0.15f});
      GameObject* boxes = GameObject::Create("Boxes", root);
      GameObject* barrels = GameObject::Create("Barrels", root);
      for (int i = 0; i < 3; ++i) {
        const float z = loadZ - loadLength / 3.0f + static_cast<float>(i) * loadLength / 3.0f;
        Box("Box" + std::to_string(i), boxes->transform(), {w * 0.9f, 1.2f, loadLength / 3.2f}, {0.0f, floorY + 0.75f, z},
            {0.65f, 0.48f, 0.28f});
        for (int j = 0; j < 2; ++j)
          Part("Barrel" + std::to_string(i) + std::to_string(j), barrels->transform(), Mesh::Cylinder(0.45f, 1.1f, 12),
               {j == 0 ? -0.55f : 0.55f, floorY + 0.7f, z}, Paint({0.15f, 0.35f, 0.65f}));
      }
      auto* selector = root->gameObject()->AddComponent<TruckLoadSelector>();
      selector->_boxes = boxes;
      selector->_barrels = barrels;
      break;
    }
  }
}

// Wheels turn about their own x: the pivot spins, the tyre below it is the
// cylinder laid across the car.
void BuildWheels(const CarRow& row, Transform* root, IACarController& car) {
  const float r = row.wheelRadius;
  const float x = row.width / 2.0f - 0.12f;
  std::vector<float> axles = {row.length / 2.0f - 0.85f, -row.length / 2.0f + 0.85f};
  if (row.body == Body::Truck) axles.push_back(-row.length / 2.0f + 2.2f);
  auto tyre = Mesh::Cylinder(r, 0.24f, 14);
  auto rubber = Paint({0.05f, 0.05f, 0.05f});
  int n = 0;
  for (float z : axles)
    for (float side : {-1.0f, 1.0f}) {
      GameObject* pivot = GameObject::Create("Wheel" + std::to_string(n++), root);
      pivot->transform()->setLocalPosition({side * x, r, z});
      Part("Tyre", pivot->transform(), tyre, Vector3::zero(), rubber, Quaternion::Euler(0.0f, 0.0f, 90.0f));
      car._wheels.emplace_back(pivot);
    }
}

void BuildLights(const CarRow& row, Transform* root, IACarController& car) {
  const float w = row.width, l = row.length;
  const float y = row.wheelRadius * 0.9f + 0.45f;
  const Color amber{1.0f, 0.6f, 0.05f};
  IACarLight& lights = car._lights;
  lights.TurnLeft = Lamp("TurnLeft", root, {0.2f, 0.12f, 0.05f}, {-w / 2.0f + 0.12f, y, -l / 2.0f - 0.03f}, amber);
  lights.TurnRight = Lamp("TurnRight", root, {0.2f, 0.12f, 0.05f}, {w / 2.0f - 0.12f, y, -l / 2.0f - 0.03f}, amber);
  lights.Brake = Lamp("Brake", root, {w * 0.6f, 0.1f, 0.05f}, {0.0f, y + 0.12f, -l / 2.0f - 0.03f}, {1.0f, 0.05f, 0.05f});
  lights.Halo = Lamp("Halo", root, {w * 0.9f, 0.02f, 3.0f}, {0.0f, 0.02f, l / 2.0f + 1.6f}, {1.0f, 0.95f, 0.75f, 0.35f});
  for (float side : {-1.0f, 1.0f}) {
    lights.FrontFlares.emplace_back(Flare(side < 0 ? "FrontFlareLeft" : "FrontFlareRight", root,
                                          {side * (w / 2.0f - 0.25f), y, l / 2.0f + 0.05f}, {1.0f, 0.97f, 0.85f}));
    lights.BackFlares.emplace_back(Flare(side < 0 ? "BackFlareLeft" : "BackFlareRight", root,
                                         {side * (w / 2.0f - 0.25f), y, -l / 2.0f - 0.05f}, {1.0f, 0.15f, 0.1f}));
  }
  lights.frontFlareDayIntensity = 0.0f;
  lights.frontFlareNightIntensity = 1.0f;
  lights.backFlareDayIntensity = 0.0f;
  lights.backFlareNightIntensity = 0.6f;
}

void BuildCollider(const CarRow& row, Transform* root) {
  GameObject* go = GameObject::Create("IACarCollider", root);
  go->setTag("IACarCollider");
  auto* capsule = go->AddComponent<CapsuleCollider>();
  const float radius = row.width / 2.0f;
  capsule->setDirection(2);
  capsule->setRadius(radius);
  capsule->setHeight(row.length);
  // A hand's breadth into the road, so rays along the road surface meet it.
  capsule->setCenter({0.0f, radius - 0.1f, 0.0f});
  go->AddComponent<IACarCollider>()->Collider = capsule;
}

void BuildSound(const CarRow& row, Transform* root, IACarController& car) {
  GameObject* go = GameObject::Create("EngineSound", root);
  go->setTag(std::string(SoundManager::kAudioTag));
  auto* source = go->AddComponent<AudioSource>();
  source->setClip(TrafficEngineClip());
  source->setLoop(true);
  source->setPlayOnAwake(true);
  source->setSpatialBlend(1.0f);
  source->setVolume(0.6f);
  source->setMaxDistance(row.body == Body::Truck ? kTruckEngineEarshot : kCarEngineEarshot);
  source->setEnabled(false);
  car._engineSound = source;
}

void BuildShadow(const CarRow& row, Transform* root, IACarController& car) {
  GameObject* go =
      Part("Shadow", root, Mesh::Plane(row.width + 0.3f, row.length + 0.4f), {0.0f, 0.01f, 0.0f}, Paint({0.0f, 0.0f, 0.0f, 0.45f}, "Unlit/Transparent"));
  auto* shadow = root->gameObject()->AddComponent<CarShadowController>();
  shadow->_mesh = go;
  car._shadow = shadow;
}

void BuildCar(const CarRow& row, GameObject& root, bool drunkDriver) {
  auto* car = root.AddComponent<IACarController>();
  car->_type = row.kind;
  car->m_mask = TrafficRayMask();
  car->_CambiaCarril = row.changesLane;
  car->_isDrunkDriver = drunkDriver;
  Transform* t = root.transform();
  Built built = BuildBody(row, t);
  BuildExtra(row, t, built);
  BuildWheels(row, t, *car);
  BuildLights(row, t, *car);
  BuildCollider(row, t);
  BuildSound(row, t, *car);
  BuildShadow(row, t, *car);
  auto* colour = root.AddComponent<IACarColor>();
  colour->_mainColorMeshes = std::move(built.bodyMeshes);
  colour->_secondaryColorMeshes = std::move(built.secondaryMeshes);
  colour->_mainPaintsColors = row.palette->main;
  colour->_secondaryPaintsColors = row.palette->secondary;
  if (drunkDriver) root.AddComponent<IADrunkDriver>();
}

bool RegisterCars() {
  for (const CarRow& row : kCars)
    Resources::RegisterTemplate(IACarTemplatePath(row.kind), [&row](GameObject& root) { BuildCar(row, root, false); });
  Resources::RegisterTemplate(kDrunkDriverTemplate, [](GameObject& root) { BuildCar(kDrunkDriver, root, true); });
  return true;
}

const bool registered = RegisterCars();

}  // namespace

std::string IACarTemplatePath(eIAcar kind) { return "IACars/" + std::string(ToString(kind)); }

uint32_t TrafficRayMask() {
  uint32_t mask = Physics::DefaultRaycastLayers;
  const int road = LayerMask::NameToLayer("Road");
  if (road >= 0) mask &= ~(1u << static_cast<unsigned>(road));
  return mask;
}

void HandTrafficTemplatesTo(PrefabsList& registry) {
  if (registry.IACars.empty())
    for (int i = 0; i < kIAcarCount; ++i)
      if (GameObject* car = Resources::Load(IACarTemplatePath(static_cast<eIAcar>(i)))) registry.IACars.emplace_back(car);
  if (!registry._DrunkDriver.get()) registry._DrunkDriver = Resources::Load(kDrunkDriverTemplate);
}

}  // namespace content
