#pragma once
// A world with helpers to build physics objects, for the physics tests.
// Frames of 0.02 s: one physics step per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physicstest {

// Writes down every physics notice its object receives.
class NoticeLog : public Component {
 public:
  struct Entry {
    std::string what;   // "enter", "exit", "collision"
    std::string other;  // the other collider's object
  };
  std::vector<Entry> entries;
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider* other) override { entries.push_back({"enter", other->gameObject()->name()}); }
  void OnTriggerExit(Collider* other) override { entries.push_back({"exit", other->gameObject()->name()}); }
  void OnCollisionEnter(const Collision& c) override {
    entries.push_back({"collision", c.collider->gameObject()->name()});
    collisions.push_back(c);
  }
  int count(const std::string& what) const {
    int n = 0;
    for (const auto& e : entries) n += e.what == what ? 1 : 0;
    return n;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  World world;

  void Steps(int n) { world.RunFrames(n, 0.02f); }

  GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->setLayer(layer);
    go->transform()->setPosition(position);
    go->AddComponent<BoxCollider>()->setSize(size);
    return go;
  }
  GameObject* Trigger(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
    GameObject* go = Box(name, position, size, layer);
    go->GetComponent<BoxCollider>()->setIsTrigger(true);
    return go;
  }
  Rigidbody* Body(GameObject* go, float mass = 1.0f, bool kinematic = false) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setIsKinematic(kinematic);
    return rb;
  }
  // A wide static floor whose top face is at y = 0.
  GameObject* Floor(int layer = 0) { return Box("Floor", {0, -0.5f, 0}, {40, 1, 400}, layer); }
};

}  // namespace engine::physicstest
