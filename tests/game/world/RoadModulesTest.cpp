// The authored road modules: every kind has templates, and each template
// keeps the frame the road's code and the bikes rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/world/IACarTransversal.h"
#include "game/world/RoadDestroyer.h"
#include "game/world/RoadLightController.h"
#include "game/world/RoadLights.h"
#include "game/world/RoadTypeEnvironment.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Vector3;
using T = eRoadType;

class RoadModulesTest : public testsupport::WorldFixture {
 protected:
  std::vector<GameObject*> Templates() { return engine::Resources::LoadAll("Roads"); }
};

// A box collider in module space (templates are neither rotated nor scaled).
engine::Bounds Box(const BoxCollider* c) { return engine::Bounds(c->transform()->position() + c->center(), c->size()); }

int CountObjects(const engine::Transform* t) {
  int n = 1;
  for (const engine::Transform* child : t->children()) n += CountObjects(child);
  return n;
}

TEST_F(RoadModulesTest, EveryKindHasATemplateAndEachBaseTwo) {
  std::map<T, int> count;
  for (GameObject* road : Templates()) {
    auto* env = road->GetComponent<RoadTypeEnvironment>();
    ASSERT_NE(env, nullptr) << road->name();
    ++count[env->getEnvironment()];
  }
  for (int t = 0; t < kRoadTypeCount; ++t) {
    const T type = static_cast<T>(t);
    EXPECT_GE(count[type], RoadLandscape(type) == type ? 2 : 1) << ToString(type);
  }
}

TEST_F(RoadModulesTest, EveryTemplateKeepsTheModuleFrame) {
  const int roadLayer = engine::LayerMask::NameToLayer("Road");
  ASSERT_GE(roadLayer, 0);
  for (GameObject* road : Templates()) {
    SCOPED_TRACE(road->name());
    const T type = road->GetComponent<RoadTypeEnvironment>()->getEnvironment();
    EXPECT_LE(CountObjects(road->transform()), 80);

    // The driving surface: 10 m wide, top at y 0, the module's whole length.
    GameObject* surface = road->transform()->Find("Road") ? road->transform()->Find("Road")->gameObject() : nullptr;
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->layer(), roadLayer);
    bool mainRoad = false, sideStreet = false;
    for (BoxCollider* c : surface->GetComponents<BoxCollider>()) {
      const engine::Bounds b = Box(c);
      mainRoad |= b.min() == Vector3{-5.0f, -0.3f, 0.0f} && b.max() == Vector3{5.0f, 0.0f, 200.0f};
      sideStreet |= b.min().z < 100.0f && b.max().z > 100.0f && std::fabs(b.center.x) > 20.0f;
    }
    EXPECT_TRUE(mainRoad);
    EXPECT_EQ(sideStreet, type == T::ciudad || type == T::tokio) << "a side street at mid-module";

    // The entry trigger across the road at the module's start.
    int entries = 0;
    for (BoxCollider* c : road->GetComponentsInChildren<BoxCollider>(true)) {
      if (!c->CompareTag("RoadLPFix")) continue;
      ++entries;
      EXPECT_TRUE(c->isTrigger());
      EXPECT_EQ(c->GetComponentInParent<RoadTypeEnvironment>(), road->GetComponent<RoadTypeEnvironment>());
      const engine::Bounds b = Box(c);
      EXPECT_LE(b.min().x, -5.0f);
      EXPECT_GE(b.max().x, 5.0f);
      EXPECT_LE(b.max().z, 2.0f);
    }
    EXPECT_EQ(entries, 1);

    // Nothing solid stands on the driving surface or above it (the side
    // street's crossing car is traffic, not scenery).
    for (BoxCollider* c : road->GetComponentsInChildren<BoxCollider>(true)) {
      if (c->isTrigger() || c->gameObject() == surface || c->GetComponentInParent<IACarTransversal>()) continue;
      const engine::Bounds b = Box(c);
      const bool overRoad = b.max().x > -5.0f && b.min().x < 5.0f && b.max().y > 0.0f && b.min().y < 5.0f;
      EXPECT_FALSE(overRoad) << c->name() << " at x " << b.min().x << ".." << b.max().x;
      EXPECT_TRUE(c->CompareTag("Road")) << c->name();
    }

    auto* lamps = road->GetComponentInChildren<RoadLights>(true);
    ASSERT_NE(lamps, nullptr);
    ASSERT_NE(lamps->lights.get(), nullptr);
    EXPECT_FALSE(lamps->lights->activeSelf()) << "lamps are off until the race says it is night";
    EXPECT_NE(road->GetComponentInChildren<RoadDestroyer>(true), nullptr);
    auto* post = road->GetComponentInChildren<RoadLightController>(true);
    ASSERT_NE(post, nullptr);
    EXPECT_GT(post->_desplazamiento, 0.0f);

    // Everything drawn lies within the module's 200 m, so modules meet
    // without overlapping.
    for (engine::MeshRenderer* r : road->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      const engine::Bounds b = r->bounds();
      EXPECT_GE(b.min().z, -0.01f) << r->name() << " of " << road->name();
      EXPECT_LE(b.max().z, 200.01f) << r->name() << " of " << road->name();
    }
  }
}

}  // namespace
