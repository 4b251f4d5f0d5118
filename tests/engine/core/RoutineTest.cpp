/*
 * Tests coroutines and delayed calls that a component starts and a World resumes as frames run.
 * Small routines report through pointers to the test's local variables, and the tests advance
 * frames, the wall clock or an operation and check what has resumed. RunFrames uses frames of 1/60
 * s, which is where the elapsed times come from. A routine belongs to the component that started
 * it, so deactivating or destroying that component's object must stop it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Adds nothing to the base; the tests only need some component to own routines and delayed calls.
struct Host : MonoBehaviour {};

// The flag is written when the wait ends, so it must outlive every frame that could resume the
// routine.
Routine waitScaled(float s, bool* done) {
  co_await WaitForSeconds(s);
  *done = true;
}

Routine waitUnscaled(float s, bool* done) {
  co_await WaitForSecondsRealtime(s);
  *done = true;
}

Routine waitWall(double s, bool* done) {
  co_await WaitForWallSeconds(s);
  *done = true;
}

struct FixedCounter : MonoBehaviour {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Never finishes. It counts once on starting and once for each resume, so a routine that is not
// stopped reads 1 plus the frames run.
Routine counter(int* n) {
  for (;;) {
    ++*n;
    co_await NextFrame();
  }
}

Routine child(std::vector<int>* trace) {
  trace->push_back(2);
  co_await NextFrame();
  trace->push_back(3);
}

// The awaited child starts at once and 4 is added only when it has finished, so the trace must
// read 1, 2, 3, 4.
Routine parent(std::vector<int>* trace) {
  trace->push_back(1);
  co_await child(trace);
  trace->push_back(4);
}

class RoutineTest : public ::testing::Test {
 protected:
  // The order of these two members matters: they are initialised from top to bottom, and the
  // host's object is created while the world already exists.
  World world;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, ScaledWaitStretchesUnderTinyTimeScaleButUnscaledDoesNot) {
  bool scaledDone = false, unscaledDone = false;
  Time::setTimeScale(0.00001f);
  host->StartCoroutine(waitScaled(0.5f, &scaledDone));
  host->StartCoroutine(waitUnscaled(0.5f, &unscaledDone));
  world.RunFrames(29);  // 0.483 s
  EXPECT_FALSE(unscaledDone);
  // Now 31 frames have run, about 0.517 s, just past the unscaled wait of 0.5 s.
  world.RunFrames(2);
  EXPECT_TRUE(unscaledDone);
  EXPECT_FALSE(scaledDone);
  // Even 151 frames, about 2.5 s, come to only some 0.000025 s of scaled time.
  world.RunFrames(120);
  EXPECT_FALSE(scaledDone);
  Time::setTimeScale(1.0f);
  world.RunFrames(31);
  EXPECT_TRUE(scaledDone);
}

// Frames of game time, however many, never end a wait on the wall clock.
TEST_F(RoutineTest, WallClockWaitIgnoresGameTime) {
  bool done = false;
  host->StartCoroutine(waitWall(5.0, &done));
  world.RunFrames(600);  // 10 s of game time in a moment of wall time
  EXPECT_FALSE(done);
  // Moves the clock instead of sleeping. The wait is looked at again only when a frame runs, hence
  // the call below.
  WallClock::AdvanceForTests(5.0);
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(done);
}

// A time scale or step that is not finite would poison the accumulators for
// good; it is refused and the old value kept.
TEST_F(RoutineTest, NonFiniteTimeScaleAndStepAreRefused) {
  auto* fixed = host->gameObject()->AddComponent<FixedCounter>();
  bool done = false;
  host->StartCoroutine(waitScaled(0.5f, &done));
  LogCapture log;
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
    Time::setTimeScale(bad);
    Time::setFixedDeltaTime(bad);
  }
  // Two bad values, each given to two setters, make four messages.
  EXPECT_EQ(log.count("must be a finite number"), 4);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
  world.RunFrames(31);
  EXPECT_TRUE(done);
  // 31 frames are about 0.517 s, or some 25 steps of 0.02 s, so more than 20 shows that the fixed
  // step still runs.
  EXPECT_GT(fixed->steps, 20);
}

TEST_F(RoutineTest, StartRunsToFirstWaitAndNextFrameResumesOncePerFrame) {
  int n = 0;
  host->StartCoroutine(counter(&n));
  // StartCoroutine itself runs the body as far as its first wait.
  EXPECT_EQ(n, 1);
  world.RunFrames(3);
  EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  int a = 0, b = 0;
  RoutineHandle ha = host->StartCoroutine(counter(&a));
  host->StartCoroutine(counter(&b));
  world.Frame(0.016f);
  host->StopCoroutine(ha);
  EXPECT_FALSE(ha.running());
  world.RunFrames(2);
  // Both counters stood at 2 when the first was stopped; the other went on to 4.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  host->StopAllCoroutines();
  world.RunFrames(2);
  EXPECT_EQ(b, 4);
}

TEST_F(RoutineTest, StoppedWhenBehaviourDestroyedOrObjectDeactivated) {
  int a = 0;
  host->StartCoroutine(counter(&a));
  host->gameObject()->SetActive(false);
  world.RunFrames(2);
  EXPECT_EQ(a, 1);

  host->gameObject()->SetActive(true);
  // Reactivating the object does not revive the stopped routine. This new one brings the count to
  // 2 and one frame makes it 3; a revived one would push it higher.
  host->StartCoroutine(counter(&a));
  Destroy(host->gameObject());
  world.RunFrames(3);
  // Ran at start and in that frame's routine phase; the frame-end destroy
  // stopped it.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(world.runningRoutineCount(), 0);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutine) {
  LogCapture log;
  int a = 0;
  host->gameObject()->SetActive(false);
  RoutineHandle h = host->StartCoroutine(counter(&a));
  EXPECT_FALSE(h);
  // The refused routine did not run even as far as its first wait.
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(log.contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItFinishes) {
  std::vector<int> trace;
  host->StartCoroutine(parent(&trace));
  EXPECT_EQ(trace, (std::vector<int>{1, 2}));
  world.Frame(0.016f);
  // One frame finishes the child and resumes the parent, with no extra frame in between.
  EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4}));
}

// The pointer is taken by value, so the routine's own copy keeps the operation alive while it
// waits.
Routine waitOp(AsyncOperationPtr op, bool* done) {
  co_await WaitFor(op);
  *done = true;
}

// go is a pointer so that the condition sees the test change the flag after the routine has
// started.
Routine phases(std::vector<std::string>* trace, const bool* go) {
  co_await WaitForFixedUpdate();
  trace->push_back("fixed");
  co_await WaitForEndOfFrame();
  trace->push_back("end");
  co_await WaitUntil([go] { return *go; });
  trace->push_back("until");
}

TEST_F(RoutineTest, OperationAndPhaseWaits) {
  auto op = std::make_shared<AsyncOperation>();
  bool done = false;
  host->StartCoroutine(waitOp(op, &done));
  world.RunFrames(2);
  EXPECT_FALSE(done);
  op->complete();
  world.Frame(0.016f);
  EXPECT_TRUE(done);

  std::vector<std::string> trace;
  bool go = false;
  host->StartCoroutine(phases(&trace, &go));
  world.Frame(0.02f);  // one fixed step, then end of frame in the same frame
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed", "end"}));
  world.Frame(0.016f);
  // The flag is still false, so the condition holds the routine back.
  EXPECT_EQ(trace.size(), 2u);
  go = true;
  world.Frame(0.016f);
  EXPECT_EQ(trace.back(), "until");
}

TEST_F(RoutineTest, InvokeCallsAfterDelayAndCancelStops) {
  int calls = 0;
  host->Invoke([&] { ++calls; }, 0.1f);
  world.RunFrames(5);  // 0.083 s
  EXPECT_EQ(calls, 0);
  world.RunFrames(2);
  EXPECT_EQ(calls, 1);
  host->InvokeRepeating([&] { ++calls; }, 0.0f, 0.05f);
  world.RunFrames(10);
  int before = calls;
  // The count includes the one call from Invoke. Ten frames are 0.167 s, enough for three whole
  // intervals of 0.05 s on top of the immediate first call.
  EXPECT_GT(before, 3);
  EXPECT_TRUE(host->IsInvoking());
  host->CancelInvoke();
  world.RunFrames(10);
  EXPECT_EQ(calls, before);
}

// Destroys its own object halfway through. The body still runs on to its next wait and must not be
// resumed from there.
struct SelfDestroyer : MonoBehaviour {
  Routine run() {
    co_await NextFrame();
    DestroyImmediate(gameObject());
    co_await NextFrame();
  }
};

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectIsSafe) {
  auto* s = GameObject::Create("s")->AddComponent<SelfDestroyer>();
  s->StartCoroutine(s->run());
  world.RunFrames(3);
  EXPECT_EQ(GameObject::Find("s"), nullptr);
  // The routine never reached its end, so a count of zero means the destruction released it.
  EXPECT_EQ(world.runningRoutineCount(), 0);
}

}  // namespace
