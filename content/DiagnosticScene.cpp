// "SceneRenderCheck": a small scene that uses every part of the renderer at
// once, for checking a machine's OpenGL set-up (`redline --scene
// SceneRenderCheck`) and for the windowed screenshot test. It shows a road
// bending away under the curved-world vector into linear fog, lit shapes
// (plain, textured and see-through), a particle fountain, a sprite, and a
// UI with text, filled images, a clipped list and the picture of a second
// camera drawn through a render texture.
#include <string>

#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

using namespace engine;

namespace {

// Makes a new material for each shape, so a later change to one shape's texture or render queue
// leaves the others alone. The material carries the shape's name.
GameObject* Shape(const std::string& name, std::shared_ptr<Mesh> mesh, const Vector3& position, const Color& color,
                  const std::string& shader = "Standard") {
  GameObject* go = GameObject::Create(name);
  go->transform()->setPosition(position);
  go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
  auto material = Material::Create(shader, name);
  material->setColor(color);
  go->AddComponent<MeshRenderer>()->setSharedMaterial(material);
  return go;
}

// Draws cells by cells squares of 8 pixels each, so 4 cells give a 32 by 32 texture. Whole-number
// division finds the square: pixel (9, 3) gives 1 + 0, which is odd, and gets a; pixel (3, 3)
// gives 0 and gets b.
std::shared_ptr<Texture2D> Checker(int cells, const Color& a, const Color& b) {
  auto t = Texture2D::Create(cells * 8, cells * 8, "Checker");
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? a : b);
  t->Apply();
  return t;
}

// The returned RectTransform can serve as the parent of further elements, which is how the bars,
// rows and frames below are nested.
RectTransform* UiChild(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 position, Vector2 size) {
  return content::ui::Place(*GameObject::Create(name, parent), anchorMin, anchorMax, position, size);
}

// Returns the Text, so that a caller can set what the parameters don't cover, as the bold title
// does.
Text* Label(Transform* parent, const std::string& text, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
            Vector2 size, int fontSize, TextAnchor alignment, const Color& color) {
  auto* t = UiChild("Label", parent, anchorMin, anchorMax, position, size)->gameObject()->AddComponent<Text>();
  t->setText(text);
  t->setFontSize(fontSize);
  t->setAlignment(alignment);
  t->setColor(color);
  return t;
}

