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
#include "game/riding/CarDamage.h"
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

// Builds each traffic car from a table row and registers the builders with the resource system
// during static initialisation. BuildCar runs the steps: ShapeBody and ShapeExtra fill one Shape
// with boxes sorted by colour, Painted turns each group into a mesh object, and the remaining
// Build functions hang wheels, lamps, collider, sound and shadow on the same root. The
// IACarController on the root is the meeting point, as those steps store the parts it drives in
// its fields. In car space z runs forward, y is up from the road and the origin lies on the ground
// under the car's middle.
enum class Body { Hatch, Sedan, Pickup, Van, Truck };
enum class Extra { None, PoliceBar, AmbulanceBar, TaxiSign, Container, Freezer, Tank, Loads };

// The main list must hold at least one colour, because BuildCar paints the body with its front
// entry. The secondary list may be empty when the car has no accent.
struct Palette {
  std::vector<Color> main;
  std::vector<Color> secondary;
};

// Body colours of ordinary cars, and the tints of their glass.
const std::vector<Color> kGlass = {{0.10f, 0.12f, 0.15f}, {0.14f, 0.18f, 0.24f}, {0.06f, 0.06f, 0.07f}};
// This copies kGlass while static objects are being initialised, so kGlass has to stay defined
// above the palettes that use it.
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
// The secondary colours stand in for glass here. The van's windscreen and the ambulance's stripe
// are merged into one accent mesh, so they share a colour.
const Palette kAmbulancePaints = {{{0.97f, 0.97f, 0.95f}}, {{0.85f, 0.10f, 0.10f}, {0.95f, 0.55f, 0.10f}}};
const Palette kTaxiPaints = {{{0.98f, 0.80f, 0.05f}}, kGlass};
// Truck cabs, and their loads.
const Palette kContainerPaints = {{{0.85f, 0.15f, 0.10f}, {0.15f, 0.30f, 0.65f}, {0.92f, 0.92f, 0.90f}},
                                  {{0.70f, 0.30f, 0.10f}, {0.10f, 0.45f, 0.45f}, {0.55f, 0.10f, 0.15f},
                                   {0.30f, 0.35f, 0.40f}}};
const Palette kFreezerPaints = {{{0.92f, 0.92f, 0.92f}, {0.20f, 0.45f, 0.75f}}, {{0.97f, 0.97f, 0.97f}}};
const Palette kTankPaints = {{{0.90f, 0.90f, 0.90f}, {0.95f, 0.65f, 0.10f}}, {{0.75f, 0.77f, 0.80f}}};
// No secondary colours, as a Loads truck puts nothing in the accent; its boxes and barrels have
// fixed colours of their own.
const Palette kFlatbedPaints = {{{0.25f, 0.45f, 0.25f}, {0.70f, 0.12f, 0.10f}, {0.20f, 0.22f, 0.30f}}, {}};
const Palette kDrunkPaints = {{{0.45f, 0.05f, 0.35f}}, kGlass};

