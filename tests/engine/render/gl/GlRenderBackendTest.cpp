// The OpenGL backend drawing for real into an off-screen context (Mesa's
// software renderer through EGL, so no display is needed), read back pixel
// by pixel.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlOffscreenContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The pixel positions in the tests are worked out for this size, with (32, 24) as the middle of
// the picture.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Sets up a context, a world and a real backend for each test. Tests build a scene, call frame()
// and read colours back through pixel(), whose y counts upwards from the bottom row. The order of
// setup matters: the backend makes OpenGL calls and needs the context first, and it is handed to
// the RenderScene, which needs the world.
class GlRenderBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = GlOffscreenContext::Create(error);
    ASSERT_TRUE(context_) << "no off-screen OpenGL context: " << error;
    Screen::SetResolution(kWidth, kHeight);
    world_ = std::make_unique<World>();
    GlRenderBackend::Hooks hooks;
    hooks.overlay = [this](UiDrawList& list) {
      // Looked up at draw time, so a test can set its overlay after SetUp. The check is needed
      // because calling an empty std::function throws.
      if (overlay) overlay(list);
    };
    hooks.present = [this] { ++presents; };
    auto backend = std::make_unique<GlRenderBackend>(std::move(hooks));
    // Taken before the move below, which leaves the local pointer empty.
    backend_ = backend.get();
    ASSERT_TRUE(backend_->ok());
    RenderScene::Get().setBackend(std::move(backend));
  }
  void TearDown() override {
    world_.reset();  // the backend goes with the world, while the context lives
    Screen::ResetForTests();
  }

  // A camera at the origin looking down +z, clearing to `background`.
  Camera* camera(const Color& background = Color::black()) {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    cam->setClearFlags(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(background);
    return cam;
  }
  MeshRenderer* box(const Vector3& position, const Color& color, const std::string& shader = "Unlit/Color",
                    const Vector3& size = {2, 2, 2}) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->setPosition(position);
    go->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box(size));
    auto* r = go->AddComponent<MeshRenderer>();
    auto m = Material::Create(shader);
    m->setColor(color);
    r->setSharedMaterial(m);
    return r;
  }
  // Reads the screen when target is null. at() throws if the backend returns no pixel, where an
  // index would read past the end.
  Color32 pixel(int x, int y, const RenderTexture* target = nullptr) {
    return backend_->readPixels(target, x, y, 1, 1).at(0);
  }
  void frame() { world_->Frame(1.0f / 60.0f); }

  std::unique_ptr<GlOffscreenContext> context_;
  std::unique_ptr<World> world_;
  // Not owned: the RenderScene holds the backend. pixel() reads through this pointer, so a test
  // that sets another backend has to read through the new one instead.
  GlRenderBackend* backend_ = nullptr;
  // May capture a test's locals by reference, since it is called during frame() while the test is
  // still running.
  std::function<void(UiDrawList&)> overlay;
  int presents = 0;
};

