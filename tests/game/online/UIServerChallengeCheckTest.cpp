// The challenge server check: which popup each service state shows, the
// answers their closes give, and the time-out on unscaled frame time.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputInjector.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/online/ChallengesWebService.h"
#include "game/online/UIServerChallengeCheck.h"
#include "game/ui/UIGenericPopUp.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::GameObject;

// Holds the reply until the test gives it.
class HeldServiceInfo : public ChallengesWebService {
 public:
  // A request is counted and its callback parked, so no answer exists until Reply runs. A second
  // request made before a reply replaces the parked callback.
  void GetServiceInfo(std::function<void(sServerState)> callback) override {
    ++asked;
    pending = std::move(callback);
  }
  void Reply(sServerState state) {
    // The callback leaves the member before it runs, so a check started from inside it can park a
    // new one without losing it. A second Reply with no new request in between does nothing.
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(state);
  }
  int asked = 0;
  std::function<void(sServerState)> pending;
};

class ServerChallengeCheckTest : public uitest::UiFixture {
 protected:
  ServerChallengeCheckTest() {
    gui = MakeScreens();
    service = GameObject::Create("ChallengesWebService")->AddComponent<HeldServiceInfo>();
    check = GameObject::Create("UIServerChallengeCheck")->AddComponent<UIServerChallengeCheck>();
    check->_service = service;
    Frame();
  }
  // The time scale is global and one test sets it to zero, so it is put back for whatever runs
  // next.
  ~ServerChallengeCheckTest() override { engine::Time::setTimeScale(1.0f); }

  void Frame(float dt = 1.0f / 60.0f) { world().Frame(dt); }
  // The wall clock is moved past the time-out: the frames' unscaled time
  // decides.
  void Check() {
    check->CheckServer([this](bool yes) { answers.push_back(yes); });
    engine::WallClock::AdvanceForTests(16.0);
  }
  static UIGenericPopUp* Popup() {
    GameObject* go = GameObject::Find("Canvas/UiGenericPopUp");
    return go ? go->GetComponent<UIGenericPopUp>() : nullptr;
  }
  // Inactive children are skipped, so a closed popup that still hangs under the canvas does not
  // count.
  int Popups() const {
    int n = 0;
    GameObject* canvas = GameObject::Find("Canvas");
    for (engine::Transform* child : canvas->transform()->children())
      if (child->gameObject()->name() == "UiGenericPopUp" && child->gameObject()->activeSelf()) ++n;
    return n;
  }

  GuiManager* gui = nullptr;
  HeldServiceInfo* service = nullptr;
  UIServerChallengeCheck* check = nullptr;
  std::vector<bool> answers;
};

TEST_F(ServerChallengeCheckTest, TheFirstProblemDecidesThePopupAndItsCloseAnswersNo) {
  struct Case {
    const char* what;
    sServerState state;
    const char* titleKey;  // "" when no popup shows
  };
  // The rows fix the order of precedence by field position: the fourth flag wins over the rest,
  // then the first, the second and the third. Row three sets the second and third and gets the
  // offline title, so the second wins.
  const Case cases[] = {
      {"everything set", {true, true, true, true}, "txtServerErrorTitle"},
      {"no internet and offline", {true, true, false, false}, "txtNoInternetTitle"},
      {"offline and incompatible", {false, true, true, false}, "txtWebServiceOfflineTitle"},
      {"incompatible", {false, false, true, false}, "txtActualizarJuegoTitle"},
      {"fine", {}, ""},
  };
  for (const Case& c : cases) {
    // Both ways of closing run in the same fixture, so each pass has to end with no popup left for
    // the next one to find.
    for (bool byBackKey : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (byBackKey ? ", back key" : ", accept"));
      answers.clear();
      Check();
      service->Reply(c.state);
      Frame();
      if (!*c.titleKey) {
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(Popup(), nullptr);
        continue;
      }
      // The reply alone does not answer the caller while a popup is up; the close does.
      EXPECT_TRUE(answers.empty());
      ASSERT_NE(Popup(), nullptr);
      EXPECT_EQ(check->ShownTitleKey(), c.titleKey);
      EXPECT_EQ(Popup()->title->text(), LanguageSettings::GetString(c.titleKey));
      EXPECT_TRUE(Popup()->warning->activeSelf());
      if (byBackKey) {
        engine::InputInjector::KeyPress(engine::KeyCode::Escape);
      } else {
        Popup()->Accept();
      }
      Frame();
      EXPECT_EQ(answers, std::vector<bool>{false});
      // The answer is due one frame after the close, the popup's disappearance one frame later.
      Frame();
      EXPECT_EQ(Popup(), nullptr);
    }
  }
}

