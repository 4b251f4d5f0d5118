/*
 * Builds small scenes in a World and checks what reaches the render backend: which renderers a
 * camera lists, in what order and with which mesh, material or tint. Some tests ask RenderScene
 * for the draw lists directly; others run World frames and look at what these leave behind, such
 * as a PNG, the backend's counts, listener calls or live particles. Objects are made through
 * static functions that take no world, so the fixture's World has to exist before a test builds
 * its scene. Screen size and capture folder are static as well, so the fixture sets them before a
 * test and resets them after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

class RenderFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screenshot test expects these numbers back from the PNG; they differ, so swapped width
    // and height would show.
    Screen::SetResolution(64, 32);
    ScreenCapture::setOutputDirectory(dir_);
  }
  // Both settings are static and would otherwise carry over into later tests, with captures still
  // aimed at this test's folder.
  void TearDown() override {
    ScreenCapture::setOutputDirectory({});
    Screen::ResetForTests();
  }

  Camera* mainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    return go->AddComponent<Camera>();
  }
  // Gives the box a material of its own, so a test can change one box's render queue without
  // touching the others.
  MeshRenderer* box(const std::string& name, const Vector3& pos) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(pos);
    go->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box({1, 1, 1}));
    auto* r = go->AddComponent<MeshRenderer>();
    r->setSharedMaterial(Material::Create("Standard", name));
    return r;
  }
  // The cast is to a reference, so a backend of another type throws std::bad_cast instead of
  // yielding a null pointer.
  NullRenderBackend& backend() { return dynamic_cast<NullRenderBackend&>(RenderScene::Get().backend()); }

  // Must stay declared before dir_, which is initialised from it: members are built in declaration
  // order.
  testsupport::TempDir tmp_{"redline-render"};
  const std::filesystem::path dir_ = tmp_.path();
  // Declared last, so it is destroyed before the folder. As a plain member it exists before SetUp
  // and outlives TearDown.
  World world;
};

TEST_F(RenderFrameTest, ScreenshotIsWrittenAfterTheFrameAtScreenSize) {
  Camera* cam = mainCamera();
  cam->setClearFlags(CameraClearFlags::SolidColor);
  cam->setBackgroundColor(Color::red());
  ScreenCapture::CaptureScreenshot("ChallengeScreen.png");
  const auto path = dir_ / "ChallengeScreen.png";
  EXPECT_FALSE(std::filesystem::exists(path));  // written by the render step, not at once
  world.Frame(0.016f);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "ChallengeScreen.png.part"));

  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D shot;
  ASSERT_TRUE(shot.LoadImage(bytes));
  EXPECT_EQ(shot.width(), 64);
  EXPECT_EQ(shot.height(), 32);
  // The scene holds no renderer, so the clear colour fills the picture and an arbitrary pixel
  // shows it.
  const Color32 px = shot.GetPixel32(10, 20);
  EXPECT_EQ(px.r, 255);
  EXPECT_EQ(px.g, 0);
  EXPECT_EQ(px.a, 255);

  // A capture into a folder that does not exist fails with one logged line.
  LogCapture log;
  ScreenCapture::CaptureScreenshot("missing/dir/shot.png");
  // The log is counted after this frame because the file is written in it, not in the request.
  world.Frame(0.016f);
  EXPECT_EQ(log.count("ScreenCapture: cannot write"), 1);
}

// Of eight renderers two may reach the list. The other six drop out because they are disabled, on
// an inactive object, behind the camera, on a masked layer or, in two cases, without a mesh.
TEST_F(RenderFrameTest, DrawListsHoldOnlyWhatTheCameraShouldDraw) {
  Camera* cam = mainCamera();
  MeshRenderer* visible = box("visible", {0, 0, 10});
  box("disabled", {1, 0, 10})->setEnabled(false);
  box("inactive", {-1, 0, 10})->gameObject()->SetActive(false);
  box("behind", {0, 0, -10});
  MeshRenderer* hidden = box("other layer", {0, 1, 10});
  hidden->gameObject()->setLayer(8);
  // The mask holds one bit per layer: with all bits set but bit 8, layer 8 is hidden and the rest
  // stay drawn.
  cam->setCullingMask(~(1u << 8));
  GameObject::Create("no mesh")->AddComponent<MeshRenderer>();
  GameObject::Create("no skinned mesh")->AddComponent<SkinnedMeshRenderer>();
  GameObject* arm = GameObject::Create("skinned");
  arm->transform()->setPosition({0, 0, 12});
  auto* skinned = arm->AddComponent<SkinnedMeshRenderer>();
  skinned->setSharedMesh(Mesh::Box({1, 1, 1}));
  GameObject::Create("sun")->AddComponent<Light>()->setType(LightType::Directional);

  FrameDrawLists lists;
  RenderScene::Get().BuildDrawLists(lists);
  ASSERT_EQ(lists.cameraCount, 1u);
  ASSERT_EQ(lists.cameras[0].items.size(), 2u);
  EXPECT_EQ(lists.cameras[0].items[0].renderer, visible);
  // Row 2, column 3 is the z part of the translation, so the matrix carries the box's position.
  EXPECT_EQ(lists.cameras[0].items[0].objectToWorld.m(2, 3), 10.0f);
  EXPECT_EQ(lists.cameras[0].items[1].renderer, skinned);  // its own mesh, nearer ones first
  EXPECT_EQ(lists.cameras[0].items[1].mesh, skinned->sharedMesh());
  EXPECT_EQ(lists.lights.size(), 1u);

  // The same scene through a full frame: the backend's counts must match the lists built by hand.
  world.Frame(0.016f);
  EXPECT_EQ(backend().lastFrame().cameras, 1);
  EXPECT_EQ(backend().lastFrame().drawItems, 2);
  EXPECT_EQ(backend().lastFrame().lights, 1);
}

// The queue decides first, then distance. Solid boxes run near to far (5, 30), transparent ones
// far to near (20, 6) so that nearer glass blends over farther glass, and the overlay comes last
// by its queue of 5000 although it is the farthest at 40.
TEST_F(RenderFrameTest, DrawOrderFollowsQueueThenDistance) {
  mainCamera();
  MeshRenderer* farSolid = box("far solid", {0, 0, 30});
  MeshRenderer* nearSolid = box("near solid", {0, 0, 5});
  MeshRenderer* nearGlass = box("near glass", {0, 0, 6});
  MeshRenderer* farGlass = box("far glass", {0, 0, 20});
  nearGlass->sharedMaterial()->setRenderQueue(Material::kTransparentQueue);
  farGlass->sharedMaterial()->setRenderQueue(Material::kTransparentQueue);
  MeshRenderer* overlay = box("overlay", {0, 0, 40});
  overlay->sharedMaterial()->setRenderQueue(5000);

  FrameDrawLists lists;
  RenderScene::Get().BuildDrawLists(lists);
  std::vector<const Renderer*> order;
  for (const DrawItem& item : lists.cameras[0].items) order.push_back(item.renderer);
  EXPECT_EQ(order, (std::vector<const Renderer*>{nearSolid, farSolid, farGlass, nearGlass, overlay}));
}

// The materials of one renderer keep their order among equals.
TEST_F(RenderFrameTest, ARenderersMaterialsDrawInTheirOrder) {
  mainCamera();
  MeshRenderer* r = box("two coats", {0, 0, 5});
  auto base = Material::Create("Standard", "base");
  auto coat = Material::Create("Standard", "coat");
  // Two materials on one renderer give two draw items at the same distance, so distance cannot
  // order them and the order of this list has to.
  r->setSharedMaterials({base, coat});
  // A neighbour at nearly the same distance. The loop below keeps just the items of r, so it does
  // not matter where the neighbour's item falls.
  box("beside", {0.2f, 0, 5});
  FrameDrawLists lists;
  RenderScene::Get().BuildDrawLists(lists);
  std::vector<const Material*> mine;
  for (const DrawItem& item : lists.cameras[0].items)
    if (item.renderer == r) mine.push_back(item.material);
  EXPECT_EQ(mine, (std::vector<const Material*>{base.get(), coat.get()}));
}

// Visible: enabled, on a camera's layers and in its view.
TEST_F(RenderFrameTest, RenderersAreVisibleInAnEnabledCamerasView) {
  Camera* camera = mainCamera();
  MeshRenderer* ahead = box("ahead", {0, 0, 10});
  MeshRenderer* behind = box("behind", {0, 0, -10});
  // Stands exactly where "ahead" stands, so the layer mask alone sets the two apart.
  MeshRenderer* otherLayer = box("other layer", {0, 0, 10});
  otherLayer->gameObject()->setLayer(9);
  camera->setCullingMask(~(1u << 9));
  EXPECT_TRUE(ahead->isVisible());
  EXPECT_FALSE(behind->isVisible());
  EXPECT_FALSE(otherLayer->isVisible());
  ahead->setEnabled(false);
  EXPECT_FALSE(ahead->isVisible());
  ahead->setEnabled(true);
  camera->setEnabled(false);
  EXPECT_FALSE(ahead->isVisible());
}

// A renderer draws the mesh of the filter it has now.
TEST_F(RenderFrameTest, ARendererFollowsItsMeshFilter) {
  MeshRenderer* r = box("box", {0, 0, 5});
  ASSERT_NE(r->drawnMesh(), nullptr);
  // No frame runs between this and the check: the renderer must notice at once that its filter is
  // gone and not hold on to the old mesh.
  DestroyImmediate(r->GetComponent<MeshFilter>());
  EXPECT_EQ(r->drawnMesh(), nullptr);
  auto plane = Mesh::Plane(1, 1);
  r->gameObject()->AddComponent<MeshFilter>()->setSharedMesh(plane);
  EXPECT_EQ(r->drawnMesh(), plane.get());
  // The cloned renderer has to use the filter on its own object. If it stayed tied to the
  // original's filter, the mesh set on the copy would not show up in what it draws.
  GameObject* copy = Instantiate(r->gameObject());
  copy->GetComponent<MeshFilter>()->setSharedMesh(Mesh::Box({2, 2, 2}));
  EXPECT_EQ(r->drawnMesh(), plane.get());
  EXPECT_NE(copy->GetComponent<MeshRenderer>()->drawnMesh(), plane.get());
}

TEST_F(RenderFrameTest, CamerasWithTargetsDrawFirstAndFillTheirTexture) {
  Camera* screenCam = mainCamera();
  // By depth alone this camera (-1) would draw before the mirror (5). Having a target must
  // outweigh depth, so that the texture is filled before the screen is drawn.
  screenCam->setDepth(-1);
  Camera* mirror = GameObject::Create("Mirror")->AddComponent<Camera>();
  mirror->setDepth(5);
  mirror->setClearFlags(CameraClearFlags::SolidColor);
  mirror->setBackgroundColor(Color::green());
  auto rt = RenderTexture::Create(8, 4, 16);
  mirror->setTargetTexture(rt);

  std::vector<std::string> seen;
  Texture2D copy(8, 4);
  // Has to run after the mirror has drawn and while its target is still active, or ReadPixels
  // would copy something else.
  mirror->AddPostRenderListener([&](Camera& c) {
    seen.push_back(c.name());
    copy.ReadPixels({0, 0, 8, 4}, 0, 0);  // reads the camera's own target
  });
  screenCam->AddPostRenderListener([&](Camera& c) { seen.push_back(c.name()); });
  world.Frame(0.016f);
  EXPECT_EQ(seen, (std::vector<std::string>{"Mirror", "Main Camera"}));
  // The far corner of the 8 x 4 texture.
  EXPECT_EQ(copy.GetPixel32(7, 3).g, 255);
  EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(RenderFrameTest, GlobalShaderVectorsBelongToTheWorld) {
  const int id = Shader::PropertyToID("_curveAxis");
  EXPECT_EQ(Shader::PropertyToID("_curveAxis"), id);
  EXPECT_EQ(Shader::GetGlobalVector(id), Vector4::zero());
  Shader::SetGlobalVector("_curveAxis", {0.5f, -0.25f, 0, 0});
  EXPECT_EQ(Shader::GetGlobalVector(id), Vector4(0.5f, -0.25f, 0, 0));
  {
    // Two worlds are alive here. The inner one is current until its scope ends; then the outer
    // one's values must be back untouched.
    World other;  // a new world starts without globals
    EXPECT_EQ(Shader::GetGlobalVector("_curveAxis"), Vector4::zero());
  }
  EXPECT_EQ(Shader::GetGlobalVector("_curveAxis"), Vector4(0.5f, -0.25f, 0, 0));
}

TEST_F(RenderFrameTest, ParticlesPlayStopAndLeaveTheSharedGeneratorAlone) {
  // The shared state is compared after the particles have run: if they drew from this generator,
  // adding an effect would change the numbers other code gets.
  Random::InitState(42);
  const auto before = Random::shared().state();
  GameObject* go = GameObject::Create("snow");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->setPlayOnAwake(false);
  // A new system may already be playing when AddComponent returns, so clearing play on awake comes
  // too late to keep it still.
  ps->Stop();
  ps->setEmissionRateOverTime(100.0f);
  ps->setStartLifetime(0.5f);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  // The lifetime of 0.5 s is not reached yet, so the count equals what was emitted: 20.
  world.RunFrames(10, 0.02f);  // 0.2 s at 100 per second
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 20);
  const auto after = Random::shared().state();
  EXPECT_EQ(before.s0, after.s0);
  EXPECT_EQ(before.s1, after.s1);

  ps->setEmissionRateOverTime(50.0f);  // thinning the effect halves what is emitted
  // 50 frames are 1 s, twice the lifetime, so the particles of the higher rate are gone. The
  // tolerance of 1 allows for births and deaths falling on frame steps.
  world.RunFrames(50, 0.02f);        // lifetime 0.5 s: a steady 25 alive
  EXPECT_NEAR(ps->particleCount(), 25, 1);

  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);  // the live ones play out
  // 0.6 s, longer than the last particle can live.
  world.RunFrames(30, 0.02f);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->Play();
  world.RunFrames(5, 0.02f);
  ps->Pause();
  const int paused = ps->particleCount();
  // At 50 per second these 0.1 s would add about five particles if the pause did not hold.
  world.RunFrames(5, 0.02f);
  EXPECT_EQ(ps->particleCount(), paused);
  // Clearing takes effect at once, with no frame in between.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderFrameTest, ParticleSystemsAreSteeredWithTheirChildren) {
  GameObject* root = GameObject::Create("storm");
  auto* a = root->AddComponent<ParticleSystem>();
  auto* b = GameObject::Create("rain", root->transform())->AddComponent<ParticleSystem>();
  EXPECT_TRUE(a->isPlaying());  // play on awake
  EXPECT_TRUE(b->isPlaying());
  a->Stop();
  EXPECT_FALSE(b->isPlaying());
  // The argument limits the call to this system; Stop() above, called without one, reached the
  // child too.
  a->Play(false);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
}

TEST_F(RenderFrameTest, SpriteRenderersAreDrawnWithTheirTint) {
  mainCamera();
  auto tex = Texture2D::Create(100, 50, "flare");
  auto* sr = GameObject::Create("flare")->AddComponent<SpriteRenderer>();
  sr->transform()->setPosition({0, 0, 5});
  // 100 x 50 pixels come out as 1.0 x 0.5 units, so without a given scale 100 pixels make one
  // unit.
  sr->setSprite(Sprite::Create(tex, {0, 0, 100, 50}));
  sr->setColor(Color::yellow());
  sr->setSortingOrder(3);
  EXPECT_FLOAT_EQ(sr->bounds().size().x, 1.0f);
  EXPECT_FLOAT_EQ(sr->bounds().size().y, 0.5f);

  FrameDrawLists lists;
  RenderScene::Get().BuildDrawLists(lists);
  ASSERT_EQ(lists.cameras[0].items.size(), 1u);
  const DrawItem& item = lists.cameras[0].items[0];
  EXPECT_EQ(item.sprite, sr->sprite());
  // No queue was set on the sprite: sprites go to the transparent one by themselves.
  EXPECT_EQ(item.renderQueue, Material::kTransparentQueue);
  EXPECT_EQ(item.sortingOrder, 3);
  EXPECT_FLOAT_EQ(item.color.g, Color::yellow().g);
}

}  // namespace
