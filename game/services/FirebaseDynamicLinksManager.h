#pragma once
// Challenge invite links. CreateLongDynamicLink builds the invite for the
// local player's web-service id, asks the backend SDK for its short form and
// shares it with a text; links through which the app is opened have their
// "id" recorded for the challenge lobby to befriend the sender.
//
// The short link answers on one of the SDK's pool threads; the share and
// the "ChallengesInvite" event it leads to are made on the main thread.
// Received links also arrive on a pool thread; their handler only logs,
// writes preferences and sends an event. An "id" is recorded only when it
// is 1 to 64 letters, digits, '-' or '_'; any other is logged and ignored.
//
// Settings: "links.invite_address" (the default of the ads plugin's
// "dynamic_link" property, ending in "/moto?id=") and "links.domain" (the
// game's link domain).
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/BackendSdkLinks.h"
#include "game/services/ServiceLifetime.h"

class FirebaseDynamicLinksManager : public engine::MonoBehaviour {
 public:
  static constexpr const char* kInviteAddressSetting = "links.invite_address";
  static constexpr const char* kDefaultInviteAddress = "https://www.kyrel.example/moto?id=";
  static constexpr const char* kDomainSetting = "links.domain";
  static constexpr const char* kDefaultDomain = "https://kyrel.example/link";
  static constexpr const char* kGameTitle = "Redline";
  static constexpr size_t kMaxIdLength = 64;

  FirebaseDynamicLinksManager() = default;
  FirebaseDynamicLinksManager(const FirebaseDynamicLinksManager& other) : MonoBehaviour(other) {}

  // Subscribes to received links; called once by FirebaseManager.
  void Init();
  bool initialized() const { return _initialized; }
  void OnDestroy() override;

  void OnDynamicLink(const std::string& url);
  // Title and description are not used: the share text is the game's own.
  void CreateLongDynamicLink(const std::string& userId, const std::string& title, const std::string& description);
  void createShortDynamicLink();

  std::string Url() const;
  void setUrl(std::string url);

  // The components of the invite being built.
  engine::DynamicLinkComponents components() const;

  // 1 to 64 of A-Z a-z 0-9 '-' '_'.
  static bool IsValidInviteId(const std::string& id);

 private:
  void OnShortLink(const engine::ShortDynamicLink& link);

  std::atomic<bool> _initialized{false};
  mutable std::mutex mutex_;  // Url and the components are read and written on two threads
  std::string url_;
  engine::DynamicLinkComponents _components;
  int linkSubscription_ = 0;
  std::shared_ptr<ServiceLifetime> lifetime_ = ServiceLifetime::Make();
};
