/*
 * Checks a process-wide settings store that answers each key from the strongest layer holding it:
 * override, environment, file, then default. The tests feed layers in through SetDefault,
 * LoadFile, ScopedEnv and SetOverride, and read them back through the typed getters, SourceOf, Has
 * and Describe. Settings files go into a temporary folder owned by the fixture. LogCapture
 * collects what the store reports, because bad input must show up as a logged error and a fallback
 * value.
 */
#include "engine/config/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/config/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ScopedEnv;

class SettingsTest : public ::testing::Test {
 protected:
  // The store is one shared instance, so it is reset on both sides of a test: before, against
  // whatever ran earlier, and after, so that nothing leaks into later tests.
  void SetUp() override { settings().ResetForTests(); }
  void TearDown() override { settings().ResetForTests(); }

  static Settings& settings() { return Settings::Instance(); }

  // Reuses one file name, so a later call in the same test replaces the earlier text. Load a file
  // before writing the next.
  std::filesystem::path WriteFile(const std::string& text) { return dir_.WriteFile("settings.json", text); }

  testsupport::TempDir dir_{"redline-settings"};
};

TEST_F(SettingsTest, EnvironmentNameUpperCasesAndReplacesSeparators) {
  // Dots and dashes both turn into underscores, so two keys can share one variable: "server.url"
  // and "server-url" would both map to REDLINE_SERVER_URL.
  EXPECT_EQ(Settings::EnvironmentName("server.url"), "REDLINE_SERVER_URL");
  EXPECT_EQ(Settings::EnvironmentName("games-service.app-id"), "REDLINE_GAMES_SERVICE_APP_ID");
}

TEST_F(SettingsTest, HigherLayersWin) {
  struct Case {
    const char* name;
    bool inFile;
    bool inEnv;
    bool overridden;
    const char* expected;
    Settings::Source source;
  };
  // Each row switches on some layers above the default and names the one that must win. The last
  // row fills all four, so only the full order override, environment, file, default satisfies the
  // table.
  const Case cases[] = {
      {"default only", false, false, false, "from-default", Settings::Source::Default},
      {"file over default", true, false, false, "from-file", Settings::Source::File},
      {"env over file", true, true, false, "from-env", Settings::Source::Environment},
      {"env over default", false, true, false, "from-env", Settings::Source::Environment},
      {"override over env", true, true, true, "from-override", Settings::Source::Override},
  };
  const std::string key = "server.base-url";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows share the store, so a file value left by an earlier row could otherwise answer for this
    // one.
    settings().ResetForTests();
    settings().SetDefault(key, "from-default");
    // Rows without a file still call LoadFile, with a path nothing was written to, so they also
    // show that a missing file leaves the other layers working.
    settings().LoadFile(c.inFile ? WriteFile(R"({"server.base-url": "from-file"})") : dir_.path() / "missing.json");
    // The variable is set after LoadFile, so the store has to notice it without a reload. nullopt
    // stands for a variable that is not set.
    ScopedEnv env("REDLINE_SERVER_BASE_URL", c.inEnv ? std::optional<std::string>("from-env") : std::nullopt);
    if (c.overridden) settings().SetOverride(key, "from-override");
    EXPECT_EQ(settings().GetString(key), c.expected);
    EXPECT_EQ(settings().SourceOf(key), c.source);
    EXPECT_TRUE(settings().Has(key));
  }
  // A key that no layer holds reports absence and hands back the caller's fallback.
  EXPECT_FALSE(settings().Has("no.such.key"));
  EXPECT_EQ(settings().GetString("no.such.key", "fallback"), "fallback");
}

TEST_F(SettingsTest, DefaultFileFollowsXdgConfigHome) {
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", dir_.path().string());
    EXPECT_EQ(Settings::DefaultFilePath(), dir_.path() / "redline" / "settings.json");
  }
  // Without XDG_CONFIG_HOME the path falls back to .config under HOME, which points into the
  // temporary folder so that the result does not depend on the user running the test.
  ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv home("HOME", dir_.path().string());
  EXPECT_EQ(Settings::DefaultFilePath(), dir_.path() / ".config" / "redline" / "settings.json");
}

