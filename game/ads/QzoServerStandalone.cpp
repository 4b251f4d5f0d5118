/*
 * Fetches one text reply over HTTP and turns its fields into stored preferences. Initialize starts
 * iFetch, whose callback fills a shared Reply; the coroutine waits for it and gives the body to
 * Parse. The getters build their keys with the same helper as Parse, so they also find values
 * stored by an earlier fetch. Unless an address is authored, Awake must have read it from the
 * settings before Initialize is called.
 */
#include "game/ads/QzoServerStandalone.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/format/NumberFormat.h"
#include "engine/format/StringFormat.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

std::atomic<bool> QzoServerStandalone::m_isFetching{false};
std::atomic<bool> QzoServerStandalone::m_requestFinished{false};

namespace {

// What the network thread hands to the waiting routine. `done` is set last,
// after the body, so the routine sees a whole reply.
struct Reply {
  std::optional<std::string> body;  // none: the request failed
  std::string problem;
  // Being atomic, this flag also orders the plain writes to body and problem before the routine's
  // reads, so those two need no lock.
  std::atomic<bool> done{false};
};

// Compares against plain ASCII ranges, so the locale has no say and the bytes of accented letters
// are refused.
bool IsPropertyName(std::string_view name) {
  if (name.empty() || name.size() > QzoServerStandalone::kMaxNameLength) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.';
    if (!ok) return false;
  }
  return true;
}

// Keeps empty fields: "a##b" gives "a", "" and "b", and an empty text gives one empty field. The
// views point into the text, which must outlive them.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', start)) {
    fields.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

// The kind is part of the key, so an integer and a text property of one name don't overwrite each
// other: "setprop" and "reward" give "rmcfg_setprop_reward".
std::string PrefKey(std::string_view kind, std::string_view name) {
  return Format(QzoServerStandalone::playerPrefFormat, {kind, name});
}

}  // namespace

void QzoServerStandalone::Awake() {
  if (_url.empty()) _url = Settings::Instance().GetString(kUrlSetting);
}

void QzoServerStandalone::ResetForTests() {
  m_isFetching = false;
  m_requestFinished = false;
}

void QzoServerStandalone::Initialize() {
  Debug::Log("QzoServerStandalone.Initialize()");
  if (_url.empty()) {
    Debug::Log(std::string("QzoServerStandalone: no address is set (") + kUrlSetting + "); nothing is fetched");
    return;
  }
  StartCoroutine(iFetch(_url, _timeoutMs));
}

Routine QzoServerStandalone::iFetch(std::string url, int timeoutMs) {
  // Tests and sets the flag in one step; a second fetch started while one is under way ends here
  // without a request.
  if (m_isFetching.exchange(true)) co_return;
  // Shared by the callback and the coroutine, so the reply stays valid for whichever of them
  // finishes last.
  auto reply = std::make_shared<Reply>();
  WebRequest request = WebRequest::Get(std::move(url)).setTimeout(timeoutMs / 1000.0);
  HttpClient::Shared().Start(request, [reply](WebResponse response) {
    if (!response.ok()) {
      reply->problem = response.error.empty() ? "the server answered " + std::to_string(response.status)
                                              : response.error;
    } else if (response.text.size() > kMaxReplyBytes) {
      reply->problem = "the reply of " + std::to_string(response.text.size()) + " bytes is over the limit of " +
                       std::to_string(kMaxReplyBytes);
    } else {
      reply->body = std::move(response.text);
    }
    reply->done = true;
    // Cleared here rather than after parsing, so IsFetching can already be false while the
    // coroutine has yet to call Parse.
    m_isFetching = false;
  });
  while (!reply->done) co_await NextFrame{};
  if (!reply->body) {
    Debug::LogWarning("QzoServerStandalone: the request failed (" + reply->problem +
                      "); the stored properties stay");
    co_return;
  }
  // Parse works on views into this body, which the coroutine's share of the reply keeps alive
  // until it returns.
  Parse(*reply->body);
}

void QzoServerStandalone::Parse(std::string_view response) {
  const std::vector<std::string_view> fields = Fields(response);
  int kept = 0, badNames = 0, longValues = 0, overLimit = 0, stray = 0;
  bool cutShort = false;
  // The consent field passes counts as false: it neither uses up the property limit nor is stopped
  // by it, but the length rule still holds for it.
  auto store = [&](const std::string& key, std::string_view value, bool counts) {
    if (value.size() > kMaxValueBytes) {
      ++longValues;
    } else if (counts && kept >= kMaxProperties) {
      ++overLimit;
    } else {
      PlayerPrefs::SetString(key, value);
      if (counts) ++kept;
    }
  };
  // For "setprop#reward#50#x#should_consent_gdpr#1", index 0 stores the property and moves to 3,
  // "x" is counted as stray, index 4 stores the consent value, and 6 ends the loop.
  size_t i = 0;
  while (i < fields.size()) {
    std::string_view field = fields[i];
    if (field == shouldConsentKey) {
      if (i + 1 >= fields.size()) {
        cutShort = true;
        break;
      }
      store(kShouldConsentPref, fields[i + 1], false);
      i += 2;
    } else if (field == intProp || field == stringProp) {
      if (i + 2 >= fields.size()) {
        cutShort = true;
        break;
      }
      if (IsPropertyName(fields[i + 1])) {
        store(PrefKey(field, fields[i + 1]), fields[i + 2], true);
      } else {
        ++badNames;
      }
      // A group with a bad name is still stepped over whole, so its value is not mistaken for the
      // start of another group.
      i += 3;
    } else {
      // Empty fields, such as the one after a closing '#', are passed over without being counted.
      if (!field.empty()) ++stray;
      ++i;
    }
  }
  if (badNames + longValues + overLimit + stray > 0) {
    Debug::LogWarning("QzoServerStandalone: skipped " + std::to_string(badNames) + " properties with a bad name, " +
                      std::to_string(longValues) + " values over " + std::to_string(kMaxValueBytes) + " bytes, " +
                      std::to_string(overLimit) + " properties over the limit of " + std::to_string(kMaxProperties) +
                      " and " + std::to_string(stray) + " stray fields");
  }
  if (cutShort) {
    Debug::LogWarning("QzoServerStandalone: the reply ends inside a group; " + std::to_string(kept) +
                      " properties before it are kept");
    return;
  }
  // Skipped groups don't hold this back; a reply that ends inside a group does, though the groups
  // before it are already stored.
  m_requestFinished = true;
}

// Integers are stored as text. The default goes in as text for a missing key, and is used again
// when the stored text doesn't parse.
int QzoServerStandalone::GetIntProperty(const std::string& key, int defaultValue) {
  std::string text = PlayerPrefs::GetString(PrefKey(intProp, key), std::to_string(defaultValue));
  return ParseInt(text).value_or(defaultValue);
}

std::string QzoServerStandalone::GetStringProperty(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(PrefKey(stringProp, key), defaultValue);
}
