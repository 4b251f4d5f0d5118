#include "game/world/CurvyVariationOverTime.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "game/race/Game.h"

using namespace engine;

namespace {
constexpr const char* kCurveAxis = "_curveAxis";
}

void CurvyVariationOverTime::Awake() { m_shaderCurvePropertyHash = Shader::PropertyToID(kCurveAxis); }

void CurvyVariationOverTime::Reset() {
  m_shaderCurvePropertyHash = Shader::PropertyToID(kCurveAxis);
  Shader::SetGlobalVector(m_shaderCurvePropertyHash, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
}

void CurvyVariationOverTime::Update() {
  if (GameObject* target = _target.get()) {
    OnGameDistanceUpdated(target->transform()->position().z);
    return;
  }
  const Game* game = Game::Instance();
  if (game && game->getGameState() == eGameState::play && game->getPlayerBike()) _target = game->getPlayerBike();
}

void CurvyVariationOverTime::OnGameDistanceUpdated(float distance) {
  const float delta = distance - m_distance;
  m_distance = distance;
  Vector2 sum;
  for (CurveAxis& entry : m_interpolation) {
    entry.m_distance += delta / entry.lenght;
    sum += SolveCurveAxis(entry);
  }
  curve = sum;
  Shader::SetGlobalVector(m_shaderCurvePropertyHash, Vector4(sum.x, sum.y, 0.0f, 0.0f));
}

Vector2 CurvyVariationOverTime::SolveCurveAxis(CurveAxis& entry) {
  const std::vector<Keyframe>& keys = entry.interpolation.keys();
  if (keys.empty()) return Vector2();
  const float last = keys.back().time;
  // A curve whose last key is at 0 or before has no length to repeat over
  // (subtracting it would never end): its value is taken unwrapped. Any
  // other position, a negative one after a restart too, wraps into
  // [0, last).
  if (last > 0.0f && (entry.m_distance >= last || entry.m_distance < 0.0f))
  {
    entry.m_distance = Mathf::Repeat(entry.m_distance, last);
    if (entry.m_distance >= last) entry.m_distance = 0.0f;  // rounding at the wrap
  }
  return entry.axis * entry.interpolation.Evaluate(entry.m_distance);
}

void CurvyVariationOverTime::OnDestroy() {
  Shader::SetGlobalVector(Shader::PropertyToID(kCurveAxis), Vector4(0.0f, 0.0f, 0.0f, 0.0f));
}
