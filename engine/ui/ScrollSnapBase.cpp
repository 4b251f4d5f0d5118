/*
 * Turns a ScrollRect's content into evenly spaced pages. DistributePages() sizes the content so
 * that the hidden length is exactly (pages - 1) steps, and showPage() and nearestPage() both rely
 * on that to convert between page numbers and scroll positions. GoToScreen() ties them together:
 * it refreshes a stale layout, moves the content and then records the page. LateUpdate() repeats
 * the layout when the page count or view size differs from the one last laid out.
 */
#include "engine/ui/ScrollSnapBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* ScrollSnapBase::scroll() const { return gameObject() ? GetComponent<ScrollRect>() : nullptr; }

RectTransform* ScrollSnapBase::content() const {
  ScrollRect* s = scroll();
  return s ? s->content() : nullptr;
}

int ScrollSnapBase::pageCount() const {
  RectTransform* c = content();
  return c ? c->childCount() : 0;
}

float ScrollSnapBase::pageSize() const {
  ScrollRect* s = scroll();
  RectTransform* v = s ? s->viewRect() : nullptr;
  if (!v) return 0.0f;
  return v->rect().size()[axis_] * PageStep;
}

GameObject* ScrollSnapBase::CurrentPageObject() const {
  RectTransform* c = content();
  // current_ can be out of range if pages were removed directly from the content.
  if (!c || current_ < 0 || current_ >= c->childCount()) return nullptr;
  return c->children()[static_cast<size_t>(current_)]->gameObject();
}

void ScrollSnapBase::DistributePages() {
  ScrollRect* s = scroll();
  RectTransform* c = content();
  if (!s || !c) {
    Debug::LogError("ScrollSnap: \"" + name() + "\" needs a ScrollRect with a content");
    return;
  }
  RectTransform* v = s->viewRect();
  if (!v) return;
  const Vector2 view = v->rect().size();
  const int n = c->childCount();
  const float step = view[axis_] * PageStep;
  // Three pages in a view of 100 with PageStep 0.5 give 2 * 50 + 100 = 200, so the first and last
  // page can both be centred.
  const float length = (n > 0 ? static_cast<float>(n - 1) * step : 0.0f) + view[axis_];
  if (axis_ == 0) {
    c->setAnchorMin({0.0f, 0.0f});
    c->setAnchorMax({0.0f, 1.0f});
    c->setPivot({0.0f, 0.5f});
    c->setSizeDelta({length, 0.0f});
  } else {
    c->setAnchorMin({0.0f, 1.0f});
    c->setAnchorMax({1.0f, 1.0f});
    c->setPivot({0.5f, 1.0f});
    c->setSizeDelta({0.0f, length});
  }
  std::vector<Transform*> pages = c->children();
  for (int i = 0; i < n; ++i) {
    auto* page = dynamic_cast<RectTransform*>(pages[static_cast<size_t>(i)]);
    if (!page) continue;
    // Read before the anchors change, because a stretched page takes part of its size from them.
    // Writing it back as the size delta under a single-point anchor preserves it.
    const Vector2 size = page->rect().size();
    const Vector2 pv = page->pivot();
    const float centre = view[axis_] * 0.5f + static_cast<float>(i) * step;
    // Each page is anchored at one point so that its size stays its own.
    const Vector2 anchor = axis_ == 0 ? Vector2{0.0f, 0.5f} : Vector2{0.5f, 1.0f};
    page->setAnchorMin(anchor);
    page->setAnchorMax(anchor);
    page->setSizeDelta(size);
    // Offsets the pivot from the page's centre. A page 80 wide with pivot 0 and centre 100 is
    // placed at 60 and spans 60 to 140.
    Vector2 pos{(pv.x - 0.5f) * size.x, (pv.y - 0.5f) * size.y};
    if (axis_ == 0) {
      pos.x += centre;
    } else {
      // Vertical pages are anchored to the top and run downwards.
      pos.y -= centre;
    }
    page->setAnchoredPosition(pos);
  }
  laidOutCount_ = n;
  laidOutView_ = view;
}

