/*
 * Flattens the live canvases into a UiDrawList of coloured, textured quads and fans in screen
 * coordinates. Build runs buildOnce, which chooses a projection for each root canvas and walks its
 * tree with visit, handing clip and group alpha down. Graphics are laid out in their rect's local
 * space, and toScreen carries each point through localToWorld_ and projection_. Those two members
 * are shared state: buildOnce must set the projection and drawGraphic the matrix before any point
 * is mapped. Shapes without a texture sample a white point of the font atlas, so they pass through
 * the same path.
 */
#include "engine/app/CanvasDrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

namespace engine {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that do not meet give size 0, not a negative one: x ranges 0..10 and 20..30 give x0 =
  // 20, x1 = 10 and so width 0.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Vector2 lerpIn(const Rect& r, const Vector2& t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

// Where the ray from `c` at `degrees` leaves the rect (c lies inside or on
// its edge).
Vector2 rayToEdge(const Rect& r, const Vector2& c, float degrees) {
  const float a = degrees * Mathf::PI / 180.0f;
  const Vector2 d{std::cos(a), std::sin(a)};
  // Each axis can only be left through the side the ray heads for, and the nearest such hit wins.
  // In a 4 x 2 rect at the origin, from its centre at 45 degrees, x allows t = 2.83 and y 1.41, so
  // the ray leaves at (3, 2). Components near zero are passed over to avoid dividing by them.
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  // Rounding can put `c` a hair outside the rect, which makes t negative; the point then stays at
  // `c`.
  if (t > 1e29f || t < 0.0f) t = 0.0f;
  return {c.x + d.x * t, c.y + d.y * t};
}

// The pie of a radially filled rect: its centre and the angles (degrees,
// anticlockwise from +x) it sweeps from and to.
struct Pie {
  Vector2 centre;
  float from = 0.0f;
  // Below `from` when the fill runs clockwise; the order of the two carries the direction.
  float to = 0.0f;
};

Pie radialPie(const Rect& r, Image::FillMethod method, int origin, bool clockwise, float amount) {
  // The second modulo brings negative origins into 0..3: -1 becomes 3.
  const int o = ((origin % 4) + 4) % 4;
  Pie p;
  float sweep = 360.0f;
  float start = 0.0f;  // where a clockwise fill begins
  if (method == Image::FillMethod::Radial360) {
    // Origins bottom, right, top, left; the fill begins at the origin edge.
    p.centre = r.center();
    // Origin 0 starts at -90 (straight down), 1 at 0, 2 at 90 and 3 at 180.
    start = -90.0f + 90.0f * static_cast<float>(o);
    p.from = start;
    p.to = clockwise ? start - sweep * amount : start + sweep * amount;
    return p;
  }
  if (method == Image::FillMethod::Radial180) {
    // Pivots at the middle of the bottom, left, top or right edge.
    const Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                             {r.xMax(), r.center().y}};
    p.centre = mids[o];
    sweep = 180.0f;
    // For origin 0 the pivot is the middle of the bottom edge, and a clockwise fill goes from 180
    // (left) over the top to 0 (right).
    start = 180.0f - 90.0f * static_cast<float>(o);
  } else {
    // Radial90 pivots at the bottom-left, top-left, top-right or
    // bottom-right corner.
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    p.centre = corners[o];
    sweep = 90.0f;
    // For origin 0, the bottom-left corner, a clockwise fill goes from 90 (up) to 0 (right); each
    // further origin turns this by -90.
    start = 90.0f - 90.0f * static_cast<float>(o);
  }
  // Anticlockwise fills begin at the other end of the sweep.
  if (clockwise) {
    p.from = start;
    p.to = start - sweep * amount;
  } else {
    // A half-filled Radial90 at origin 0 sweeps anticlockwise from 0 to 45.
    p.from = start - sweep;
    p.to = start - sweep + sweep * amount;
  }
  return p;
}

}  // namespace

CanvasDrawListBuilder::CanvasDrawListBuilder(FontAtlas& atlas) : atlas_(atlas) {}
CanvasDrawListBuilder::CanvasDrawListBuilder() : CanvasDrawListBuilder(FontAtlas::Shared()) {}

bool CanvasDrawListBuilder::Projection::Map(const Vector3& world, Vector2& screen) const {
  // Overlay canvases use world units as screen pixels, so z plays no part.
  if (overlay) {
    screen = {world.x, world.y};
    return true;
  }
  const Vector4 clip = viewProjection * Vector4{world.x, world.y, world.z, 1.0f};
  // Dividing by a w at or below zero would mirror the point or blow it up, so the caller is told
  // there is no screen position.
  if (clip.w <= 1e-6f) return false;
  // Maps -1..1 onto the camera's pixel rect: with x = 100 and width 800, a quotient of 0 lands at
  // 500.
  screen = {pixelRect.x + (clip.x / clip.w + 1.0f) * 0.5f * pixelRect.width,
            pixelRect.y + (clip.y / clip.w + 1.0f) * 0.5f * pixelRect.height};
  return true;
}

