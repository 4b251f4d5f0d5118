#include "engine/platform/BackendSdkLinks.h"

#include "engine/platform/BackendSdkEventQueue.h"

namespace engine {

using backend_detail::CallEach;
using backend_detail::CallOne;
using backend_detail::RemoveById;

namespace {

std::string PathOf(const std::string& url) {
  size_t scheme = url.find("://");
  size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  size_t slash = url.find('/', from);
  return slash == std::string::npos ? "/" : url.substr(slash);
}

}  // namespace

void BackendSdkLinks::GetShortLinkAsync(DynamicLinkComponents components, DynamicLinkPathLength,
                                        std::function<void(const ShortDynamicLink&)> done) {
  ShortDynamicLink answer;
  {
    std::lock_guard lock(scriptMutex_);
    if (script_) {
      answer.outcome = script_->first;
      answer.error = script_->second;
      script_.reset();
    }
  }
  if (answer.outcome == BackendTaskOutcome::Completed) {
    if (components.link.empty()) {
      answer.outcome = BackendTaskOutcome::Faulted;
      answer.error = "the long link is empty";
    } else {
      answer.url = components.link;
      answer.path = PathOf(components.link);
    }
  }
  backend_detail::AnswerOnPool(std::move(done), std::move(answer));
}

int BackendSdkLinks::AddLinkReceived(LinkHandler handler) {
  std::lock_guard lock(events_.deliveryLock());
  int id = nextId_++;
  handlers_.emplace_back(id, std::move(handler));
  if (startupLink_) {
    std::string url = std::move(*startupLink_);
    startupLink_.reset();
    events_.Post([this, id, url] { CallOne(handlers_, id, url); });
  }
  return id;
}

void BackendSdkLinks::RemoveLinkReceived(int id) {
  std::lock_guard lock(events_.deliveryLock());
  RemoveById(handlers_, id);
}

void BackendSdkLinks::SetStartupLink(std::string url) {
  std::lock_guard lock(events_.deliveryLock());
  if (handlers_.empty()) {
    startupLink_ = std::move(url);
    return;
  }
  events_.Post([this, url = std::move(url)] { CallEach(handlers_, url); });
}

void BackendSdkLinks::InjectReceivedLink(std::string url) {
  events_.Post([this, url = std::move(url)] { CallEach(handlers_, url); });
}

void BackendSdkLinks::ScriptNextShortLink(BackendTaskOutcome outcome, std::string error) {
  std::lock_guard lock(scriptMutex_);
  script_ = std::make_pair(outcome, std::move(error));
}

void BackendSdkLinks::ResetForTests() {
  {
    std::lock_guard lock(events_.deliveryLock());
    handlers_.clear();
    startupLink_.reset();
  }
  std::lock_guard lock(scriptMutex_);
  script_.reset();
}

}  // namespace engine