// Answers the texture the second camera draws into.
std::shared_ptr<RenderTexture> BuildWorld() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->setTag("MainCamera");
  cameraObject->transform()->setPosition({0.0f, 3.0f, -8.0f});
  // The view tilts down by 2 units over 14, about 8 degrees, which keeps both road and horizon in
  // the picture.
  cameraObject->transform()->LookAt(Vector3{0.0f, 1.0f, 6.0f});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->setClearFlags(CameraClearFlags::Skybox);
  camera->setFarClipPlane(300.0f);

  // Sky and fog share this colour, so fully fogged ground melts into the sky without an edge.
  const Color sky{0.55f, 0.72f, 0.92f, 1.0f};
  RenderSettings::setSkyboxColor(sky);
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogColor(sky);
  // Linear fog grows evenly between the two distances: at 52.5 it is (52.5 - 15) / 75 = half. The
  // far plane of 300 lies well past the end at 90, so shapes are fully fogged before they are
  // clipped.
  RenderSettings::setFogStartDistance(15.0f);
  RenderSettings::setFogEndDistance(90.0f);
  RenderSettings::setAmbientLight({0.35f, 0.37f, 0.42f, 1.0f});
  // The road drops away with distance, as the race's curved world does.
  Shader::SetGlobalVector("_curveAxis", {0.0f, -0.0025f, 0.0f, 0.0f});

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->setRotation(Quaternion::Euler(45.0f, -35.0f, 0.0f));
  auto* light = sun->AddComponent<Light>();
  light->setType(LightType::Directional);
  light->setColor({1.0f, 0.96f, 0.88f, 1.0f});

  // Bending moves vertices only, so the ground is cut into many rows.
  Shape("Ground", Mesh::Strip(400.0f, 300.0f, 60), {0.0f, -0.01f, -20.0f}, {0.30f, 0.55f, 0.25f, 1.0f});
  // Road and ground are both cut into rows of 5 units (150 / 30 and 300 / 60), and their positions
  // differ by a multiple of 5, so the rows line up. They then bend alike, and the road keeps its
  // 0.01 above the ground instead of cutting through it. Change length, rows and position
  // together.
  Shape("Road", Mesh::Strip(7.0f, 150.0f, 30), {0.0f, 0.0f, -10.0f}, {0.25f, 0.25f, 0.28f, 1.0f});
  // Each line is 2 long with a gap of 6. The last one sits at -6 + 8 * 11 = 82, which is 90 units
  // ahead of the camera, where the fog becomes complete.
  for (int i = 0; i < 12; ++i)
    Shape("Line", Mesh::Box({0.2f, 0.02f, 2.0f}), {0.0f, 0.01f, -6.0f + 8.0f * static_cast<float>(i)},
          Color::white(), "Unlit/Color");

  // Meshes are centred on their position, so each shape standing on the road has a height of half
  // its size: 0.6 for this car, 1.1 for the van, 1.5 for the post.
  Shape("Red car", Mesh::Box({1.8f, 1.2f, 4.0f}), {-1.8f, 0.6f, 6.0f}, {0.85f, 0.12f, 0.10f, 1.0f});
  Shape("Blue car", Mesh::Box({1.8f, 1.2f, 4.0f}), {1.8f, 0.6f, 16.0f}, {0.15f, 0.30f, 0.85f, 1.0f});
  Shape("Yellow van", Mesh::Box({2.0f, 2.2f, 5.0f}), {-1.8f, 1.1f, 34.0f}, Color::yellow());
  Shape("Post", Mesh::Cylinder(0.3f, 3.0f, 20), {4.5f, 1.5f, 4.0f}, {0.9f, 0.9f, 0.9f, 1.0f});
  Shape("Ball", Mesh::Sphere(1.0f, 24), {-5.0f, 1.0f, 10.0f}, {1.0f, 0.55f, 0.1f, 1.0f});
  GameObject* crate = Shape("Crate", Mesh::Box({1.5f, 1.5f, 1.5f}), {5.0f, 0.75f, 12.0f}, Color::white());
  // The turn shows two sides of the crate at once, so differences in lighting between faces can be
  // seen.
  crate->transform()->setRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
  crate->GetComponent<MeshRenderer>()->material()->setMainTexture(
      Checker(4, {0.8f, 0.5f, 0.2f, 1.0f}, {0.4f, 0.2f, 0.1f, 1.0f}));
  GameObject* glass = Shape("Glass", Mesh::Box({3.0f, 2.0f, 0.1f}), {1.0f, 1.5f, 2.0f}, {0.6f, 0.9f, 1.0f, 0.35f});
  // Drawing the glass after the opaque shapes means that what stands behind it is already there to
  // blend with. The alpha of 0.35 alone doesn't set this order.
  glass->GetComponent<MeshRenderer>()->material()->setRenderQueue(Material::kTransparentQueue);

  GameObject* fountain = GameObject::Create("Sparks");
  fountain->transform()->setPosition({3.0f, 0.2f, 8.0f});
  // Turning by -90 degrees about x points the object's forward axis straight up.
  fountain->transform()->setRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  auto* sparks = fountain->AddComponent<ParticleSystem>();
  // The fixed seed keeps the random values the same from run to run, which a screenshot comparison
  // needs.
  sparks->setRandomSeed(7);
  sparks->setStartColor({1.0f, 0.85f, 0.2f, 1.0f});
  sparks->setStartSize(0.35f);
  sparks->setStartSpeed(4.0f);
  sparks->setStartLifetime(1.5f);
  sparks->setGravityModifier(0.5f);
  sparks->setEmissionRateOverTime(40.0f);
  // The burst puts particles on screen from the start, while the steady rate needs 1.5 s to reach
  // its 40 * 1.5 = 60 live ones. It comes after the settings because particles take their start
  // values when they are emitted.
  sparks->Emit(30);

  GameObject* sign = GameObject::Create("Sign");
  sign->transform()->setPosition({-4.0f, 2.5f, 3.0f});
  // Two cells make a 16 by 16 texture, which the Rect covers whole. At 10 pixels per unit the sign
  // is 1.6 units wide.
  sign->AddComponent<SpriteRenderer>()->setSprite(
      Sprite::Create(Checker(2, Color::white(), {0.8f, 0.1f, 0.5f, 1.0f}), Rect{0.0f, 0.0f, 16.0f, 16.0f},
                     {0.5f, 0.5f}, 10.0f));

  // A camera looking back at the cars, drawn into a texture the UI shows.
  GameObject* mirrorObject = GameObject::Create("Mirror Camera");
  mirrorObject->transform()->setPosition({0.0f, 4.0f, 40.0f});
  mirrorObject->transform()->LookAt(Vector3{0.0f, 0.0f, 8.0f});
  auto* mirror = mirrorObject->AddComponent<Camera>();
  mirror->setClearFlags(CameraClearFlags::SolidColor);
  mirror->setBackgroundColor({0.1f, 0.1f, 0.15f, 1.0f});
  auto texture = RenderTexture::Create(256, 144);
  // With a target texture this camera draws there and not over the main view.
  mirror->setTargetTexture(texture);
  return texture;
}

