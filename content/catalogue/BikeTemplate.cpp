/*
 * Assembles a motorbike's object tree out of boxes, cylinders, spheres and one cone. A style picks
 * a set of measures and a table of body pieces, while the build's numbers set the wheels, the mass
 * and the paint. BuildBikeTemplate leads: physics body and main collider first, then wheels, the
 * two bodies, handlebar, rider points, flame, overtaking trigger and lights. One set of materials
 * is made per bike and shared among its parts. The parts are then handed as pointers to the
 * controller, the nitro and the lights, and those not shown at first are switched off.
 */
#include "content/catalogue/BikeTemplate.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameLayers.h"
#include "game/riding/BikeIngameData.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarController.h"
#include "game/riding/CarLights.h"
#include "game/riding/OvertakeCollider.h"

using namespace engine;

namespace content {
namespace {

// The measures of a style: where the wheels, the seat, the handlebar and the
// exhaust are, and the main collider's box (its bottom clear of the road).
struct StyleShape {
  // Axle to axle: the wheels sit half of this ahead of the root and half behind it.
  float wheelbase;
  // Also the base from which the rider's eyes and the tail lamp are placed.
  float seatHeight;
  Vector3 colliderCenter;
  Vector3 colliderSize;
  Vector3 handlebar;
  // Where the base of the nitro flame goes.
  Vector3 exhaust;
};

// Sport leaves the switch and takes the measures after it, so a value outside the enum also gives
// a sport bike. The collider's bottom is its centre less half its height: scooter 0.80 - 0.40 =
// 0.40, trail 0.95 - 0.40 = 0.55, cruiser 0.75 - 0.35 = 0.40, sport 0.80 - 0.35 = 0.45. Keep such
// a gap when changing a size.
StyleShape ShapeOf(BikeStyle style) {
  switch (style) {
    case BikeStyle::Scooter: return {1.30f, 0.80f, {0, 0.80f, 0}, {0.55f, 0.80f, 1.70f}, {0, 1.05f, 0.55f}, {0.20f, 0.30f, -0.80f}};
    case BikeStyle::Trail: return {1.50f, 0.95f, {0, 0.95f, 0}, {0.45f, 0.80f, 2.00f}, {0, 1.25f, 0.55f}, {0.20f, 0.70f, -0.95f}};
    case BikeStyle::Cruiser: return {1.65f, 0.70f, {0, 0.75f, 0}, {0.60f, 0.70f, 2.30f}, {0, 1.15f, 0.75f}, {0.25f, 0.35f, -1.20f}};
    case BikeStyle::Sport: break;
  }
  return {1.42f, 0.85f, {0, 0.80f, 0}, {0.50f, 0.70f, 2.00f}, {0, 1.00f, 0.50f}, {0.15f, 0.55f, -1.00f}};
}

enum class Kind { Box, Cylinder, Sphere };
enum class Paint { Body, Frame, Chrome, Seat };

// One piece of a body: a shape, where it sits and what it is made of. HD
// pieces appear only in the high-detail body.
struct Piece {
  const char* name;
  Kind kind;
  Vector3 size;  // box size; cylinder (radius, height, -); sphere (radius, -, -)
  Vector3 position;
  Vector3 euler;
  Paint paint;
  bool hdOnly;
};

// clang-format off
const std::vector<Piece> kScooter = {
    {"Floor",       Kind::Box,      {0.40f, 0.08f, 0.70f}, {0, 0.30f, 0.05f},   {0, 0, 0},   Paint::Body,   false},
    {"Shield",      Kind::Box,      {0.50f, 0.75f, 0.12f}, {0, 0.70f, 0.50f},   {-15, 0, 0}, Paint::Body,   false},
    {"Rear",        Kind::Box,      {0.50f, 0.45f, 0.80f}, {0, 0.55f, -0.45f},  {0, 0, 0},   Paint::Body,   false},
    {"Seat",        Kind::Box,      {0.35f, 0.10f, 0.70f}, {0, 0.82f, -0.35f},  {0, 0, 0},   Paint::Seat,   false},
    {"Column",      Kind::Cylinder, {0.05f, 0.50f, 0},     {0, 0.95f, 0.58f},   {-15, 0, 0}, Paint::Frame,  false},
    {"FrontFender", Kind::Box,      {0.16f, 0.08f, 0.40f}, {0, 0.42f, 0.65f},   {0, 0, 0},   Paint::Body,   true},
    {"Headlight",   Kind::Sphere,   {0.08f, 0, 0},         {0, 1.00f, 0.64f},   {0, 0, 0},   Paint::Chrome, true},
    {"Rack",        Kind::Box,      {0.30f, 0.03f, 0.25f}, {0, 0.82f, -0.82f},  {0, 0, 0},   Paint::Chrome, true},
};
// The exhaust is turned 90 degrees about x so that its length runs along z. It is 0.60 long and
// centred at z -0.65, so its rear end is at -0.95, the z of this style's exhaust point. Move the
// two together, or the flame leaves the pipe.
const std::vector<Piece> kTrail = {
    {"Frame",       Kind::Box,      {0.12f, 0.12f, 1.20f}, {0, 0.75f, 0},       {-8, 0, 0},  Paint::Frame,  false},
    {"Tank",        Kind::Box,      {0.40f, 0.30f, 0.50f}, {0, 1.05f, 0.25f},   {0, 0, 0},   Paint::Body,   false},
    {"Seat",        Kind::Box,      {0.28f, 0.10f, 0.90f}, {0, 0.97f, -0.35f},  {0, 0, 0},   Paint::Seat,   false},
    {"Fork",        Kind::Cylinder, {0.04f, 0.80f, 0},     {0, 0.80f, 0.62f},   {-20, 0, 0}, Paint::Chrome, false},
    {"FrontFender", Kind::Box,      {0.14f, 0.04f, 0.50f}, {0, 1.02f, 0.80f},   {-10, 0, 0}, Paint::Body,   true},
    {"RearFender",  Kind::Box,      {0.16f, 0.04f, 0.50f}, {0, 1.00f, -0.85f},  {10, 0, 0},  Paint::Body,   true},
    {"Engine",      Kind::Box,      {0.30f, 0.30f, 0.35f}, {0, 0.50f, 0.05f},   {0, 0, 0},   Paint::Frame,  true},
    {"Exhaust",     Kind::Cylinder, {0.05f, 0.60f, 0},     {0.20f, 0.70f, -0.65f}, {90, 0, 0}, Paint::Chrome, true},
};
// ExhaustLow is 1.10 long and centred at z -0.60, so it ends at -1.15, just ahead of this style's
// exhaust point at -1.20.
const std::vector<Piece> kCruiser = {
    {"Frame",       Kind::Box,      {0.14f, 0.12f, 1.50f}, {0, 0.55f, 0},       {0, 0, 0},   Paint::Frame,  false},
    {"Tank",        Kind::Sphere,   {0.26f, 0, 0},         {0, 0.90f, 0.30f},   {0, 0, 0},   Paint::Body,   false},
    {"Seat",        Kind::Box,      {0.40f, 0.10f, 0.60f}, {0, 0.72f, -0.30f},  {0, 0, 0},   Paint::Seat,   false},
    {"Fork",        Kind::Cylinder, {0.05f, 0.90f, 0},     {0, 0.75f, 0.75f},   {-30, 0, 0}, Paint::Chrome, false},
    {"Engine",      Kind::Box,      {0.40f, 0.40f, 0.45f}, {0, 0.45f, 0.10f},   {0, 0, 0},   Paint::Chrome, true},
    {"ExhaustLow",  Kind::Cylinder, {0.05f, 1.10f, 0},     {0.25f, 0.32f, -0.60f}, {90, 0, 0}, Paint::Chrome, true},
    {"ExhaustHigh", Kind::Cylinder, {0.05f, 1.00f, 0},     {0.25f, 0.45f, -0.55f}, {90, 0, 0}, Paint::Chrome, true},
    {"RearFender",  Kind::Box,      {0.22f, 0.05f, 0.60f}, {0, 0.68f, -0.85f},  {8, 0, 0},   Paint::Body,   true},
};
const std::vector<Piece> kSport = {
    {"Fairing",     Kind::Box,      {0.50f, 0.45f, 0.70f}, {0, 0.80f, 0.45f},   {-12, 0, 0}, Paint::Body,   false},
    {"Tank",        Kind::Box,      {0.42f, 0.25f, 0.50f}, {0, 0.98f, 0.02f},   {-6, 0, 0},  Paint::Body,   false},
    {"Tail",        Kind::Box,      {0.30f, 0.20f, 0.70f}, {0, 0.92f, -0.60f},  {10, 0, 0},  Paint::Body,   false},
    {"Frame",       Kind::Box,      {0.14f, 0.14f, 1.20f}, {0, 0.62f, -0.05f},  {0, 0, 0},   Paint::Frame,  false},
    {"Screen",      Kind::Box,      {0.36f, 0.20f, 0.03f}, {0, 1.05f, 0.70f},   {-35, 0, 0}, Paint::Chrome, true},
    {"Belly",       Kind::Box,      {0.40f, 0.20f, 0.60f}, {0, 0.42f, 0.15f},   {0, 0, 0},   Paint::Body,   true},
    {"Exhaust",     Kind::Cylinder, {0.06f, 0.50f, 0},     {0.15f, 0.55f, -0.75f}, {75, 0, 0}, Paint::Chrome, true},
    {"Seat",        Kind::Box,      {0.26f, 0.06f, 0.35f}, {0, 0.90f, -0.28f},  {0, 0, 0},   Paint::Seat,   true},
};
// clang-format on

const std::vector<Piece>& PiecesOf(BikeStyle style) {
  switch (style) {
    case BikeStyle::Scooter: return kScooter;
    case BikeStyle::Trail: return kTrail;
    case BikeStyle::Cruiser: return kCruiser;
    case BikeStyle::Sport: break;
  }
  // Sport, and the fallback for an unknown style, in step with ShapeOf.
  return kSport;
}

// A cone along -z from its base at the origin: the exhaust flame.
std::shared_ptr<Mesh> Cone(float radius, float length, int segments) {
  // Vertex 0 is the tip and vertex 1 the centre of the base. The ring starts at index 2, which is
  // why the triangles below add 2.
  std::vector<Vector3> vertices{{0, 0, -length}, {0, 0, 0}};
  std::vector<int> triangles;
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    vertices.push_back({radius * std::cos(a), radius * std::sin(a), 0});
  }
  for (int i = 0; i < segments; ++i) {
    const int a = 2 + i;
    // The modulo closes the ring: with 12 segments the last one joins vertex 13 back to vertex 2.
    const int b = 2 + (i + 1) % segments;
    // One side triangle and one base triangle per segment. They take a and b in opposite order so
    // that both face outwards; swapping one pair would turn that face inwards. Twelve segments
    // give 24 triangles on 14 vertices.
    triangles.insert(triangles.end(), {0, b, a, 1, a, b});
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->setName("Cone");
  mesh->setVertices(std::move(vertices));
  mesh->setTriangles(std::move(triangles));
  // Has to follow the two setters, as the normals are worked out from the vertices and triangles.
  mesh->RecalculateNormals();
  return mesh;
}

// Makes a new material per call. Sharing comes from passing the returned pointer on, as Materials
// does.
std::shared_ptr<Material> MakeMaterial(const std::string& name, const Color& color, const std::string& shader = "Standard") {
  auto m = Material::Create(shader, name);
  m->setColor(color);
  m->SetFloat("_Alpha", 1.0f);
  return m;
}

// Bodies, wheels, flares, handlebar and flame are all drawn through this helper. Position and
// angles are in the parent's frame, the angles in degrees. Callers that need more, such as a flare
// or a hidden flame, add it to the returned object.
GameObject* Visual(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> material, const Vector3& position, const Vector3& euler = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(position);
  go->transform()->setLocalRotation(Quaternion::Euler(euler));
  go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
  go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
  return go;
}

// The build's paint colours the body alone; the other materials have fixed colours. The struct is
// a local of the build, so parts are given shared pointers and not references into it.
struct Materials {
  explicit Materials(const Color& paint) : body(MakeMaterial("Body", paint)) {}

