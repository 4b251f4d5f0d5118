#pragma once
// The game started for real (first scene, start-up with its ad and sign-in,
// menu scene) and run to its main menu, with helpers to read the screens and
// what the analytics stand-ins logged.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/AnalyticsLog.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/InitGameFixture.h"

namespace adstest {

class MenuGameFixture : public startuptest::InitGameFixture {
 protected:
  // No splash; the start-up ad, then sign-in, then the menu.
  void StartToMenu() {
    RemoteConfig(R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": true})");
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("UiPlay") != nullptr; }, 600));
    gui = GuiManager::Instance();
    ASSERT_NE(gui, nullptr);
  }

  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }

  // The open screens' names, the front one first (nearer screens have a
  // smaller z). Screens closed in this frame are still listed until it ends.
  static std::vector<std::string> Screens() {
    std::vector<engine::GameObject*> open = engine::GameObject::FindGameObjectsWithTag("Gui");
    std::stable_sort(open.begin(), open.end(), [](engine::GameObject* a, engine::GameObject* b) {
      return a->transform()->position().z < b->transform()->position().z;
    });
    std::vector<std::string> names;
    for (engine::GameObject* screen : open) names.push_back(screen->name());
    return names;
  }

  // Every record of one source in the analytics log, as "event [args]".
  static std::vector<std::string> Analytics(const std::string& source) {
    std::vector<std::string> out;
    for (const auto& record : engine::AnalyticsLog::ReadAll()) {
      if (record["source"] != source) continue;
      std::string line = record["event"].get<std::string>();
      if (record.contains("args")) line += " " + record["args"].dump();
      out.push_back(line);
    }
    return out;
  }

  GuiManager* gui = nullptr;
};

}  // namespace adstest
