#pragma once
// A background operation that routines can wait for: scene loads, HTTP
// requests, anything that completes later on the main thread.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  // A scene load holds at progress 0.9 until activation is allowed.
  bool allowSceneActivation = true;
  int priority = 0;

  // Called once, on the main thread, when the operation completes (at once if
  // it already has).
  void onCompleted(std::function<void(AsyncOperation&)> callback);

  // For whoever drives the operation.
  void setProgress(float p) { progress_ = p; }
  void complete();

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
