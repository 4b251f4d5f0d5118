/*
 * Blends a button's renderers between their colours at rest and downColor. Awake gathers the
 * renderers and records one rest colour for each, at the same index. A press or a release replaces
 * the running blend with a new iBlend routine, which calls Paint once a frame. Paint computes from
 * the recorded colours and not from what is on screen, so interrupted blends do not build up
 * errors.
 */
#include "game/ui/ButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {

Color MeshColor(MeshRenderer* mesh) {
  Material* m = mesh ? mesh->material() : nullptr;
  return m ? m->color() : Color::white();
}

void SetMeshColor(MeshRenderer* mesh, const Color& c) {
  if (Material* m = mesh ? mesh->material() : nullptr) m->setColor(c);
}

}  // namespace

void ButtonController::Awake() {
  if (spriteRenderers.empty())
    for (SpriteRenderer* s : GetComponentsInChildren<SpriteRenderer>(true)) spriteRenderers.emplace_back(s);
  if (meshRenderers.empty())
    for (MeshRenderer* m : GetComponentsInChildren<MeshRenderer>(true)) meshRenderers.emplace_back(m);
  startSpriteColors.clear();
  // A missing renderer still gets an entry, white, because the colour lists are read with the
  // renderer's index.
  for (const auto& s : spriteRenderers) startSpriteColors.push_back(s.get() ? s->color() : Color::white());
  startMeshColors.clear();
  for (const auto& m : meshRenderers) startMeshColors.push_back(MeshColor(m.get()));
}

// Writes into the colour lists by renderer index, so Awake must have sized them first.
void ButtonController::InitColors(const Color& color) {
  for (size_t i = 0; i < spriteRenderers.size(); ++i) {
    if (SpriteRenderer* s = spriteRenderers[i].get()) s->setColor(color);
    startSpriteColors[i] = color;
  }
  for (size_t i = 0; i < meshRenderers.size(); ++i) {
    SetMeshColor(meshRenderers[i].get(), color);
    startMeshColors[i] = color;
  }
}

// With a rest value of 1.0, a down value of 0.5 and a fraction of 0.25, a press gives 0.875 and a
// release 0.625.
void ButtonController::Paint(float fraction, bool pressing) {
  auto blend = [&](const Color& rest) {
    return pressing ? rest + (downColor - rest) * fraction : downColor + (rest - downColor) * fraction;
  };
  for (size_t i = 0; i < spriteRenderers.size(); ++i)
    if (SpriteRenderer* s = spriteRenderers[i].get()) s->setColor(blend(startSpriteColors[i]));
  for (size_t i = 0; i < meshRenderers.size(); ++i) SetMeshColor(meshRenderers[i].get(), blend(startMeshColors[i]));
}

void ButtonController::PaintRest() { Paint(0.0f, true); }

Routine ButtonController::iBlend(bool pressing) {
  // The first frame shows where the blend starts: the colours at rest for a
  // press, the pressed colour for a release.
  float elapsed = 0.0f;
  Paint(0.0f, pressing);
  co_await NextFrame();
  for (;;) {
    elapsed += Time::unscaledDeltaTime();
    const float fraction = elapsed / kBlendSeconds;
    if (fraction > 1.0f) break;
    Paint(fraction, pressing);
    co_await NextFrame();
  }
  // Frames at fractions 0.3, 0.6, 0.9 and 1.2 leave the loop without painting 1.0, so a release
  // sets the exact rest colours here.
  if (!pressing) PaintRest();
  _hasRoutine = false;
}

void ButtonController::OnButtonDown() {
  // Two live blends would paint the same renderers in turn, so the old one stops first. iBlend
  // lowers the flag itself when it finishes.
  if (_hasRoutine) StopCoroutine(_routine);
  _hasRoutine = true;
  _routine = StartCoroutine(iBlend(true));
}

void ButtonController::OnButtonUp() {
  if (_hasRoutine) StopCoroutine(_routine);
  _hasRoutine = true;
  _routine = StartCoroutine(iBlend(false));
}

void ButtonController::OnDisable() {
  if (!_hasRoutine) return;
  StopCoroutine(_routine);
  _hasRoutine = false;
  PaintRest();
}