// Needs the texture from BuildWorld, which the picture in the lower left shows. With centred
// pivots, an element's position is its centre relative to its anchors, and on a stretched axis its
// size is added to the anchored span.
void BuildUi(std::shared_ptr<RenderTexture> mirrorPicture) {
  Transform* canvas = content::ui::OverlayCanvas("Canvas");

  // Stretched across the top, the bar is as wide as the canvas. Its centre lies 40 below the edge
  // and it is 80 high, so it touches the edge.
  RectTransform* bar = UiChild("Top bar", canvas, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -40.0f}, {0.0f, 80.0f});
  bar->gameObject()->AddComponent<Image>()->setColor({0.05f, 0.05f, 0.1f, 0.75f});
  // Being 48 narrower and moved right by 24, the label starts 48 in from the left and ends at the
  // right edge. The second label mirrors this.
  Label(bar, "Render check", {0.0f, 0.0f}, {1.0f, 1.0f}, {24.0f, 0.0f}, {-48.0f, 0.0f}, 40, TextAnchor::MiddleLeft,
        Color::white())
      ->setFontStyle(FontStyle::Bold);
  Label(bar, "fog, light, <color=#ffcc33>curved road</color>, particles, UI", {0.0f, 0.0f}, {1.0f, 1.0f},
        {-24.0f, 0.0f}, {-48.0f, 0.0f}, 22, TextAnchor::MiddleRight, {0.8f, 0.85f, 1.0f, 1.0f});

  // A speed ring three-quarters full and a nitro bar half full.
  RectTransform* ring = UiChild("Ring", canvas, {1.0f, 0.0f}, {1.0f, 0.0f}, {-110.0f, 110.0f}, {160.0f, 160.0f});
  auto* ringImage = ring->gameObject()->AddComponent<Image>();
  ringImage->setColor({1.0f, 0.45f, 0.1f, 1.0f});
  ringImage->setType(Image::Type::Filled);
  ringImage->setFillMethod(Image::FillMethod::Radial360);
  // Three quarters of a full turn is 270 degrees.
  ringImage->setFillAmount(0.75f);
  Label(ring, "187", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, 44, TextAnchor::MiddleCenter, Color::white());

  RectTransform* barBack = UiChild("Nitro", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {400.0f, 24.0f});
  barBack->gameObject()->AddComponent<Image>()->setColor({0.0f, 0.0f, 0.0f, 0.5f});
  RectTransform* fill = UiChild("Fill", barBack, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
  auto* fillImage = fill->gameObject()->AddComponent<Image>();
  fillImage->setColor({0.2f, 0.9f, 0.4f, 1.0f});
  fillImage->setType(Image::Type::Filled);
  fillImage->setFillMethod(Image::FillMethod::Horizontal);
  // The fill covers the whole 400 wide bar, and the amount shows 200 of it; the rectangle itself
  // isn't resized.
  fillImage->setFillAmount(0.5f);

  // The second camera's picture, framed.
  RectTransform* frame = UiChild("Mirror", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 100.0f}, {268.0f, 156.0f});
  frame->gameObject()->AddComponent<Image>()->setColor(Color::white());
  // The frame of 268 by 156 less 12 each way gives 256 by 144, the exact size of the render
  // texture, with a white border of 6. Change these sizes together, or the picture is scaled.
  auto* picture = UiChild("Picture", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-12.0f, -12.0f})
                      ->gameObject()
                      ->AddComponent<RawImage>();
  picture->setTexture(std::move(mirrorPicture));

  // A list taller than its window: the lower rows are clipped away.
  RectTransform* list = UiChild("List", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {150.0f, -230.0f}, {260.0f, 200.0f});
  list->gameObject()->AddComponent<Image>()->setColor({0.0f, 0.0f, 0.0f, 0.45f});
  // The mask clips children of this object, so the rows must stay under the list.
  list->gameObject()->AddComponent<RectMask2D>();
  // Rows are 48 high and 56 apart. In the 200 high window the first three fit, the fourth covers
  // 174 to 222 and is cut, and the fifth starts at 230, wholly outside.
  for (int i = 0; i < 8; ++i) {
    RectTransform* row =
        UiChild("Row", list, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -30.0f - 56.0f * static_cast<float>(i)}, {-16.0f, 48.0f});
    row->gameObject()->AddComponent<Image>()->setColor(i % 2 ? Color{0.2f, 0.5f, 0.9f, 0.9f} : Color{0.9f, 0.3f, 0.5f, 0.9f});
    Label(row, "Row " + std::to_string(i + 1), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-20.0f, 0.0f}, 24,
          TextAnchor::MiddleCenter, Color::white());
  }

  RectTransform* graph = UiChild("Graph", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {-170.0f, -200.0f}, {300.0f, 120.0f});
  auto* line = graph->gameObject()->AddComponent<UILineRenderer>();
  // Points are fractions of the rectangle, so (0.25, 0.6) lies at 75 by 72 in the 300 by 120
  // graph.
  line->setRelativeSize(true);
  line->setPoints({{0.0f, 0.2f}, {0.25f, 0.6f}, {0.5f, 0.4f}, {0.75f, 0.9f}, {1.0f, 0.7f}});
  line->setLineThickness(6.0f);
  line->setColor({1.0f, 1.0f, 0.3f, 1.0f});
}

// BuildWorld runs first, as the argument of BuildUi. Nothing in this file is visible to other
// files, so a linker that takes only needed members from a static library would drop it, and the
// scene with it.
const bool registered = SceneManager::RegisterScene("SceneRenderCheck", [] {
  BuildUi(BuildWorld());
});

}  // namespace
