#pragma once
// The push-messaging part of the backend SDK stand-in: a registration token
// (made once and kept in "messaging_token" in the data directory) and the
// messages that arrive. A token handler is given the token on a pool thread
// soon after it subscribes; tests inject later tokens and messages. Events
// are delivered in order on pool threads (BackendSdkEventQueue.h). Tokens
// are never logged whole.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class BackendSdkEventQueue;

struct PushNotification {
  std::string title;
  std::string body;
};

struct PushMessage {
  std::string from;
  std::optional<PushNotification> notification;
  std::string link;
  std::vector<std::pair<std::string, std::string>> data;  // in the order sent
};

class BackendSdkMessaging {
 public:
  static constexpr const char* kTokenFile = "messaging_token";

  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  explicit BackendSdkMessaging(BackendSdkEventQueue& events) : events_(events) {}

  // Answer an id for Remove...; 0 is never an id.
  int AddTokenReceived(TokenHandler handler);
  void RemoveTokenReceived(int id);
  int AddMessageReceived(MessageHandler handler);
  void RemoveMessageReceived(int id);

  // The device's token, made and stored on first use.
  std::string Token();

  // ---- tests ----
  // A refreshed token: stored, then delivered to every token handler.
  void InjectToken(std::string token);
  void InjectMessage(PushMessage message);
  void ResetForTests();

 private:
  BackendSdkEventQueue& events_;
  std::mutex tokenMutex_;
  std::optional<std::string> token_;
  std::vector<std::pair<int, TokenHandler>> tokenHandlers_;
  std::vector<std::pair<int, MessageHandler>> messageHandlers_;
  int nextId_ = 1;
};

}  // namespace engine