bool CanvasDrawListBuilder::toScreen(const Vector2& local, Vector2& screen) const {
  return projection_.Map(localToWorld_.MultiplyPoint3x4({local.x, local.y, 0.0f}), screen);
}

// The box is aligned to the screen axes, so a rotated mask clips to the box around its corners,
// not to its own outline.
Rect CanvasDrawListBuilder::screenBounds(const RectTransform& rt) const {
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& corner : rt.GetWorldCorners()) {
    Vector2 s;
    if (!projection_.Map(corner, s)) return {};
    lo = Vector2::Min(lo, s);
    hi = Vector2::Max(hi, s);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void CanvasDrawListBuilder::Build(UiDrawList& out) {
  out.Clear();
  if (!World::currentOrNull()) return;
  // Glyphs fetched before the atlas was cleared point at stale places; a
  // second pass finds them all in the new atlas.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int generation = atlas_.generation();
    buildOnce(out);
    // An unchanged generation means that every glyph position in the list still holds. The second
    // attempt is kept whatever its generation.
    if (atlas_.generation() == generation) return;
  }
}

void CanvasDrawListBuilder::buildOnce(UiDrawList& out) {
  out.Clear();
  Canvas::ForceUpdateCanvases();
  const std::vector<Canvas*> roots = Canvas::rootCanvasesTopFirst();
  // The roots come topmost first; walking them backwards adds the topmost last, over the others.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    Canvas* canvas = *it;
    projection_ = Projection{};
    if (!canvas->isOverlay()) {
      Camera* camera = canvas->worldCamera();
      if (!camera && canvas->renderMode() == RenderMode::WorldSpace) camera = Camera::main();
      // Only world-space canvases fall back to the main camera; a canvas still without one is
      // skipped with its whole tree.
      if (!camera) continue;
      projection_.overlay = false;
      projection_.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
      projection_.pixelRect = camera->pixelRect();
    }
    visit(canvas->transform(), Clip{}, 1.0f, out);
  }
}

// Draws a node before its children, in sibling order, so children land on top of their parent. The
// clip and alpha a node works out go only to its own subtree and leave its siblings untouched.
void CanvasDrawListBuilder::visit(Transform* t, const Clip& clip, float groupAlpha, UiDrawList& out) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy() || go->destroyed()) return;
  // A node without a RectTransform draws nothing and cannot clip, but its children are still
  // visited.
  const auto* rt = dynamic_cast<const RectTransform*>(t);

  bool masks = false;
  bool hideOwnGraphic = false;
  bool resetGroups = false;
  float alpha = 1.0f;
  for (const auto& c : go->components()) {
    // A disabled mask or group counts as absent.
    if (!c->enabled()) continue;
    const Component* comp = c.get();
    if (const auto* mask = dynamic_cast<const Mask*>(comp)) {
      masks = true;
      // Hiding the mask's graphic does not stop it clipping the children.
      hideOwnGraphic = !mask->showMaskGraphic();
    } else if (dynamic_cast<const RectMask2D*>(comp)) {
      masks = true;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(comp)) {
      alpha *= group->alpha();
      resetGroups = resetGroups || group->ignoreParentGroups();
    }
  }
  // A disabled nested canvas draws nothing of its subtree.
  if (t->parent()) {
    if (const Canvas* nested = go->GetComponent<Canvas>(); nested && !nested->enabled()) return;
  }
  // With 0.5 from above and 0.8 here the result is 0.4, or 0.8 if this node ignores its parent
  // groups.
  groupAlpha = (resetGroups ? 1.0f : groupAlpha) * alpha;

  // Zero alpha skips only this node's graphics, not the children, since a group further down may
  // ignore its parents and be visible again.
  if (rt && !hideOwnGraphic && groupAlpha > 0.0f) {
    for (const auto& c : go->components()) {
      const auto* g = dynamic_cast<const Graphic*>(c.get());
      if (!g || !g->enabled()) continue;
      const Color base = g->color();
      const Color tint = g->tint();
      Color color{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * groupAlpha};
      if (color.a <= 0.0f) continue;
      // This is the clip from above, so a mask does not cut its own graphic. It is set for each
      // graphic because subtrees visited earlier may have left another one.
      out.SetClip(clip.on, clip.rect);
      drawGraphic(*g, *rt, color, out);
    }
  }

  Clip inner = clip;
  if (masks && rt) {
    const Rect bounds = screenBounds(*rt);
    inner.rect = clip.on ? intersect(clip.rect, bounds) : bounds;
    inner.on = true;
    // Nothing below can show through an empty clip, so the whole subtree is skipped.
    if (inner.rect.width <= 0.0f || inner.rect.height <= 0.0f) return;
  }
  const auto& children = t->children();
  for (size_t i = 0; i < children.size(); ++i) visit(children[i], inner, groupAlpha, out);
}

