#pragma once
// Small builders for UI test scenes: a world, a screen size and an overlay
// canvas scaled from a 1280x720 reference.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchoredPosition = {0, 0},
                                       engine::Vector2 size = {100, 100}) {
  auto* go = engine::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->setSizeDelta(size);
  rt->setAnchoredPosition(anchoredPosition);
  return rt;
}

inline void Stretch(engine::RectTransform* rt) {
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  rt->setAnchoredPosition({0, 0});
}

// A rect with an image (a raycast target) and a button counting clicks.
struct CountedButton {
  engine::RectTransform* rect = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
};

inline void MakeButton(CountedButton& b, const std::string& name, engine::Transform* parent,
                       engine::Vector2 position, engine::Vector2 size = {200, 80}) {
  b.rect = MakeRect(name, parent, position, size);
  b.rect->gameObject()->AddComponent<engine::Image>();
  b.button = b.rect->gameObject()->AddComponent<engine::Button>();
  b.button->onClick.AddListener([&b] { ++b.clicks; });
}

class UiScene : public ::testing::Test {
 protected:
  UiScene() { engine::Screen::SetResolution(1280, 720); }
  ~UiScene() override { engine::Screen::ResetForTests(); }

  // An overlay canvas named `name` scaled from 1280x720, matching `match`.
  engine::Canvas* MakeCanvas(const std::string& name = "Canvas", float match = 0.5f) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1280, 720});
    scaler->setMatchWidthOrHeight(match);
    return canvas;
  }

  engine::World world;
};

}  // namespace uitest
