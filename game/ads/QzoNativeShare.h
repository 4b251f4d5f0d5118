#pragma once
// Sharing through the phone's share sheet: texts through the maker's share
// plugin (Java class "com.kyrel.QzoShare"), screenshots through the native
// share of a file with a text. One per app; a second copy destroys itself.
#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/JavaBridge.h"

class QzoNativeShare : public engine::MonoBehaviour {
 public:
  // The screenshot is looked for this often, on unscaled time so a paused
  // game still shares, and given up on after the time-out.
  static constexpr float kScreenshotPollSeconds = 0.05f;
  static constexpr float kScreenshotTimeoutSeconds = 10.0f;

  static QzoNativeShare* GetInstance() { return s_instance; }

  void Awake() override;
  void OnDestroy() override;

  void Share(const std::string& subject, const std::string& message);
  void ShareText(const std::string& subject, const std::string& text) { Share(subject, text); }
  // Captures the screen into `fileName` in the data folder and shares it
  // with the text `title` once the file is written.
  void ShareScreenshot(const std::string& title, const std::string& fileName);
  void ShareImage(const std::string& subject, const std::string& name) { ShareScreenshot(subject, name); }

  std::string shareClass = "com.kyrel.QzoShare";
  engine::AndroidJavaClass share;
  std::string openedNotificationId;
  std::string defaultPermissionExplanation = "Need access to save screenshots to photo library";

 private:
  engine::Routine iShareScreenshot(std::string title, std::filesystem::path path);

  static QzoNativeShare* s_instance;
};
