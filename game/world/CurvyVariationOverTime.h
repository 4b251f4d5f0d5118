#pragma once
// Bends the world as the bike advances: each entry walks along its curve by
// the distance travelled, and the sum of the entries' bends goes to the
// global shader vector "_curveAxis" that the scene's materials read.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

class CurvyVariationOverTime : public engine::MonoBehaviour {
 public:
  // One bend, authored.
  struct CurveAxis {
    engine::AnimationCurve interpolation;  // bend over curve time
    engine::Vector2 axis;                  // direction and size of the bend
    float lenght = 1024.0f;                // metres of road per unit of curve time
    float m_distance = 0.0f;               // position on the curve
    float distance() const { return m_distance; }
  };

  std::vector<CurveAxis> m_interpolation;  // authored

  void setTarget(engine::GameObject* target) { _target = target; }
  engine::GameObject* Target() const { return _target.get(); }
  const engine::Vector2& Curve() const { return curve; }
  // Back to the unbent road (the distances are kept).
  void Reset();
  void OnGameDistanceUpdated(float distance);
  // The entry's bend at its position; the curve repeats.
  static engine::Vector2 SolveCurveAxis(CurveAxis& entry);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int m_shaderCurvePropertyHash = 0;
  engine::Vector2 curve;
  float m_distance = 0.0f;
  engine::Ref<engine::GameObject> _target;
};
