#pragma once
// Scenery built from simple shapes by the scene builders: a material of one
// colour and a box with it.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace content {

// A material of `shader` ("Standard" lit, "Unlit") in one colour.
std::shared_ptr<engine::Material> ColourMaterial(const std::string& shader, const std::string& name,
                                                 const engine::Color& color);
// A box of `size` at local position `at` under `parent`.
engine::GameObject* BoxShape(const std::string& name, engine::Transform* parent, const engine::Vector3& size,
                             const engine::Vector3& at, const std::shared_ptr<engine::Material>& material);

}  // namespace content
