// Sprites and textures by path: PNG files from the assets folder, sprites
// registered in code, the placeholder for what is missing, and unloading.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "tests/support/PngImage.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color32;
using engine::Resources;

// Every test reads from its own temporary folder, and ResetForTests runs after each one, so a
// picture cached or a sprite registered by one test cannot answer a path in the next.
class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetAssetsDirectory(dir_.path()); }
  void TearDown() override { Resources::ResetForTests(); }

  // A 3x2 picture: top row red, green, blue; bottom row white, black, clear.
  void WritePicture(const std::string& path) {
    // Four bytes per pixel, rows from the top down: 3 * 2 * 4 = 24 values, which must match the
    // size given to EncodePng.
    std::vector<uint8_t> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                 255, 255, 255, 255, 0, 0,   0, 255, 0, 0, 0,   0};
    dir_.WriteFile(path + ".png", testsupport::EncodePng(3, 2, rgba));
  }

  testsupport::TempDir dir_{"redline-pictures"};
};

// Alpha is compared as well, so a clear pixel and a black one, equal in r, g and b, still differ.
bool SameColor(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST_F(PicturesTest, PngLoadsIntoATextureAndAWholeSprite) {
  WritePicture("Flags/fr");
  auto texture = Resources::LoadTexture("Flags/fr");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->name(), "fr");
  // Pixel (0, 0) is the lower-left one: the bottom row's white.
  EXPECT_TRUE(SameColor(texture->GetPixel32(0, 0), Color32(255, 255, 255, 255)));
  // With y counted upwards, y = 1 is the top row of this two-row picture, and x = 2 is its last
  // pixel, blue.
  EXPECT_TRUE(SameColor(texture->GetPixel32(2, 1), Color32(0, 0, 255, 255)));
  EXPECT_EQ(Resources::LoadTexture("Flags/fr"), texture);  // cached

  auto sprite = Resources::LoadSprite("Flags/fr");
  ASSERT_NE(sprite, nullptr);
  // The pointers are compared: the sprite must share the texture already cached for the path, not
  // decode the file a second time.
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_FLOAT_EQ(sprite->rect().width, 3.0f);
  EXPECT_FLOAT_EQ(sprite->rect().height, 2.0f);
  // The pivot is a fraction of the rect, not pixels; the middle in pixels would be 1.5 across and
  // 1 up.
  EXPECT_FLOAT_EQ(sprite->pivot().x, 0.5f);
  EXPECT_FLOAT_EQ(sprite->pivot().y, 0.5f);
  EXPECT_EQ(Resources::LoadSprite("Flags/fr"), sprite);
}

TEST_F(PicturesTest, MissingOrBrokenPicturesAnswerThePlaceholderAndLogOnce) {
  dir_.WriteFile("Icons/broken.png", "this is not a png");
  for (const char* path : {"Icons/missing", "Icons/broken"}) {
    // A new capture for each path starts the count from zero, so one path's message cannot be
    // counted for the other.
    engine::LogCapture log;
    auto sprite = Resources::LoadSprite(path);
    auto texture = Resources::LoadTexture(path);
    Resources::LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite, Resources::PlaceholderSprite()) << path;
    EXPECT_EQ(texture, Resources::PlaceholderTexture()) << path;
    EXPECT_EQ(texture->name(), "placeholder");
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(log.count(path), 1) << path;
  }
}

TEST_F(PicturesTest, RegisteredSpritesComeFirst) {
  WritePicture("Flags/de");
  // The registered sprite is 4x4 while the file of the same path is 3x2, so the pointer checks
  // below show which source answered.
  auto plate = engine::Sprite::Create(engine::Texture2D::Create(4, 4, "generated"), engine::Rect(0, 0, 4, 4));
  Resources::RegisterSprite("Flags/de", plate);
  Resources::RegisterSprite("Flags/zz", engine::Sprite::Create(engine::Texture2D::Create(2, 2), engine::Rect(0, 0, 2, 2)));
  EXPECT_EQ(Resources::LoadSprite("Flags/de"), plate);
  EXPECT_EQ(Resources::LoadTexture("Flags/de"), plate->texture());

  // Registered ones under the folder first, then the files, each once.
  WritePicture("Flags/it");
  // "FlagsOther" begins with "Flags" but is another folder, so a plain prefix match would wrongly
  // add a fourth name.
  WritePicture("FlagsOther/es");
  std::vector<std::string> names;
  for (const auto& s : Resources::LoadAllSprites("Flags")) names.push_back(s->name());
  // "Flags/de" exists both as a registered sprite and as a file, yet appears once, as "generated".
  // The names come from the textures, so the sprite on the unnamed texture gives "".
  EXPECT_EQ(names, (std::vector<std::string>{"generated", "", "it"}));
}

TEST_F(PicturesTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds) {
  WritePicture("Bikes/kept");
  WritePicture("Bikes/dropped");
  auto kept = Resources::LoadSprite("Bikes/kept");
  // Weak pointers let the test watch the assets without holding them. Until the unload only the
  // cache keeps them alive, which the next assert confirms.
  std::weak_ptr<engine::Texture2D> dropped = Resources::LoadTexture("Bikes/dropped");
  std::weak_ptr<engine::Sprite> droppedSprite = Resources::LoadSprite("Bikes/dropped");
  ASSERT_FALSE(dropped.expired());

  auto op = Resources::UnloadUnusedAssets();
  ASSERT_NE(op, nullptr);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(dropped.expired());
  EXPECT_TRUE(droppedSprite.expired());
  EXPECT_EQ(Resources::LoadSprite("Bikes/kept"), kept);
  // Holding just the sprite is enough to keep its texture cached too.
  EXPECT_EQ(Resources::LoadTexture("Bikes/kept"), kept->texture());
  // A dropped picture loads again from disk.
  EXPECT_EQ(Resources::LoadTexture("Bikes/dropped")->width(), 3);
}

}  // namespace
