/*
 * Tests the order in which components receive their notices, and how objects are found, cloned,
 * destroyed and carried across scene loads. Probe components append strings such as "p.Awake" to
 * the running test's log through a global pointer that the fixture sets and clears. Tests step a
 * World frame by frame and compare the whole log, so an extra notice fails as surely as a missing
 * one. The frame length decides whether a fixed step runs: 0.02 s gives one, while a single frame
 * of 0.001 s gives none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Points at the log of the running test and is null between tests; note drops its text while it is
// null.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

struct Probe : MonoBehaviour {
  Probe() = default;
  explicit Probe(std::string name) : id(std::move(name)) {}
  std::string id = "p";
  int value = 0;
  // Stays -1 until Start has run, which then copies value. A test can so tell what Start saw from
  // what was set later.
  int seenInStart = -1;
  void Awake() override { note(id + ".Awake"); }
  void OnEnable() override { note(id + ".OnEnable"); }
  void Start() override {
    seenInStart = value;
    note(id + ".Start");
  }
  void FixedUpdate() override { note(id + ".FixedUpdate"); }
  void Update() override { note(id + ".Update"); }
  void LateUpdate() override { note(id + ".LateUpdate"); }
  void OnDisable() override { note(id + ".OnDisable"); }
  void OnDestroy() override { note(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // The world is a fixture member and outlives this call. Notices sent while it is being destroyed
  // then find a null pointer and are dropped.
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  World world;
};

TEST_F(LifecycleTest, NoticesRunInDocumentedOrder) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  p->value = 7;  // set after AddComponent returns: Start must see it
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  log.clear();

  world.Frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(log, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  EXPECT_EQ(p->seenInStart, 7);
  log.clear();

  go->SetActive(false);
  // Switching the object back on repeats OnEnable but not Awake, and the next frame's log shows no
  // second Start.
  go->SetActive(true);
  // Destroy only marks the object. The check right after it sees no new notice, and the object
  // still gets Update and LateUpdate in the next frame before OnDisable and OnDestroy end it.
  Destroy(go);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
  log.clear();
  world.Frame(0.001f);  // no fixed step this frame
  EXPECT_EQ(log, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  auto* go = GameObject::Create("a");
  // The object is inactive before the component is added, so AddComponent sends no notice at all,
  // and neither does a whole frame.
  go->SetActive(false);
  go->AddComponent<Probe>();
  EXPECT_TRUE(log.empty());
  world.Frame(0.001f);
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  world.Frame(0.001f);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStart) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  // Adding to an inactive object holds Awake back, which leaves time to disable the component
  // first. Activation then sends Awake regardless, while OnEnable and Start wait until the
  // component is enabled.
  auto* p = go->AddComponent<Probe>();
  p->setEnabled(false);
  go->SetActive(true);
  world.Frame(0.001f);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake"}));
  p->setEnabled(true);
  world.Frame(0.001f);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

// Adds one Probe from inside its own Update. The flag keeps later frames from adding more.
struct Spawner : MonoBehaviour {
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    spawned = true;
    gameObject()->AddComponent<Probe>("late");
  }
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstNotice) {
  GameObject::Create("s")->AddComponent<Spawner>();
  world.Frame(0.001f);
  // Added during Update: woken at once, started before LateUpdate, first
  // Update on the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"}));
  log.clear();
  world.Frame(0.001f);
  EXPECT_EQ(log, (std::vector<std::string>{"late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DeferredDestroyIsStillFoundUntilFrameEnd) {
  auto* go = GameObject::Create("target");
  go->setTag("Player");
  auto* p = go->AddComponent<Probe>();
  Ref<Probe> ref(p);
  Ref<GameObject> goRef(go);
  Destroy(go);
  // Until the frame ends, a marked object is still found by name, by tag and by component type,
  // and Refs to it still hold.
  EXPECT_EQ(GameObject::Find("target"), go);
  EXPECT_EQ(GameObject::FindWithTag("Player"), go);
  EXPECT_EQ(FindObjectOfType<Probe>(), p);
  EXPECT_TRUE(ref);
  world.Frame(0.001f);
  EXPECT_EQ(GameObject::Find("target"), nullptr);
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
  // From here p and go point at destroyed objects, so only the Refs may be asked; they turn false
  // and give null.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentTakesChildrenAndNotifiesThem) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>("c");
  Ref<GameObject> childRef(child);
  // Drops the notices of the child waking up, so that only those of the destruction remain.
  log.clear();
  // The notices have been sent by the time this returns, so no frame is needed.
  DestroyImmediate(parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyComponentOnlyRemovesIt) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  Destroy(p);
  world.Frame(0.001f);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  // Destroying a component leaves its object in place, and go stays usable.
  EXPECT_NE(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, FindByTagReturnsActiveObjectsInCreationOrder) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* c = GameObject::Create("c");
  for (auto* g : {a, b, c}) g->setTag("audio");
  b->SetActive(false);
  auto found = GameObject::FindGameObjectsWithTag("audio");
  // b is inactive and therefore left out; the other two keep the order in which they were created.
  EXPECT_EQ(found, (std::vector<GameObject*>{a, c}));
}

TEST_F(LifecycleTest, GetComponentInChildrenRespectsInactive) {
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", root->transform());
  auto* p = child->AddComponent<Probe>();
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
  // The upward search begins at the component's own object, so it gives the child's transform and
  // not the root's, even while the child is inactive.
  EXPECT_EQ(p->GetComponentInParent<Transform>(), child->transform());
  EXPECT_EQ(GameObject::Find("root/child"), nullptr);  // inactive objects are not found
  child->SetActive(true);
  EXPECT_EQ(GameObject::Find("root/child"), child);
}

// Holds one reference meant to point inside a cloned tree and one meant to point outside it,
// because Instantiate must treat the two differently, plus a plain value that is simply copied.
struct Holder : MonoBehaviour {
  Ref<Transform> target;
  Ref<Holder> outside;
  int authored = 0;
};

TEST_F(LifecycleTest, InstantiateClonesTreeAndRebindsInnerRefs) {
  auto* tmpl = GameObject::Create("Bike");
  auto* wheel = GameObject::Create("Wheel", tmpl->transform());
  wheel->transform()->setLocalPosition({0, 1, 2});
  auto* outsider = GameObject::Create("Outsider")->AddComponent<Holder>();
  auto* h = tmpl->AddComponent<Holder>();
  h->target = wheel->transform();
  h->outside = outsider;
  h->authored = 42;

  GameObject* copy = Instantiate(tmpl, Vector3(10, 0, 0), Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Bike(Clone)");
  auto* ch = copy->GetComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->authored, 42);
  ASSERT_TRUE(ch->target);
  EXPECT_NE(ch->target.get(), wheel->transform());  // the copy's own wheel
  EXPECT_EQ(ch->target->parent(), copy->transform());
  EXPECT_EQ(ch->outside.get(), outsider);  // outside the tree: unchanged
  // The copy's root stands at (10, 0, 0) without rotation and the wheel keeps its local (0, 1, 2),
  // which makes (10, 1, 2) in the world.
  Vector3 p = ch->target->position();
  EXPECT_FLOAT_EQ(p.x, 10.0f);
  EXPECT_FLOAT_EQ(p.y, 1.0f);
  EXPECT_FLOAT_EQ(p.z, 2.0f);
}

// A copy constructor that passes a Ref through a temporary must not leave a
// dangling entry for the rebinding pass.
struct TempCopier : MonoBehaviour {
  Ref<Transform> target;
  TempCopier() = default;
  // tmp is gone when this constructor returns, so cloning must not hold on to its address. target
  // starts out empty and is then assigned, not copy-constructed, which is why it goes on naming
  // the template's child.
  TempCopier(const TempCopier& o) : MonoBehaviour(o) {
    Ref<Transform> tmp = o.target;
    target = tmp;
  }
};

TEST_F(LifecycleTest, InstantiateSurvivesRefsCopiedThroughTemporaries) {
  auto* tmpl = GameObject::Create("T");
  auto* child = GameObject::Create("C", tmpl->transform());
  tmpl->AddComponent<TempCopier>()->target = child->transform();
  GameObject* copy = Instantiate(tmpl);
  // Assignment keeps the original target; nothing is written to freed memory.
  EXPECT_EQ(copy->GetComponent<TempCopier>()->target.get(), child->transform());
}

// The field starts as true, so false proves that Awake ran and looked. The object needs at least
// one child, because Awake uses child 0 without checking.
struct ChildStateReader : MonoBehaviour {
  bool childActiveInAwake = true;
  void Awake() override { childActiveInAwake = transform()->GetChild(0)->gameObject()->activeInHierarchy(); }
};

TEST_F(LifecycleTest, AwakeOfAnInstantiatedRootSeesItsInactiveChildAsInactive) {
  auto* tmpl = GameObject::Create("T");
  GameObject::Create("Hidden", tmpl->transform())->SetActive(false);
  tmpl->SetActive(false);
  tmpl->AddComponent<ChildStateReader>();
  // Activating the parent wakes its component but leaves the child inactive, since the child was
  // switched off on its own.
  tmpl->SetActive(true);
  EXPECT_FALSE(tmpl->GetComponent<ChildStateReader>()->childActiveInAwake);
  GameObject* copy = Instantiate(tmpl);
  // The clone's child must already be marked inactive when the root's Awake runs; applying that
  // state afterwards would let Awake see it as active.
  EXPECT_FALSE(copy->GetComponent<ChildStateReader>()->childActiveInAwake);
}

struct PauseProbe : MonoBehaviour {
  std::vector<bool> pauses;
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
};

TEST_F(LifecycleTest, ApplicationNoticesReachEnabledComponents) {
  auto* a = GameObject::Create("a")->AddComponent<PauseProbe>();
  auto* b = GameObject::Create("b")->AddComponent<PauseProbe>();
  b->setEnabled(false);
  int hookRuns = 0;
  world.AddHook(HookPhase::ApplicationPause, [&] { ++hookRuns; });
  world.SendApplicationPause(true);
  world.SendApplicationPause(false);
  EXPECT_EQ(a->pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(b->pauses.empty());
  // The hook runs once for the two calls, whereas the enabled component hears both the pause and
  // the resume.
  EXPECT_EQ(hookRuns, 1);
}

// Starts listening in Awake, so on an active object it is ready once AddComponent returns. The
// handler casts to int, and any_cast throws for any other type, so "OnHit" has to carry an int.
struct Receiver : MonoBehaviour {
  int got = 0;
  void Awake() override {
    AcceptMessage("OnHit", [this](const std::any& a) { got += std::any_cast<int>(a); });
  }
};

TEST_F(LifecycleTest, SendMessageNeedsNoReceiver) {
  auto* go = GameObject::Create("a");
  go->SendMessage("OnHit", 1);  // nobody listens: nothing happens
  auto* r = go->AddComponent<Receiver>();
  go->SendMessage("OnHit", 5);
  go->SendMessage("Other", 5);
  // Only the second message counts: the 1 was sent before the receiver existed, and "Other" is a
  // name it does not accept.
  EXPECT_EQ(r->got, 5);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneLoad) {
  SceneManager::RegisterScene("LifecycleEmpty", [] { GameObject::Create("sceneObject"); });
  world.loadSceneNow("LifecycleEmpty", LoadSceneMode::Single);
  auto* keep = GameObject::Create("keep");
  DontDestroyOnLoad(keep);
  SceneManager::LoadScene("LifecycleEmpty");
  world.Frame(0.001f);
  // Comparing pointers shows that the very same object survived, not a new one of the same name.
  EXPECT_EQ(GameObject::Find("keep"), keep);
  EXPECT_NE(GameObject::Find("sceneObject"), nullptr);
}

}  // namespace