// Compares red, green and blue; alpha is left out.
void ExpectNear(Color32 actual, Color32 expected, int tolerance, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST_F(GlRenderBackendTest, ClearsPerFlagsAndDrawsMeshesInTheViewport) {
  RenderSettings::setSkyboxColor({0.0f, 0.0f, 1.0f, 1.0f});
  Camera* cam = camera({0.0f, 1.0f, 0.0f, 1.0f});
  box({0, 0, 5}, Color::red());
  frame();
  ExpectNear(pixel(32, 24), {255, 0, 0}, 1, "box in the middle");
  ExpectNear(pixel(1, 1), {0, 255, 0}, 1, "solid colour around it");
  EXPECT_EQ(presents, 1);

  cam->setClearFlags(CameraClearFlags::Skybox);
  frame();
  ExpectNear(pixel(1, 1), {0, 0, 255}, 1, "skybox colour");

  // A camera over the left half clears and draws only there.
  cam->setClearFlags(CameraClearFlags::SolidColor);
  cam->setBackgroundColor(Color::white());
  // The rectangle is given in shares of the screen, so a width of 0.5 covers columns 0 to 31 of
  // 64.
  cam->setRect({0.0f, 0.0f, 0.5f, 1.0f});
  frame();
  ExpectNear(pixel(2, 2), {255, 255, 255}, 1, "left half cleared again");
  // Column 60 lies outside the camera's half and still holds the skybox blue, so clearing must
  // stop at the viewport and the picture must survive from frame to frame.
  ExpectNear(pixel(60, 2), {0, 0, 255}, 1, "right half keeps the last frame");
}

TEST_F(GlRenderBackendTest, OneDirectionalLightPlusAmbientLightsStandardMaterials) {
  camera();
  // The visible face points back at the camera, along -z, so light shining along +z meets it head
  // on.
  box({0, 0, 5}, Color::white(), "Standard");
  RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->setType(LightType::Directional);
  light->setIntensity(0.5f);

  struct Case {
    const char* name;
    Vector3 lightForward;  // the way the light shines
    int expected;
  };
  // The expected values are shares of 255: 0.7 gives 178.5, 0.2 gives 51 and 0.2 + 0.25 gives
  // 114.75. The tolerance of 2 takes up the rounding.
  const Case cases[] = {
      {"facing the light", {0, 0, 1}, 179},          // 0.2 + 0.5
      {"turned away", {0, 0, -1}, 51},               // ambient only
      {"light at 60 degrees", {0, -0.866f, 0.5f}, 115},  // 0.2 + 0.5 * cos 60
  };
  for (const Case& c : cases) {
    sun->transform()->setRotation(Quaternion::LookRotation(c.lightForward));
    frame();
    EXPECT_NEAR(pixel(32, 24).r, c.expected, 2) << c.name;
  }
  light->setEnabled(false);
  // The scene now has no active light at all, and the ambient share must remain.
  frame();
  EXPECT_NEAR(pixel(32, 24).r, 51, 2) << "no light: ambient only";
}

TEST_F(GlRenderBackendTest, FogBlendsTowardsItsColourByDistance) {
  camera();
  box({0, 0, 5}, Color::white());  // its front face is 4 in front
  // With black fog over a white box the red channel is directly the share of the box's own colour.
  RenderSettings::setFogColor(Color::black());
  RenderSettings::setFogStartDistance(0.0f);
  RenderSettings::setFogEndDistance(10.0f);
  RenderSettings::setFogDensity(0.1f);
  struct Case {
    const char* name;
    bool on;
    FogMode mode;
    float visible;  // share of the object's own colour left
  };
  // At a distance of 4, linear fog from 0 to 10 leaves (10 - 4) / 10 = 0.6. The exponential modes
  // use density x distance = 0.4, the second one squared: 0.16.
  const Case cases[] = {
      {"off", false, FogMode::Linear, 1.0f},
      {"linear", true, FogMode::Linear, 0.6f},
      {"exponential", true, FogMode::Exponential, std::exp(-0.4f)},
      {"exponential squared", true, FogMode::ExponentialSquared, std::exp(-0.16f)},
  };
  for (const Case& c : cases) {
    RenderSettings::setFog(c.on);
    RenderSettings::setFogMode(c.mode);
    frame();
    EXPECT_NEAR(pixel(32, 24).r, c.visible * 255.0f, 2) << c.name;
  }
}

TEST_F(GlRenderBackendTest, CurveVectorBendsTheWorldWithDistance) {
  camera();
  box({0, 0, 10}, Color::red());
  frame();
  ExpectNear(pixel(32, 24), {255, 0, 0}, 1, "straight ahead without bending");
  // Lifted by 0.05 x 9^2 = 4 units at the front face, the box leaves the
  // middle for the top of the picture.
  Shader::SetGlobalVector("_curveAxis", {0.0f, 0.05f, 0.0f, 0.0f});
  frame();
  ExpectNear(pixel(32, 24), {0, 0, 0}, 1, "middle after bending");
  // The box must turn up here; a black middle alone could also mean that it was not drawn at all.
  ExpectNear(pixel(32, 42), {255, 0, 0}, 1, "near the top after bending");
}

TEST_F(GlRenderBackendTest, SeeThroughItemsBlendAndSolidOnesDoNot) {
  camera();
  MeshRenderer* r = box({0, 0, 5}, {1.0f, 1.0f, 1.0f, 0.5f});
  frame();
  // The material's alpha is 0.5, yet in the solid queue the box covers the black background fully.
  EXPECT_NEAR(pixel(32, 24).r, 255, 1) << "solid queue ignores alpha";
  r->material()->setRenderQueue(Material::kTransparentQueue);
  frame();
  // Half white over black: 0.5 x 255 = 127.5.
  EXPECT_NEAR(pixel(32, 24).r, 128, 2) << "transparent queue blends";
}

TEST_F(GlRenderBackendTest, TexturesAreSampledAndUploadedAgainWhenApplied) {
  Camera* cam = camera();
  cam->setOrthographic(true);
  // The size is half the picture's height, so 2 units fill 48 rows and one unit takes 24 pixels.
  // The box is 2 units wide, hence 48 columns.
  cam->setOrthographicSize(1.0f);
  MeshRenderer* r = box({0, 0, 5}, Color::white());
  // Four quadrants of 2x2 texels each, so filtering near a quadrant's
  // middle blends only texels of one colour.
  auto texture = Texture2D::Create(4, 4);
  // Fills one quadrant; qx and qy are 0 or 1 and count from the lower left, so (1, 0) covers
  // texels 2 to 3 across and 0 to 1 up.
  auto paint = [&](int qx, int qy, Color32 c) {
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) texture->SetPixel32(qx * 2 + x, qy * 2 + y, c);
  };
  paint(0, 0, {255, 0, 0, 255});
  paint(1, 0, {0, 255, 0, 255});
  paint(0, 1, {0, 0, 255, 255});
  paint(1, 1, {255, 255, 0, 255});
  texture->Apply();
  r->material()->setMainTexture(texture);
  frame();
  // The front face spans the picture's height and columns 8..56.
  ExpectNear(pixel(20, 12), {255, 0, 0}, 2, "lower left");
  ExpectNear(pixel(44, 12), {0, 255, 0}, 2, "lower right");
  ExpectNear(pixel(20, 36), {0, 0, 255}, 2, "upper left");
  ExpectNear(pixel(44, 36), {255, 255, 0}, 2, "upper right");

  paint(0, 0, {255, 255, 255, 255});
  // SetPixel32 changes the copy in memory alone; the picture must keep the old colour until
  // Apply() marks the texture for another upload.
  frame();
  ExpectNear(pixel(20, 12), {255, 0, 0}, 2, "changed but not applied");
  texture->Apply();
  frame();
  ExpectNear(pixel(20, 12), {255, 255, 255}, 2, "applied");
}