  std::shared_ptr<Material> body;
  std::shared_ptr<Material> frame = MakeMaterial("Frame", {0.18f, 0.18f, 0.20f, 1.0f});
  std::shared_ptr<Material> chrome = MakeMaterial("Chrome", {0.80f, 0.82f, 0.85f, 1.0f});
  std::shared_ptr<Material> seat = MakeMaterial("Seat", {0.10f, 0.09f, 0.08f, 1.0f});
  std::shared_ptr<Material> tyre = MakeMaterial("Tyre", {0.06f, 0.06f, 0.06f, 1.0f});
  std::shared_ptr<Material> flame = MakeMaterial("Flame", {1.0f, 0.55f, 0.08f, 1.0f}, "Unlit/Color");
  std::shared_ptr<Material> headFlare = MakeMaterial("HeadFlare", {1.0f, 0.97f, 0.85f, 1.0f}, "Unlit/Color");
  std::shared_ptr<Material> tailFlare = MakeMaterial("TailFlare", {1.0f, 0.12f, 0.08f, 1.0f}, "Unlit/Color");
  std::shared_ptr<Material> dash = MakeMaterial("DashboardGlow", {0.35f, 0.75f, 1.0f, 1.0f});

  // Answers a reference into this struct, good for as long as the struct lives. Seat is the
  // fallback for an unknown paint.
  const std::shared_ptr<Material>& of(Paint p) const {
    switch (p) {
      case Paint::Body: return body;
      case Paint::Frame: return frame;
      case Paint::Chrome: return chrome;
      case Paint::Seat: break;
    }
    return seat;
  }
};

// The high-detail body repeats the low-detail pieces and adds to them, so the two overlap and
// should be shown one at a time. For sport that is 4 pieces against 8.
GameObject* Model(const std::string& name, Transform* root, BikeStyle style, bool high, const Materials& materials) {
  GameObject* model = GameObject::Create(name, root);
  const int segments = high ? 20 : 8;
  for (const Piece& p : PiecesOf(style)) {
    if (p.hdOnly && !high) continue;
    // Cylinders read x as radius and y as height, spheres read x alone. The segment count matters
    // to the round shapes only.
    std::shared_ptr<Mesh> mesh = p.kind == Kind::Box        ? Mesh::Box(p.size)
                                 : p.kind == Kind::Cylinder ? Mesh::Cylinder(p.size.x, p.size.y, segments)
                                                            : Mesh::Sphere(p.size.x, segments);
    Visual(p.name, model->transform(), std::move(mesh), materials.of(p.paint), p.position, p.euler);
  }
  return model;
}

// The collider and the visible wheel are separate objects at the same spot, so the drawn wheel can
// turn without turning the collider. Both centres are one radius up, which puts the tyre's lowest
// point at y 0: a radius of 0.30 gives a centre at 0.30. The returned Wheel ties the two together.
Wheel MakeWheel(const std::string& name, Transform* root, float z, const BikeBuild& build, const Materials& materials,
                bool front) {
  GameObject* colliderObject = GameObject::Create("WheelCollider" + name, root);
  colliderObject->transform()->setLocalPosition({0, build.wheelRadius, z});
  auto* collider = colliderObject->AddComponent<WheelCollider>();
  collider->setRadius(build.wheelRadius);
  collider->setSuspensionDistance(build.suspension);
  collider->setForwardGrip(build.grip);

  GameObject* model = GameObject::Create("Wheel" + name, root);
  model->transform()->setLocalPosition({0, build.wheelRadius, z});
  // The tyre's axle runs along x; the wheel object turns about it.
  Visual("Tyre", model->transform(), Mesh::Cylinder(build.wheelRadius, 0.12f, 20), materials.tyre, {}, {0, 0, 90});
  // The hub is 0.14 wide against the tyre's 0.12, so it stands out by 0.01 on either side instead
  // of vanishing inside.
  Visual("Hub", model->transform(), Mesh::Cylinder(build.wheelRadius * 0.35f, 0.14f, 10), materials.chrome, {},
         {0, 0, 90});
  Wheel wheel;
  wheel.transform = model->transform();
  wheel.collider = collider;
  wheel.isFront = front;
  return wheel;
}

// The head and tail lamps with their flares and the dashboard's glow.
void AddLights(GameObject& root, const StyleShape& shape, const Materials& materials) {
  Transform* r = root.transform();
  auto* lights = root.AddComponent<CarLights>();

  // Ahead of the bars and a little above them: for sport (0, 1.00, 0.50) becomes (0, 1.05, 0.70).
  // Lamp and flare share this point.
  const Vector3 head = shape.handlebar + Vector3{0.0f, 0.05f, 0.20f};
  GameObject* front = GameObject::Create("FrontLight", r);
  front->transform()->setLocalPosition(head);
  // A positive x angle pitches forward, so the beam dips. From 1.05 m up, 8 degrees brings its
  // middle to a flat road about 7.5 m ahead.
  front->transform()->setLocalRotation(Quaternion::Euler(8.0f, 0.0f, 0.0f));
  auto* lamp = front->AddComponent<Light>();
  lamp->setType(LightType::Spot);
  lamp->setColor({1.0f, 0.96f, 0.85f, 1.0f});
  lamp->setIntensity(2.0f);
  lamp->setRange(40.0f);
  lamp->setSpotAngle(50.0f);
  lights->frontLights.push_back(lamp);

  // The rear wheel sits at 0.5 of the wheelbase, so 0.62 puts the lamp behind its axle: for sport
  // 1.42 * 0.62 = 0.88 back, against 0.71.
  const Vector3 tail{0.0f, shape.seatHeight + 0.05f, -shape.wheelbase * 0.62f};
  GameObject* rear = GameObject::Create("RearLight", r);
  rear->transform()->setLocalPosition(tail);
  auto* tailLamp = rear->AddComponent<Light>();
  tailLamp->setColor({1.0f, 0.1f, 0.05f, 1.0f});
  tailLamp->setRange(4.0f);
  lights->rearLights.push_back(tailLamp);

  GameObject* headFlare = Visual("FlareFront", r, Mesh::Sphere(0.10f, 10), materials.headFlare, head);
  headFlare->AddComponent<LensFlare>();
  GameObject* tailFlare = Visual("FlareRear", r, Mesh::Sphere(0.06f, 8), materials.tailFlare, tail);
  tailFlare->AddComponent<LensFlare>()->setColor({1.0f, 0.2f, 0.1f, 1.0f});
  // Front flare first, rear second. This sets the whole list, where the lamps are appended to
  // theirs.
  lights->_flares = {headFlare, tailFlare};

  // Seen from the first-person view, just behind the handlebar.
  GameObject* glow = Visual("DashboardGlow", r, Mesh::Box({0.22f, 0.02f, 0.10f}), materials.dash,
                            shape.handlebar + Vector3{0.0f, 0.06f, -0.08f}, {-25.0f, 0.0f, 0.0f});
  lights->_dashboardLights.push_back(glow);
}

}  // namespace

// Expects the controller to exist already. Positions below are local to the root, with y 0 at the
// road and z pointing forward.
void BuildBikeTemplate(GameObject& root, const BikeBuild& build, CarController& bike) {
  const StyleShape shape = ShapeOf(build.style);
  const Materials materials(build.paint);
  Transform* r = root.transform();

  auto* body = root.AddComponent<Rigidbody>();
  body->setMass(build.mass);
  // With height and rotations frozen, gravity cannot pull the bike down and a hit cannot tip it
  // over, so the main collider can hang clear of the road. Movement along x and z stays free.
  body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);