Rect CanvasDrawListBuilder::useTexture(const Texture* texture, const Rect& uv, UiDrawList& out) const {
  if (texture && texture->width() > 0 && texture->height() > 0) {
    out.SetTexture(texture);
    return uv;
  }
  out.SetTexture(atlas_.texture().get());
  const Vector2 white = atlas_.whiteUv();
  // The zero-size uv makes all corners sample the same white point, leaving just the vertex
  // colour.
  return {white.x, white.y, 0.0f, 0.0f};
}

void CanvasDrawListBuilder::addRect(const Rect& local, const Rect& uv, const Color32& color, UiDrawList& out) {
  // Corners go bottom-left, top-left, top-right, bottom-right; the uvs must follow the same order
  // or the picture turns or flips.
  const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                              {local.xMin(), local.yMax()},
                              {local.xMax(), local.yMax()},
                              {local.xMax(), local.yMin()}};
  const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
  addQuad(corners, uvs, color, out);
}

void CanvasDrawListBuilder::addQuad(const Vector2 (&local)[4], const Vector2 (&uvs)[4], const Color32& color,
                                    UiDrawList& out) {
  UiVertex v[4];
  for (int i = 0; i < 4; ++i) {
    // Nothing is added until all four corners have mapped, so one corner without a screen position
    // drops the whole quad.
    if (!toScreen(local[i], v[i].position)) return;
    v[i].uv = uvs[i];
    v[i].color = color;
  }
  out.AddQuad(v[0], v[1], v[2], v[3]);
}

void CanvasDrawListBuilder::drawGraphic(const Graphic& g, const RectTransform& rt, const Color& color,
                                        UiDrawList& out) {
  // Must come first: toScreen reads this matrix for every point below, including the text's scale
  // probe.
  localToWorld_ = rt.localToWorldMatrix();
  const Rect r = rt.rect();
  if (const auto* image = dynamic_cast<const Image*>(&g)) {
    drawImage(*image, rt, color, out);
  } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
    // useTexture runs as an argument, so the texture is set before addRect adds its quad.
    addRect(r, useTexture(raw->texture().get(), raw->uvRect(), out), ToColor32(color), out);
  } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
    if (text->text().empty()) return;
    // Glyphs are baked at the size they appear on screen.
    float pixelsPerUnit = 1.0f;
    Vector2 a, b;
    // Measures one local unit on screen: on a canvas shown at twice its size this gives 2. The
    // lower bound keeps the size above zero when the scale collapses, and 1 stays if either point
    // cannot be mapped.
    if (toScreen({0.0f, 0.0f}, a) && toScreen({0.0f, 1.0f}, b)) pixelsPerUnit = std::max(Vector2::Distance(a, b), 0.01f);
    TextLayout::Layout(atlas_, TextLayoutInput::From(*text, r, pixelsPerUnit, color), text_);
    out.SetTexture(atlas_.texture().get());
    for (const TextQuad& q : text_.quads) {
      // Slant shifts only the top two corners, leaning the glyph while its foot stays put.
      const Vector2 corners[4] = {{q.min.x, q.min.y}, {q.min.x + q.slant, q.max.y}, {q.max.x + q.slant, q.max.y},
                                  {q.max.x, q.min.y}};
      const Vector2 uvs[4] = {{q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y},
                              {q.uvMax.x, q.uvMin.y}};
      addQuad(corners, uvs, ToColor32(q.color), out);
    }
  } else if (const auto* line = dynamic_cast<const UILineRenderer*>(&g)) {
    const std::vector<Vector2> points = line->LocalPoints();
    const float half = line->lineThickness() * 0.5f;
    const Vector2 white = useTexture(nullptr, {}, out).position();
    const Vector2 uvs[4] = {white, white, white, white};
    const Color32 c = ToColor32(color);
    // Writing i + 1 on the left keeps an empty list from wrapping the unsigned size; fewer than
    // two points draw nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vector2 p0 = points[i], p1 = points[i + 1];
      const Vector2 d = p1 - p0;
      const float len = d.magnitude();
      // Repeated points have no direction, and dividing by their length would fail.
      if (len <= 1e-6f) continue;
      // The normal is scaled to half the thickness: from (0, 0) to (10, 0) at thickness 4 it is
      // (0, 2), and the quad spans y from -2 to 2.
      const Vector2 n{-d.y / len * half, d.x / len * half};
      const Vector2 corners[4] = {p0 - n, p0 + n, p1 + n, p1 - n};
      addQuad(corners, uvs, c, out);
    }
  }
}