TEST_F(ServerChallengeCheckTest, AcceptingTheUpdatePopupOpensTheStorePageAndAnswersNo) {
  // The capture has to exist before Accept, because the opened address is checked through the log
  // line written then.
  engine::LogCapture log;
  Check();
  service->Reply({false, false, true, false});
  Frame();
  ASSERT_NE(Popup(), nullptr);
  Popup()->Accept();
  Frame();
  EXPECT_EQ(answers, std::vector<bool>{false});
  const std::string page = RemotePropertyKeys::GameStorePage();
  EXPECT_NE(page.find("/store/apps/details?id=" + engine::Application::identifier()), std::string::npos);
  EXPECT_TRUE(log.contains("OpenURL: " + page));
}

TEST_F(ServerChallengeCheckTest, TheTimeOutFiresOnlyAboveFifteenUnscaledSeconds) {
  engine::Time::setTimeScale(0.0f);
  // Without this frame the check would start on the constructor's 1/60 s frame, and the sum below
  // would not land on exactly 15.0.
  Frame(0.5f);
  Check();
  // The frame of the call counts: 0.5 s, then 29 more half seconds make 15.0.
  for (int i = 0; i < 29; ++i) Frame(0.5f);
  EXPECT_EQ(Popup(), nullptr);
  // This step makes 15.5 s. The popup was absent at 15.0, so the limit itself does not fire.
  Frame(0.5f);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(check->ShownTitleKey(), "txtTimeOutTitle");
  EXPECT_TRUE(answers.empty());

  // A good reply under the time-out popup answers yes, once.
  service->Reply({});
  // No frame runs between the reply and this line: the answer is given inside Reply.
  EXPECT_EQ(answers, std::vector<bool>{true});
  Popup()->Accept();
  Frame();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Popups(), 0);
}

TEST_F(ServerChallengeCheckTest, FramesAheadOfTheClockWaitForTheWallTime) {
  // CheckServer is called directly because Check would also move the wall clock. Forty half
  // seconds make 20 s of frame time, yet nothing fires until the wall clock passes the limit too.
  check->CheckServer([this](bool yes) { answers.push_back(yes); });
  for (int i = 0; i < 40; ++i) Frame(0.5f);
  EXPECT_EQ(Popups(), 0);
  engine::WallClock::AdvanceForTests(16.0);
  Frame();
  EXPECT_EQ(Popups(), 1);
}

TEST_F(ServerChallengeCheckTest, EachCheckRunsItsOwnTimeOutAndAProblemPopupLeftOpenGetsTheTimeOutOnTop) {
  Check();
  // Ten seconds pass in the first check. If they carried over, the 14 s of the second would make
  // 24 and fire early.
  for (int i = 0; i < 20; ++i) Frame(0.5f);
  service->Reply({});
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The second check starts from zero: 14 s later nothing has fired.
  Check();
  EXPECT_EQ(service->asked, 2);
  for (int i = 0; i < 28; ++i) Frame(0.5f);
  EXPECT_EQ(Popups(), 0);

  // Its problem popup stays open past the time-out: the time-out popup comes
  // on top, and the first of the two to close answers no.
  service->Reply({false, true, false, false});
  Frame();
  EXPECT_EQ(Popups(), 1);
  // Two more seconds on top of the 14 already run take the second check past 15.
  for (int i = 0; i < 4; ++i) Frame(0.5f);
  EXPECT_EQ(Popups(), 2);
  EXPECT_EQ(check->ShownTitleKey(), "txtTimeOutTitle");
  Popup()->Accept();
  Frame();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  Popup()->Accept();
  Frame();
  // The second close adds nothing: true came from the first check, and the single false from the
  // first popup closed.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(Popups(), 0);
}

}  // namespace
