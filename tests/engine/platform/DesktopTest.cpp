#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/QuitPluginStandIn.h"
#include "engine/platform/SharePluginStandIn.h"
#include "engine/platform/UrlOpener.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace engine;

namespace {

// Records what would have been started, with a desktop session faked.
class DesktopTest : public platformtest::PlatformFixture {
 protected:
  DesktopTest() {
    const char* d = std::getenv("DISPLAY");
    // Copied into a string because a later setenv may invalidate the pointer getenv returned. An
    // empty optional means unset, which the destructor must tell apart from set but empty.
    savedDisplay_ = d ? std::optional<std::string>(d) : std::nullopt;
    // The runner captures this fixture, so it must not outlive it; the base fixture's destructor
    // installs an empty runner.
    DesktopLauncher::SetRunnerForTests([this](const std::vector<std::string>& argv) {
      started.push_back(argv);
      return true;
    });
  }
  ~DesktopTest() override {
    if (savedDisplay_) setenv("DISPLAY", savedDisplay_->c_str(), 1); else unsetenv("DISPLAY");
  }
  void WithDesktop() {
    // No display has to exist under this name, since the fake runner never connects to one.
    setenv("DISPLAY", ":99", 1);
    DesktopLauncher::SetEnabled(true);
  }

  std::vector<std::vector<std::string>> started;

 private:
  std::optional<std::string> savedDisplay_;
};

TEST_F(DesktopTest, OnlyWebAndMailAddressesAreAccepted) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/store?id=1", true},
      {"HTTP://example.org", true},
      {"mailto:someone@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--x", false},
      {"", false},
  };
  WithDesktop();
  for (const auto& c : cases) {
    // The list grows over the whole test, so it is emptied to make the size below count this case
    // alone.
    started.clear();
    LogCapture cap;
    EXPECT_EQ(UrlOpener::OpenURL(c.url), c.allowed) << c.url;
    EXPECT_EQ(started.size(), c.allowed ? 1u : 0u) << c.url;
    if (c.allowed) {
      // The address must arrive as one whole argument after the program name.
      EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(cap.contains(LogLevel::Error, "OpenURL: refused")) << c.url;
    }
  }
}

TEST_F(DesktopTest, WithoutADesktopAddressesAreOnlyLogged) {
  struct Case {
    const char* what;
    bool enabled;
    const char* display;
  };
  const Case cases[] = {{"not switched on", false, ":0"}, {"no session", true, nullptr}};
  for (const auto& c : cases) {
    DesktopLauncher::SetEnabled(c.enabled);
    // Cleared so that a Wayland session on the test machine cannot stand in for the missing
    // DISPLAY.
    unsetenv("WAYLAND_DISPLAY");
    if (c.display) setenv("DISPLAY", c.display, 1); else unsetenv("DISPLAY");
    LogCapture cap;
    // Logging the address counts as success: the caller gets true although nothing was started.
    EXPECT_TRUE(UrlOpener::OpenURL("https://example.org/rate")) << c.what;
    EXPECT_TRUE(started.empty()) << c.what;
    EXPECT_TRUE(cap.contains(LogLevel::Info, "OpenURL: https://example.org/rate")) << c.what;
  }
}

TEST_F(DesktopTest, ShareSheetStandIns) {
  WithDesktop();
  // A text becomes a mail draft whose fields the text cannot break.
  DesktopShare::ShareText("Hi & bye", "Ride with me: https://x.org/?a=1&b=2");
  ASSERT_EQ(started.size(), 1u);
  // The ampersand in "Hi & bye" must become %26; left raw it would end the subject and begin
  // another mail field.
  EXPECT_EQ(started[0][1],
            "mailto:?subject=Hi%20%26%20bye&body=Ride%20with%20me%3A%20https%3A%2F%2Fx.org%2F%3Fa%3D1%26b%3D2");

  // A picture is opened by its absolute path; a missing one is an error.
  auto png = dataDir() / "card.png";
  { std::ofstream(png) << "png"; }
  EXPECT_TRUE(DesktopShare::ShareFile(png, "my run"));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1], (std::vector<std::string>{"xdg-open", std::filesystem::absolute(png).string()}));
  LogCapture cap;
  EXPECT_FALSE(DesktopShare::ShareFile(dataDir() / "none.png", "x"));
  EXPECT_TRUE(cap.contains(LogLevel::Error, "no file to share"));
  // Still two: the missing picture was turned down before the runner was reached.
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(DesktopTest, SharePluginInitialisesWithTheActivityAndShares) {
  AndroidJavaClass share(SharePluginStandIn::kClassName);
  auto activity = AndroidJavaClass(JavaBridge::kPlayerClass).GetStatic<AndroidJavaObject>(JavaBridge::kCurrentActivityField);
  share.CallStatic("Initialize", activity);
  EXPECT_TRUE(SharePluginStandIn::Current().initialized());
  LogCapture cap;
  share.CallStatic("Share", "subject", "join me");
  EXPECT_EQ(SharePluginStandIn::Current().shares(), 1);
  EXPECT_TRUE(cap.contains("Share: subject | join me"));
}

TEST_F(DesktopTest, QuitHelperEndsTheFrameLoop) {
  // The helper can be reached as a static field or a static method of the same name; both must
  // give an object that can quit.
  for (bool asField : {true, false}) {
    World fresh;
    AndroidJavaClass quit(QuitPluginStandIn::kClassName);
    AndroidJavaObject helper = asField ? quit.GetStatic<AndroidJavaObject>("Instance")
                                       : quit.CallStatic<AndroidJavaObject>("Instance");
    EXPECT_FALSE(fresh.quitRequested());
    helper.Call("AN_Exit");
    EXPECT_TRUE(fresh.quitRequested()) << asField;
  }
}

}  // namespace
