#pragma once
// Small helpers for the screen templates built in code: rectangles, panels,
// labels (plain or localised), buttons and the screen root.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class StringLanguageSettings;

namespace content::ui {

// The reference resolution the screens are laid out for (landscape).
inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;

namespace colors {
inline const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline const engine::Color kWindow{0.11f, 0.12f, 0.15f, 0.97f};
inline const engine::Color kTutorialWindow{0.10f, 0.20f, 0.32f, 0.97f};
inline const engine::Color kHeader{0.85f, 0.20f, 0.12f, 1.0f};
inline const engine::Color kButton{0.93f, 0.42f, 0.08f, 1.0f};
inline const engine::Color kButtonQuiet{0.30f, 0.32f, 0.36f, 1.0f};
inline const engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kCover{0.0f, 0.0f, 0.0f, 1.0f};
inline const engine::Color kPlaceholder{0.45f, 0.10f, 0.45f, 0.92f};
}  // namespace colors

// Gives `go` a rect placed by anchors, position and size.
engine::RectTransform* Place(engine::GameObject& go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 anchoredPosition = {}, engine::Vector2 sizeDelta = {});
// A rect that fills its parent.
engine::RectTransform* Fill(engine::GameObject& go);

// A child object with a rect.
engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 anchoredPosition = {},
                          engine::Vector2 sizeDelta = {});
engine::GameObject* FillChild(const std::string& name, engine::Transform* parent);

engine::Image* AddImage(engine::GameObject& go, const engine::Color& color, bool catchesTouches = true);
// A label that does not catch touches.
engine::Text* AddLabel(engine::GameObject& go, int fontSize, engine::TextAnchor alignment,
                       const engine::Color& color = colors::kText, engine::FontStyle style = engine::FontStyle::Normal);
// Makes the label's text the localised text of `key`.
StringLanguageSettings* Localise(engine::GameObject& go, const std::string& key, bool forceUpper = false);

// A button with a localised caption (no caption for an empty key).
engine::Button* AddButton(const std::string& name, engine::Transform* parent, const std::string& captionKey,
                          engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 anchoredPosition,
                          engine::Vector2 sizeDelta, const engine::Color& color, std::function<void()> onClick);

// A window centred in `parent` with a header strip across its top that
// holds a bold title label (the popups' look).
struct Window {
  engine::GameObject* object;
  engine::Text* title;
};
Window AddWindow(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                 const engine::Color& color);
// The round "X" close button in a window's upper-right corner.
engine::Button* AddCloseButton(const std::string& name, engine::Transform* window, std::function<void()> onClick);

// A screen-space overlay canvas scaled from the reference resolution by the
// smaller of the width and height ratios, so the layout always fits the
// screen; answers its transform, the parent of the UI.
engine::Transform* OverlayCanvas(const std::string& name);

// A button action that calls `method` on `component` while it lives.
template <class T> std::function<void()> Call(T* component, void (T::*method)()) {
  engine::Ref<T> self(component);
  return [self, method] {
    if (T* c = self.get()) (c->*method)();
  };
}

// A screen's root: a rect filling the canvas, the tag "Gui" and the
// LanguageSettings that applies the language to its texts.
void ScreenRoot(engine::GameObject& root);

}  // namespace content::ui
