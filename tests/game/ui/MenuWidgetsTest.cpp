// The menu widgets: stat bars, coin labels and their pool, the press colour
// of 3D buttons, the scale effect behind a paused race and the spinner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonController.h"
#include "game/ui/ButtonEffect.h"
#include "game/ui/LevelBar.h"
#include "game/ui/Spinner.h"
#include "game/ui/UiCoinBoost.h"
#include "game/ui/UiCoinPool.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;

// Length of one frame at 60 frames a second. The tests build their objects, run one such frame so
// the components can start, and only then read or drive them.
constexpr float kFrame = 1.0f / 60.0f;

// Compares the four channels, alpha included, with a tolerance of 1e-6, so a colour that comes out
// of a blend can still count as equal to a constant.
bool Same(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
         std::abs(a.a - b.a) < 1e-6f;
}

// Widgets are assembled by hand from game objects on the fixture's canvas, with their public
// fields filled in directly. Time moves only when a test calls world().Frame(), so each expected
// figure follows from the frames run before it.
class MenuWidgetsTest : public uitest::UiFixture {
 protected:
  MenuWidgetsTest() { MakeScreens(); }

  // Both anchors sit on the same point, so the rect's width is exactly the x of its size delta.
  // With anchors apart, the parent's width would be mixed in and Width() would no longer return
  // the figure the bar set.
  static Image* Bar(const std::string& name, GameObject* parent, float width) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->setAnchorMin({0.0f, 0.5f});
    rect->setAnchorMax({0.0f, 0.5f});
    rect->setSizeDelta({width, 20.0f});
    return go->AddComponent<Image>();
  }
  static float Width(const engine::Ref<Image>& image) { return image->rectTransform()->rect().width; }

  // The three images start at the same width, and that width is the full scale of the bar. The
  // frame at the end has to run before the bar is used: `width` is read as 200 right after this
  // returns.
  LevelBar* MakeBar(float width) {
    GameObject* root = GameObject::Create("LevelBar", canvas_->transform());
    root->AddComponent<RectTransform>();
    auto* bar = root->AddComponent<LevelBar>();
    bar->_imgMaxLevel = Bar("imgMaxLevel", root, width);
    bar->_imgNextLevel = Bar("imgNextLevel", root, width);
    bar->_imgLevel = Bar("imgLevel", root, width);
    GameObject* label = GameObject::Create("text", root->transform());
    label->AddComponent<RectTransform>();
    // The label holds only a placeholder, so the text read back later is the bare number, such as
    // "5.0".
    label->AddComponent<engine::Text>()->setText("{0}");
    bar->_text = label->AddComponent<StringLanguageSettings>();
    world().Frame(kFrame);
    return bar;
  }
};

