/*
 * Steers a scroll view towards a chosen item and switches map pieces to match the scroll position.
 * Awake has to find the ScrollRect and its content before CenterOnItem can work out a target;
 * Update then moves there frame by frame. LoadDynamicallyMap turns reported positions into an
 * index for ActivarMap, independently of the glide.
 */
#include "game/ui/ScrollRectEnsureVisible.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/format/StringFormat.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

// The pieces on around each scroll index 0..10.
constexpr std::array<std::array<int, 3>, 11> kPiecesOn = {{
    {0, 1, -1},
    {0, 1, 2},
    {1, 2, -1},
    {1, 2, 3},
    {1, 2, 3},
    {2, 3, 4},
    {2, 3, 4},
    {3, 4, -1},
    {3, 4, 5},
    {4, 5, -1},
    {4, 5, 6},
}};

}  // namespace

void ScrollRectEnsureVisible::Awake() {
  _sr = GetComponent<ScrollRect>();
  if (ScrollRect* sr = _sr.get()) _content = sr->content();
  _finalNormalizedPosition = {0.0f, 0.0f};
}

void ScrollRectEnsureVisible::Start() { ActivarMap(0); }

void ScrollRectEnsureVisible::CenterOnItem(RectTransform* target) {
  RectTransform* content = _content.get();
  RectTransform* mask = MaskTransform.get();
  // Without a target, content or mask nothing changes, and a glide already under way keeps its old
  // target.
  if (!target || !content || !mask) return;
  const float maskHalf = mask->rect().width * 0.5f;
  const float contentWidth = content->rect().width;
  // The item's place in the content, measured from the content's left edge.
  const Vector2 anchored = target->anchoredPosition();
  Transform* parent = target->parent();
  const Vector3 world = parent ? parent->TransformPoint({anchored.x, anchored.y, 0.0f})
                               : Vector3{anchored.x, anchored.y, 0.0f};
  const Vector3 local = content->InverseTransformPoint(world);
  const float relative = local.x - content->rect().x + target->rect().width * 0.25f;
  // With content 1000 wide, a half mask of 100 and a relative place of 450, this gives 450 / 900 =
  // 0.5; the next line takes off 0.1 * 0.5, leaving 0.45. That correction fades to nothing at the
  // right end.
  float c = contentWidth - maskHalf > 0.0f ? Mathf::Clamp01(relative / (contentWidth - maskHalf)) : 0.0f;
  if (contentWidth > 0.0f) c = Mathf::Clamp01(c - (maskHalf / contentWidth) * (1.0f - c));
  _finalNormalizedPosition = {c, 0.0f};
  _movingToCenter = true;
  if (Log) {
    Debug::Log("Updating scrollrect for item: " + target->gameObject()->name());
    Debug::Log(Format(
        "Target normalized position [{3}]\r\nMask half size [{0}]\r\nContent size: [{1}]\r\nTarget relative position [{2}]",
        {maskHalf, contentWidth, relative, c}));
  }
}

void ScrollRectEnsureVisible::Update() {
  ScrollRect* sr = _sr.get();
  if (!_movingToCenter || !sr) return;
  const Vector2 now = sr->normalizedPosition();
  // Each frame covers a share of the distance still left, so the steps keep shrinking and the
  // glide ends once it is near enough.
  if (std::fabs(now.x - _finalNormalizedPosition.x) < _aproximation) {
    _movingToCenter = false;
    return;
  }
  const float step = Mathf::Clamp01(_speed);
  sr->setNormalizedPosition(now + (_finalNormalizedPosition - now) * step);
  if (Transform* drag = _dragueable.get()) {
    const Vector3 at = drag->localPosition();
    drag->setLocalPosition({at.x, 0.0f, at.z});
  }
}

void ScrollRectEnsureVisible::LoadDynamicallyMap(float x, float) {
  // Truncated, so 0.37 gives 3, and index 10 needs the full 1.0.
  const int n = static_cast<int>(x * 10.0f);
  if (n == lastPos) return;
  ActivarMap(n);
  lastPos = n;
}

void ScrollRectEnsureVisible::ActivarMap(int map) {
  ++_mapSwitches;
  // All pieces go off first, so an index out of range leaves none on; index 5 leaves 2, 3 and 4
  // on.
  for (const Ref<GameObject>& piece : mapPieces)
    if (GameObject* p = piece.get()) p->SetActive(false);
  if (map < 0 || map >= static_cast<int>(kPiecesOn.size())) return;
  for (int index : kPiecesOn[static_cast<size_t>(map)])
    if (index >= 0)
      if (GameObject* p = mapPieces[static_cast<size_t>(index)].get()) p->SetActive(true);
}

void ScrollMenuMap::SelectItem(int page) {
  if (HorizontalScrollSnap* scroll = _scroll.get()) scroll->GoToScreen(page);
}