  GameObject* colliderObject = GameObject::Create("MotoCollider", r);
  colliderObject->setTag("MotoCollider");
  auto* collider = colliderObject->AddComponent<BoxCollider>();
  collider->setCenter(shape.colliderCenter);
  collider->setSize(shape.colliderSize);
  bike._collider = collider;
  bike._roadLayer = GameLayers::RoadMask;

  // A sport bike's wheels come out at z 0.71 and -0.71.
  bike.wheelF = MakeWheel("Front", r, shape.wheelbase * 0.5f, build, materials, true);
  bike.wheelR = MakeWheel("Rear", r, -shape.wheelbase * 0.5f, build, materials, false);

  bike._modelLD = Model("ModelLD", r, build.style, false, materials);
  bike._modelHD = Model("ModelHD", r, build.style, true, materials);
  // The low-detail body stays on, so a new bike shows just one of the two.
  bike._modelHD->SetActive(false);

  // The handlebar turns about its local z, which runs up the steering column.
  GameObject* handlebar = GameObject::Create("Volante", r);
  handlebar->transform()->setLocalPosition(shape.handlebar);
  handlebar->transform()->setLocalRotation(Quaternion::Euler(-70.0f, 0.0f, 0.0f));
  Visual("Bar", handlebar->transform(), Mesh::Box({0.70f, 0.04f, 0.04f}), materials.frame, {});
  Visual("Grips", handlebar->transform(), Mesh::Box({0.80f, 0.05f, 0.05f}), materials.seat, {});
  bike._Volante = handlebar->transform();

