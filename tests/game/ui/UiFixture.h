#pragma once
// A fresh app run for the screens and texts: a world with fresh preferences,
// the source tree's assets (or a temporary assets folder a test writes), the
// text lookup forgotten, a known device language, and the overlay canvas
// "Canvas" with a screen manager when a test asks for them.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Configuration.h"
#include "game/ui/GuiManager.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace uitest {

// Sets one environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class UiFixture : public testsupport::WorldFixture {
 protected:
  UiFixture() {
    engine::PlayerPrefs::Open(dataDir());
    engine::Resources::SetAssetsDirectory(std::string(REDLINE_SOURCE_DIR) + "/assets");
    LanguageSettings::ResetForTests();
    GuiManager::SetNightModeSource({});
    Configuration::Instance().ResetForTests();
  }
  ~UiFixture() override {
    LanguageSettings::ResetForTests();
    GuiManager::SetNightModeSource({});
    engine::Resources::ResetForTests();
    engine::PlayerPrefs::Close();
  }

  // Points the resources at a temporary assets folder holding these files.
  void UseAssets(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
    for (const auto& [path, text] : files) assets_.WriteFile(path, text);
    engine::Resources::SetAssetsDirectory(assets_.path());
  }

  // The scene's overlay canvas and the screen manager, as the menu scene
  // has them; the texts are loaded.
  GuiManager* MakeScreens() {
    LanguageSettings::InitLanguage();
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvas_ = canvasObject->AddComponent<engine::Canvas>();
    auto* manager = engine::GameObject::Create("GuiManager")->AddComponent<GuiManager>();
    return manager;
  }

  static float Z(const engine::GameObject* go) { return go->transform()->position().z; }

  // The device speaks English unless a test says otherwise.
  ScopedEnv lcAll_{"LC_ALL", "en_GB.UTF-8"};
  testsupport::TempDir assets_{"redline-ui-assets"};
  engine::Canvas* canvas_ = nullptr;
};

// A minimal configuration and tables, written by tests that need their own.
inline constexpr std::string_view kConfig = R"(<resources>
  <string name="languagessupported">English;Spanish;French</string>
  <string name="defaultlanguage">English</string>
  <string name="namefile">Strings</string>
  <string name="pathstrings">Language</string>
</resources>)";

}  // namespace uitest
