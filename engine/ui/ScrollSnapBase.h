#pragma once
// A paged list on a ScrollRect (on the same object): each child of the
// scroll view's content is one page, laid out along the list's axis one
// pageStep x viewport apart, so that page i is centred in the viewport when
// the list shows it. The list lays the content out itself: the content is
// stretched across the viewport's other axis and sized to fit every page
// (its parent should be the viewport); pages keep their sizes.
//
// Page changes are immediate and synchronous: GoToScreen (and Next/Previous,
// StartingScreen in Start, and a released drag) moves the content at once,
// and when the current page changed, OnSelectionPageChangedEvent runs before
// the call returns, with the new page. A drag moves the content with the
// finger; on release the list snaps to the page nearest to where it was
// left, so a drag past half a page goes to the next page. The current page
// does not change while a drag is under way.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

class ScrollSnapBase : public MonoBehaviour, public IEndDragHandler {
 public:
  // The page shown when the list starts.
  int StartingScreen = 0;
  // Distance between pages as a fraction of the viewport along the axis.
  float PageStep = 1.0f;
  // Runs with the new page each time the current page changes.
  UiEvent<int> OnSelectionPageChangedEvent;

  // Adds `go` as the last page (it keeps its local values).
  void AddChild(GameObject* go);
  // Takes every page out of the list (they become root objects, keeping
  // their world positions) and answers them; the current page becomes 0
  // without a notice.
  std::vector<GameObject*> RemoveAllChildren();

  void GoToScreen(int page);
  void NextScreen();
  void PreviousScreen();
  int CurrentPage() const { return current_; }
  // The object of the current page, or nullptr when there are no pages.
  GameObject* CurrentPageObject() const;
  int pageCount() const;

  // Lays the pages out again (after the viewport or the pages changed; the
  // list also checks this every LateUpdate).
  void DistributePages();

  void Start() override;
  void LateUpdate() override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  explicit ScrollSnapBase(int axis) : axis_(axis) {}
  ScrollSnapBase(const ScrollSnapBase&) = default;

 private:
  ScrollRect* scroll() const;
  RectTransform* content() const;
  float pageSize() const;
  void showPage(int page);
  int nearestPage() const;
  void setCurrent(int page);

  int axis_;  // 0 horizontal, 1 vertical
  int current_ = 0;
  int laidOutCount_ = -1;
  Vector2 laidOutView_;
};

}  // namespace engine
