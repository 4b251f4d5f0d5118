// The curved world: entries walk their curves by the distance travelled and
// wrap, and the bend reaches the global shader vector.
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "game/world/CurvyVariationOverTime.h"
#include "tests/support/WorldFixture.h"

namespace {

class CurvyVariationOverTimeTest : public testsupport::WorldFixture {};

using Entry = CurvyVariationOverTime::CurveAxis;

TEST_F(CurvyVariationOverTimeTest, EntriesWalkTheirCurvesAndWrapAtTheLastKey) {
  struct Case {
    const char* what;
    engine::AnimationCurve curve;
    float travelled;  // metres, from 0
    float position;   // expected, curve time
  };
  const Case cases[] = {
      {"last key at 2, 2048 m: back to 0", engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f), 2048.0f, 0.0f},
      {"last key at 2, 1536 m", engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f), 1536.0f, 1.5f},
      {"back before the start wraps too", engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f), -512.0f, 1.5f},
      // One key at 0: nothing to repeat over, the position runs on unwrapped.
      {"one key at 0", engine::AnimationCurve({{0.0f, 0.7f}}), 3000.0f, 3000.0f / 1024.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* bend = engine::GameObject::Create("Curve")->AddComponent<CurvyVariationOverTime>();
    Entry entry;
    entry.interpolation = c.curve;
    entry.axis = {0.0f, 2.0f};
    bend->m_interpolation = {entry};
    bend->OnGameDistanceUpdated(c.travelled);
    const Entry& walked = bend->m_interpolation[0];
    EXPECT_NEAR(walked.distance(), c.position, 1e-4f);
    const float value = c.curve.Evaluate(c.position) * 2.0f;
    EXPECT_NEAR(bend->Curve().y, value, 1e-4f);
    EXPECT_NEAR(engine::Shader::GetGlobalVector("_curveAxis").y, value, 1e-4f);
    engine::DestroyImmediate(bend->gameObject());
    // Gone: the world is flat again.
    EXPECT_EQ(engine::Shader::GetGlobalVector("_curveAxis").y, 0.0f);
  }
}

TEST_F(CurvyVariationOverTimeTest, ResetFlattensButKeepsTheDistances) {
  auto* bend = engine::GameObject::Create("Curve")->AddComponent<CurvyVariationOverTime>();
  Entry a;
  a.interpolation = engine::AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 1.0f);
  a.axis = {1.0f, 0.0f};
  Entry b = a;
  b.axis = {0.0f, 1.0f};
  b.lenght = 512.0f;
  bend->m_interpolation = {a, b};
  bend->OnGameDistanceUpdated(1024.0f);
  // The entries add up: 1 and 2 units of curve time.
  EXPECT_NEAR(bend->Curve().x, 0.25f, 1e-4f);
  EXPECT_NEAR(bend->Curve().y, 0.5f, 1e-4f);
  bend->Reset();
  EXPECT_EQ(engine::Shader::GetGlobalVector("_curveAxis").x, 0.0f);
  EXPECT_NEAR(bend->m_interpolation[1].distance(), 2.0f, 1e-4f);
}

}  // namespace
