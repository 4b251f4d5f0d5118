// What the bike's shop applies on the bike: the saved upgrade levels, the
// paint fade (unscaled, ending on the colour, 3D text left alone), its own
// material copies and the ghost's alpha.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarAccesories.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

::testing::AssertionResult SameColor(const Color& a, const Color& b) {
  if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                       << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

class CarAccesoriesTest : public RidingFixture {
 protected:
  // A part under the bike drawn with `material`.
  static MeshRenderer* Part(CarController* bike, const std::string& name, std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(name, bike->transform());
    go->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box({0.1f, 0.1f, 0.1f}));
    auto* r = go->AddComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(material));
    return r;
  }
  static SkinnedMeshRenderer* Arms(CarController* bike) {
    GameObject* go = GameObject::Create("Arms", bike->transform());
    auto* r = go->AddComponent<SkinnedMeshRenderer>();
    r->setSharedMesh(Mesh::Box({0.1f, 0.5f, 0.1f}));
    r->setSharedMaterial(Material::Create("Standard", "Skin"));
    return r;
  }
  // The first part of the body shown now.
  static MeshRenderer* BodyPart(CarController* bike) { return bike->Model()->GetComponentInChildren<MeshRenderer>(); }
  void Seconds(float s, float frame = 1.0f / 60.0f) {
    for (float t = 0.0f; t < s; t += frame) world().Frame(frame);
  }
};

// Speed level 3 with the coefficient 0.1: torque, maximum RPM and top
// speed 1.3 times the base; handling and brake at level 0 unchanged; nitro
// level 2 triples the tank.
TEST_F(CarAccesoriesTest, TheSavedLevelsUpgradeTheBike) {
  BikeConfiguration& saved = Configuration::Instance().Bike();
  saved.SetAccesory(eBike::KTMDakar, eAccesory::Speed, 3);
  saved.SetAccesory(eBike::KTMDakar, eAccesory::Nitro, 2);
  const auto* plain = Resources::Load("Bikes/MotoKTMDakar")->GetComponent<CarController>();
  CarController* bike = Bike(eBike::KTMDakar);
  Steps(1);
  EXPECT_NEAR(bike->Engine().force(), 1.3f * plain->engine._force, 1e-3f);
  EXPECT_NEAR(bike->Engine().maxRPM(), 1.3f * plain->engine._maxRPM, 1e-2f);
  EXPECT_NEAR(bike->Engine().GetMaxKPH(), 1.3f * 140.0f, 0.05f);
  EXPECT_EQ(bike->BreakSystem().breakForce(), plain->breakSystem._breakForce);
  EXPECT_EQ(bike->Handling().HandlingMaxSpeed(), plain->handling._handlingMaxSpeed);
  EXPECT_EQ(bike->getNitro()->getMaxCarga(), 3.0f * bike->getNitro()->_maxCarga);
  EXPECT_NEAR(bike->getMaxSpeedLevel(), 1.3f * 140.0f, 0.05f);
  EXPECT_NEAR(bike->getSpeedLevel(), bike->getMaxSpeedLevel(), 1e-3f);
}