TEST_F(SettingsTest, BoolParsing) {
  struct Case {
    const char* text;
    bool fallback;
    bool expected;
    bool logsError;
  };
  // For text that parses, the fallback is the opposite of the expected value, so silently falling
  // back would fail the row. For text that does not parse, the two are equal and an error must be
  // logged. The row " true" shows that spaces are not trimmed.
  const Case cases[] = {
      {"1", false, true, false},     {"true", false, true, false},   {"TRUE", false, true, false},
      {"Yes", false, true, false},   {"on", false, true, false},     {"ON", false, true, false},
      {"0", true, false, false},     {"false", true, false, false},  {"False", true, false, false},
      {"NO", true, false, false},    {"off", true, false, false},    {"Off", true, false, false},
      {"", true, true, true},        {"2", false, false, true},      {"y", true, true, true},
      {" true", false, false, true}, {"enabled", true, true, true},  {"-1", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    settings().SetOverride("feature.flag", c.text);
    // A new capture for each row keeps the count below to this row's single read.
    LogCapture log;
    EXPECT_EQ(settings().GetBool("feature.flag", c.fallback), c.expected);
    EXPECT_EQ(log.count("feature.flag"), c.logsError ? 1 : 0);
  }
  // Typed defaults read back as their own type.
  settings().SetDefault("audio.enabled", true);
  // The fallback is false, so true can only come from the stored default.
  EXPECT_TRUE(settings().GetBool("audio.enabled", false));
  EXPECT_FALSE(settings().GetBool("absent.flag", false));
}

// A number must take up the whole text. "2.5" and "1e3" read as doubles but not as ints, "12abc"
// as neither, and 99999999999 is too large for an int yet still a valid double.
TEST_F(SettingsTest, NumbersParseWholeTextOrFallBack) {
  struct Case {
    const char* text;
    int asInt;
    double asDouble;
  };
  // -1 and -0.5 are the fallbacks: the text does not parse as that type.
  const Case cases[] = {
      {"42", 42, 42.0},       {"-7", -7, -7.0},   {"2.5", -1, 2.5},  {"1e3", -1, 1000.0},
      {"12abc", -1, -0.5},    {"", -1, -0.5},     {"abc", -1, -0.5}, {"99999999999", -1, 99999999999.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    settings().SetOverride("n", c.text);
    EXPECT_EQ(settings().GetInt("n", -1), c.asInt);
    EXPECT_EQ(settings().GetDouble("n", -0.5), c.asDouble);
  }
  settings().SetDefault("physics.step", 0.02);
  settings().SetDefault("race.laps", 3);
  // The comparison is exact, so keeping a default must not cost it any digits.
  EXPECT_EQ(settings().GetDouble("physics.step", 0.0), 0.02);
  EXPECT_EQ(settings().GetInt("race.laps", 0), 3);
}

TEST_F(SettingsTest, FileValuesMayBeStringNumberOrBool) {
  LogCapture log;
  // One unusable entry must not reject the file: the keys beside the null, the object and the
  // array still load, while each of those three is left out with an error naming it.
  settings().LoadFile(WriteFile(
      R"({"race.laps": 5, "physics.step": 0.025, "audio.enabled": false, "server.url": "http://127.0.0.1:8080",
          "bad.null": null, "bad.object": {"x": 1}, "bad.array": [1]})"));
  EXPECT_EQ(settings().GetInt("race.laps", 0), 5);
  // A number from the file reads as text in its plain form, "5" and not "5.0".
  EXPECT_EQ(settings().GetString("race.laps"), "5");
  EXPECT_EQ(settings().GetDouble("physics.step", 0.0), 0.025);
  EXPECT_FALSE(settings().GetBool("audio.enabled", true));
  EXPECT_EQ(settings().GetString("server.url"), "http://127.0.0.1:8080");
  for (const char* bad : {"bad.null", "bad.object", "bad.array"}) {
    EXPECT_FALSE(settings().Has(bad)) << bad;
    EXPECT_TRUE(log.contains(LogLevel::Error, bad)) << bad;
  }
}

TEST_F(SettingsTest, BrokenFileIsLoggedAndIgnored) {
  struct Case {
    const char* name;
    std::string text;
    std::uintmax_t size = 0;  // grown to this many (NUL) bytes when set
  };
  const Case cases[] = {
      {"truncated", R"({"race.laps": 5, )"},
      {"not json", "race.laps = 5\n"},
      {"not an object", "[5]"},
      {"empty", ""},
      // Good JSON, but more than a settings file ever holds: not read at all.
      {"over 1 MiB", R"({"race.laps": 9})" + std::string(1024 * 1024, ' ')},
      {"1 GiB of NULs", "", std::uintmax_t{1} << 30},
  };
  settings().SetDefault("race.laps", 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A good file goes in first, so that there is a file value of 9 for the broken one to
    // displace.
    settings().LoadFile(WriteFile(R"({"race.laps": 9})"));
    ASSERT_EQ(settings().GetInt("race.laps", 0), 9);
    // The capture starts after the good load, so it holds only what the broken file causes.
    LogCapture log;
    std::filesystem::path path = WriteFile(c.text);
    // Growing the file pads it with zero bytes, which spares the test from building 1 GiB of text
    // in memory.
    if (c.size > 0) std::filesystem::resize_file(path, c.size);
    settings().LoadFile(path);
    // Getting 3 and not 9 shows that a failed load also drops the values of the file loaded before
    // it. The row over 1 MiB itself contains 9, so parsing it would fail here as well.
    EXPECT_EQ(settings().GetInt("race.laps", 0), 3);
    EXPECT_EQ(settings().SourceOf("race.laps"), Settings::Source::Default);
    // This must stop the test on failure, because the next checks index the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(path.string()), std::string::npos);
  }
  LogCapture log;
  settings().LoadFile(dir_.path() / "does-not-exist.json");
  // A file that does not exist is a normal state, so unlike a broken one it logs nothing.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(settings().GetInt("race.laps", 0), 3);
}

TEST_F(SettingsTest, SecretValuesNeverReachLogsOrDescribe) {
  const std::string fromEnv = "env-Zq81-secret";
  const std::string fromFile = "file-Kx42-secret";
  const std::string fromDefault = "default-Pw77-secret";
  LogCapture log;

  // The two orders are both covered: push.key gets its default before it is declared secret,
  // backend.token afterwards. Either way the default must be dropped and an error logged.
  settings().SetDefault("push.key", fromDefault);
  settings().DeclareSecret("push.key");
  settings().DeclareSecret("backend.token");
  settings().DeclareSecret("unset.secret");
  settings().SetDefault("backend.token", fromDefault);
  settings().SetDefault("server.url", "http://127.0.0.1:1");

  // A secret can never come from a default.
  EXPECT_FALSE(settings().Has("push.key"));
  EXPECT_FALSE(settings().Has("backend.token"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "push.key"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "backend.token"));

  settings().LoadFile(WriteFile("{\"backend.token\": \"" + fromFile + "\"}"));
  // One secret arrives through the environment and the other through the file, so both of these
  // layers are shown to be accepted.
  ScopedEnv env("REDLINE_PUSH_KEY", fromEnv);
  EXPECT_EQ(settings().GetString("push.key"), fromEnv);
  EXPECT_EQ(settings().GetString("backend.token"), fromFile);

  // Reading a secret as the wrong type reports the key, not the value.
  log.clear();
  EXPECT_EQ(settings().GetInt("push.key", 4), 4);
  EXPECT_FALSE(settings().GetBool("backend.token", false));
  EXPECT_EQ(settings().GetDouble("push.key", 1.5), 1.5);
  // push.key was misread twice, as an int and as a double, and backend.token once, so each failed
  // read logs one line.
  EXPECT_EQ(log.count("push.key"), 2);
  EXPECT_EQ(log.count("backend.token"), 1);

  // A malformed file whose broken spot sits right after a secret value: the
  // parser's message would quote it.
  settings().LoadFile(WriteFile("{\"backend.token\": \"" + fromFile + "\" oops}"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "settings.json"));

  std::string described = settings().Describe();
  EXPECT_NE(described.find("push.key = (set)"), std::string::npos) << described;
  // A secret that was declared but never given a value is still listed, which lets a reader tell a
  // missing one from one that is set.
  EXPECT_NE(described.find("unset.secret = (not set)"), std::string::npos) << described;
  // The name of the variable that supplies a secret may be shown, though its value may not.
  EXPECT_NE(described.find("REDLINE_PUSH_KEY"), std::string::npos) << described;
  // An ordinary value appears in full, so the checks below cannot pass merely because Describe
  // hides everything.
  EXPECT_NE(described.find("http://127.0.0.1:1"), std::string::npos) << described;

  for (const std::string& secret : {fromEnv, fromFile, fromDefault}) {
    EXPECT_EQ(described.find(secret), std::string::npos) << secret;
    EXPECT_FALSE(log.contains(secret)) << secret;
    // Nor a part of it long enough to matter.
    EXPECT_FALSE(log.contains(secret.substr(0, 8))) << secret;
  }
}

TEST_F(SettingsTest, DescribeNamesEachKeysSource) {
  settings().SetDefault("race.laps", 3);
  settings().SetDefault("server.url", "http://default");
  settings().SetOverride("server.url", "http://override");
  std::string described = settings().Describe();
  // Values are shown as quoted text followed by the winning layer, so the int 3 appears as "3".
  EXPECT_NE(described.find("race.laps = \"3\"  [default]"), std::string::npos) << described;
  EXPECT_NE(described.find("server.url = \"http://override\"  [override]"), std::string::npos) << described;
  // Only the winning value is listed; the default hidden beneath the override does not appear.
  EXPECT_EQ(described.find("http://default"), std::string::npos) << described;
}

}  // namespace
}  // namespace engine