TEST_F(MenuWidgetsTest, ALevelBarSizesItsBarsOnTheCommonScale) {
  struct Case {
    float level, maxLevel, next, maxStat;
    float levelWidth, nextWidth, maxWidth;
    const char* text;
  };
  // Widths are value / maxStat of the full 200, and the text is the level on a scale of ten. First
  // row: 2 / 4 * 200 = 100, 3 / 4 * 200 = 150 and 2 / 4 * 10 = "5.0".
  const Case cases[] = {
      {2, 3, 3, 4, 100, 150, 150, "5.0"},
      {3, 3, 3, 3, 200, 200, 200, "10.0"},
      // A zero maximum divides by nothing: empty bars and 0.
      {2, 0, 3, 4, 0, 0, 0, "0.0"},
      {2, 3, 3, 0, 0, 0, 0, "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each row gets a new bar, because setLevel resizes the images and the next row has to start
    // from 200 again.
    LevelBar* bar = MakeBar(200.0f);
    EXPECT_FLOAT_EQ(bar->width, 200.0f);
    bar->setLevel(c.level, c.maxLevel, c.next, c.maxStat);
    EXPECT_NEAR(Width(bar->_imgLevel), c.levelWidth, 1e-3);
    EXPECT_NEAR(Width(bar->_imgNextLevel), c.nextWidth, 1e-3);
    EXPECT_NEAR(Width(bar->_imgMaxLevel), c.maxWidth, 1e-3);
    EXPECT_EQ(bar->_text->gameObject()->GetComponent<engine::Text>()->text(), c.text);
  }
}

TEST_F(MenuWidgetsTest, CoinLabelsAndThePoolCursor) {
  // Only a positive amount gets a sign added: the minus of a negative one comes with the number,
  // and zero stays bare.
  EXPECT_EQ(UiCoinBoost::AmountText(150), "+150");
  EXPECT_EQ(UiCoinBoost::AmountText(-13000), "-13000");
  EXPECT_EQ(UiCoinBoost::AmountText(0), "0");

  // One controller serves all four labels. It has a single looping state and no transition, so
  // nothing here uses up the SHOW trigger and it can still be read with GetBool after ShowCoins.
  auto controller = std::make_shared<engine::AnimatorController>("Coin");
  controller->AddParameter("SHOW", engine::AnimatorControllerParameterType::Trigger);
  controller->AddState({.name = "idle", .length = 1.0f, .loop = true});
  GameObject* poolObject = GameObject::Create("UiCoinPool", canvas_->transform());
  auto* pool = poolObject->AddComponent<UiCoinPool>();
  std::vector<engine::Text*> texts;
  for (int i = 0; i < 4; ++i) {
    GameObject* go = GameObject::Create("Coin" + std::to_string(i), poolObject->transform());
    go->AddComponent<RectTransform>();
    auto* label = go->AddComponent<UiCoinBoost>();
    label->coin = GameObject::Create("coin", go->transform());
    label->text = GameObject::Create("text", go->transform());
    texts.push_back(label->text->AddComponent<engine::Text>());
    label->anim = go->AddComponent<engine::Animator>();
    label->anim->setRuntimeAnimatorController(controller);
    // The labels are listed by hand, in index order, before the first frame runs. The cursor
    // checks below depend on that order.
    pool->coinBoosts.emplace_back(label);
  }
  world().Frame(kFrame);
  EXPECT_EQ(UiCoinPool::Instance(), pool);
  for (const auto& label : pool->coinBoosts) EXPECT_FALSE(label->coin->activeSelf()) << "hidden at start";

  // Two busy labels: the third shows, the cursor stops on the fourth.
  pool->coinBoosts[0]->coin->SetActive(true);
  pool->coinBoosts[1]->coin->SetActive(true);
  // Labels 0 and 1 are passed over as busy, because their coin objects are active. Label 2 takes
  // the text, the trigger and the position, and the cursor is left at 3.
  pool->ShowCoins(-7000, {1.0f, 2.0f, 0.0f});
  EXPECT_EQ(texts[2]->text(), "-7000");
  EXPECT_EQ(pool->x, 3);
  EXPECT_TRUE(pool->coinBoosts[2]->anim->GetBool("SHOW"));
  EXPECT_FLOAT_EQ(pool->coinBoosts[2]->transform()->position().x, 1.0f);

  // Three busy labels from the cursor on: nothing shows.
  pool->x = 0;
  pool->coinBoosts[2]->coin->SetActive(true);
  // Cleared first, so that any write to the fourth label would show up in the last check.
  texts[3]->setText("");
  pool->ShowCoins(50, {});
  EXPECT_EQ(pool->x, 3);
  EXPECT_EQ(texts[3]->text(), "") << "the fourth label is never looked at";
}

TEST_F(MenuWidgetsTest, AQuickReleaseStartsFromThePressedColour) {
  GameObject* button = GameObject::Create("Button3D");
  // The sprite sits on a child of the button and is not assigned to the controller. Its white
  // becomes the rest colour that later checks expect to see again.
  auto* sprite = GameObject::Create("Face", button->transform())->AddComponent<engine::SpriteRenderer>();
  sprite->setColor(Color::white());
  auto* controller = button->AddComponent<ButtonController>();
  controller->downColor = Color::black();
  world().Frame(kFrame);

  controller->OnButtonDown();
  EXPECT_TRUE(Same(sprite->color(), Color::white())) << "the press starts at rest";
  world().Frame(0.03f);
  EXPECT_LT(sprite->color().r, 1.0f);
  EXPECT_GT(sprite->color().r, 0.0f) << "half-way into the press";
  controller->OnButtonUp();  // 0.03 s after the press
  EXPECT_TRUE(Same(sprite->color(), Color::black())) << "the release starts from the pressed colour, not the one reached";
  // Halfway after 0.05 s means the whole release takes 0.1 s. The next frame of 0.06 s brings the
  // total to 0.11 s, past the end, so the blend has to stop at the rest colour and not overshoot.
  world().Frame(0.05f);
  EXPECT_NEAR(sprite->color().r, 0.5f, 1e-4);
  world().Frame(0.06f);
  EXPECT_TRUE(Same(sprite->color(), Color::white())) << "it ends exactly at rest";

  controller->OnButtonDown();
  world().Frame(0.05f);
  // No frame runs between this and the check, so the colour has to be put back by the disabling
  // itself.
  button->SetActive(false);
  EXPECT_TRUE(Same(sprite->color(), Color::white())) << "disabled mid-press: back at rest";
}

TEST_F(MenuWidgetsTest, ALongerClosingCurvePlaysInFullBehindAPausedRace) {
  GameObject* go = GameObject::Create("Button");
  auto* effect = go->AddComponent<ButtonEffect>();
  effect->ACInicio = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 1.0f);
  effect->ACFin = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.6f, 0.4f);
  world().Frame(kFrame);
  // At this scale 100 frames add less than 0.00002 s of scaled time. An effect driven by scaled
  // time would hardly move, and the loop below would run to its limit.
  engine::Time::setTimeScale(0.00001f);

  // The returned length is in scaled time: the 0.6 s of the closing curve times the time scale. It
  // is not the 0.2 s of the opening curve.
  EXPECT_NEAR(effect->setAnimacionBotonEnd(true), 0.6f * 0.00001f, 1e-9);
  float lowest = 1.0f;
  int frames = 0;
  // The limit of 100 frames keeps the test from hanging if the flag is never cleared.
  for (; frames < 100 && effect->_ActivarScaleFin; ++frames) {
    world().Frame(kFrame);
    lowest = std::min(lowest, go->transform()->localScale().x);
  }
  EXPECT_NEAR(frames, 37, 1) << "0.6 s of real time at 60 frames a second";
  // The curve falls by 0.6 in 0.6 s, about 0.017 a frame. A last sample one frame short of the end
  // still reads about 0.417, just under this bound.
  EXPECT_LT(lowest, 0.42f) << "the curve's end was reached";
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one()) << "the scale is put back";

  effect->setAnimacionBoton(true);
  // 0.1 s into the 0.2 s opening curve, which runs from 0 to 1, gives 0.5. It too runs on real
  // time, since the time scale is still tiny.
  world().Frame(0.1f);
  EXPECT_NEAR(go->transform()->localScale().y, 0.5f, 1e-4);
  EXPECT_NEAR(go->transform()->localScale().z, 0.5f, 1e-4);
  // The time scale is shared state. The checks above are EXPECT and do not leave the test, so it
  // is restored even when one of them fails.
  engine::Time::setTimeScale(1.0f);
}

TEST_F(MenuWidgetsTest, ASpunWheelSlowsSmoothlyAndStopHalvesIt) {
  GameObject* go = GameObject::Create("Spinner");
  auto* spinner = go->AddComponent<Spinner>();
  spinner->_object = GameObject::Create("Wheel", go->transform())->transform();
  world().Frame(kFrame);
  spinner->Spin();
  spinner->Spin();
  // No frame has run since the spins, so this is the speed before any slowing.
  EXPECT_FLOAT_EQ(spinner->Velocity(), 400.0f);
  float previous = spinner->Velocity();
  for (int i = 0; i < 120; ++i) {
    world().Frame(kFrame);
    EXPECT_LT(spinner->Velocity(), previous);
    // Every frame has to lose some speed but less than 1 percent. Over 120 frames that leaves at
    // least about 120 of the 400, so Stop() has a real speed to halve.
    EXPECT_GT(spinner->Velocity(), previous * 0.99f) << "no jump";
    previous = spinner->Velocity();
  }
  EXPECT_NE(spinner->_object->localEulerAngles().z, 0.0f);
  spinner->Stop();
  EXPECT_FLOAT_EQ(spinner->Velocity(), previous / 2.0f);
}

}  // namespace
