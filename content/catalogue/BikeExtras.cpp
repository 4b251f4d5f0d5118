/*
 * Fits a bike's root object with its engine sounds, dashboard, ground shadow and mirrors.
 * BuildBikeExtras is the one entry point: it picks the sounds by style, then runs three builders
 * that share the same placement figures. Each builder creates child objects from simple meshes and
 * hands pointers to them to a component on the root. Nothing moves here: the code sets only
 * starting poses, limits and pivots for those components to work with.
 */
#include "content/catalogue/BikeExtras.h"

#include <memory>
#include <string>

#include "content/audio/SynthesisedSounds.h"
#include "content/catalogue/BikeTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "game/riding/BikeDashboard.h"
#include "game/riding/CarMirrors.h"
#include "game/riding/CarShadowController.h"
#include "game/riding/ConfigCar.h"

using namespace engine;

namespace content {
namespace {

// Pitch of the throttle loop at the effective maximum RPM, by engine kind:
// a buzzing scooter, a thumping single, a deep twin, a screaming four.
constexpr float kPitchFactor[] = {1.3f, 1.1f, 0.9f, 1.25f};

// The bike's paint fades the colour of every renderer of the bike, so these
// parts carry their own colour in a texture (which the paint only tints).
std::shared_ptr<Material> Flat(const std::string& name, const Color& color, const std::string& shader = "Unlit/Texture") {
  // Each call makes a new material and texture, so changing one part's material leaves parts from
  // other calls alone. Parts given the same pointer, such as the two dials, do share it.
  auto m = Material::Create(shader, name);
  auto texel = Texture2D::Create(2, 2, name);
  texel->Fill(color);
  texel->Apply();
  m->setMainTexture(texel);
  // A see-through colour only moves the material to the transparent queue. The shader stays as
  // passed, so the caller must also name one that blends, as BuildShadow does.
  if (color.a < 1.0f) m->setRenderQueue(Material::kTransparentQueue);
  return m;
}

// Position and Euler angles, in degrees, are local to the parent, so a part follows its pivot when
// that turns or scales.
GameObject* Part(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, const Vector3& at, const Vector3& euler = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalRotation(Quaternion::Euler(euler));
  go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
  go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
  return go;
}

TextMesh* Text(const std::string& name, Transform* parent, const Vector3& at, float size, const Color& color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* text = go->AddComponent<TextMesh>();
  text->setCharacterSize(size);
  text->setColor(color);
  text->setText("0");
  return text;
}

// A strip map: grey road down the middle of green fields with cross streets,
// repeating along its height so it scrolls without a seam.
std::shared_ptr<Texture2D> MapTexture() {
  // Drawn once, on the first call, and then shared by the map of every bike.
  static const std::shared_ptr<Texture2D> texture = [] {
    auto t = Texture2D::Create(32, 64, "GpsMap");
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 32; ++x) {
        // The tests run from field to road to cross street to centre dash, and the last match
        // wins. At x 16, y 0 all apply and the pixel is a dash; at x 16, y 20 only the road test
        // does. The periods of 16 and 8 rows both divide the height of 64, which keeps the repeat
        // seamless.
        Color c{0.20f, 0.42f, 0.22f, 1.0f};
        if (x >= 13 && x < 19) c = {0.35f, 0.35f, 0.38f, 1.0f};
        if (y % 16 < 2) c = {0.45f, 0.45f, 0.48f, 1.0f};
        if (x == 16 && y % 8 < 4) c = {0.95f, 0.95f, 0.9f, 1.0f};
        t->SetPixel(x, y, c);
      }
    t->Apply();
    return t;
  }();
  return texture;
}

// A needle that turns about its pivot's z, drawn pointing up from it.
Transform* Needle(const std::string& name, Transform* parent, const Vector3& at, const std::shared_ptr<Material>& m) {
  GameObject* pivot = GameObject::Create(name, parent);
  pivot->transform()->setLocalPosition(at);
  // The blade's centre is raised by about half its 0.045 length, which puts its lower end at the
  // pivot. Centred on the pivot, it would spin like a propeller.
  Part("Blade", pivot->transform(), Mesh::Box({0.006f, 0.045f, 0.004f}), m, {0.0f, 0.022f, -0.004f});
  return pivot->transform();
}

void BuildDashboard(GameObject& root, const BikeExtrasPlace& place) {
  Transform* r = root.transform();
  GameObject* dash = GameObject::Create("Dashboard", r);
  // Above the fairing, below the rider's eyes, tilted back towards them.
  dash->transform()->setLocalPosition({0.0f, place.seatHeight + 0.58f, place.handlebar.z - 0.1f});
  dash->transform()->setLocalRotation(Quaternion::Euler(-50.0f, 0.0f, 0.0f));
  Transform* d = dash->transform();
  const auto panel = Flat("DashPanel", {0.05f, 0.05f, 0.06f, 1.0f});
  const auto dial = Flat("DashDial", {0.12f, 0.12f, 0.14f, 1.0f});
  const auto needle = Flat("DashNeedle", {1.0f, 0.25f, 0.1f, 1.0f});
  // Smaller z is nearer the rider: the panel lies at 0.012, the dials at 0 and the needles and
  // texts at -0.004, so each layer shows in front of the one behind.
  Part("Panel", d, Mesh::Box({0.40f, 0.16f, 0.02f}), panel, {0.0f, 0.0f, 0.012f});
  Part("DialKPH", d, Mesh::Cylinder(0.055f, 0.004f, 20), dial, {-0.12f, 0.0f, 0.0f}, {-90.0f, 0.0f, 0.0f});
  Part("DialRPM", d, Mesh::Cylinder(0.055f, 0.004f, 20), dial, {0.12f, 0.0f, 0.0f}, {-90.0f, 0.0f, 0.0f});

  auto* dashboard = root.AddComponent<BikeDashboard>();
  dashboard->_dashboard = dash;
  dashboard->_analogKPH = true;
  dashboard->_arrow = Needle("ArrowKPH", d, {-0.12f, 0.0f, -0.004f}, needle);
  // The limits span 240 degrees. At 120 the blade points down to the left, at 0 straight up and at
  // -120 down to the right.
  dashboard->_rotMin = {0.0f, 0.0f, 120.0f};
  dashboard->_rotMax = {0.0f, 0.0f, -120.0f};
  dashboard->_analogRPM = true;
  dashboard->_arrowRPM = Needle("ArrowRPM", d, {0.12f, 0.0f, -0.004f}, needle);
  dashboard->_rpmRotMin = {0.0f, 0.0f, 120.0f};
  dashboard->_rpmRotMax = {0.0f, 0.0f, -120.0f};
  dashboard->_digitalKPH = true;
  dashboard->_digitalVelocityMesh = Text("DigitalKPH", d, {0.0f, 0.03f, -0.004f}, 0.035f, {0.6f, 0.95f, 1.0f, 1.0f});
  dashboard->_digitalGear = true;
  dashboard->_digitalGearMesh = Text("DigitalGear", d, {0.0f, -0.015f, -0.004f}, 0.03f, {1.0f, 0.8f, 0.2f, 1.0f});
  // The rev bar grows rightwards from its left end along the panel's foot.
  GameObject* bar = GameObject::Create("Tacometro", d);
  bar->transform()->setLocalPosition({-0.15f, -0.065f, -0.004f});
  // Zero width makes the bar start empty. The fill's left edge sits on this pivot, so a scale of
  // 0.45 draws about 0.30 to the right and ends near x 0.15, inside the panel's edge at 0.20.
  bar->transform()->setLocalScale({0.0f, 1.0f, 1.0f});
  Part("Fill", bar->transform(), Mesh::Box({0.66f, 0.012f, 0.003f}), Flat("DashRevBar", {0.2f, 0.9f, 0.3f, 1.0f}),
       {0.33f, 0.0f, 0.0f});
  dashboard->_digitalRPM = true;
  dashboard->_tacometro = bar->transform();
  auto map = Flat("GpsMap", Color::white());
  // Replaces the plain white texel from Flat. The texture is shared but the material belongs to
  // this dashboard.
  map->setMainTexture(MapTexture());
  // Half the texture's height is in view at a time, 32 of its 64 rows.
  map->setMainTextureScale({1.0f, 0.5f});
  // Planes are made lying flat, so -90 degrees about x stands the map up to face the rider.
  dashboard->GPS = Part("GPS", d, Mesh::Plane(0.06f, 0.1f), map, {0.0f, 0.1f, 0.0f}, {-90.0f, 0.0f, 0.0f});
  dashboard->_GpsMap = true;
  // The dashboard starts hidden. Its BikeDashboard component sits on the root, not on this object,
  // so hiding it does not switch the component off.
  dash->SetActive(false);
}

// The plane reaches 0.2 m past the body at each end: a 2.0 m body gets a 2.4 m shadow.
void BuildShadow(GameObject& root, const BikeExtrasPlace& place) {
  GameObject* shadow = Part("Shadow", root.transform(), Mesh::Plane(0.8f, place.length + 0.4f),
                            Flat("BikeShadow", {0.0f, 0.0f, 0.0f, 0.45f}, "Unlit/Transparent"),
                            {0.0f, CarShadowController::kShadowY, 0.0f});
  root.AddComponent<CarShadowController>()->_mesh = shadow;
}

void BuildMirrors(GameObject& root, const BikeExtrasPlace& place) {
  auto* mirrors = root.AddComponent<CarMirrors>();
  const auto stalk = Flat("MirrorStalk", {0.1f, 0.1f, 0.11f, 1.0f}, "Standard");
  for (float side : {-1.0f, 1.0f}) {
    GameObject* mirror = GameObject::Create(side < 0.0f ? "MirrorLeft" : "MirrorRight", root.transform());
    // The side factor mirrors the offsets about the bike's centre line, giving x -0.36 on the left
    // and 0.36 on the right.
    mirror->transform()->setLocalPosition({side * 0.36f, place.handlebar.y + 0.22f, place.handlebar.z - 0.05f});
    Part("Stalk", mirror->transform(), Mesh::Box({0.015f, 0.2f, 0.015f}), stalk, {-side * 0.03f, -0.1f, 0.0f},
         {0.0f, 0.0f, side * 20.0f});
    // The glass faces the rider and shows the mirror camera's picture.
    Part("Glass", mirror->transform(), Mesh::Plane(0.12f, 0.07f),
         Flat("MirrorGlass", {0.9f, 0.9f, 0.95f, 1.0f}), {0.0f, 0.0f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    mirrors->_mirrors.emplace_back(mirror);
  }
}

}  // namespace

void BuildBikeExtras(GameObject& root, BikeStyle style, const BikeExtrasPlace& place) {
  // Keep this ahead of the AudioClip::Load calls, which ask for the clips by name.
  RegisterRaceSounds();
  const int kind = static_cast<int>(style);
  const std::string engineKind = EngineKindName(kind);
  auto* config = root.AddComponent<ConfigCar>();
  config->setEngineThrottle(AudioClip::Load("Sounds/Bike/engine_throttle_" + engineKind));
  config->setEngineNoThrottle(AudioClip::Load("Sounds/Bike/engine_idle_" + engineKind));
  // A kind outside 0 to 3 falls back to the first factor instead of reading past the table: kind 2
  // gives 0.9, kind 7 gives 1.3.
  config->setEngineThrottlePitchFactor(kPitchFactor[kind >= 0 && kind < 4 ? kind : 0]);
  BuildDashboard(root, place);
  BuildShadow(root, place);
  BuildMirrors(root, place);
}

}  // namespace content
