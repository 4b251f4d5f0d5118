/*
 * Gives each 2D query test its own world and one-line builders for circles and boxes. Both
 * builders go through Object for name, layer and place, then add and size their collider; the
 * Names helpers turn query answers into lists that can be compared in order.
 */
#pragma once
// A world with helpers to build 2D colliders, for the 2D query tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine::physics2dtest {

class Physics2DTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture per test, so objects and the world's trigger setting do not
  // leak into the next one.
  World world;

  CircleCollider2D* Circle(const std::string& name, const Vector2& position, float radius, int layer = 0) {
    GameObject* go = Object(name, position, layer);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->setRadius(radius);
    return c;
  }
  BoxCollider2D* Box(const std::string& name, const Vector2& position, const Vector2& size, int layer = 0) {
    GameObject* go = Object(name, position, layer);
    auto* b = go->AddComponent<BoxCollider2D>();
    b->setSize(size);
    return b;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const auto* c : colliders) out.push_back(c->gameObject()->name());
    return out;
  }

 private:
  // Everything starts at z = 0, so overlapping shapes tie in depth until a test moves one.
  static GameObject* Object(const std::string& name, const Vector2& position, int layer) {
    GameObject* go = GameObject::Create(name);
    go->setLayer(layer);
    go->transform()->setPosition({position.x, position.y, 0.0f});
    return go;
  }
};

}  // namespace engine::physics2dtest
