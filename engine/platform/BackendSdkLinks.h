#pragma once
// The invite-link part of the backend SDK stand-in.
// - A short-link request answers, on a pool thread, with the long link
//   itself (there is no link service here).
// - Received links are delivered to link handlers in order on pool threads
//   (BackendSdkEventQueue.h). The link the app was started with (the game
//   registers `redline --open-link URL` for it) reaches the first handler
//   that subscribes.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/BackendSdkTypes.h"

namespace engine {

class BackendSdkEventQueue;

struct DynamicLinkComponents {
  std::string link;                // the long link
  std::string domainUriPrefix;     // the game's link domain
  std::string androidPackageName;  // the app that opens the link
};

enum class DynamicLinkPathLength { Unguessable, Short };

struct ShortDynamicLink {
  BackendTaskOutcome outcome = BackendTaskOutcome::Completed;
  std::string error;  // for a faulted request
  std::string url;    // the full link
  std::string path;   // its path and query, from the first '/' after the host
};

class BackendSdkLinks {
 public:
  using LinkHandler = std::function<void(const std::string& url)>;

  explicit BackendSdkLinks(BackendSdkEventQueue& events) : events_(events) {}

  void GetShortLinkAsync(DynamicLinkComponents components, DynamicLinkPathLength length,
                         std::function<void(const ShortDynamicLink&)> done);

  int AddLinkReceived(LinkHandler handler);
  void RemoveLinkReceived(int id);

  // The link the app was opened with.
  void SetStartupLink(std::string url);

  // ---- tests ----
  void InjectReceivedLink(std::string url);
  // The next short-link request ends this way.
  void ScriptNextShortLink(BackendTaskOutcome outcome, std::string error = {});
  void ResetForTests();

 private:
  BackendSdkEventQueue& events_;
  std::vector<std::pair<int, LinkHandler>> handlers_;
  std::optional<std::string> startupLink_;
  std::mutex scriptMutex_;
  std::optional<std::pair<BackendTaskOutcome, std::string>> script_;
  int nextId_ = 1;
};

}  // namespace engine
