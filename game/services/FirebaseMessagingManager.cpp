/*
 * Takes push tokens and messages from the SDK and sends pushes to other players' tokens over HTTP.
 * The received token goes into the preferences, where GetFirebaseMessagingToken finds it; received
 * messages are just logged. SendNotification checks the settings, builds the JSON body and hands
 * both to a coroutine that posts it. Init must run first, since receiving and sending both return
 * early without it.
 */
#include "game/services/FirebaseMessagingManager.h"

#include <nlohmann/json.hpp>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/BackendSdk.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
// Secret from the start of the run, before any path could read or log it.
const SecretSetting kPushKeySecret(FirebaseMessagingManager::kPushKeySetting);
}  // namespace

void FirebaseMessagingManager::Init() {
  // Set before the handlers are added, because they return while it is false and a token delivered
  // at once would be lost.
  _initialized = true;
  auto& messaging = BackendSdk::Instance().messaging();
  // The SDK drops a handler before this component goes (OnDestroy), so the
  // handlers may hold `this`.
  tokenSubscription_ = messaging.AddTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
  messageSubscription_ =
      messaging.AddMessageReceived([this](const PushMessage& message) { OnMessageReceived(message); });
}

void FirebaseMessagingManager::OnDestroy() {
  // Without Init there are no subscriptions to remove, and the two numbers would mean nothing to
  // the SDK.
  if (!_initialized) return;
  auto& messaging = BackendSdk::Instance().messaging();
  messaging.RemoveTokenReceived(tokenSubscription_);
  messaging.RemoveMessageReceived(messageSubscription_);
}

void FirebaseMessagingManager::OnTokenReceived(const std::string& token) {
  if (!_initialized) return;
  // The log gets what TokenTail returns, because the full token is the address that a push is sent
  // to.
  Debug::Log("Firebase Messaging : Received Registration Token: " + TokenTail(token));
  // A newer token replaces the stored one, so the getter returns the latest received.
  PlayerPrefs::SetString(kTokenKey, token);
}

void FirebaseMessagingManager::OnMessageReceived(const PushMessage& message) {
  if (!_initialized) return;
  Debug::Log("Firebase Messaging : Received a new message");
  // The notification part is optional, so it is tested before its title and body are read.
  if (message.notification) {
    Debug::Log("title: " + message.notification->title);
    Debug::Log("body: " + message.notification->body);
  }
  if (!message.from.empty()) Debug::Log("from: " + message.from);
  if (!message.link.empty()) Debug::Log("link: " + message.link);
  if (!message.data.empty()) {
    Debug::Log("data:");
    for (const auto& [key, value] : message.data) Debug::Log("  " + key + ": " + value);
  }
}

// An empty result means that no token has been stored yet; callers have to allow for it.
std::string FirebaseMessagingManager::GetFirebaseMessagingToken() const { return PlayerPrefs::GetString(kTokenKey, ""); }

// Works from its arguments alone, and ordered_json keeps the members in the order they are added.
// Title "Hi", description "Race" and token "T" at normal priority, with no tag or data, give
// {"to":"T","notification":{"body":"Race","title":"Hi"},"priority":"normal"}.
std::string FirebaseMessagingManager::BuildNotificationBody(const std::optional<PushData>& data,
                                                            const std::string& receiverToken,
                                                            const std::string& title, const std::string& description,
                                                            const std::string& tag, bool highPriority) {
  nlohmann::ordered_json body;
  body["to"] = receiverToken;
  nlohmann::ordered_json notification;
  notification["body"] = description;
  notification["title"] = title;
  if (highPriority) notification["sound"] = "";
  if (!tag.empty()) notification["tag"] = tag;
  body["notification"] = std::move(notification);
  body["priority"] = highPriority ? "high" : "normal";
  // Absent data and an empty map are treated alike: the "data" member is left out instead of being
  // sent as an empty object.
  if (data && !data->empty()) {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *data) members[key] = value;
    body["data"] = std::move(members);
  }
  // Texts come from other players' records: bad UTF-8 is replaced, not thrown.
  return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void FirebaseMessagingManager::SendNotification(const std::optional<PushData>& data, const std::string& receiverToken,
                                                const std::string& title, const std::string& description,
                                                const std::string& tag, bool highPriority) {
  if (!_initialized) return;
  Debug::Log("SendNotification " + description + " to " + TokenTail(receiverToken));
  Settings& settings = Settings::Instance();
  std::string url = settings.GetString(kPushUrlSetting);
  std::string key = settings.GetString(kPushKeySetting);
  // Both settings are needed, so a build without them skips the push before any body is made. The
  // message names the settings and does not print their values.
  if (url.empty() || key.empty()) {
    Debug::Log(std::string("Firebase Messaging : push is not configured (") + kPushUrlSetting + " and " +
               kPushKeySetting + "); nothing sent");
    return;
  }
  // The body is built before the coroutine starts, so the references passed to this method need
  // not outlive the call.
  StartCoroutine(
      iSendNotification(std::move(url), std::move(key),
                        BuildNotificationBody(data, receiverToken, title, description, tag, highPriority)));
}

// The strings are taken by value on purpose: the coroutine's frame then owns them across the
// suspension, where references to the caller's strings could dangle.
Routine FirebaseMessagingManager::iSendNotification(std::string url, std::string key, std::string body) {
  if (!_initialized) co_return;
  // The key travels in the request header, not in the address or the body. `op` stays in the frame
  // until the wait below is over.
  auto op = WebRequest::Post(url, std::move(body), "application/json", {{"Authorization", "key=" + key}}).Send();
  // The push service's answer is not looked at: a lost push is not retried.
  co_await WaitFor(op);
}
