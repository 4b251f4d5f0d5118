// CPU cost of the render path per frame, without a window: the draw lists
// of a scene of 200 shapes, the UI draw list of a menu-sized canvas, both
// together, and (in an off-screen OpenGL context, when one opens) the whole
// render step through the OpenGL backend.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/CanvasDrawListBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlOffscreenContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A road's worth of shapes ahead of the camera, some off to the sides and
// behind it so culling has work to do.
void BuildScene() {
  // Each caller has its World alive before calling this. The camera stands at z = -8, which
  // decides which of the shapes below fall behind it.
  GameObject* cam = GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->transform()->setPosition({0, 3, -8});
  cam->AddComponent<Camera>();
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->setType(LightType::Directional);
  // Only four meshes serve the 200 shapes: i % 4 hands each of them to 50 renderers.
  const std::shared_ptr<Mesh> meshes[] = {Mesh::Box({1.8f, 1.2f, 4.0f}), Mesh::Cylinder(0.3f, 3.0f),
                                          Mesh::Sphere(1.0f), Mesh::Strip(7.0f, 20.0f, 8)};
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("Shape");
    // Five columns from x = -6 to 6, and 40 rows from z = -20 to 214. The integer division i / 5
    // has to happen before the cast, or each row would slant. Shape 7 gets x = 0 and z = 1 * 6 -
    // 20 = -14, behind the camera like the rest of the first two rows.
    const float x = static_cast<float>((i % 5) - 2) * 3.0f;
    const float z = static_cast<float>(i / 5) * 6.0f - 20.0f;
    go->transform()->setPosition({x, 0.5f, z});
    go->AddComponent<MeshFilter>()->setSharedMesh(meshes[i % 4]);
    // Each shape has a material of its own, unlike the meshes. Red climbs from 0.2 to 0.996 at i =
    // 199, so it stays below 1.
    auto material = Material::Create("Standard");
    material->setColor({0.2f + 0.004f * static_cast<float>(i), 0.5f, 0.8f, 1.0f});
    go->AddComponent<MeshRenderer>()->setSharedMaterial(material);
  }
}

// The anchors and the pivot keep their defaults; only position and size are set. The returned
// RectTransform can be the parent of the next call, which is how captions end up under buttons and
// labels under rows.
RectTransform* Rect2(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->setAnchoredPosition(pos);
  rt->setSizeDelta(size);
  return rt;
}

// A menu screen: panels, buttons with captions, icons from a sprite sheet,
// a clipped list, a ring and a bar.
void BuildMenu() {
  GameObject* go = GameObject::Create("Canvas");
  go->AddComponent<RectTransform>();
  go->AddComponent<Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  // GlFrame's 1280 by 720 equals this reference resolution, so there the canvas is laid out at
  // scale 1.
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1280, 720});
  scaler->setMatchWidthOrHeight(1.0f);
  Transform* canvas = go->transform();
  auto sheet = Texture2D::Create(256, 256, "Sheet");
  sheet->Fill(Color::white());
  sheet->Apply();
  for (int i = 0; i < 20; ++i) {
    // Buttons are 50 units apart and 45 wide, which leaves a gap of 5; the last one is centred at
    // x = 450.
    RectTransform* button = Rect2("Button", canvas, {-500.0f + 50.0f * static_cast<float>(i), -250.0f}, {45, 60});
    button->gameObject()->AddComponent<Image>()->setColor({0.9f, 0.4f, 0.1f, 1.0f});
    auto* icon = Rect2("Icon", button, {0, 8}, {32, 32})->gameObject()->AddComponent<Image>();
    // Every icon cuts a 32-pixel cell from the same texture. The wrap at 8 keeps the cell inside
    // its 256 pixels: icon 7 ends at 224 + 32 = 256, and icon 8 takes the cell of icon 0 again.
    icon->setSprite(Sprite::Create(sheet, {static_cast<float>(i % 8) * 32.0f, 0, 32, 32}));
    auto* caption = Rect2("Caption", button, {0, -20}, {45, 20})->gameObject()->AddComponent<Text>();
    caption->setText("Item " + std::to_string(i));
    caption->setFontSize(12);
    caption->setAlignment(TextAnchor::MiddleCenter);
  }
  RectTransform* list = Rect2("List", canvas, {0, 80}, {500, 300});
  list->gameObject()->AddComponent<Image>()->setColor({0, 0, 0, 0.5f});
  list->gameObject()->AddComponent<RectMask2D>();
  for (int i = 0; i < 20; ++i) {
    // The rows overrun the list on purpose of the clip: the list reaches 150 units up and down
    // from its centre, while row centres run from 130 down to -820. Rows 0 to 6 touch the visible
    // area, and rows 7 to 19 lie wholly outside it.
    RectTransform* row = Rect2("Row", list, {0, 130.0f - 50.0f * static_cast<float>(i)}, {480, 44});
    row->gameObject()->AddComponent<Image>()->setColor({0.2f, 0.5f, 0.9f, 0.9f});
    auto* label = Rect2("Label", row, {0, 0}, {460, 40})->gameObject()->AddComponent<Text>();
    label->setText("Leaderboard row " + std::to_string(i + 1) + "   12,345 m");
    label->setFontSize(24);
    label->setAlignment(TextAnchor::MiddleLeft);
  }
  auto* title = Rect2("Title", canvas, {0, 310}, {800, 80})->gameObject()->AddComponent<Text>();
  title->setText("<b>REDLINE</b> <color=#ffcc00>racer</color>");
  title->setFontSize(60);
  title->setAlignment(TextAnchor::MiddleCenter);
  // The ring leaves the fill method at its default, while the bar below sets Horizontal.
  auto* ring = Rect2("Ring", canvas, {540, -250}, {160, 160})->gameObject()->AddComponent<Image>();
  ring->setType(Image::Type::Filled);
  ring->setFillAmount(0.7f);
  auto* bar = Rect2("Bar", canvas, {0, -320}, {400, 20})->gameObject()->AddComponent<Image>();
  bar->setType(Image::Type::Filled);
  bar->setFillMethod(Image::FillMethod::Horizontal);
  bar->setFillAmount(0.4f);
}

