// The frame counter: 0 until a second of unscaled time has passed, then the
// frames of the last finished second; the instance is found again once the
// cached one is gone.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/FPS.h"
#include "tests/support/WorldFixture.h"

namespace {

class FPSTest : public testsupport::WorldFixture {};

TEST_F(FPSTest, CountsWholeSecondsOfUnscaledTime) {
  engine::GameObject* go = engine::GameObject::Create("FPS");
  auto* fps = go->AddComponent<FPS>();
  engine::GameObject* label = engine::GameObject::Create("Count");
  fps->text = label->AddComponent<engine::Text>();
  EXPECT_EQ(fps->MinimumFPS(), 30);
  // Even at a tiny time scale the count follows real frames.
  engine::Time::setTimeScale(0.00001f);
  world().RunFrames(33, 0.03f);  // 0.99 s
  EXPECT_EQ(fps->LastFps(), 0);
  EXPECT_EQ(fps->text->text(), "");
  world().RunFrames(7, 0.03f);  // the 34th frame ends the first second
  EXPECT_EQ(fps->LastFps(), 34);
  EXPECT_EQ(fps->text->text(), "34");
  world().RunFrames(16, 0.05f);  // 0.18 + 0.80 s: not yet
  EXPECT_EQ(fps->LastFps(), 34);
  world().RunFrames(1, 0.05f);
  EXPECT_EQ(fps->LastFps(), 23);
  engine::Time::setTimeScale(1.0f);
}

TEST_F(FPSTest, TheInstanceIsFoundAgainWhenItsObjectIsGone) {
  EXPECT_EQ(FPS::Instance(), nullptr);
  auto* first = engine::GameObject::Create("FPS")->AddComponent<FPS>();
  EXPECT_EQ(FPS::Instance(), first);
  engine::Destroy(first->gameObject());
  world().Frame(1.0f / 60.0f);
  EXPECT_EQ(FPS::Instance(), nullptr);
  auto* second = engine::GameObject::Create("FPS")->AddComponent<FPS>();
  EXPECT_EQ(FPS::Instance(), second);
}

}  // namespace
