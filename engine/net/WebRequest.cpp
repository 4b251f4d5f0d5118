/*
 * Builds requests and carries their replies back to the main thread. Send() gives HttpClient a
 * callback that may run on another thread, so it only posts a task to MainThreadQueue; that task
 * delivers the response into the operation the caller already holds.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// Replies reach the main-thread queue of whatever World runs when they
// arrive; this per-world flag keeps a reply sent from an ended World (a
// finished test, say) from completing in the next one.
struct WorldGuard {
  // Held on the heap and shared with pending replies, which can therefore still read it after the
  // guard is destroyed.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  WorldGuard() = default;
  WorldGuard(const WorldGuard&) = delete;
  WorldGuard& operator=(const WorldGuard&) = delete;
  ~WorldGuard() { *alive = false; }
};

// The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
bool BreaksHeader(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

}  // namespace

WebRequest WebRequest::Get(std::string url, const HttpFields& query) {
  return WebRequest("GET", AppendQuery(url, query));
}

WebRequest WebRequest::PostForm(std::string url, const HttpFields& fields) {
  WebRequest r("POST", std::move(url));
  r.body_ = EncodeFields(fields);
  r.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  return r;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType, const HttpFields& headers) {
  WebRequest r("POST", std::move(url));
  r.body_ = std::move(body);
  if (!contentType.empty()) r.SetRequestHeader("Content-Type", std::move(contentType));
  // Runs after the content type is set, so a Content-Type among these headers replaces the
  // argument, and of duplicate names the last value wins.
  for (const auto& [name, value] : headers) r.SetRequestHeader(name, value);
  return r;
}

WebRequest WebRequest::GetTexture(std::string url) {
  WebRequest r("GET", std::move(url));
  r.decodeTexture_ = true;
  return r;
}

WebRequest& WebRequest::SetRequestHeader(std::string name, std::string value) {
  if (name.empty() || BreaksHeader(name) || name.find(':') != std::string::npos) {
    Debug::LogError("WebRequest: refused a header with an invalid name");
    return *this;
  }
  // The name has passed its own check by now, so quoting it cannot break the log line.
  if (BreaksHeader(value)) {
    Debug::LogError("WebRequest: refused the header \"" + name + "\": its value holds a line break or NUL");
    return *this;
  }
  // A replaced header keeps its place and its first spelling; only the value changes.
  for (auto& [existing, existingValue] : headers_) {
    if (EqualsIgnoreCaseAscii(existing, name)) {
      existingValue = std::move(value);
      return *this;
    }
  }
  headers_.emplace_back(std::move(name), std::move(value));
  return *this;
}

WebRequestOperationPtr WebRequest::Send() const {
  auto op = std::make_shared<WebRequestOperation>();
  std::shared_ptr<bool> alive;
  // With no current World the flag stays null, and the reply is delivered unconditionally.
  if (World* world = World::currentOrNull()) alive = world->GetService<WorldGuard>().alive;
  HttpClient::Shared().Start(*this, [op, alive](WebResponse response) {
    // Capturing op keeps the operation alive even if the caller drops its pointer; mutable lets
    // the response be moved out.
    MainThreadQueue::Instance().Post([op, alive, response = std::move(response)]() mutable {
      if (alive && !*alive) return;
      op->Deliver(std::move(response));
    });
  });
  return op;
}

WebRequestOperationPtr WebRequest::Send(std::function<void(const WebResponse&)> onDone) const {
  WebRequestOperationPtr op = Send();
  if (onDone) {
    // Attaching after Send() is soon enough, because completion waits for the main-thread queue.
    op->onCompleted([onDone = std::move(onDone)](AsyncOperation& done) {
      onDone(static_cast<WebRequestOperation&>(done).response());
    });
  }
  return op;
}

}  // namespace engine