// Times BuildDrawLists alone. The lists live outside the loop, so storage they hold can carry over
// between iterations, and cameras[0] relies on the one camera BuildScene makes.
void BM_SceneDrawLists200(benchmark::State& state) {
  World world;
  BuildScene();
  // This frame is untimed, so whatever new objects do in their first frame stays out of the
  // figure.
  world.Frame(1.0f / 60.0f);
  FrameDrawLists lists;
  for (auto _ : state) {
    RenderScene::Get().BuildDrawLists(lists);
    benchmark::DoNotOptimize(lists.cameras[0].items.data());
  }
  state.counters["drawn"] = static_cast<double>(lists.cameras[0].items.size());
}

void BM_UiDrawList(benchmark::State& state) {
  World world;
  BuildMenu();
  world.Frame(1.0f / 60.0f);
  CanvasDrawListBuilder builder;
  UiDrawList list;
  builder.Build(list);  // glyphs baked once, as in the first frame
  for (auto _ : state) {
    builder.Build(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  // A quad is two triangles, so six indices: 600 indices count as 100 quads.
  state.counters["quads"] = static_cast<double>(list.indices().size() / 6);
  state.counters["batches"] = static_cast<double>(list.batches().size());
}

// Makes no OpenGL context, so this figure is available even where GlFrame has to skip.
void BM_RenderPathCpu(benchmark::State& state) {
  World world;
  BuildScene();
  BuildMenu();
  world.Frame(1.0f / 60.0f);
  CanvasDrawListBuilder builder;
  UiDrawList list;
  FrameDrawLists lists;
  builder.Build(list);
  for (auto _ : state) {
    RenderScene::Get().BuildDrawLists(lists);
    builder.Build(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
}

// The render step through the OpenGL backend in Mesa's software renderer:
// with `finish`, waiting for the pixels too (which is the renderer's work,
// not ours); without, only what the backend itself spends submitting.
void GlFrame(benchmark::State& state, bool finish) {
  // The context is declared outside the inner block so that it outlives the World and can still be
  // asked for its renderer name at the end.
  std::string error;
  auto context = GlOffscreenContext::Create(error);
  if (!context) {
    state.SkipWithError(("no off-screen OpenGL context: " + error).c_str());
    return;
  }
  Screen::SetResolution(1280, 720);
  {
    World world;
    CanvasDrawListBuilder builder;
    GlRenderBackend::Hooks hooks;
    // The hook keeps a reference to builder, so this backend must not render a frame once the
    // block has ended.
    hooks.overlay = [&builder](UiDrawList& l) { builder.Build(l); };
    RenderScene::Get().setBackend(std::make_unique<GlRenderBackend>(std::move(hooks)));
    BuildScene();
    BuildMenu();
    // Three untimed frames take the first-use work, and glFinish makes sure none of it is still
    // queued when timing starts.
    for (int i = 0; i < 3; ++i) {
      RenderScene::Get().RenderFrame();
      glFinish();
    }
    for (auto _ : state) {
      RenderScene::Get().RenderFrame();
      if (finish) glFinish();
    }
    // Without `finish` the loop can leave commands queued; they are drained here, before the World
    // goes away.
    glFinish();
  }
  // The resolution is global, so it is put back for the benchmarks that run later. The early
  // return above comes before it is changed.
  Screen::ResetForTests();
  state.SetLabel(context->renderer());
}

void BM_GlBackendFrameSubmit(benchmark::State& state) { GlFrame(state, false); }
void BM_GlBackendFrameFinished(benchmark::State& state) { GlFrame(state, true); }

// No iteration count is fixed, so the library may call each function several times with growing
// counts. That is why each call builds its own World.
BENCHMARK(BM_SceneDrawLists200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderPathCpu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlBackendFrameSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlBackendFrameFinished)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
