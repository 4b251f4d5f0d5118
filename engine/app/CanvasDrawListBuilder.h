#pragma once
// Turns the UI trees of the current world into the frame's UI draw list for
// the OpenGL backend: root canvases bottom first (the reverse of their hit
// order), each tree in drawing order (parents before children, earlier
// siblings first).
//
//   Image       its sprite (or plain colour) over the rect; Filled images
//               show fillAmount of it (horizontal, vertical or radial
//               from the fill origin); preserveAspect fits the sprite in
//   RawImage    its texture's uvRect
//   Text        laid out by TextLayout with glyphs from the font atlas
//               (every font name draws DejaVu Sans, bold for bold styles)
//   UILineRenderer  a band of lineThickness along the points
//   Mask, RectMask2D  clip everything below them to their rect on screen
//               (a Mask with showMaskGraphic off hides its own graphic)
//   CanvasGroup alpha multiplies the graphics below it
//
// Plain-coloured graphics are drawn from the font atlas's white patch, so
// they share batches with the text around them.
//
// Overlay canvases are in screen pixels already; camera and world-space
// canvases are projected through their camera (world-space ones without a
// camera use the main camera).
#include "engine/app/TextLayout.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/UiDrawList.h"

namespace engine {

class Camera;
class Canvas;
class FontAtlas;
class Graphic;
class Image;
class RectTransform;
class Transform;

class CanvasDrawListBuilder {
 public:
  explicit CanvasDrawListBuilder(FontAtlas& atlas);
  // Uses the process's shared font atlas.
  CanvasDrawListBuilder();

  // Replaces `out` with the UI of the current world (empty without one).
  void Build(UiDrawList& out);

 private:
  struct Projection {
    bool overlay = true;
    Matrix4x4 viewProjection;
    Rect pixelRect;
    // Screen position of a world point; false behind the camera.
    bool Map(const Vector3& world, Vector2& screen) const;
  };
  struct Clip {
    bool on = false;
    Rect rect;
  };

  void buildOnce(UiDrawList& out);
  void visit(Transform* t, const Clip& clip, float groupAlpha, UiDrawList& out);
  void drawGraphic(const Graphic& g, const RectTransform& rt, const Color& color, UiDrawList& out);
  void drawImage(const Image& image, const RectTransform& rt, const Color& color, UiDrawList& out);
  // Sets the texture for what follows; plain colour (no texture) draws the
  // font atlas's white patch, so it batches with text. Answers the uv
  // rectangle to draw with (`uv`, or the white patch).
  Rect useTexture(const Texture* texture, const Rect& uv, UiDrawList& out) const;
  // A local-space rectangle with a uv rectangle, as one quad.
  void addRect(const Rect& local, const Rect& uv, const Color32& color, UiDrawList& out);
  // Four local-space corners as one quad; nothing when one is behind the camera.
  void addQuad(const Vector2 (&local)[4], const Vector2 (&uvs)[4], const Color32& color, UiDrawList& out);
  bool toScreen(const Vector2& local, Vector2& screen) const;
  Rect screenBounds(const RectTransform& rt) const;

  FontAtlas& atlas_;
  Projection projection_;
  Matrix4x4 localToWorld_;  // of the graphic being drawn
  TextLayoutResult text_;
};

}  // namespace engine
