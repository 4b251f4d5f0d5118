#pragma once
// Small types shared by the parts of the backend SDK stand-in.
#include <string>
#include <utility>

#include "engine/core/WorkerPool.h"

namespace engine {

// How an asynchronous request of the SDK ended.
enum class BackendTaskOutcome { Completed, Faulted, Cancelled };

// The answer of the SDK's dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

// "Available", "UnavailableMissing", ...: the SDK's own names, for logs.
const char* DependencyStatusName(DependencyStatus status);

// At most the last 6 characters of a token or key, after "...", so a log
// line can tell tokens apart without carrying one.
std::string TokenTail(const std::string& token);

namespace backend_detail {

// Calls `done(args...)` on a pool thread, where the phone's SDK answers its
// asynchronous requests; an empty `done` is skipped.
template <class F, class... A>
void AnswerOnPool(F done, A... args) {
  WorkerPool::Shared().Submit([done = std::move(done), ... args = std::move(args)] {
    if (done) done(args...);
  });
}

}  // namespace backend_detail

}  // namespace engine