void CanvasDrawListBuilder::drawImage(const Image& image, const RectTransform& rt, const Color& color,
                                      UiDrawList& out) {
  Rect r = rt.rect();
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  const SpritePtr& sprite = image.activeSprite();
  const Texture* texture = sprite ? sprite->texture().get() : nullptr;
  if (sprite && texture && texture->width() > 0 && texture->height() > 0) {
    const Rect s = sprite->rect();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Pixels to texture fractions: a 64 x 64 sprite at x = 128 in a 256 x 256 texture gets x 0.5
    // and width 0.25.
    uv = {s.x / tw, s.y / th, s.width / tw, s.height / th};
    if (image.preserveAspect() && s.width > 0.0f && s.height > 0.0f && r.width > 0.0f && r.height > 0.0f) {
      // The sprite's shape, as large as fits, centred in the rect.
      const float aspect = s.width / s.height;
      // A square sprite in a 200 x 100 rect has aspect 1 against 2, so it becomes 100 wide and
      // moves in by 50.
      if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
      } else {
        const float h = r.width / aspect;
        r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
      }
    }
  }
  // Without a usable texture `uv` shrinks to the white point, and the fills below then paint plain
  // colour.
  uv = useTexture(texture, uv, out);
  const Color32 c = ToColor32(color);
  if (image.type() != Image::Type::Filled || image.fillAmount() >= 1.0f) {
    addRect(r, uv, c, out);
    return;
  }
  const float amount = image.fillAmount();
  if (amount <= 0.0f) return;
  const Image::FillMethod method = image.fillMethod();
  if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
    // Origin 0 fills from the left or bottom, 1 from the right or top.
    const bool horizontal = method == Image::FillMethod::Horizontal;
    const bool fromFar = image.fillOrigin() == 1;
    // Rect and uv are cut by the same fraction, so the picture is uncovered, not squeezed: 0.25
    // from the right of a 100-wide rect shows x 75..100 with the last quarter of the uv.
    Rect part = r, partUv = uv;
    if (horizontal) {
      part.width = r.width * amount;
      partUv.width = uv.width * amount;
      if (fromFar) {
        part.x = r.xMax() - part.width;
        partUv.x = uv.xMax() - partUv.width;
      }
    } else {
      part.height = r.height * amount;
      partUv.height = uv.height * amount;
      if (fromFar) {
        part.y = r.yMax() - part.height;
        partUv.y = uv.yMax() - partUv.height;
      }
    }
    addRect(part, partUv, c, out);
    return;
  }

  const Pie pie = radialPie(r, method, image.fillOrigin(), image.fillClockwise(), amount);
  // The pie's edge runs along the rect's sides: besides its two ends it
  // turns at every corner in between.
  std::vector<float> angles{pie.from};
  const float lo = std::min(pie.from, pie.to), hi = std::max(pie.from, pie.to);
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  std::vector<float> turns;
  for (const Vector2& corner : corners) {
    const Vector2 d = corner - pie.centre;
    // A Radial90 pivot is itself a corner and has no direction from the centre.
    if (d.magnitude() < 1e-5f) continue;
    const float a = std::atan2(d.y, d.x) * 180.0f / Mathf::PI;
    // atan2 answers within -180..180 while the pie may run past that, so whole turns are tried: in
    // a sweep from 0 to 360, a corner at -135 is found at 225. The small margins keep a corner
    // lying on either end from being added twice.
    for (int k = -2; k <= 2; ++k) {
      const float t = a + 360.0f * static_cast<float>(k);
      if (t > lo + 1e-4f && t < hi - 1e-4f) turns.push_back(t);
    }
  }
  std::sort(turns.begin(), turns.end());
  // The rim must follow the sweep. A clockwise half of a square's Radial360 from the bottom runs
  // -90, -135, -225, -270, making five vertices with the centre.
  if (pie.to < pie.from) std::reverse(turns.begin(), turns.end());
  angles.insert(angles.end(), turns.begin(), turns.end());
  angles.push_back(pie.to);

  std::vector<UiVertex> fan;
  fan.reserve(angles.size() + 1);
  auto vertex = [&](const Vector2& local) {
    UiVertex v;
    // The uv follows the vertex's place in the whole rect, so the picture stays still as the fill
    // grows. A side of zero length takes 0 instead of dividing by it.
    const Vector2 t{r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f};
    v.uv = lerpIn(uv, t);
    v.color = c;
    if (!toScreen(local, v.position)) return false;
    fan.push_back(v);
    return true;
  };
  // The centre goes in first as the fan's hub. Any vertex that cannot be mapped drops the whole
  // fan, since it is handed over only at the end.
  if (!vertex(pie.centre)) return;
  for (float a : angles)
    if (!vertex(rayToEdge(r, pie.centre, a))) return;
  out.AddFan(fan.data(), static_cast<int>(fan.size()));
}

}  // namespace engine
