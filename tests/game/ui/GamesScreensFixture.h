#pragma once
// The menu scene for the games service's screens: the garage fixture with
// the games service set up and the internet probe pointed at a local page
// that answers (or holds its answer while a test says so).
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/config/Settings.h"
#include "engine/core/WorkerPool.h"
#include "engine/platform/GamesService.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "tests/game/ui/GarageFixture.h"
#include "tests/support/LoopbackServer.h"

namespace gamesscreenstest {

class GamesScreensFixture : public garagetest::GarageFixture {
 protected:
  GamesScreensFixture() {
    probe.OnGet("/", [this](const testsupport::LoopbackRequest&) {
      while (holdProbe.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return testsupport::LoopbackReply{200, "ok"};
    });
    engine::Settings::Instance().SetOverride("internet_probe_url", probe.url("/"));
    GooglePlayServicesHandler::Instance()->Init();
  }
  ~GamesScreensFixture() override {
    holdProbe = false;
    engine::WorkerPool::Shared().WaitIdle();
  }

  // Signs in (the service answers in the next frame).
  void SignIn() {
    GooglePlayServicesHandler::Instance()->Login({});
    Frames(2);
  }
  void RefuseSignIn() { engine::Settings::Instance().SetOverride(engine::GamesService::kSignInSetting, "fail"); }
  // Lets the pool's work (the probe) finish and its answer arrive.
  void Settle() {
    engine::WorkerPool::Shared().WaitIdle();
    Frames(2);
  }
  GameObject* Open(const std::string& screen) {
    GameObject* go = gui->ChangeGui(screen);
    Frames(3);
    return go;
  }

  testsupport::LoopbackServer probe;
  std::atomic<bool> holdProbe{false};
};

}  // namespace gamesscreenstest