// Kept to plain values so that the table can be constexpr and checked at compile time. The palette
// is a pointer because its vectors can't be constant, while the address of a static object can.
struct CarRow {
  eIAcar kind;
  Body body;
  Extra extra;
  float length, width, height;  // metres
  // Also sets the height of the underbody, at 0.9 of the radius, and through it the lamps and the
  // load floor.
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
// Together with the size check this proves that each number below kIAcarCount has its own row,
// which HandTrafficTemplatesTo relies on when it loads templates by counting. A row added out of
// order stops the build.
static_assert([] {
  for (int i = 0; i < kIAcarCount; ++i)
    if (kCars[i].kind != static_cast<eIAcar>(i)) return false;
  return true;
}(), "rows in eIAcar order");

// The drunk driver's car: a small hatch, never placed on the road.
constexpr CarRow kDrunkDriver{eIAcar::golf, Body::Hatch, Extra::None, 4.2f, 1.80f, 1.45f, 0.32f, false, &kDrunkPaints};

// Metres within which a car's engine is heard.
constexpr float kCarEngineEarshot = 60.0f;
// Chosen by body shape in BuildSound, so a new truck row gets the longer range without further
// changes.
constexpr float kTruckEngineEarshot = 90.0f;
// The deepest dent a full-force hit leaves in a car's body, metres.
constexpr float kDentDepth = 0.35f;

// Makes a new material on each call. Parts that should share one must be handed the same pointer,
// as the axles are.
std::shared_ptr<Material> Paint(const Color& colour, const char* shader = "Standard") {
  auto material = Material::Create(shader);
  material->setColor(colour);
  // Blended surfaces have to be drawn after what lies behind them. The halo (alpha 0.35) and the
  // shadow (0.45) take this branch.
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

// The position is the centre of the box, so callers add half the height to the level it stands on.
GameObject* Box(const std::string& name, Transform* parent, const Vector3& size, const Vector3& at, const Color& colour) {
  return Part(name, parent, Mesh::Box(size), at, Paint(colour));
}

// A lamp: a small unlit box, off until the car asks for it.
GameObject* Lamp(const std::string& name, Transform* parent, const Vector3& size, const Vector3& at, const Color& colour) {
  GameObject* go = Part(name, parent, Mesh::Box(size), at, Paint(colour, "Unlit/Color"));
  go->SetActive(false);
  return go;
}

// Returns the component and not its object, since the light lists and LightPolice hold flares
// directly.
LensFlare* Flare(const std::string& name, Transform* parent, const Vector3& at, const Color& colour) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* flare = go->AddComponent<LensFlare>();
  flare->setColor(colour);
  return flare;
}

// A box centred on the origin with each face cut into n x n quads.
std::shared_ptr<Mesh> GridBox(const Vector3& size, int n) {
  // Faces don't share vertices, so each keeps its own flat normal along the edges. With n = 8 a
  // face has 81 vertices and 128 triangles, and the whole box 486 and 768.
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  const Vector3 half = size * 0.5f;
  // Each face: its normal and the two axes across it (v x u = normal, so
  // the quads wind clockwise seen from outside in the left-handed world).
  const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                               {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                               {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& face : faces) {
    const Vector3 nrm = face[0], u = face[1], v = face[2];
    // Index of this face's first vertex, read before any of its vertices are added.
    const int base = static_cast<int>(vertices.size());
    for (int j = 0; j <= n; ++j) {
      for (int i = 0; i <= n; ++i) {
        // Maps grid steps 0..n to -1..1, so n must be at least 1. With n = 8, step 2 gives 2 / 8 *
        // 2 - 1 = -0.5.
        const float a = static_cast<float>(i) / static_cast<float>(n) * 2.0f - 1.0f;
        const float b = static_cast<float>(j) / static_cast<float>(n) * 2.0f - 1.0f;
        // The sum is a point on a cube reaching from -1 to 1, which is then stretched axis by
        // axis. For size (2, 1, 4) on the +x face, a = -0.5 and b = 1 give (1, 1, -0.5), scaled by
        // (1, 0.5, 2) to (1, 0.5, -1).
        vertices.push_back(Vector3::Scale(nrm + u * a + v * b, half));
        normals.push_back(nrm);
        uv.push_back({(a + 1.0f) * 0.5f, (b + 1.0f) * 0.5f});
      }
    }
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        // A grid row holds n + 1 vertices, so the neighbour along v is n + 1 further on. With base
        // 0, n = 8, j = 1 and i = 2, k is 11 and the quad becomes triangles 11, 20, 12 and 12, 20,
        // 21.
        const int k = base + j * (n + 1) + i;
        triangles.insert(triangles.end(), {k, k + n + 1, k + 1, k + 1, k + n + 1, k + n + 2});
      }
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->setName("GridBox");
  mesh->setVertices(std::move(vertices));
  mesh->setNormals(std::move(normals));
  mesh->setUv(std::move(uv));
  mesh->setTriangles(std::move(triangles));
  return mesh;
}

// Shapes merged into one mesh, so that each colour of a car is one
// renderer (a car is drawn, and its draw list built, every frame).
class Pieces {
 public:
  // Turns the mesh about its own origin first and moves it afterwards; normals are turned but not
  // moved. The source needs one normal and one uv per vertex, or the arrays of all later pieces
  // fall out of step.
  void Add(const std::shared_ptr<Mesh>& mesh, const Vector3& at, const Quaternion& rotation = Quaternion::identity()) {
    // Must be read before the vertices are appended, since it shifts the new indices past the old
    // ones. After one default Panel of 486 vertices, index 0 of the next piece becomes 486.
    const int base = static_cast<int>(vertices_.size());
    for (const Vector3& v : mesh->vertices()) vertices_.push_back(rotation * v + at);
    for (const Vector3& n : mesh->normals()) normals_.push_back(rotation * n);
    uv_.insert(uv_.end(), mesh->uv().begin(), mesh->uv().end());
    for (int i : mesh->triangles()) triangles_.push_back(base + i);
  }
  void Box(const Vector3& size, const Vector3& at) { Add(Mesh::Box(size), at); }
  // A box whose faces are grids of n x n quads, so that a dent bends them.
  void Panel(const Vector3& size, const Vector3& at, int n = 8) { Add(GridBox(size, n), at); }
  bool empty() const { return vertices_.empty(); }

  // Copies the gathered arrays, so the pieces stay usable and a second call gives a separate mesh.
  std::shared_ptr<Mesh> Make(const std::string& name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->setName(name);
    mesh->setVertices(vertices_);
    mesh->setNormals(normals_);
    mesh->setUv(uv_);
    mesh->setTriangles(triangles_);
    return mesh;
  }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

// The shapes of a car by colour: the body (painted from the main list), the
// accent (glass, a truck's load or an ambulance's stripe, painted from the
// secondary list) and the fixed trim.
struct Shape {
  // One mesh per member. Every body shape adds to body and trim, while accent can stay empty.
  Pieces body, accent, trim;
};

const Color kTrim{0.08f, 0.08f, 0.09f};
const Color kChrome{0.70f, 0.72f, 0.75f};

// Fills the shape with boxes in car space and creates no objects. Heights are split so that the
// stacked parts add up to the row's height, except for a truck, whose load reaches the full height
// and whose cab stops lower.
void ShapeBody(const CarRow& row, Shape& shape) {
  const float w = row.width, l = row.length, h = row.height, r = row.wheelRadius;
  // Slightly below the wheel centre, so the tyres reach up past the bottom of the body. A radius
  // of 0.32 gives 0.288.
  const float floorY = r * 0.9f;
  switch (row.body) {
    case Body::Hatch:
    case Body::Sedan: {
      const float lower = (h - floorY) * 0.5f;
      const float upper = h - floorY - lower;
      shape.body.Panel({w, lower, l}, {0.0f, floorY + lower / 2.0f, 0.0f});
      // For the 4.2 m hatch the cabin is 2.31 m long and centred at -0.504, so it runs from -1.659
      // to 0.651 and leaves about 0.44 m behind it and 1.45 m of bonnet in front. A sedan's
      // shorter cabin leaves room for a boot.
      const float cabinLength = row.body == Body::Hatch ? l * 0.55f : l * 0.45f;
      const float cabinZ = row.body == Body::Hatch ? -l * 0.12f : -l * 0.05f;
      shape.accent.Box({w * 0.86f, upper, cabinLength}, {0.0f, floorY + lower + upper / 2.0f, cabinZ});
      break;
    }
    case Body::Pickup: {
      const float lower = (h - floorY) * 0.45f;
      const float upper = h - floorY - lower;
      // Centre of the 0.4 m bed walls, placed so that their lower edge rests on top of the lower
      // body.
      const float bedY = floorY + lower + 0.2f;
      shape.body.Panel({w, lower, l}, {0.0f, floorY + lower / 2.0f, 0.0f});
      // The walls are 0.08 m thick and set in by half of that, which keeps their outer faces level
      // with the body's sides.
      shape.body.Panel({0.08f, 0.4f, l * 0.4f}, {-w / 2.0f + 0.04f, bedY, -l * 0.28f});
      shape.body.Panel({0.08f, 0.4f, l * 0.4f}, {w / 2.0f - 0.04f, bedY, -l * 0.28f});
      shape.body.Panel({w, 0.4f, 0.08f}, {0.0f, bedY, -l / 2.0f + 0.04f});
      // The cabin runs from -0.08 to 0.24 of the length, so its back meets the front end of the
      // bed walls.
      shape.accent.Box({w * 0.9f, upper, l * 0.32f}, {0.0f, floorY + lower + upper / 2.0f, l * 0.08f});
      break;
    }
    case Body::Van: {
      const float tall = h - floorY;
      // The tall part covers -0.5 to 0.35 of the length and the low nose the rest, up to 0.5. The
      // windscreen sits on the step between them, half sunk into the tall part.
      shape.body.Panel({w, tall, l * 0.85f}, {0.0f, floorY + tall / 2.0f, -l * 0.075f});
      shape.body.Panel({w, tall * 0.45f, l * 0.15f}, {0.0f, floorY + tall * 0.225f, l * 0.425f});
      shape.accent.Box({w * 0.9f, tall * 0.4f, 0.06f}, {0.0f, floorY + tall * 0.7f, l * 0.35f});
      break;
    }
    case Body::Truck: {
      constexpr float cabLength = 2.3f;
      // The cab's roof is at 80% of the row's height. For a height of 3.6 and a wheel radius of
      // 0.52 the roof is at 2.88, the floor at 0.468 and the cab 2.412 tall.
      const float cabTall = h * 0.8f - floorY;
      shape.body.Panel({w, cabTall, cabLength}, {0.0f, floorY + cabTall / 2.0f, l / 2.0f - cabLength / 2.0f});
      shape.trim.Box({w * 0.9f, 0.8f, 0.06f}, {0.0f, h * 0.8f - 0.6f, l / 2.0f + 0.01f});  // windscreen
      // The chassis beam reaches from the cab's back to the tail and carries the load.
      shape.trim.Box({w * 0.8f, 0.35f, l - cabLength}, {0.0f, floorY + 0.17f, -cabLength / 2.0f});
      break;
    }
  }
  // A skirt around the foot of every body, a little wider and longer than the body so that their
  // faces don't coincide and flicker.
  shape.trim.Box({w * 1.02f, 0.2f, l * 1.01f}, {0.0f, floorY + 0.1f, 0.0f});
}

// The pieces are already in car space, so the part sits at the root's origin without rotation.
GameObject* Part(const std::string& name, Transform* parent, const Pieces& pieces, const Color& colour,
                 const char* shader = "Standard") {
  return Part(name, parent, pieces.Make(name), Vector3::zero(), Paint(colour, shader));
}

// A group of shapes that may be missing (an empty accent).
MeshRenderer* Painted(const std::string& name, Transform* parent, const Pieces& pieces, const Color& colour) {
  // Callers must expect null for an empty group; BuildCar leaves such an accent out of the colour
  // lists.
  return pieces.empty() ? nullptr : Part(name, parent, pieces, colour)->GetComponent<MeshRenderer>();
}

// The load or the roof furniture of a kind: shapes for the accent, or
// objects of their own.
void ShapeExtra(const CarRow& row, Transform* root, Shape& shape) {
  // Shapes added here to accent or trim are merged by BuildCar afterwards, while separate objects
  // go straight under the root. That is why this has to run before the groups are painted.
  const float w = row.width, l = row.length, h = row.height, r = row.wheelRadius;
  // The load floor, 0.35 above the floor in ShapeBody and so just clear of the chassis beam, whose
  // top is at 0.345.
  const float floorY = r * 0.9f + 0.35f;
  const float loadLength = l - 2.6f;
  // Leaves 0.1 m free at the tail and 0.2 m behind the cab. A 10 m truck has a 7.4 m load centred
  // at -1.2, from -4.9 to 2.5, with the cab starting at 2.7.
  const float loadZ = -l / 2.0f + loadLength / 2.0f + 0.1f;
  switch (row.extra) {
    case Extra::None:
      break;
    case Extra::PoliceBar:
    case Extra::AmbulanceBar: {
      const bool police = row.extra == Extra::PoliceBar;
      // Raised by half its own height to stand on the roof. A police bar sits over the cabin, an
      // ambulance's near the front of the tall part.
      GameObject* bar = Box("LightBar", root, {1.2f, 0.12f, 0.25f}, {0.0f, h + 0.06f, police ? -0.2f : l * 0.3f}, kTrim);
      // The lenses and flares hang under the bar, so their positions are relative to its centre,
      // not the car's.
      Part("BlueLens", bar->transform(), Mesh::Box({0.5f, 0.1f, 0.22f}), {-0.33f, 0.06f, 0.0f},
           Paint({0.1f, 0.3f, 1.0f}, "Unlit/Color"));
      Part("RedLens", bar->transform(), Mesh::Box({0.5f, 0.1f, 0.22f}), {0.33f, 0.06f, 0.0f},
           Paint({1.0f, 0.1f, 0.1f}, "Unlit/Color"));
      auto* lights = root->gameObject()->AddComponent<LightPolice>();
      lights->_LightBlue = Flare("BlueFlare", bar->transform(), {-0.4f, 0.1f, 0.0f}, {0.1f, 0.3f, 1.0f});
      lights->_LightRed = Flare("RedFlare", bar->transform(), {0.4f, 0.1f, 0.0f}, {1.0f, 0.1f, 0.1f});
      // Slightly wider than the body, so the stripe shows on both sides instead of being hidden
      // inside it.
      if (!police) shape.accent.Box({w * 1.01f, 0.25f, l * 0.8f}, {0.0f, h * 0.5f, -l * 0.05f});
      break;
    }
    case Extra::TaxiSign:
      // A separate object with its own material, so repainting the body or accent doesn't touch
      // it.
      Part("RoofSign", root, Mesh::Box({0.6f, 0.22f, 0.25f}), {0.0f, h + 0.11f, -0.3f},
           Paint({1.0f, 0.95f, 0.6f}, "Unlit/Color"));
      break;
    case Extra::Container:
    case Extra::Freezer:
      shape.accent.Box({w, h - floorY, loadLength}, {0.0f, floorY + (h - floorY) / 2.0f, loadZ});
      // The cooler fixes to the load's front face above the cab roof: at a height of 3.7 it spans
      // 3.05 to 3.55, while the cab ends at 2.96.
      if (row.extra == Extra::Freezer)
        Box("Cooler", root, {w * 0.6f, 0.5f, 0.3f}, {0.0f, h - 0.4f, loadZ + loadLength / 2.0f + 0.15f}, kChrome);
      break;
    case Extra::Tank: {
      const float radius = (h - floorY) / 2.0f;
      // The cylinder stands along y, so a quarter turn about x lays it along the truck. The radius
      // follows from the height alone: 3.3 m gives about 1.24, a tank just within the 2.5 m width.
      shape.accent.Add(Mesh::Cylinder(radius, loadLength, 20), {0.0f, floorY + radius, loadZ},
                       Quaternion::Euler(90.0f, 0.0f, 0.0f));
      break;
    }
    case Extra::Loads: {
      shape.trim.Box({w, 0.15f, loadLength}, {0.0f, floorY + 0.07f, loadZ});
      Pieces boxes, barrels;
      const auto barrel = Mesh::Cylinder(0.45f, 1.1f, 12);
      for (int i = 0; i < 3; ++i) {
        // Three rows a third of the load length apart, centred on the load. For the 9.5 m truck
        // they lie at -3.5, -1.2 and 1.1, and boxes about 2.16 m long leave small gaps between
        // them.
        const float z = loadZ - loadLength / 3.0f + static_cast<float>(i) * loadLength / 3.0f;
        boxes.Box({w * 0.9f, 1.2f, loadLength / 3.2f}, {0.0f, floorY + 0.75f, z});
        barrels.Add(barrel, {-0.55f, floorY + 0.7f, z});
        barrels.Add(barrel, {0.55f, floorY + 0.7f, z});
      }
      // Both loads are built in the same space and would run through each other if shown together.
      // They are separate objects so that the selector can handle each by itself.
      auto* selector = root->gameObject()->AddComponent<TruckLoadSelector>();
      selector->_boxes = Part("Boxes", root, boxes, {0.65f, 0.48f, 0.28f});
      selector->_barrels = Part("Barrels", root, barrels, {0.15f, 0.35f, 0.65f});
      break;
    }
  }
}

// Wheels turn about their axle: each axle's pivot spins, with both tyres on
// it laid across the car.
void BuildWheels(const CarRow& row, Transform* root, IACarController& car) {
  const float r = row.wheelRadius;
  // Half the tyre's 0.24 m thickness, which brings its outer face level with the car's side.
  const float x = row.width / 2.0f - 0.12f;
  std::vector<float> axles = {row.length / 2.0f - 0.85f, -row.length / 2.0f + 0.85f};
  // Trucks get a second rear axle, 1.35 m ahead of the last one.
  if (row.body == Body::Truck) axles.push_back(-row.length / 2.0f + 2.2f);
  const auto tyre = Mesh::Cylinder(r, 0.24f, 14);
  Pieces pair;
  // A quarter turn about z lays the upright cylinders across the car. The pair is centred on the
  // axle, so spinning that one object about x turns both tyres in place.
  for (float side : {-1.0f, 1.0f}) pair.Add(tyre, {side * x, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 0.0f, 90.0f));
  const auto mesh = pair.Make("Axle");
  const auto rubber = Paint({0.05f, 0.05f, 0.05f});
  for (size_t i = 0; i < axles.size(); ++i) {
    // The pivot's height equals the radius, so the tyres just touch the road. All axles share one
    // mesh and one material.
    GameObject* axle = Part("Axle" + std::to_string(i), root, mesh, {0.0f, r, axles[i]}, rubber);
    car._wheels.emplace_back(axle);
  }
}

void BuildLights(const CarRow& row, Transform* root, IACarController& car) {
  const float w = row.width, l = row.length;
  const float y = row.wheelRadius * 0.9f + 0.45f;
  const Color amber{1.0f, 0.6f, 0.05f};
  IACarLight& lights = car._lights;
  // The lamps are 0.05 m deep and centred 0.03 behind the tail, which leaves them 5 mm clear of
  // the body's rear face.
  lights.TurnLeft = Lamp("TurnLeft", root, {0.2f, 0.12f, 0.05f}, {-w / 2.0f + 0.12f, y, -l / 2.0f - 0.03f}, amber);
  lights.TurnRight = Lamp("TurnRight", root, {0.2f, 0.12f, 0.05f}, {w / 2.0f - 0.12f, y, -l / 2.0f - 0.03f}, amber);
  lights.Brake = Lamp("Brake", root, {w * 0.6f, 0.1f, 0.05f}, {0.0f, y + 0.12f, -l / 2.0f - 0.03f}, {1.0f, 0.05f, 0.05f});
  // A flat, see-through patch on the road, starting 0.1 m ahead of the bumper and reaching 3.1 m.
  lights.Halo = Lamp("Halo", root, {w * 0.9f, 0.02f, 3.0f}, {0.0f, 0.02f, l / 2.0f + 1.6f}, {1.0f, 0.95f, 0.75f, 0.35f});
  for (float side : {-1.0f, 1.0f}) {
    lights.FrontFlares.emplace_back(Flare(side < 0 ? "FrontFlareLeft" : "FrontFlareRight", root,
                                          {side * (w / 2.0f - 0.25f), y, l / 2.0f + 0.05f}, {1.0f, 0.97f, 0.85f}));
    lights.BackFlares.emplace_back(Flare(side < 0 ? "BackFlareLeft" : "BackFlareRight", root,
                                         {side * (w / 2.0f - 0.25f), y, -l / 2.0f - 0.05f}, {1.0f, 0.15f, 0.1f}));
  }
  // Stored for the controller's use; the flares themselves are given just a colour here.
  lights.frontFlareDayIntensity = 0.0f;
  lights.frontFlareNightIntensity = 1.0f;
  lights.backFlareDayIntensity = 0.0f;
  lights.backFlareNightIntensity = 0.6f;
}

void BuildCollider(const CarRow& row, Transform* root) {
  GameObject* go = GameObject::Create("IACarCollider", root);
  go->setTag("IACarCollider");
  auto* capsule = go->AddComponent<CapsuleCollider>();
  // The capsule follows the car's width and length but not its height. A car 1.8 m wide has its
  // top at 1.7, above a 1.45 m roof, while a truck's ends at 2.4, well below its load.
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
  // Fully positional sound, without which the maximum distance set below would have no bearing on
  // loudness.
  source->setSpatialBlend(1.0f);
  source->setVolume(0.6f);
  source->setMaxDistance(row.body == Body::Truck ? kTruckEngineEarshot : kCarEngineEarshot);
  // Left disabled although it is set to play on awake, so that the engine stays silent until the
  // source is enabled through _engineSound.
  source->setEnabled(false);
  car._engineSound = source;
}

void BuildShadow(const CarRow& row, Transform* root, IACarController& car) {
  // Lifted 1 cm off the road to avoid flickering against it, and 0.15 to 0.2 m larger than the car
  // on each side so that an edge shows around it.
  GameObject* go =
      Part("Shadow", root, Mesh::Plane(row.width + 0.3f, row.length + 0.4f), {0.0f, 0.01f, 0.0f}, Paint({0.0f, 0.0f, 0.0f, 0.45f}, "Unlit/Transparent"));
  auto* shadow = root->gameObject()->AddComponent<CarShadowController>();
  shadow->_mesh = go;
  car._shadow = shadow;
}

// The order matters in the first half: both shape steps must finish before Painted merges the
// groups, and the controller must exist before the wheels, lights, sound and shadow are stored in
// it.
void BuildCar(const CarRow& row, GameObject& root, bool drunkDriver) {
  auto* car = root.AddComponent<IACarController>();
  car->_type = row.kind;
  // Rays cast with this mask pass through the road's driving surface.
  car->m_mask = TrafficRayMask();
  car->_CambiaCarril = row.changesLane;
  car->_isDrunkDriver = drunkDriver;
  Transform* t = root.transform();
  Shape shape;
  ShapeBody(row, shape);
  ShapeExtra(row, t, shape);
  auto* colour = root.AddComponent<IACarColor>();
  // Never null, because each case of ShapeBody puts at least one panel in the body. A new body
  // shape must do the same, as the pointer is used unchecked below.
  MeshRenderer* body = Painted("Body", t, shape.body, row.palette->main.front());
  colour->_mainColorMeshes.emplace_back(body);
  // The painted body is what dents.
  auto* damage = root.AddComponent<CarDamage>();
  // Just the body is listed, which is why its boxes are finely divided panels while glass and trim
  // are plain boxes.
  damage->optionalMeshList.emplace_back(body->GetComponent<MeshFilter>());
  damage->maxMoveDelta = kDentDepth;
  if (MeshRenderer* accent = Painted("Accent", t, shape.accent, kGlass.front()))
    colour->_secondaryColorMeshes.emplace_back(accent);
  // The result is dropped on purpose: trim keeps its colour and belongs to neither paint list.
  Painted("Trim", t, shape.trim, kTrim);
  colour->_mainPaintsColors = row.palette->main;
  colour->_secondaryPaintsColors = row.palette->secondary;
  BuildWheels(row, t, *car);
  BuildLights(row, t, *car);
  BuildCollider(row, t);
  BuildSound(row, t, *car);
  BuildShadow(row, t, *car);
  if (drunkDriver) root.AddComponent<IADrunkDriver>();
}

bool RegisterCars() {
  // The callbacks keep a reference to the row, which stays valid because kCars has static storage.
  // The table must not become a local variable.
  for (const CarRow& row : kCars)
    Resources::RegisterTemplate(IACarTemplatePath(row.kind), [&row](GameObject& root) { BuildCar(row, root, false); });
  Resources::RegisterTemplate(kDrunkDriverTemplate, [](GameObject& root) { BuildCar(kDrunkDriver, root, true); });
  return true;
}

// Defined last so that the palettes are already built when the registration runs. The value itself
// just gives the call a place in static initialisation.
const bool registered = RegisterCars();

}  // namespace

// The one place where the path is formed, so that registering and loading a kind agree on it.
std::string IACarTemplatePath(eIAcar kind) { return "IACars/" + std::string(ToString(kind)); }

uint32_t TrafficRayMask() {
  uint32_t mask = Physics::DefaultRaycastLayers;
  const int road = LayerMask::NameToLayer("Road");
  // A negative number means that no layer has that name; shifting by it would be undefined, so the
  // mask then stays whole. For layer 8 the cleared bit is 1 << 8 = 256.
  if (road >= 0) mask &= ~(1u << static_cast<unsigned>(road));
  return mask;
}

// Can be called again without adding duplicates. A list that already has entries is left as it is,
// even if incomplete, and a template that fails to load is skipped, which moves later cars down
// from their eIAcar position.
void HandTrafficTemplatesTo(PrefabsList& registry) {
  if (registry.IACars.empty())
    for (int i = 0; i < kIAcarCount; ++i)
      if (GameObject* car = Resources::Load(IACarTemplatePath(static_cast<eIAcar>(i)))) registry.IACars.emplace_back(car);
  // Checked apart from the list, so a registry that already has its cars can still receive the
  // drunk driver, who is not part of IACars.
  if (!registry._DrunkDriver.get()) registry._DrunkDriver = Resources::Load(kDrunkDriverTemplate);
}

}  // namespace content
