/*
 * Checks how a list of command-line arguments becomes run options, and that the help text keeps up
 * with them. ParseRunOptions yields either the options or nothing plus a message in the caller's
 * error string, and the tests look for the telling part of that message, not its full wording.
 * Options and help lines added through RunnerExtensions are shared state outside the parser, so
 * they are registered before the call that should see them.
 */
#include <gtest/gtest.h>

#include "engine/app/Runner.h"

using namespace engine;

namespace {

TEST(RunnerOptionsTest, ParsesKnownOptionsAndRejectsBadInput) {
  std::string error;
  auto o = ParseRunOptions({"--headless", "--frames", "600", "--data-dir", "/tmp/x", "--seconds", "2.5"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 600);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);

  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // "12abc" must be refused as a whole and not read as 12, and an empty folder name counts as a
  // missing one.
  const Case bad[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "whole number"},
      {{"--frames", "12abc"}, "whole number"},
      {{"--seconds", "soon"}, "number of seconds"},
      {{"--data-dir", ""}, "needs a directory"},
      {{"--bogus"}, "unknown option"},
  };
  for (const auto& c : bad) {
    // The string is reused between cases; emptied first, it cannot pass a case on the message of
    // the one before.
    error.clear();
    EXPECT_FALSE(ParseRunOptions(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(RunnerOptionsTest, ExtensionOptionsAreParsedAndListed) {
  // The second field says whether the option takes a value. With true the next argument is
  // consumed, here "v1", and the help shows the name followed by VALUE.
  RunnerExtensions::AddOption({"--test-flag-x", false, "a test flag"});
  RunnerExtensions::AddOption({"--test-value-x", true, "a test value"});
  std::string error;
  auto o = ParseRunOptions({"--test-flag-x", "--test-value-x", "v1"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(ExtraOption(*o, "--test-flag-x"));
  EXPECT_EQ(ExtraOption(*o, "--test-value-x").value_or(""), "v1");
  // An option that was not given comes back empty, which keeps it apart from a flag that was.
  EXPECT_FALSE(ExtraOption(*o, "--other"));
  EXPECT_NE(RunnerHelpText().find("--test-value-x VALUE"), std::string::npos);
}

// The engine's own text speaks of no game; a game adds its lines.
TEST(RunnerOptionsTest, HelpTextCarriesTheLinesTheGameAdds) {
  EXPECT_EQ(RunnerHelpText().find("nitro"), std::string::npos);
  RunnerExtensions::AddHelpText("Keys: test keys.\n");
  const std::string help = RunnerHelpText();
  // Added lines go directly before the engine's own F11 line, so the position is checked along
  // with the text.
  EXPECT_NE(help.find("\nKeys: test keys.\nF11 toggles fullscreen"), std::string::npos) << help;
}

}  // namespace

namespace {

TEST(RunnerOptionsTest, WindowAndScreenshotOptions) {
  std::string error;
  auto defaults = ParseRunOptions({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->windowWidth, 1280);
  EXPECT_EQ(defaults->windowHeight, 720);
  EXPECT_FALSE(defaults->fullscreen);

  // A capital X separates the sizes as well. --fullscreen and --windowed undo each other and the
  // last one given counts, which is tried in both orders.
  auto o = ParseRunOptions({"--fullscreen", "--windowed", "800X450", "--screenshot", "shot.png", "--frames", "5"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->windowWidth, 800);
  EXPECT_EQ(o->windowHeight, 450);
  EXPECT_FALSE(o->fullscreen) << "the later --windowed wins";
  EXPECT_EQ(o->screenshot, "shot.png");
  EXPECT_TRUE(ParseRunOptions({"--windowed", "640x360", "--fullscreen"}, error)->fullscreen);

  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Width and height must both be present, positive and within a limit that 99999 exceeds. The
  // last case is a clash of two options: a picture needs a frame to be taken from, so --screenshot
  // rules out --frames 0.
  const Case bad[] = {
      {{"--windowed", "800"}, "such as 1280x720"},
      {{"--windowed", "0x600"}, "such as 1280x720"},
      {{"--windowed", "800x-1"}, "such as 1280x720"},
      {{"--windowed", "99999x600"}, "such as 1280x720"},
      {{"--windowed"}, "needs a value"},
      {{"--screenshot", ""}, "needs a file name"},
      {{"--screenshot", "a.png", "--frames", "0"}, "at least one frame"},
  };
  for (const auto& c : bad) {
    error.clear();
    EXPECT_FALSE(ParseRunOptions(c.args, error)) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  EXPECT_NE(RunnerHelpText().find("--screenshot FILE"), std::string::npos);
}

}  // namespace
