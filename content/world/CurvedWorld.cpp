// The race scene's curved world: two bends that the road's materials read
// through "_curveAxis": a slow rise and fall, and a sideways sway.
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "game/world/CurvyVariationOverTime.h"

using namespace engine;

namespace content {
namespace {

const bool registered = AddSceneStep("SceneInGame", [] {
  auto* curve = GameObject::Create("CurvyVariationOverTime")->AddComponent<CurvyVariationOverTime>();
  CurvyVariationOverTime::CurveAxis rise;
  rise.interpolation = AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}, {3.0f, -1.0f}, {4.0f, 0.0f}});
  rise.axis = {0.0f, 0.0012f};
  rise.lenght = 1024.0f;
  CurvyVariationOverTime::CurveAxis sway;
  sway.interpolation = AnimationCurve({{0.0f, 0.0f}, {1.0f, -1.0f}, {2.0f, 0.0f}, {3.0f, 1.0f}, {4.0f, 0.0f}});
  sway.axis = {0.0018f, 0.0f};
  sway.lenght = 700.0f;
  curve->m_interpolation = {rise, sway};
});

}  // namespace
}  // namespace content
