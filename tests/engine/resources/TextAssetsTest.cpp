// Text assets read from the assets folder by path without extension.
#include <gtest/gtest.h>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Resources;

// The assets folder is a subfolder of the temporary root, so a test can put a file beside it,
// outside the folder but still inside the part that is cleaned up.
class TextAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetAssetsDirectory(assets()); }
  void TearDown() override { Resources::ResetForTests(); }
  std::filesystem::path assets() const { return root_ / "assets"; }
  void Write(const std::string& relative, const std::string& text) { root_.WriteFile("assets/" + relative, text); }

  testsupport::TempDir root_{"redline-assets"};
};

TEST_F(TextAssetsTest, ExtensionsAreTriedInOrder) {
  struct Case {
    std::string name;
    std::vector<std::string> extensions;  // files present
    std::optional<std::string> expected;  // the extension whose file is read
  };
  // Taken together, the cases fix the order .txt, .xml, .json, .csv, .bytes. In "Tables/Both" the
  // .xml file wins although .bytes and .json are written before it, so the order of creation plays
  // no part.
  const std::vector<Case> cases = {
      {"Language/Configuration", {".txt", ".xml"}, ".txt"},
      {"Tables/Both", {".bytes", ".json", ".xml"}, ".xml"},
      {"Tables/Json", {".csv", ".json"}, ".json"},
      {"Tables/Csv", {".bytes", ".csv"}, ".csv"},
      {"GhostFiles/Run", {".bytes"}, ".bytes"},
      {"Pictures/NotText", {".png"}, std::nullopt},
  };
  // Each file contains its own name with extension, for example "Tables/Both.xml", so the text
  // read back tells which file was chosen.
  for (const Case& c : cases)
    for (const auto& ext : c.extensions) Write(c.name + ext, c.name + ext);
  engine::LogCapture log;
  for (const Case& c : cases) {
    std::optional<std::string> text = Resources::LoadText(c.name);
    if (c.expected) {
      EXPECT_EQ(text, c.name + *c.expected) << c.name;
    } else {
      EXPECT_EQ(text, std::nullopt) << c.name;
    }
  }
}

TEST_F(TextAssetsTest, BinaryContentIsKeptWhole) {
  // The explicit length is needed: without it the string would end at the zero byte after "gh".
  // The eight bytes also hold a line ending and a byte that is not valid UTF-8, which a text
  // conversion could change.
  const std::string bytes("gh\0st\r\n\xff", 8);
  Write("GhostFiles/Binary.bytes", bytes);
  EXPECT_EQ(Resources::LoadText("GhostFiles/Binary"), bytes);
}

TEST_F(TextAssetsTest, PathsOutsideTheFolderAreRefused) {
  // A file the refused paths would reach if they were followed.
  root_.WriteFile("secret.txt", "password");
  Write("Language/English.txt", "hello");
  // Both relative and absolute paths are tried. The last one names the very file written above,
  // without its extension because LoadText adds that itself.
  const std::vector<std::string> refused = {"../secret", "Language/../../secret", "..", "/etc/hostname",
                                            (root_.path() / "secret").string()};
  for (const std::string& path : refused) {
    // The capture is renewed for each path, so every refusal has to log its own error, even after
    // an earlier one.
    engine::LogCapture log;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "refused")) << path;
    EXPECT_FALSE(log.contains("password"));
  }
  // Listing has to obey the same boundary as loading.
  EXPECT_TRUE(Resources::ListTexts("..").empty());
  // A name that merely contains dots is fine.
  Write("Language/v1..2.txt", "dots");
  EXPECT_EQ(Resources::LoadText("Language/v1..2"), "dots");
}

TEST_F(TextAssetsTest, MissingTextIsLoggedOnce) {
  engine::LogCapture log;
  EXPECT_EQ(Resources::LoadText("CountryNames/Nope"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("CountryNames/Nope"), std::nullopt);
  EXPECT_EQ(log.count("CountryNames/Nope"), 1);
}

TEST_F(TextAssetsTest, ListTextsNamesTheFolderSorted) {
  Write("GhostFiles/track2.bytes", "b");
  Write("GhostFiles/track1.txt", "a");
  Write("GhostFiles/track1.json", "a again");  // the same asset twice: listed once
  Write("GhostFiles/old/track0.csv", "c");
  Write("GhostFiles/cover.png", "not text");
  Write("GhostFilesOther/x.txt", "not under the folder");
  // Names are relative to the folder asked for and keep the subfolder but not the extension. The
  // picture is left out because its extension is not a text one.
  EXPECT_EQ(Resources::ListTexts("GhostFiles"), (std::vector<std::string>{"old/track0", "track1", "track2"}));
  EXPECT_EQ(Resources::ListTexts("GhostFiles/"), Resources::ListTexts("GhostFiles"));
  EXPECT_TRUE(Resources::ListTexts("Missing").empty());
}

TEST_F(TextAssetsTest, FolderComesFromTheSettingWhenNotSet) {
  Write("CountryNames/CountryCodes.csv", "FR;France");
  Resources::ResetForTests();  // forget SetAssetsDirectory
  // The setting is consulted only while no folder has been set in code, which is why the reset
  // above must come first.
  engine::Settings::Instance().SetOverride("assets_dir", assets().string());
  EXPECT_EQ(Resources::AssetsDirectory(), assets());
  EXPECT_EQ(Resources::LoadText("CountryNames/CountryCodes"), "FR;France");
  engine::Settings::Instance().SetOverride("assets_dir", "");
  // An explicit folder wins over the setting.
  testsupport::TempDir other{"redline-assets2"};
  engine::Settings::Instance().SetOverride("assets_dir", assets().string());
  Resources::SetAssetsDirectory(other.path());
  // The setting still points at the folder that holds this file, so finding nothing proves that
  // the empty explicit folder was the one searched.
  EXPECT_EQ(Resources::LoadText("CountryNames/CountryCodes"), std::nullopt);
  engine::Settings::Instance().SetOverride("assets_dir", "");
}

}  // namespace
