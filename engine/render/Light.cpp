/*
 * Lists a light in the render scene while it is enabled, and removes it on disable or destruction.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace engine {

Light::~Light() {
  if (slot_.registered())
    if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

void Light::OnEnable() { RenderScene::Get().add(this); }

void Light::OnDisable() {
  if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

}  // namespace engine