void ScrollSnapBase::showPage(int page) {
  ScrollRect* s = scroll();
  const int n = pageCount();
  if (!s || n == 0) return;
  // The hidden length is (n - 1) steps, so with three pages, page 1 maps to 0.5, which is one
  // step.
  const float t = n > 1 ? static_cast<float>(page) / static_cast<float>(n - 1) : 0.0f;
  if (axis_ == 0) {
    s->setHorizontalNormalizedPosition(t);
  } else {
    s->setVerticalNormalizedPosition(1.0f - t);  // page 0 at the top
  }
}

int ScrollSnapBase::nearestPage() const {
  ScrollRect* s = scroll();
  const int n = pageCount();
  const float step = pageSize();
  if (!s || n == 0 || step <= 0.0f) return 0;
  Rect cb = s->contentBounds();
  Rect vb = s->viewRect()->rect();
  // Distance scrolled from page 0, measured from the left or from the top.
  const float offset = axis_ == 0 ? vb.xMin() - cb.xMin() : cb.yMax() - vb.yMax();
  // Rounds to the nearest step: with a step of 100, an offset of 130 gives page 1 and 150 gives
  // page 2. Overscroll is clamped to the end pages.
  return std::clamp(static_cast<int>(std::lround(offset / step)), 0, n - 1);
}

void ScrollSnapBase::setCurrent(int page) {
  if (page == current_) return;
  // Set before the event, so a handler that calls CurrentPage() gets the new page.
  current_ = page;
  OnSelectionPageChangedEvent.Invoke(page);
}

void ScrollSnapBase::AddChild(GameObject* go) {
  RectTransform* c = content();
  if (!go || !c) {
    if (!c) Debug::LogError("ScrollSnap: \"" + name() + "\" needs a ScrollRect with a content");
    return;
  }
  go->transform()->SetParent(c, false);
  DistributePages();
  // The content has grown, so the current page now has a different normalised position.
  showPage(current_);
}

std::vector<GameObject*> ScrollSnapBase::RemoveAllChildren() {
  std::vector<GameObject*> out;
  RectTransform* c = content();
  if (!c) return out;
  // Works on a copy, since SetParent() changes the content's child list during the loop.
  std::vector<Transform*> pages = c->children();
  for (Transform* t : pages) {
    out.push_back(t->gameObject());
    t->SetParent(nullptr, true);
  }
  // Assigned directly, because setCurrent() would raise the event.
  current_ = 0;
  DistributePages();
  showPage(0);
  return out;
}

void ScrollSnapBase::GoToScreen(int page) {
  // Pages may have been added or removed since the last LateUpdate().
  if (laidOutCount_ != pageCount()) DistributePages();
  const int n = pageCount();
  if (n == 0) return;
  page = std::clamp(page, 0, n - 1);
  // The content moves first, so page listeners find it in place. The scroll view's own
  // onValueChanged can therefore run while CurrentPage() is still the old page.
  showPage(page);
  setCurrent(page);
}

void ScrollSnapBase::NextScreen() {
  if (current_ + 1 < pageCount()) GoToScreen(current_ + 1);
}

void ScrollSnapBase::PreviousScreen() {
  if (current_ > 0) GoToScreen(current_ - 1);
}

void ScrollSnapBase::Start() {
  if (!content()) return;
  DistributePages();
  if (pageCount() > 0) {
    GoToScreen(StartingScreen);
  } else {
    showPage(0);
  }
}

void ScrollSnapBase::LateUpdate() {
  ScrollRect* s = scroll();
  if (!s || !s->content() || !s->viewRect()) return;
  const Vector2 view = s->viewRect()->rect().size();
  if (laidOutCount_ == pageCount() && view.Equals(laidOutView_)) return;
  DistributePages();
  // During a drag the content is left with the pointer; OnEndDrag() snaps it afterwards.
  if (!s->isDragging()) showPage(current_);
}

void ScrollSnapBase::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  // Also called when the nearest page is the current one: the content is centred again, but no
  // page event is raised.
  GoToScreen(nearestPage());
}

}  // namespace engine