  GameObject* seat = GameObject::Create("DriverPivot", r);
  seat->transform()->setLocalPosition({0, shape.seatHeight, -0.15f});
  bike._driverPivot = seat->transform();
  GameObject* eyes = GameObject::Create("CameraFPSTarget", r);
  // The eyes are 0.75 above the seat: 1.60 up on a sport bike, 1.45 on a cruiser.
  eyes->transform()->setLocalPosition({0, shape.seatHeight + 0.75f, 0.0f});
  bike._cameraFPSTarget = eyes->transform();

  // The cone starts at the exhaust and points backwards: for sport from z -1.00 to -1.55.
  GameObject* flame = Visual("NitroFlame", r, Cone(0.09f, 0.55f, 12), materials.flame, shape.exhaust);
  flame->SetActive(false);
  auto* nitro = root.AddComponent<BikeNitro>();
  nitro->_flameEffect = flame;

  GameObject* overtake = GameObject::Create("OvertakeCollider", r);
  // Lets ray queries that leave out this layer pass through the wide box.
  overtake->setLayer(Physics::kIgnoreRaycastLayer);
  overtake->transform()->setLocalPosition({0, 1.0f, 0});
  auto* trigger = overtake->AddComponent<BoxCollider>();
  trigger->setIsTrigger(true);
  // Centred at height 1, the box covers y 0 to 2 and reaches 3.75 to either side. Being a trigger,
  // it reports overlaps and pushes nothing.
  trigger->setSize({7.5f, 2.0f, 2.0f});
  overtake->AddComponent<OvertakeCollider>();

  root.AddComponent<BikeIngameData>();
  AddLights(root, shape, materials);
}

}  // namespace content
