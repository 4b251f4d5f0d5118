#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SharePluginStandIn.h"
#include "engine/render/Screen.h"
#include "game/ads/CameraShare.h"
#include "game/ads/QzoNativeShare.h"
#include "tests/game/ads/AdsFixture.h"

using namespace engine;

namespace {

class ShareTest : public adstest::AdsFixture {
 protected:
  ShareTest() {
    Screen::SetResolution(64, 32);  // small pictures keep the test quick
    share = GameObject::Create("QzoNativeShare")->AddComponent<QzoNativeShare>();
  }
  // The resolution is global, so it is put back for the tests that follow.
  ~ShareTest() override { Screen::ResetForTests(); }

  static std::string ReadAll(const std::filesystem::path& p) {
    // Binary mode keeps the picture's bytes unchanged on platforms that translate line ends in
    // text files.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  QzoNativeShare* share = nullptr;
};

TEST_F(ShareTest, StartsThePluginWithTheActivityAndSharesTexts) {
  EXPECT_TRUE(SharePluginStandIn::Current().initialized());
  auto init = JavaBridge::Instance().RecordedCalls(SharePluginStandIn::kClassName, "Initialize");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].args.at(0).type(), JavaType::Object);

  share->ShareText("Invite", "https://example.org/moto?id=7");
  auto calls = JavaBridge::Instance().RecordedCalls(SharePluginStandIn::kClassName, "Share");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args, (JavaArgs{"Invite", "https://example.org/moto?id=7"}));

  // A later copy destroys itself and leaves the first registered.
  GameObject::Create("QzoNativeShare")->AddComponent<QzoNativeShare>();
  // The duplicate's destruction gets a frame to take effect before the registered instance is
  // compared.
  NextFrame();
  EXPECT_EQ(QzoNativeShare::GetInstance(), share);
}

TEST_F(ShareTest, AScreenshotIsSharedOnceWrittenNeverAnOlderOne) {
  auto path = dataDir() / "ChallengeScreen.png";
  { std::ofstream(path) << "an older picture"; }
  LogCapture cap;
  share->ShareScreenshot("I won!", "ChallengeScreen.png");
  EXPECT_FALSE(std::filesystem::exists(path));  // the older picture is gone at once
  ASSERT_TRUE(RunUntil([&] { return cap.contains("Share file: "); }, 60));
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
  // The older text would give "n o" here.
  EXPECT_EQ(ReadAll(path).substr(1, 3), "PNG");
  EXPECT_TRUE(cap.contains("(image/png) | I won!"));
  EXPECT_EQ(cap.count("Share file: "), 1);
}

TEST_F(ShareTest, TheScreenshotWaitRunsOnUnscaledTimeAndGivesUp) {
  Time::setTimeScale(0.0f);  // a paused game
  LogCapture cap;
  // A picture that can never be written.
  share->ShareScreenshot("title", "no-such-folder/shot.png");
  // 95 frames of 0.1 s make 9.5 s, just short of the limit. The 10 frames below bring the wait to
  // 10.5 s, past it.
  world().RunFrames(95, 0.1f);
  EXPECT_FALSE(cap.contains("after 10 s"));
  world().RunFrames(10, 0.1f);
  EXPECT_TRUE(cap.contains(LogLevel::Error, "QzoNativeShare.ShareScreenshot: no screenshot at"));
  EXPECT_TRUE(cap.contains("after 10 s"));
  EXPECT_FALSE(cap.contains("Share file: "));
  // Giving up must also end the waiting routine, not just log the error.
  EXPECT_EQ(world().runningRoutineCount(), 0);
}

TEST_F(ShareTest, CameraShareHandsOverTheCamerasNextFrame) {
  auto* camObject = GameObject::Create("ShareCamera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->setClearFlags(CameraClearFlags::SolidColor);
  camera->setBackgroundColor(Color(1, 0, 0, 1));
  auto* capture = camObject->AddComponent<CameraShare>();
  capture->m_camera = camera;
  NextFrame();

  int calls = 0;
  Texture2DPtr got;
  capture->GetpixelsScreen([&](Texture2DPtr t) {
    ++calls;
    got = std::move(t);
  });
  // The render target has to exist as soon as the request returns, so that the next frame already
  // draws into it.
  ASSERT_TRUE(capture->Render());
  EXPECT_EQ(camera->targetTexture(), capture->Render());
  EXPECT_EQ(capture->Render()->depth(), 16);
  EXPECT_TRUE(capture->m_capture);
  world().RunFrames(3);
  ASSERT_EQ(calls, 1);  // disarmed after the first frame
  ASSERT_TRUE(got);
  // The picture has the 64 by 32 size that the fixture gave the screen.
  EXPECT_EQ(got->width(), 64);
  EXPECT_EQ(got->height(), 32);
  EXPECT_FALSE(capture->m_capture);
}

}  // namespace
