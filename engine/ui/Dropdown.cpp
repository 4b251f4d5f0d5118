/*
 * Keeps an option index, mirrors it in a caption and builds the open list out of ordinary UI
 * objects on demand. A click leads to Show, which creates a full-size blocker and a list under the
 * root canvas. A row's button calls pick, which sets the value and then hides the list, while the
 * blocker's button only hides it. The list_ ref alone decides whether the dropdown counts as open,
 * and an open list keeps the rows it was built with.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

RectTransform* makeRect(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  return go->AddComponent<RectTransform>();
}

// Anchors and pivot are set before size and position, because those two are measured relative to
// them.
void place(RectTransform* rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
  rt->setAnchorMin(anchorMin);
  rt->setAnchorMax(anchorMax);
  rt->setPivot(pivot);
  rt->setSizeDelta(size);
  rt->setAnchoredPosition(position);
}

}  // namespace

// list_ and blocker_ are left out on purpose: the copy starts closed, and hiding it can't destroy
// the original's list.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      itemHeight(other.itemHeight),
      maxVisibleItems(other.maxVisibleItems),
      onValueChanged(other.onValueChanged),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_) {}

void Dropdown::setOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Cutting the list to 3 options moves a value of 4 to 2, and an empty list gives 0.
  // onValueChanged does not run for this.
  if (value_ >= static_cast<int>(options_.size())) value_ = std::max(0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.emplace_back(t);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<SpritePtr>& images) {
  for (const auto& i : images) options_.emplace_back(std::string(), i);
  RefreshShownValue();
}

void Dropdown::set(int v, bool notify) {
  const int n = static_cast<int>(options_.size());
  // The empty case is handled apart because std::clamp is undefined when the upper bound is below
  // the lower one.
  v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
  // Setting the current value again neither notifies nor rewrites the caption, so text that game
  // code put there stays.
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  // Runs last, so handlers already see the new value and caption.
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { set(v, false); }

void Dropdown::setCaptionText(Text* t) {
  captionText_ = t;
  RefreshShownValue();
}

void Dropdown::setCaptionImage(Image* i) {
  captionImage_ = i;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // False when there are no options, since the value is then 0 with nothing at that index; the
  // caption is cleared.
  const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
  if (Text* t = captionText_.get()) t->setText(has ? options_[static_cast<size_t>(value_)].text : std::string());
  if (Image* i = captionImage_.get()) {
    SpritePtr s = has ? options_[static_cast<size_t>(value_)].image : nullptr;
    // The sprite is tested before the next line moves it away. An option without an image hides
    // the caption image.
    i->setEnabled(static_cast<bool>(s));
    i->setSprite(std::move(s));
  }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Show();
}

void Dropdown::OnDisable() {
  // The list hangs under the root canvas, not under this object, so it would stay on screen if it
  // were not removed here.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::pick(int index) {
  // Picking the option already chosen sends no notice but still closes the list.
  setValue(index);
  Hide();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsActive() || !IsInteractable() || options_.empty()) return;
  auto* self = dynamic_cast<RectTransform*>(transform());
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!self || !canvas) {
    Debug::LogError("Dropdown: \"" + name() + "\" must be a rect under a canvas to open its list");
    return;
  }
  RectTransform* root = canvas->rootCanvas()->rectTransform();
  if (!root) return;
  // This rect is compared directly with the root's own rect below, so both have to be in the root
  // canvas's units.
  const Rect dd = self->GetCanvasRect();
  const Rect area = root->rect();
  const float row = itemHeight > 0.0f ? itemHeight : dd.height;
  const int n = static_cast<int>(options_.size());
  // With 10 options, a row height of 30 and a limit of 6, the list is 180 high and its content
  // 300. A limit of zero or less shows every option.
  const int visible = maxVisibleItems > 0 ? std::min(n, maxVisibleItems) : n;
  const float height = row * static_cast<float>(visible);
  // The click handlers capture this ref instead of a raw pointer and test it on each call, because
  // they belong to objects outside the dropdown's own subtree.
  Ref<Dropdown> me(this);

  // A transparent cover under the list closes it when pressed elsewhere.
  RectTransform* blocker = makeRect("Blocker", root);
  // Anchors from corner to corner with no extra size stretch the cover over the whole canvas.
  place(blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  blocker->gameObject()->AddComponent<Image>()->setColor(Color::clear());
  auto* closeButton = blocker->gameObject()->AddComponent<Button>();
  closeButton->setTransition(Transition::None);
  closeButton->onClick.AddListener([me] {
    if (Dropdown* d = me.get()) d->Hide();
  });

  // Created after the blocker, so as the later sibling it draws above it and its rows can be
  // pressed.
  RectTransform* list = makeRect("Dropdown List", root);
  // With the dropdown's bottom at -200, a height of 180 and the canvas bottom at -360, the list
  // would reach -380, so it opens upwards. The pivot then moves to the list's bottom edge, which
  // sits on the dropdown's top.
  const bool below = dd.yMin() - height >= area.yMin();
  place(list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, below ? 1.0f : 0.0f},
        {dd.center().x, below ? dd.yMin() : dd.yMax()}, {dd.width, height});
  list->gameObject()->AddComponent<Image>();
  list->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
  scroll->setHorizontal(false);
  scroll->setVertical(n > visible);

  RectTransform* content = makeRect("Content", list);
  // Pinned to the top of the list at full width and tall enough for all rows, including those
  // outside the view.
  place(content, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, row * static_cast<float>(n)});
  scroll->setContent(content);

  Text* caption = captionText_.get();
  for (int i = 0; i < n; ++i) {
    const OptionData& o = options_[static_cast<size_t>(i)];
    RectTransform* item = makeRect("Item " + std::to_string(i) + ": " + o.text, content);
    // Rows stack downwards from the top edge: with a height of 30, row 2 sits at -60.
    place(item, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -row * static_cast<float>(i)}, {0, row});
    item->gameObject()->AddComponent<Image>();
    auto* b = item->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([me, i] {
      if (Dropdown* d = me.get()) d->pick(i);
    });
    float textLeft = 8.0f;
    if (o.image) {
      RectTransform* icon = makeRect("Item Image", item);
      // The icon is as wide as the row is high, which is why the label then starts at row + 4.
      place(icon, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {row, 0});
      auto* img = icon->gameObject()->AddComponent<Image>();
      img->setSprite(o.image);
      img->setRaycastTarget(false);
      textLeft = row + 4.0f;
    }
    RectTransform* label = makeRect("Item Label", item);
    place(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label->setOffsetMin({textLeft, 0});
    label->setOffsetMax({-8.0f, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->setText(o.text);
    // Label and icon ignore the pointer, leaving the row's background image to take it.
    text->setRaycastTarget(false);
    text->setAlignment(TextAnchor::MiddleLeft);
    // Rows copy the caption's font settings and colour; without a caption they keep the Text
    // defaults.
    if (caption) {
      text->setFont(caption->font());
      text->setFontSize(caption->fontSize());
      text->setFontStyle(caption->fontStyle());
      text->setColor(caption->color());
    }
  }
  // Scrolls the chosen row into view, with 1 as the top. Value 2 of 10 with 6 visible gives 1 -
  // 2/4 = 0.5, and values from 4 up clamp to the bottom. The condition also rules out a division
  // by zero.
  if (n > visible)
    scroll->setVerticalNormalizedPosition(
        1.0f - std::clamp(static_cast<float>(value_) / static_cast<float>(n - visible), 0.0f, 1.0f));
  blocker_ = blocker->gameObject();
  list_ = list->gameObject();
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) Destroy(l);
  if (GameObject* b = blocker_.get()) Destroy(b);
  // Clearing the refs makes IsExpanded false at once, so Show can build a new list. With nothing
  // open, Hide has no effect.
  list_.reset();
  blocker_.reset();
}

}  // namespace engine
