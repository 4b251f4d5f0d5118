#include "engine/platform/BackendSdk.h"

#include "engine/core/WorkerPool.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

std::string TokenTail(const std::string& token) {
  if (token.empty()) return "(none)";
  return "..." + (token.size() > 6 ? token.substr(token.size() - 6) : token);
}

BackendSdk::BackendSdk() : messaging_(events_), links_(events_) {}

BackendSdk& BackendSdk::Instance() {
  static BackendSdk* sdk = new BackendSdk();
  return *sdk;
}

void BackendSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  backend_detail::AnswerOnPool(std::move(done), dependencyStatus_.load());
}

void BackendSdk::ResetForTests() {
  WorkerPool::Shared().WaitIdle();
  events_.Clear();
  dependencyStatus_ = DependencyStatus::Available;
  analytics_.ResetForTests();
  remoteConfig_.ResetForTests();
  messaging_.ResetForTests();
  links_.ResetForTests();
}

}  // namespace engine
