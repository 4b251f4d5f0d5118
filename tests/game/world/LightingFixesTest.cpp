// The lighting fixes of pieces built at run time: the lightmap registry and
// the copy from its reference pieces, the bikes' light-probe anchor with its
// tunnel lamps by day, and optional scenery on slow machines.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/riding/CarLights.h"
#include "game/ui/FPS.h"
#include "game/world/LightProbeFix.h"
#include "game/world/LightmapPrefab.h"
#include "game/world/LightmapReferences.h"
#include "game/world/ObjectDeactivator.h"
#include "game/world/RoadLightProbeFix.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

class LightingFixesTest : public RidingFixture {
 protected:
  // A piece with `parts` renderers, each at lightmap `index`, tile `tile` + i.
  static LightmapPrefab* Piece(int id, int parts, int index, bool isBase, bool inactive = false) {
    GameObject* root = GameObject::Create(isBase ? "Reference" : "Piece");
    if (inactive) root->SetActive(false);
    for (int i = 0; i < parts; ++i) {
      auto* r = GameObject::Create("Part", root->transform())->AddComponent<MeshRenderer>();
      r->setLightmapIndex(index);
      r->setRealtimeLightmapIndex(index + 10);
      r->setLightmapScaleOffset({0.5f, 0.5f, 0.1f * static_cast<float>(index + i), 0.0f});
    }
    auto* piece = root->AddComponent<LightmapPrefab>();
    piece->lightmapID = id;
    piece->isBase = isBase;
    return piece;
  }
  static std::vector<MeshRenderer*> Parts(const LightmapPrefab* piece) {
    return piece->GetComponentsInChildren<MeshRenderer>(true);
  }
  static LightmapReferences* Registry(std::vector<LightmapPrefab*> references) {
    auto* registry = GameObject::Create("LightmapReferences")->AddComponent<LightmapReferences>();
    for (LightmapPrefab* r : references) registry->lightmapPrefabs.emplace_back(r);
    return registry;
  }
  // A module's entry trigger tagged "RoadLPFix" at z.
  static RoadLightProbeFix* Entry(float z, bool tunnel, Vector3 offset = {0.0f, 0.0f, 400.0f}) {
    GameObject* go = GameObject::Create("RoadLPFix");
    go->setTag(RoadLightProbeFix::kTag);
    go->transform()->setPosition({0.0f, 0.0f, z});
    auto* box = go->AddComponent<BoxCollider>();
    box->setIsTrigger(true);
    box->setCenter({0.0f, 2.0f, 0.5f});
    box->setSize({14.0f, 4.0f, 1.0f});
    auto* fix = go->AddComponent<RoadLightProbeFix>();
    fix->_turnLightsOn = tunnel;
    fix->shadowOffset = offset;
    return fix;
  }
  static bool LampsOn(const CarLights& lights) {
    for (const Ref<Light>& l : lights.frontLights)
      if (!l->enabled()) return false;
    return true;
  }
};

TEST_F(LightingFixesTest, APieceCopiesTheRenderersItsReferenceHasAndKeepsTheRest) {
  LightmapPrefab* reference = Piece(7, 3, 2, true, true);
  Registry({Piece(6, 4, 5, true, true), reference});
  Steps(1);
  LightmapPrefab* spawned = Piece(7, 4, -1, false);
  Steps(1);
  const std::vector<MeshRenderer*> from = Parts(reference);
  const std::vector<MeshRenderer*> to = Parts(spawned);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(to[i]->lightmapIndex(), 2);
    EXPECT_EQ(to[i]->realtimeLightmapIndex(), 12);
    EXPECT_EQ(to[i]->lightmapScaleOffset().z, from[i]->lightmapScaleOffset().z);
  }
  EXPECT_EQ(to[3]->lightmapIndex(), -1);
  EXPECT_EQ(to[3]->realtimeLightmapIndex(), 9);

  // No reference with its id, or no registry at all: nothing changes.
  LightmapPrefab* stranger = Piece(99, 2, -1, false);
  Steps(1);
  for (MeshRenderer* r : Parts(stranger)) EXPECT_EQ(r->lightmapIndex(), -1);
  DestroyImmediate(LightmapReferences::Instance()->gameObject());
  EXPECT_EQ(LightmapReferences::Instance(), nullptr);
  LightmapPrefab* orphan = Piece(7, 2, -1, false);
  Steps(1);
  for (MeshRenderer* r : Parts(orphan)) EXPECT_EQ(r->lightmapIndex(), -1);
}