TEST_F(GlRenderBackendTest, SpritesAndParticlesAreDrawn) {
  camera();
  auto texture = Texture2D::Create(2, 1);
  texture->SetPixel32(0, 0, {255, 0, 0, 255});
  texture->SetPixel32(1, 0, {0, 0, 255, 255});
  texture->Apply();
  GameObject* go = GameObject::Create("Sprite");
  go->transform()->setPosition({0, 0, 5});
  auto* sprite = go->AddComponent<SpriteRenderer>();
  // 0.5 pixels to the unit makes the two-pixel texture large enough to read colours on both sides
  // of the middle.
  sprite->setSprite(Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 0.5f));  // 4 x 2 units
  frame();
  EXPECT_GT(pixel(26, 24).r, 200) << "left half red";
  EXPECT_GT(pixel(38, 24).b, 200) << "right half blue";
  sprite->setFlipX(true);
  frame();
  EXPECT_GT(pixel(26, 24).b, 200) << "flipped: left half blue";
  // Taken out of the picture, as it stands at the same place as the particles that follow.
  sprite->setEnabled(false);

  GameObject* fx = GameObject::Create("Sparks");
  fx->transform()->setPosition({0, 0, 5});
  auto* ps = fx->AddComponent<ParticleSystem>();
  // Without speed the particles stay at the emitter, in the middle of the picture, and with an
  // emission rate of 0 the three from Emit() are the only ones to count.
  ps->setStartSpeed(0.0f);
  ps->setStartSize(2.0f);
  ps->setStartColor(Color::green());
  ps->setEmissionRateOverTime(0.0f);
  ps->Emit(3);
  frame();
  EXPECT_EQ(backend_->lastFrame().particles, 3);
  EXPECT_GT(pixel(32, 24).g, 200) << "a particle's middle";
  EXPECT_EQ(pixel(1, 1).g, 0) << "round: the billboard's corner stays clear";
}

