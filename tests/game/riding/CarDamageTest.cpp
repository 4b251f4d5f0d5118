// Dents: the force of a contact, which vertices move and how far, and that
// only the hit car's own mesh changes and a car from the pool is whole.
#include <gtest/gtest.h>

#include <vector>

#include "content/world/TrafficContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/Resources.h"
#include "game/riding/CarDamage.h"
#include "game/world/IACarController.h"
#include "tests/support/WorldFixture.h"

using namespace engine;

namespace {

// Each test gives a CarDamage component a contact or a mesh force and reads the result back from
// the vertices of its first mesh filter. Two tests use a hand-made vehicle at the origin, so mesh
// and world coordinates agree and the expected numbers can be worked out by hand. The last one
// instantiates a real car template twice, dents one copy and compares template, neighbour and
// reset car with the authored vertices. A frame has to run after a car is created and before
// meshfilters is read.
class CarDamageTest : public testsupport::WorldFixture {
 protected:
  // A vehicle at the origin whose one mesh holds `vertices`.
  CarDamage* Vehicle(std::vector<Vector3> vertices) {
    GameObject* root = GameObject::Create("Vehicle");
    GameObject* body = GameObject::Create("Body", root->transform());
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(vertices));
    body->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    auto* damage = root->AddComponent<CarDamage>();
    world().Frame(0.02f);
    return damage;
  }
  static const std::vector<Vector3>& VerticesOf(const CarDamage* d) { return d->meshfilters[0]->sharedMesh()->vertices(); }
  static Collision Contact(Vector3 point, Vector3 normal, Vector3 relativeVelocity) {
    Collision c;
    ContactPoint p;
    p.point = point;
    p.normal = normal;
    c.contacts.push_back(p);
    c.relativeVelocity = relativeVelocity;
    return c;
  }
};

TEST_F(CarDamageTest, ContactForceIsTheImpactAlongTheLineToTheCentre) {
  CarDamage* damage = Vehicle({{0, 0, 1}});
  struct Case {
    const char* name;
    Vector3 normal;
    Vector3 velocity;
    float force;
  };
  const Case cases[] = {
      {"head on, 30 of 50", {0, 0, -1}, {0, 0, -30}, 0.6f},
      {"normal pointing away", {0, 0, 1}, {0, 0, -30}, 0.0f},
      {"vertical speed counts a tenth", {0, 0, -1}, {0, -100, 0}, 0.2f},
      {"beyond full force", {0, 0, -1}, {0, 0, -80}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The contact lies at z = 2, so the line to the centre points along -z. Head on gives 30 / 50
    // = 0.6, and 80 / 50 is held at 1. In the vertical case the velocity is at right angles to the
    // normal and still counts: 100 * 0.1 / 50 = 0.2.
    EXPECT_NEAR(damage->ContactForce(Contact({0, 0, 2}, c.normal, c.velocity)), c.force, 1e-5f);
  }
  // A contact pointing away moves nothing.
  damage->OnCollisionEnter(Contact({0, 0, 1}, {0, 0, 1}, {0, 0, -30}));
  EXPECT_EQ(VerticesOf(damage)[0], Vector3(0, 0, 1));
}

TEST_F(CarDamageTest, VerticesMoveAwayFromTheContactWithinTheRange) {
  // At the range exactly, near the contact, and halfway.
  CarDamage* damage = Vehicle({{0.5f, 0, 0}, {0.001f, 0, 0}, {0.2f, 0.1f, 0}});
  const float force = 0.6f;
  // The fourth component carries the force. The result counts the vertices moved: the one at
  // exactly 0.5 is outside, which leaves two.
  EXPECT_EQ(damage->OnMeshForce(Vector4(0, 0, 0, force)), 2);
  const auto& v = VerticesOf(damage);
  EXPECT_EQ(v[0], Vector3(0.5f, 0, 0));
  EXPECT_NEAR(v[1].x - 0.001f, force * damage->maxMoveDelta, 1e-4f);
  // With the manipulator at 0: straight away from the contact point.
  const Vector3 moved = v[2] - Vector3(0.2f, 0.1f, 0);
  const Vector3 away = Vector3(0.2f, 0.1f, 0).normalized();
  EXPECT_NEAR(Vector3::Dot(moved.normalized(), away), 1.0f, 1e-5f);
  // The falloff works on squared distances: 0.04 + 0.01 = 0.05 against 0.5 * 0.5 = 0.25 leaves a
  // factor of 0.8, so the vertex moves 0.6 * 0.8 = 0.48.
  EXPECT_NEAR(moved.magnitude(), force * (1.0f - 0.05f / 0.25f), 1e-4f);
}

TEST_F(CarDamageTest, OnlyTheHitCarDentsAndAPooledCarComesBackWhole) {
  const GameObject* source = Resources::Load(content::IACarTemplatePath(eIAcar::civic));
  ASSERT_NE(source, nullptr);
  // This is a copy, not a reference, so a dent that leaked into the template's mesh would show up
  // in the comparisons below.
  const std::vector<Vector3> authored = source->GetComponent<CarDamage>()->optionalMeshList[0]->sharedMesh()->vertices();
  EXPECT_GE(authored.size(), 400u);
  GameObject* hit = Instantiate(source);
  GameObject* other = Instantiate(source);
  world().Frame(0.02f);
  auto* damage = hit->GetComponent<CarDamage>();
  const Transform* body = damage->meshfilters[0]->transform();
  // OnMeshForce gets its point in world space, so the mesh's first vertex is transformed before it
  // serves as the point of impact.
  const Vector3 corner = body->TransformPoint(authored[0]);
  EXPECT_GT(damage->OnMeshForce(corner, 1.0f), 0);

  EXPECT_NE(damage->meshfilters[0]->sharedMesh()->vertices(), authored);
  EXPECT_EQ(source->GetComponent<CarDamage>()->optionalMeshList[0]->sharedMesh()->vertices(), authored);
  EXPECT_EQ(other->GetComponent<CarDamage>()->meshfilters[0]->sharedMesh()->vertices(), authored);

  hit->GetComponent<IACarController>()->Init(nullptr);
  EXPECT_EQ(damage->meshfilters[0]->sharedMesh()->vertices(), authored);
}

}  // namespace
