/*
 * Carries invite links both ways. A received link enters at OnDynamicLink, which stores the URL,
 * takes out the id and records it in Configuration if it is well formed. An outgoing one goes from
 * CreateLongDynamicLink through createShortDynamicLink to OnShortLink, which posts the share to
 * the main thread. Init has to come first, because both directions return early without it. The
 * mutex guards the URL and the components, and the lifetime object keeps late answers away from a
 * destroyed component.
 */
#include "game/services/FirebaseDynamicLinksManager.h"

#include "engine/app/Application.h"
#include "engine/app/Runner.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/format/StringFormat.h"
#include "engine/platform/BackendSdk.h"
#include "game/ads/QzoNativeShare.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/services/FirebaseAnalyticsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

// `redline --open-link URL` starts the game as if the phone had opened it
// from that invite link: the backend SDK hands it to the links manager.
constexpr const char* kOpenLinkOption = "--open-link";

// The option is registered as a side effect of initialising this constant, so no start-up code has
// to call it. The value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool g_openLinkOption = [] {
  RunnerExtensions::AddOption({kOpenLinkOption, true, "start as if opened from invite link URL"});
  RunnerExtensions::OnWorldCreated([](World&, const RunOptions& options) {
    if (auto url = ExtraOption(options, kOpenLinkOption)) BackendSdk::Instance().links().SetStartupLink(*url);
  });
  return true;
}();

void SendAnalyticsEvent(const std::string& name) {
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull()) analytics->SendEvent(name);
}

}  // namespace

bool FirebaseDynamicLinksManager::IsValidInviteId(const std::string& id) {
  // Size is counted in bytes: 64 characters pass, 65 fail, and an empty id fails before the loop
  // could accept it.
  if (id.empty() || id.size() > kMaxIdLength) return false;
  for (char c : id) {
    // Spelled-out ranges do not depend on the locale, unlike isalnum. "a_1-B" passes, while "a&b",
    // "a b" and any accented letter fail.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

void FirebaseDynamicLinksManager::Init() {
  // Set before subscribing, because OnDynamicLink ignores links while the flag is false; one
  // delivered during the subscription would be lost.
  _initialized = true;
  // The SDK drops the handler before this component goes (OnDestroy).
  linkSubscription_ = BackendSdk::Instance().links().AddLinkReceived([this](const std::string& url) { OnDynamicLink(url); });
}

void FirebaseDynamicLinksManager::OnDestroy() {
  // Ended first, so a short link that answers from here on no longer reaches this object. The
  // subscription number means something only after Init, which is why the removal depends on the
  // flag.
  lifetime_->End();
  if (_initialized) BackendSdk::Instance().links().RemoveLinkReceived(linkSubscription_);
}

std::string FirebaseDynamicLinksManager::Url() const {
  std::lock_guard lock(mutex_);
  return url_;
}

void FirebaseDynamicLinksManager::setUrl(std::string url) {
  std::lock_guard lock(mutex_);
  url_ = std::move(url);
}

DynamicLinkComponents FirebaseDynamicLinksManager::components() const {
  // The copy is made under the lock, so the caller can use it without holding the mutex.
  std::lock_guard lock(mutex_);
  return _components;
}

void FirebaseDynamicLinksManager::OnDynamicLink(const std::string& url) {
  if (!_initialized) return;
  Debug::Log("Received dynamic link " + url);
  // Kept for any received link, whether or not its id turns out to be usable.
  setUrl(url);
  std::optional<std::string> id = Configuration::GetParameterFromURL("id", url);
  if (id && IsValidInviteId(*id)) {
    Configuration::Instance().AddDynamicLinkId(*id);
  } else {
    // The id becomes a stored preference and a web-service query later.
    Debug::LogError(std::string("FirebaseDynamicLinks: the invite link's id is ") +
                    (id ? "not 1 to 64 letters, digits, '-' or '_'" : "missing") + "; ignored");
  }
  Configuration::Instance().SetChallengeModeXDeeplink();
  SendAnalyticsEvent("ChallengesAcceptedInvite");
}

void FirebaseDynamicLinksManager::CreateLongDynamicLink(const std::string& userId, const std::string&,
                                                        const std::string&) {
  if (!_initialized) return;
  std::string inviteAddress =
      Settings::Instance().GetString(kInviteAddressSetting, kDefaultInviteAddress);
  // The id is appended to the end of the address, so the property must stop exactly where the id
  // belongs: "/moto?id=" with user id "p42" gives "/moto?id=p42". The setting read above serves as
  // the property's default.
  std::string longLink = QzoWrapper::Instance().GetStringProperty(RemotePropertyKeys::kDynamicLink, inviteAddress) + userId;
  {
    // This scope must close before createShortDynamicLink, which locks the same mutex again
    // through components(); a std::mutex cannot be locked twice by one thread.
    std::lock_guard lock(mutex_);
    _components = {longLink, Settings::Instance().GetString(kDomainSetting, kDefaultDomain), Application::identifier()};
  }
  createShortDynamicLink();
}

void FirebaseDynamicLinksManager::createShortDynamicLink() {
  // The callback holds its own share of the lifetime object, so it can still ask whether the
  // component lives after the component is gone. `this` is used only inside RunIfAlive.
  auto life = lifetime_;
  BackendSdk::Instance().links().GetShortLinkAsync(components(), DynamicLinkPathLength::Unguessable,
                                                   [this, life](const ShortDynamicLink& link) {
                                                     life->RunIfAlive([&] { OnShortLink(link); });
                                                   });
}

void FirebaseDynamicLinksManager::OnShortLink(const ShortDynamicLink& link) {
  // A cancelled or failed request ends in the log: nothing is shared and no "ChallengesInvite"
  // event is sent.
  if (link.outcome == BackendTaskOutcome::Cancelled) {
    Debug::LogError("FirebaseDynamicLinks: the short-link request was cancelled");
    return;
  }
  if (link.outcome == BackendTaskOutcome::Faulted) {
    Debug::LogError("FirebaseDynamicLinks: the short-link request met an error: " + link.error);
    return;
  }
  Debug::Log("Generated short link " + link.path);
  // Sharing opens the share sheet and the event goes with it: both belong
  // to the main thread.
  auto life = lifetime_;
  // Copied because the task runs after this callback has returned, when the referenced link may no
  // longer exist.
  std::string url = link.url;
  MainThreadQueue::Instance().Post([life, url] {
    // Asked again here, since the component can be destroyed between the post and the run. The
    // task captures no `this`, just the lifetime and the URL.
    if (!life->alive()) return;
    std::string text = Format(LanguageSettings::GetString("txtShareDynamicLinkText"),
                              {Configuration::Instance().GetPlayerName()}) +
                       " " + url;
    if (QzoNativeShare* share = QzoNativeShare::GetInstance())
      share->Share(kGameTitle, text);
    else
      Debug::LogError("FirebaseDynamicLinks: no share component to share the invite with");
    SendAnalyticsEvent("ChallengesInvite");
  });
}