TEST_F(GlRenderBackendTest, RenderTexturesAreDrawnIntoReadBackAndSampled) {
  auto target = RenderTexture::Create(32, 32);
  Camera* mirror = GameObject::Create("Mirror")->AddComponent<Camera>();
  mirror->setClearFlags(CameraClearFlags::SolidColor);
  mirror->setBackgroundColor(Color::green());
  mirror->setTargetTexture(target);
  // The mirror sees layer 3 and the main camera layer 0. This keeps apart two boxes that stand at
  // the same place, and it keeps the mirror from drawing the box that samples the mirror's own
  // target, which OpenGL leaves undefined.
  mirror->setCullingMask(1u << 3);
  MeshRenderer* seen = box({0, 0, 5}, Color::red());
  seen->gameObject()->setLayer(3);

  Camera* cam = camera(Color::black());
  cam->setCullingMask(1u << 0);
  cam->setOrthographic(true);
  cam->setOrthographicSize(1.0f);
  MeshRenderer* screen = box({0, 0, 5}, Color::white());
  screen->material()->setMainTexture(target);
  frame();
  ExpectNear(pixel(16, 16, target.get()), {255, 0, 0}, 1, "the texture's middle");
  ExpectNear(pixel(1, 1, target.get()), {0, 255, 0}, 1, "the texture's clear colour");
  ExpectNear(pixel(32, 24), {255, 0, 0}, 2, "the screen shows the texture");
  // The box starts at column 8 and is 48 wide, so column 10 samples at about 0.04 across the
  // texture, near its edge, where the clear colour shows.
  ExpectNear(pixel(10, 24), {0, 255, 0}, 2, "and its border");
  // Outside the target reads as transparent black.
  const auto outside = backend_->readPixels(target.get(), 30, 30, 4, 4);
  ASSERT_EQ(outside.size(), 16u);
  // The block covers 30 to 33 both ways in a 32 x 32 target: its first pixel is (30, 30), still
  // inside, and its last is (33, 33), outside.
  EXPECT_EQ(outside[15].a, 0);
  EXPECT_EQ(outside[0].g, 255);
}

TEST_F(GlRenderBackendTest, UiIsDrawnOverTheCamerasAndClipped) {
  camera(Color::black());
  box({0, 0, 5}, Color::red());
  auto quad = [](UiDrawList& list, const Rect& r, Color32 c) {
    auto v = [&](float x, float y) { return UiVertex{{x, y}, {0.5f, 0.5f}, c}; };
    list.AddQuad(v(r.xMin(), r.yMin()), v(r.xMin(), r.yMax()), v(r.xMax(), r.yMax()), v(r.xMax(), r.yMin()));
  };
  // Positions are in screen pixels with y pointing up, so the bar from 0 to 12 lies at the bottom.
  overlay = [&](UiDrawList& list) {
    quad(list, {0, 0, 64, 12}, {0, 0, 255, 255});  // a bar along the bottom
    // Holds for quads added from here on; the bar before it keeps its full width.
    list.SetClip(true, {0, 36, 32, 12});             // the top-left quarter only
    quad(list, {0, 36, 64, 12}, {255, 255, 255, 128});
  };
  frame();
  ExpectNear(pixel(32, 4), {0, 0, 255}, 1, "bar");
  ExpectNear(pixel(32, 24), {255, 0, 0}, 1, "scene between");
  ExpectNear(pixel(8, 44), {128, 128, 128}, 2, "half-transparent white over black");
  // The second quad is 64 wide, but the clip ends at column 32.
  ExpectNear(pixel(56, 44), {0, 0, 0}, 1, "clipped away");
  // The change of clip splits the two quads into separate batches.
  EXPECT_EQ(backend_->lastFrame().uiBatches, 2);
}

