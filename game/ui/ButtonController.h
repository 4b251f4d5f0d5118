#pragma once
// The press colour of a 3D button: on press every renderer (sprites and
// meshes) blends from its colour at rest to `downColor` over 0.1 s of
// unscaled time; on release it blends back, starting from `downColor`
// whatever colour the press had reached, and ends exactly on the colours at
// rest. Disabling the button mid-blend puts the colours at rest back.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

class ButtonController : public engine::MonoBehaviour {
 public:
  static constexpr float kBlendSeconds = 0.1f;

  // ---- authored (an empty list is filled from the children, inactive
  // ones included) ----
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  engine::Color downColor = engine::Color::gray();

  // Every renderer takes `color`, which becomes the colour at rest.
  void InitColors(const engine::Color& color);
  void OnButtonDown();
  void OnButtonUp();

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine iBlend(bool pressing);
  void Paint(float fraction, bool pressing);
  void PaintRest();

  std::vector<engine::Color> startSpriteColors;
  std::vector<engine::Color> startMeshColors;
  engine::RoutineHandle _routine;
  bool _hasRoutine = false;
};
