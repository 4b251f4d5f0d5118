#pragma once
// A running world with a fresh data directory, fresh preferences, settings
// and Java stand-ins, and a scene object that records the platform messages
// it receives.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/WorldFixture.h"

namespace platformtest {

// Records every named message it is told to accept.
class MessageRecorder : public engine::MonoBehaviour {
 public:
  explicit MessageRecorder(std::vector<std::string> names) : names_(std::move(names)) {}
  void Awake() override {
    for (const auto& n : names_) {
      AcceptMessage(n, [this, n](const std::any& arg) {
        const auto* text = std::any_cast<std::string>(&arg);
        received.emplace_back(n, text ? *text : std::string("<not text>"));
      });
    }
  }
  std::vector<std::pair<std::string, std::string>> received;

 private:
  std::vector<std::string> names_;
};

class PlatformFixture : public testsupport::WorldFixture {
 protected:
  PlatformFixture() {
    engine::PlayerPrefs::Open(dataDir());
    engine::Settings::Instance().ResetForTests();
    engine::JavaBridge::Instance().Reset();
    engine::JavaBridge::Instance().SetRecording(true);
  }
  ~PlatformFixture() override {
    engine::DesktopLauncher::SetRunnerForTests({});
    engine::DesktopLauncher::SetEnabled(false);
    engine::JavaBridge::Instance().Reset();
    engine::Settings::Instance().ResetForTests();
    engine::PlayerPrefs::Close();
  }

  MessageRecorder* Receiver(const std::string& objectName, std::vector<std::string> methods) {
    auto* go = engine::GameObject::Create(objectName);
    return go->AddComponent<MessageRecorder>(std::move(methods));
  }
};

}  // namespace platformtest
