/*
 * Keeps one sharing object alive across scenes and gives it two separate ways to share. Awake
 * claims the static pointer and prepares the Java class that Share calls later, so Share needs
 * Awake to have run. A screenshot doesn't touch that class: the old file is removed, a capture is
 * requested, and a coroutine waits for the new file before passing it on.
 */
#include "game/ads/QzoNativeShare.h"

#include <system_error>

#include "engine/config/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopShare.h"
#include "engine/render/ScreenCapture.h"

using namespace engine;

QzoNativeShare* QzoNativeShare::s_instance = nullptr;

void QzoNativeShare::Awake() {
  if (s_instance != nullptr && s_instance != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
  share = AndroidJavaClass(shareClass);
  AndroidJavaObject activity =
      AndroidJavaClass(JavaBridge::kPlayerClass).GetStatic<AndroidJavaObject>(JavaBridge::kCurrentActivityField);
  share.CallStatic("Initialize", activity);
  activity.Call<AndroidJavaObject>("getIntent");
}

void QzoNativeShare::OnDestroy() {
  // A duplicate destroyed by Awake comes through here too, so only the owner clears the pointer;
  // otherwise GetInstance would lose the surviving object.
  if (s_instance == this) s_instance = nullptr;
}

void QzoNativeShare::Share(const std::string& subject, const std::string& message) {
  share.CallStatic("Share", subject, message);
}

void QzoNativeShare::ShareScreenshot(const std::string& title, const std::string& fileName) {
  std::filesystem::path path = DataDir::Get() / fileName;
  // Never share an older picture of the same name.
  std::error_code ec;
  // The error_code form doesn't throw, and a file that isn't there is no error.
  std::filesystem::remove(path, ec);
  ScreenCapture::CaptureScreenshot(path.string());
  StartCoroutine(iShareScreenshot(title, path));
}

// Both parameters are taken by value because the coroutine goes on after ShareScreenshot has
// returned.
Routine QzoNativeShare::iShareScreenshot(std::string title, std::filesystem::path path) {
  float started = Time::unscaledTime();
  std::error_code ec;
  // The file is looked for before the clock is read, so one that is already there is shared
  // without any wait.
  while (!std::filesystem::exists(path, ec)) {
    if (Time::unscaledTime() - started >= kScreenshotTimeoutSeconds) {
      Debug::LogError("QzoNativeShare.ShareScreenshot: no screenshot at " + path.string() + " after 10 s");
      co_return;
    }
    co_await WaitForSecondsRealtime(kScreenshotPollSeconds);
  }
  DesktopShare::ShareFile(path, title, "image/png");
}
