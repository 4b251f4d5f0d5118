/*
 * Checks textures and meshes on the CPU side, without a world or a backend: PNG encoding and
 * decoding, the winding and bounds of the built-in shapes, and that bad input is logged and leaves
 * the object unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndOrientation) {
  Texture2D tex(3, 2);
  tex.SetPixel(0, 0, Color::red());  // lower-left
  tex.SetPixel32(2, 1, Color32(10, 20, 30, 128));
  tex.SetPixel(5, 5, Color::green());  // outside: ignored
  const std::vector<uint8_t> png = tex.EncodeToPNG();
  ASSERT_FALSE(png.empty());

  Texture2D back;
  ASSERT_TRUE(back.LoadImage(png));
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  EXPECT_EQ(back.GetPixel32(0, 0).r, 255);
  // Never written, so transparent. A picture flipped on the way would show the red of (0, 0) here
  // instead.
  EXPECT_EQ(back.GetPixel32(0, 1).a, 0);
  const Color32 c = back.GetPixel32(2, 1);
  EXPECT_EQ(c.r, 10);
  EXPECT_EQ(c.b, 30);
  EXPECT_EQ(c.a, 128);
  EXPECT_EQ(back.GetPixel32(-4, 0).r, 255);  // reads clamp to the edge
}

TEST(Texture2DTest, UndecodableBytesLeaveTheTextureAsItWas) {
  Texture2D tex(4, 4);
  tex.Fill(Color::blue());
  LogCapture log;
  const std::vector<uint8_t> junk{1, 2, 3, 4, 5};
  EXPECT_FALSE(tex.LoadImage(junk));
  EXPECT_TRUE(log.contains(LogLevel::Error, "cannot decode"));
  // Both the size and the pixels must survive a failed load, so decoding may not resize the
  // texture first.
  EXPECT_EQ(tex.width(), 4);
  EXPECT_EQ(tex.GetPixel32(1, 1).b, 255);
}

TEST(MeshTest, ShapesFaceOutwards) {
  // Recomputing normals from the triangles must agree with the built ones:
  // a shape wound the wrong way would be drawn inside out.
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
  };
  const Case cases[] = {
      {"box", Mesh::Box({2, 1, 3})},
      {"plane", Mesh::Plane(4, 2)},
      {"strip", Mesh::Strip(2.5f, 10, 4)},
      {"cylinder", Mesh::Cylinder(0.5f, 2, 12)},
      {"sphere", Mesh::Sphere(1, 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vector3> built = c.mesh->normals();
    // The loop below uses one index for both normal arrays, so the counts have to agree before it
    // starts.
    ASSERT_EQ(built.size(), c.mesh->vertices().size());
    ASSERT_FALSE(c.mesh->triangles().empty());
    Mesh copy(*c.mesh);
    copy.RecalculateNormals();
    for (size_t i = 0; i < built.size(); ++i) {
      if (copy.normals()[i] == Vector3::zero()) continue;  // in no triangle
      // 0.7 allows about 45 degrees between the two, as coarse round shapes deviate a little; a
      // reversed triangle gives a negative value.
      EXPECT_GT(Vector3::Dot(copy.normals()[i], built[i]), 0.7f) << "vertex " << i;
    }
  }
  const Bounds b = Mesh::Box({2, 1, 3})->bounds();
  EXPECT_EQ(b.size(), Vector3(2, 1, 3));
  // The strip begins at its origin and runs along +z, so a length of 10 puts the centre at 5, not
  // at 0.
  EXPECT_EQ(Mesh::Strip(2.5f, 10, 4)->bounds().center, Vector3(0, 0, 5));
}

TEST(MeshTest, BadTrianglesAreRejected) {
  auto mesh = Mesh::Plane(1, 1);
  const std::vector<int> before = mesh->triangles();
  LogCapture log;
  // Index 9 lies beyond the plane's vertices, and the next list is no multiple of three. Each call
  // logs one line and keeps the old triangles.
  mesh->setTriangles({0, 1, 9});
  mesh->setTriangles({0, 1});
  EXPECT_EQ(mesh->triangles(), before);
  EXPECT_EQ(log.count("Mesh Plane"), 2);
}

}  // namespace
