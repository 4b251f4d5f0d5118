#pragma once
// The probe of the quick internet check: fetches the first characters of a
// public page on a pool thread and keeps whether they carried the web-page
// marker in one app-wide atomic flag, which the challenge facade polls once
// a frame on the main thread.
#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

class AsyncInternetCheck : public engine::MonoBehaviour {
 public:
  using myCallBackDelegate = std::function<bool(const std::string&)>;

  // False when a probe starts (and when a component is made), then the
  // answer of the probe that ended last.
  static std::atomic<bool> serverResponse;

  // Clears the flag and runs AsyncWorker::DoWork(url) on the worker pool;
  // returns at once. A probe is never cancelled.
  static void StartAsync(const std::string& url);
  static bool InternetAvailable() { return serverResponse.load(); }

  void Awake() override { serverResponse = false; }

 private:
  static void onServerResponse(bool reachable) { serverResponse = reachable; }
};
