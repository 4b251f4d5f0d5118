/*
 * Checks who sees a change to a material or mesh that several objects share. Asking a renderer or
 * mesh filter for its own material or mesh makes a private copy on first use and puts it in place
 * of the shared one, while the shared accessors return what is in use without copying. The middle
 * test covers a single material's properties, reached by name or by id.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Exact comparison is enough because the colours are stored and read back, not computed.
bool sameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(MaterialTest, InstanceChangesNeverReachSharedMaterialOrOtherRenderers) {
  World world;
  auto shared = Material::Create("Standard", "Paint");
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);

  // This call has a side effect: from here on the renderer no longer follows changes to the shared
  // material.
  Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(a->material(), own);  // made once, then reused
  EXPECT_EQ(own->name(), "Paint (Instance)");
  own->setColor(Color::red());
  own->SetFloat("_EmissionStrength", 2.0f);

  EXPECT_TRUE(sameColor(shared->color(), Color::white()));
  EXPECT_FALSE(shared->HasProperty("_EmissionStrength"));
  EXPECT_EQ(b->sharedMaterial(), shared.get());
  EXPECT_EQ(a->sharedMaterial(), own);  // the renderer now draws its own copy

  // A copy of the object shares the instance until it asks for its own.
  GameObject* clone = Instantiate(a->gameObject());
  auto* c = clone->GetComponent<MeshRenderer>();
  EXPECT_EQ(c->sharedMaterial(), own);
  // Asking the clone for its material splits it from the instance it shared, so blue reaches
  // neither the red instance nor the white original.
  c->material()->setColor(Color::blue());
  EXPECT_TRUE(sameColor(own->color(), Color::red()));
  EXPECT_TRUE(sameColor(b->sharedMaterial()->color(), Color::white()));
}

TEST(MaterialTest, PropertiesByNameAndId) {
  World world;
  Material m("Custom/Road");
  EXPECT_TRUE(m.HasProperty("_Color"));  // every material has a main colour
  EXPECT_FALSE(m.HasProperty("_ReflectColor"));

  m.SetColor("_ReflectColor", Color(0.1f, 0.2f, 0.3f, 0.4f));
  const Vector4 v = m.GetVector(Shader::PropertyToID("_ReflectColor"));  // colours and vectors share a slot
  EXPECT_EQ(v, Vector4(0.1f, 0.2f, 0.3f, 0.4f));
  // Reading a property that was never set gives zero or null, not an error.
  EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(m.GetTexture("_Missing"), nullptr);

  auto tex = Texture2D::Create(2, 2, "snow");
  m.setMainTexture(tex);
  EXPECT_EQ(m.mainTexture(), tex);
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.0f, 0.0f));
  m.setMainTextureOffset({0.0f, 0.5f});
  // The main texture is the property "_MainTex", so its offset can be read under that name too.
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.0f, 0.5f));
  EXPECT_EQ(m.mainTexture(), tex);  // the offset keeps the texture
  EXPECT_EQ(m.renderQueue(), Material::kGeometryQueue);
  m.setRenderQueue(5000);
  EXPECT_EQ(m.renderQueue(), 5000);
}

TEST(MaterialTest, MeshFilterInstanceIsPrivate) {
  World world;
  auto shared = Mesh::Box({1, 1, 1});
  auto* fa = GameObject::Create("a")->AddComponent<MeshFilter>();
  auto* fb = GameObject::Create("b")->AddComponent<MeshFilter>();
  fa->setSharedMesh(shared);
  fb->setSharedMesh(shared);
  Mesh* own = fa->mesh();
  ASSERT_NE(own, shared.get());
  // The vertices are copied out, moved and set back as a whole, so changing the copy alone does
  // not touch the mesh.
  std::vector<Vector3> moved = own->vertices();
  for (Vector3& p : moved) p.y += 10.0f;
  own->setVertices(moved);
  // Setting vertices also updates the bounds: a box centred on 0 and raised by 10 has its centre
  // at 10, while the shared box stays at 0.
  EXPECT_FLOAT_EQ(own->bounds().center.y, 10.0f);
  EXPECT_FLOAT_EQ(shared->bounds().center.y, 0.0f);
  EXPECT_EQ(fb->sharedMesh(), shared.get());
}

}  // namespace