TEST_F(LightingFixesTest, ASecondRegistryDestroysItsObject) {
  LightmapReferences* first = Registry({});
  EXPECT_EQ(LightmapReferences::Instance(), first);
  EXPECT_EQ(LightmapReferences::Instance(), first);
  Ref<GameObject> second = Registry({})->gameObject();
  Steps(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(LightmapReferences::Instance(), first);
}

TEST_F(LightingFixesTest, TheAnchorFollowsTheModuleAndTunnelsLightTheLampsByDayOnly) {
  struct Case {
    const char* name;
    bool night;
    bool tunnel;
    bool lampsOn;
  };
  const Case cases[] = {
      {"tunnel by day", false, true, true},
      {"tunnel at night", true, true, false},  // left as they were
      {"open road by day", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestAccess::SetNight(game(), c.night);
    CarController* bike = Bike(eBike::DucatiM1200, {0.0f, 0.0f, 100.0f});
    auto* fix = bike->GetComponentInChildren<LightProbeFix>();
    ASSERT_NE(fix, nullptr);
    GameObject* anchor = fix->LightProbeAnchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->name(), bike->gameObject()->name() + " LightProbeAnchor");
    EXPECT_EQ(anchor->transform()->parent()->gameObject()->name(), "AnchorParents");
    auto* lights = bike->GetComponent<CarLights>();
    Steps(3);  // the lamps take their race state
    // Night lamps start on; a day race's off, until a tunnel.
    EXPECT_EQ(LampsOn(*lights), c.night);
    for (Renderer* r : bike->GetComponentsInChildren<Renderer>(true))
      EXPECT_EQ(r->lightProbeUsage(), LightProbeUsage::Off);

    // A module entry within 10 m is found before any contact; the lamps
    // are set against what it asks first.
    lights->SwitchLightState(!c.tunnel);
    RoadLightProbeFix* entry = Entry(105.0f, c.tunnel);
    Steps(1);
    ASSERT_TRUE(fix->Initialized());
    EXPECT_EQ(LampsOn(*lights), c.lampsOn);
    for (Renderer* r : bike->GetComponentsInChildren<Renderer>(true)) {
      EXPECT_EQ(r->lightProbeUsage(), LightProbeUsage::BlendProbes);
      EXPECT_EQ(r->probeAnchor(), anchor->transform());
    }
    // Far to the side, at the module's strip plus the bike's way into it.
    Steps(1);
    const Vector3 centre = bike->Collider()->bounds().center;
    const Vector3 at = anchor->transform()->position();
    EXPECT_NEAR(at.x, 2.0f * centre.x + 1000.0f, 1e-3f);
    EXPECT_NEAR(at.z, centre.z + 400.0f - 105.0f, 1e-3f);
    EXPECT_NEAR(at.y, centre.y, 1e-3f);

    DestroyImmediate(entry->gameObject());
    Ref<GameObject> anchorRef = anchor;
    Destroy(bike->gameObject());
    Steps(2);
    EXPECT_FALSE(anchorRef);  // the anchor goes with its bike
  }
}

TEST_F(LightingFixesTest, OptionalSceneryGoesBelowTheMinimumFrameRate) {
  GameObject* plain = GameObject::Create("Extra");
  plain->AddComponent<ObjectDeactivator>();
  EXPECT_TRUE(plain->activeSelf());  // no frame counter: nothing to go by

  FPS* counter = GameObject::Create("FPS")->AddComponent<FPS>();
  Steps(1);
  ASSERT_EQ(counter->LastFps(), 0);
  GameObject* early = GameObject::Create("Extra");
  early->AddComponent<ObjectDeactivator>();
  EXPECT_FALSE(early->activeSelf());  // no count yet is below any minimum

  Steps(60);  // a second at 50 frames a second
  ASSERT_GE(counter->LastFps(), counter->MinimumFPS());
  GameObject* later = GameObject::Create("Extra");
  later->AddComponent<ObjectDeactivator>();
  EXPECT_TRUE(later->activeSelf());
}

}  // namespace
}  // namespace ridingtest