TEST_F(GlRenderBackendTest, CapturesArePngsOfTheFinishedFrame) {
  testsupport::TempDir dir("redline-gl");
  camera(Color::blue());
  overlay = [](UiDrawList& list) {
    auto v = [](float x, float y) { return UiVertex{{x, y}, {0, 0}, {255, 255, 0, 255}}; };
    // A band over the top 8 of 48 rows. PNG files store the top row first while reading back from
    // OpenGL starts at the bottom, so a missing flip would put the band at the wrong end.
    list.AddQuad(v(0, 40), v(0, 48), v(64, 48), v(64, 40));
  };
  // Only a request: the file is written during the next frame, after the UI, as the yellow band
  // shows.
  RenderScene::Get().RequestCapture(dir / "shot.png");
  frame();
  std::ifstream in(dir / "shot.png", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D shot;
  ASSERT_TRUE(shot.LoadImage(bytes));
  EXPECT_EQ(shot.width(), kWidth);
  EXPECT_EQ(shot.height(), kHeight);
  ExpectNear(shot.GetPixel32(10, 10), {0, 0, 255}, 1, "camera");
  ExpectNear(shot.GetPixel32(10, 45), {255, 255, 0}, 1, "UI on top, the right way up");
}

TEST_F(GlRenderBackendTest, MultisamplingSmoothsEdgesAndTheScreenStillReadsBack) {
  camera(Color::black());
  // A box turned about the view axis: its edges cross pixels at a slant.
  box({0, 0, 5}, Color::red())->transform()->setRotation(Quaternion::Euler(0.0f, 0.0f, 30.0f));
  struct Case {
    int samples;
    bool smooth;
  };
  for (const Case c : {Case{0, false}, Case{4, true}}) {
    SCOPED_TRACE(c.samples);
    GlRenderBackend::Hooks hooks;
    hooks.samples = c.samples;
    hooks.present = [this] { ++presents; };
    // Replaces the backend from SetUp, so the rest of the loop reads through the new one and not
    // through pixel().
    RenderScene::Get().setBackend(std::make_unique<GlRenderBackend>(std::move(hooks)));
    auto* backend = static_cast<GlRenderBackend*>(&RenderScene::Get().backend());
    frame();
    const std::vector<Color32> screen = backend->readPixels(nullptr, 0, 0, kWidth, kHeight);
    int partial = 0;
    // Counts pixels that are neither clearly black nor clearly red. With 4 samples a pixel covered
    // by one of them comes out near 64; without samples a pixel is covered or not, and none falls
    // in between.
    for (const Color32& p : screen) partial += p.r > 20 && p.r < 235;
    EXPECT_EQ(partial > 0, c.smooth) << partial << " pixels part covered";
    ExpectNear(backend->readPixels(nullptr, 32, 24, 1, 1).at(0), {255, 0, 0}, 1, "inside the box");
    ExpectNear(backend->readPixels(nullptr, 1, 1, 1, 1).at(0), {0, 0, 0}, 1, "outside it");
  }
}

TEST_F(GlRenderBackendTest, MeshesFollowTheirChangesAndTheirBuffersGoWithThem) {
  camera();
  MeshRenderer* r = box({0, 0, 5}, Color::red());
  frame();
  ExpectNear(pixel(32, 24), {255, 0, 0}, 1, "before the change");
  EXPECT_EQ(backend_->meshes().size(), 1u);
  Mesh* mesh = r->GetComponent<MeshFilter>()->mesh();  // its own copy
  // This is a copy of the vertices, so nothing changes in the mesh until setVertices() hands them
  // back, which also has to make the backend upload them again.
  std::vector<Vector3> moved = mesh->vertices();
  for (Vector3& v : moved) v.x += 3.0f;
  mesh->setVertices(moved);
  frame();
  ExpectNear(pixel(32, 24), {0, 0, 0}, 1, "moved aside");
  // The shared box went when the copy replaced it; only the copy is left.
  EXPECT_EQ(backend_->meshes().size(), 1u);
  // The object held the last reference to the mesh. The buffers need not go at once: the test
  // gives the backend two frames to release them.
  DestroyImmediate(r->gameObject());
  frame();
  frame();
  EXPECT_EQ(backend_->meshes().size(), 0u);
}

// Lamps light what is near them (a spot only inside its cone), emissive
// materials glow in the dark and 3D text draws its glyphs, over the scene
// when its font material is queued as an overlay.
TEST_F(GlRenderBackendTest, PointAndSpotLightsGlowAndThreeDimensionalText) {
  RenderSettings::setAmbientLight(Color::black());
  camera();
  MeshRenderer* near = box({-1.5f, 0, 5}, Color::white(), "Standard", {1, 1, 1});
  MeshRenderer* far = box({1.5f, 0, 5}, Color::white(), "Standard", {1, 1, 1});
  (void)near;
  (void)far;
  GameObject* lamp = GameObject::Create("Lamp");
  // One unit in front of the near box, whose front face is at z = 4.5. The far box's nearest
  // corner is about 2.7 away, just beyond the range of 2.5.
  lamp->transform()->setPosition({-1.5f, 0, 3.5f});
  auto* point = lamp->AddComponent<Light>();
  point->setType(LightType::Point);
  point->setRange(2.5f);
  point->setIntensity(1.0f);
  frame();
  const Color32 lit = pixel(32 - 12, 24);
  const Color32 dark = pixel(32 + 12, 24);
  EXPECT_GT(lit.r, 60) << "the box near the lamp is lit";
  EXPECT_LT(dark.r, 5) << "the box beyond its range stays dark";

  // A spot pointing away leaves the near box dark too.
  point->setType(LightType::Spot);
  point->setSpotAngle(60.0f);
  // Half a turn about y points the spot along -z, back towards the camera; the identity rotation
  // further down points it along +z at the box.
  lamp->transform()->setRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
  frame();
  EXPECT_LT(pixel(32 - 12, 24).r, 5) << "outside the cone";
  lamp->transform()->setRotation(Quaternion::identity());
  frame();
  EXPECT_GT(pixel(32 - 12, 24).r, 15) << "inside the cone";
  // With the lamp off and black ambient light, whatever shows from here on must come from emission
  // or from the text.
  point->setEnabled(false);

  // Glow: colour x "_EmissionStrength", unlit by any lamp.
  far->sharedMaterial()->setColor({0.0f, 1.0f, 0.0f, 1.0f});
  far->sharedMaterial()->SetFloat("_EmissionStrength", 0.5f);
  frame();
  // 0.5 x 255 = 127.5 in green. The near box has a material of its own and stays dark.
  ExpectNear(pixel(32 + 12, 24), {0, 128, 0}, 3, "half-strength glow");

  // White text in front of the dark box, drawn over it as an overlay.
  GameObject* label = GameObject::Create("Label");
  // Behind the near box, whose back face is at z = 5.5, so in depth order the digits would be
  // hidden.
  label->transform()->setPosition({-1.5f, 0, 6.0f});
  auto* text = label->AddComponent<TextMesh>();
  text->setText("88");
  text->setCharacterSize(2.5f);
  // The overlay queue lets the text show regardless of the box in front.
  text->fontMaterial()->setRenderQueue(5000);
  frame();
  // Counts pixels bright in all three channels: the glowing box is pure green and the other box is
  // black, so neither adds to the count.
  int white = 0;
  for (const Color32& c : backend_->readPixels(nullptr, 0, 0, kWidth, kHeight))
    if (c.r > 150 && c.g > 150 && c.b > 150) ++white;
  EXPECT_GT(white, 10) << "the digits show through the box in front of them";
}

}  // namespace
