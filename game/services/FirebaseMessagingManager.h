#pragma once
// Push messaging: keeps the device's registration token in the preferences
// ("FirebaseToken") for the challenge lobby to publish, logs the messages
// that arrive, and sends pushes straight to other players' devices with an
// HTTP POST of a JSON body to the push address.
//
// Settings: "push.url" (the push service's send address, ending in
// "/fcm/send") and the secret "push.key" (its server key). Without both
// nothing is sent and one line says push is not configured. Tokens appear
// in logs by their last 6 characters only; the key never does.
//
// The SDK's token and message events arrive on its pool threads; the
// handlers only log and write one preference. Sends run as routines on the
// main thread; their answer is not looked at.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/BackendSdkMessaging.h"

// Message data: text members in the order given.
using PushData = std::vector<std::pair<std::string, std::string>>;

class FirebaseMessagingManager : public engine::MonoBehaviour {
 public:
  static constexpr const char* kTokenKey = "FirebaseToken";
  static constexpr const char* kPushUrlSetting = "push.url";
  static constexpr const char* kPushKeySetting = "push.key";

  FirebaseMessagingManager() = default;
  FirebaseMessagingManager(const FirebaseMessagingManager& other) : MonoBehaviour(other) {}

  // Subscribes to the SDK's token and message events; called once by FirebaseManager.
  void Init();
  bool initialized() const { return _initialized; }
  void OnDestroy() override;

  virtual void OnMessageReceived(const engine::PushMessage& message);
  virtual void OnTokenReceived(const std::string& token);

  // The stored token; "" before one was ever received.
  std::string GetFirebaseMessagingToken() const;
  void SendNotification(const std::optional<PushData>& data, const std::string& receiverToken,
                        const std::string& title, const std::string& description, const std::string& tag,
                        bool highPriority);
  std::string GetOpenedFromNotification(const std::string&) const { return ""; }

  // The push body, keys in the order the push service documents.
  static std::string BuildNotificationBody(const std::optional<PushData>& data, const std::string& receiverToken,
                                           const std::string& title, const std::string& description,
                                           const std::string& tag, bool highPriority);

 private:
  engine::Routine iSendNotification(std::string url, std::string key, std::string body);

  std::atomic<bool> _initialized{false};
  int tokenSubscription_ = 0;
  int messageSubscription_ = 0;
};
