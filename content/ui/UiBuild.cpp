/*
 * Turns game objects into the pieces of a screen. Child creates an object under a parent and has
 * Place set its rect; images, labels and localisation keys are then added as components. Buttons
 * and windows are put together from these same steps. OverlayCanvas makes the scaled canvas, and
 * ScreenRoot prepares the object a screen's pieces hang from. No state is kept between calls.
 */
#include "content/ui/UiBuild.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

// Where the two anchors are equal, `sizeDelta` is the size itself; where they differ, it is added
// to the stretched size. A rect already on the object is reused, so calling this again moves the
// element.
RectTransform* Place(GameObject& go, Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                     Vector2 sizeDelta) {
  auto* rect = go.GetComponent<RectTransform>();
  if (!rect) rect = go.AddComponent<RectTransform>();
  rect->setAnchorMin(anchorMin);
  rect->setAnchorMax(anchorMax);
  rect->setAnchoredPosition(anchoredPosition);
  rect->setSizeDelta(sizeDelta);
  return rect;
}

RectTransform* Fill(GameObject& go) { return Place(go, {0.0f, 0.0f}, {1.0f, 1.0f}); }

GameObject* Child(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 anchoredPosition, Vector2 sizeDelta) {
  GameObject* go = GameObject::Create(name, parent);
  Place(*go, anchorMin, anchorMax, anchoredPosition, sizeDelta);
  return go;
}

GameObject* FillChild(const std::string& name, Transform* parent) {
  return Child(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
}

Transform* OverlayCanvas(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<RectTransform>();
  go->AddComponent<Canvas>()->setRenderMode(RenderMode::ScreenSpaceOverlay);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // For example, a 1024x768 screen has ratios of 0.8 and about 1.07; the scale is 0.8 and the
  // canvas measures 1280x960 units.
  scaler->setReferenceResolution({kReferenceWidth, kReferenceHeight});
  // Scaled by the smaller of the width and height ratios, so the whole
  // layout stays inside narrow and tall windows; on screens wider than the
  // reference (landscape phones, wide monitors) that is the height, as before.
  scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  return go->transform();
}

Image* AddImage(GameObject& go, const Color& color, bool catchesTouches) {
  auto* image = go.AddComponent<Image>();
  image->setColor(color);
  image->setRaycastTarget(catchesTouches);
  return image;
}

Text* AddLabel(GameObject& go, int fontSize, TextAnchor alignment, const Color& color, FontStyle style) {
  auto* text = go.AddComponent<Text>();
  text->setFontSize(fontSize);
  text->setAlignment(alignment);
  text->setColor(color);
  text->setFontStyle(style);
  // A caption fills its button, so as a raycast target it would be hit in front of the button's
  // image.
  text->setRaycastTarget(false);
  return text;
}

// Stores just the key and the case flag; no text is set at this point.
StringLanguageSettings* Localise(GameObject& go, const std::string& key, bool forceUpper) {
  auto* localised = go.AddComponent<StringLanguageSettings>();
  localised->m_idString = key;
  localised->m_forceUpper = forceUpper;
  return localised;
}

Button* AddButton(const std::string& name, Transform* parent, const std::string& captionKey, Vector2 anchorMin,
                  Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta, const Color& color,
                  std::function<void()> onClick) {
  GameObject* go = Child(name, parent, anchorMin, anchorMax, anchoredPosition, sizeDelta);
  AddImage(*go, color);
  auto* button = go->AddComponent<Button>();
  // An empty function is left out, since calling one would throw std::bad_function_call.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // Captions made here are forced to upper case. A caller that wants another text or layout passes
  // an empty key and adds its own label, as AddCloseButton does.
  if (!captionKey.empty()) {
    GameObject* caption = FillChild("Text", go->transform());
    AddLabel(*caption, 30, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
    Localise(*caption, captionKey, true);
  }
  return button;
}

Window AddWindow(const std::string& name, Transform* parent, Vector2 size, const Color& color) {
  GameObject* window = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  AddImage(*window, color);
  // Stretched along the top edge: 80 high with its centre 40 below the edge, so it covers the
  // window's top 80 units.
  GameObject* header = Child("Header", window->transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -40.0f},
                             {0.0f, 80.0f});
  AddImage(*header, colors::kHeader, false);
  // Leaves 60 units free at each end, so a 720 wide window has a title 600 wide. The text stays
  // unset for the caller to fill or localise.
  GameObject* title = Child("Title", header->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-120.0f, 0.0f});
  return {window, AddLabel(*title, 36, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)};
}

Button* AddCloseButton(const std::string& name, Transform* window, std::function<void()> onClick) {
  // Centred 40 units in from the corner, so the 64 unit square keeps 8 units clear inside the 80
  // high header.
  Button* close = AddButton(name, window, "", {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {64.0f, 64.0f},
                            colors::kButtonQuiet, std::move(onClick));
  GameObject* cross = FillChild("Text", close->gameObject()->transform());
  AddLabel(*cross, 34, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)->setText("X");
  return close;
}

// Call it once per root: Fill reuses the rect, but LanguageSettings is added each time.
void ScreenRoot(GameObject& root) {
  Fill(root);
  root.setTag("Gui");
  root.AddComponent<LanguageSettings>();
}

}  // namespace content::ui