// The paint fades over 2 s of unscaled time, even while the world stands
// almost still, and ends exactly on the colour with alpha 1; a renderer
// that carries 3D text keeps its colour.
TEST_F(CarAccesoriesTest, ThePaintFadesInTwoUnscaledSecondsAndSparesTheDashboardText) {
  CarController* bike = Bike(eBike::HarleyFXDR);
  MeshRenderer* digits = Part(bike, "Digits", Material::Create("Standard", "Digits"));
  digits->gameObject()->AddComponent<TextMesh>()->setText("88");
  digits->sharedMaterial()->setColor(Color::green());
  SkinnedMeshRenderer* arms = Arms(bike);
  const Color templateBody = Resources::Load("Bikes/MotoHarleyFXDR")->GetComponent<CarController>()->_modelLD->
                             GetComponentInChildren<MeshRenderer>()->sharedMaterial()->color();
  Time::setTimeScale(0.00001f);
  auto* shop = bike->GetComponent<CarAccesories>();
  const Color target{0.9f, 0.1f, 0.2f, 0.5f};
  shop->SetCarColor(target);
  Seconds(0.2f);
  const Color early = BodyPart(bike)->material()->color();
  EXPECT_GT(early.r, templateBody.r);  // under way, not there yet
  EXPECT_LT(early.r, target.r);
  Seconds(1.0f);
  EXPECT_NE(shop->FadeTime(), 0.0f);  // still fading after 1.2 s
  Seconds(0.9f);
  const Color done = BodyPart(bike)->material()->color();
  EXPECT_TRUE(SameColor(done, {target.r, target.g, target.b, 1.0f}));
  EXPECT_TRUE(SameColor(arms->material()->color(), done));
  EXPECT_TRUE(SameColor(digits->material()->color(), Color::green()));
  EXPECT_EQ(shop->FadeTime(), 0.0f);
  // The template keeps its own colour.
  EXPECT_TRUE(SameColor(Resources::Load("Bikes/MotoHarleyFXDR")->GetComponent<CarController>()->_modelLD->
                            GetComponentInChildren<MeshRenderer>()->sharedMaterial()->color(),
                        templateBody));

  shop->SetDefaultColor();
  Seconds(2.1f);
  const Color def = shop->DefaultColor();
  EXPECT_TRUE(SameColor(BodyPart(bike)->material()->color(), {def.r, def.g, def.b, 1.0f}));
  Time::setTimeScale(1.0f);
}

// Own copies: renderers that shared a material by name share one copy,
// another material gets its own, and the template is not touched.
TEST_F(CarAccesoriesTest, NewMaterialsAreSharedCopiesByName) {
  CarController* bike = Bike(eBike::Vespa);
  auto chrome = Material::Create("Standard", "Trim");
  MeshRenderer* left = Part(bike, "MirrorLeft", chrome);
  MeshRenderer* right = Part(bike, "MirrorRight", chrome);
  MeshRenderer* lamp = Part(bike, "Lamp", Material::Create("Standard", "Lamp"));
  SkinnedMeshRenderer* arms = Arms(bike);
  Material* templateBody = Resources::Load("Bikes/MotoVespa")->GetComponent<CarController>()->_modelLD->
                           GetComponentInChildren<MeshRenderer>()->sharedMaterial();
  bike->GetComponent<CarAccesories>()->SetNewMaterials();
  EXPECT_NE(left->sharedMaterial(), chrome.get());
  EXPECT_EQ(left->sharedMaterial(), right->sharedMaterial());
  EXPECT_EQ(left->sharedMaterial()->name(), "Trim");
  EXPECT_NE(lamp->sharedMaterial(), left->sharedMaterial());
  EXPECT_NE(BodyPart(bike)->sharedMaterial(), templateBody);
  EXPECT_EQ(BodyPart(bike)->sharedMaterial()->name(), templateBody->name());
  EXPECT_NE(arms->sharedMaterial()->name(), "");
  left->sharedMaterial()->setColor(Color::red());
  EXPECT_TRUE(SameColor(right->material()->color(), Color::red()));  // still one copy between them
  EXPECT_FALSE(SameColor(chrome->color(), Color::red()));
}

// A ghost's first alpha call only finds its renderers; later calls set
// "_Alpha" on every material, the skinned ones included.
TEST_F(CarAccesoriesTest, SetAlphaGathersFirstThenSets) {
  CarController* bike = Bike(eBike::Vespa, {0, 0, 0}, true);
  SkinnedMeshRenderer* arms = Arms(bike);
  auto* shop = bike->GetComponent<CarAccesories>();
  shop->SetNewMaterials();
  shop->SetAlpha(0.3f);
  EXPECT_EQ(BodyPart(bike)->sharedMaterial()->GetFloat("_Alpha"), 1.0f);
  EXPECT_FALSE(arms->sharedMaterial()->HasProperty("_Alpha"));
  shop->SetAlpha(0.3f);
  EXPECT_EQ(BodyPart(bike)->sharedMaterial()->GetFloat("_Alpha"), 0.3f);
  EXPECT_EQ(arms->sharedMaterial()->GetFloat("_Alpha"), 0.3f);
  shop->SetAlpha(0.6f);
  EXPECT_EQ(BodyPart(bike)->sharedMaterial()->GetFloat("_Alpha"), 0.6f);
}

}  // namespace
}  // namespace ridingtest
