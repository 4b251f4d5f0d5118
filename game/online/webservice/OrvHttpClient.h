#pragma once
// What the six web-service clients share: the server base, the session the
// holder hands over, signing, and the common handling of a reply:
//   transport error (or HTTP status outside 2xx)  -> OrvError -1, its text
//   empty, not a JSON object, too deep, too long  -> OrvError -1 "malformed reply"
//   an "error" object                             -> OrvError "c" / "m"
//   otherwise the operation reads its record.
// A signed call without a session answers 20003 before it returns, and one
// without a signing key -1 "signing key not set"; neither sends anything.
// Requests belong to the component: destroyed first, it never calls back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/online/webservice/HttpRequest.h"
#include "game/online/webservice/JsonReader.h"
#include "game/online/webservice/OrvError.h"
#include "game/online/webservice/UserSession.h"

namespace Orv {

template <class R> using RecordCallback = std::function<void(std::shared_ptr<R>, std::optional<OrvError>)>;
template <class R> using RecordList = std::vector<std::shared_ptr<R>>;
// None only when the call was refused (no session); an empty list on failure.
template <class R>
using ListCallback = std::function<void(std::optional<RecordList<R>>, std::optional<OrvError>)>;
using BoolCallback = std::function<void(bool, std::optional<OrvError>)>;
using ErrorCallback = std::function<void(std::optional<OrvError>)>;

class OrvHttpClient : public engine::MonoBehaviour {
 public:
  static constexpr const char* kNoSessionMessage = "User session not initialized! Did you authenticate?";
  static constexpr int kNoSessionCode = 20003;

  OrvHttpClient();

  std::string m_server;  // webservice.url when made
  std::shared_ptr<Social::Model::UserSession> session;

 protected:
  using Json = Util::Json;
  using HttpRequest = Util::HttpRequest;
  // Called once per reply: `root` is the reply's object when `error` is
  // none. Answers the error the call reports (none on success).
  using ReplyReader = std::function<std::optional<OrvError>(const Json* root, const std::optional<OrvError>& error)>;
  enum class Verb { Get, Post };

  std::string Address(const std::string& file) const { return m_server + "/" + file; }
  // The session player's id; "" without one (then left out like any empty value).
  std::string SessionPlayerId() const { return session && session->Player ? session->Player->PlayerId : ""; }
  // The error a call answers at once instead of sending: 20003 when
  // `needsSession` and there is none, -1 when the signing key is not set.
  std::optional<OrvError> Refusal(const std::string& file, bool needsSession) const;
  // "auth_player_id", "token", "timestamp", "icc".
  void SignFull(HttpRequest& request) const;
  void Send(Verb verb, const std::string& file, const HttpRequest& request, ReplyReader reader);
  // A signed call of `file` made with the session rule: answers false (and
  // has `refuse` called with the error) when the call must not be sent.
  bool Admit(const std::string& file, const std::function<void(const OrvError&)>& refuse) const;

  // The signed calls of the clients, by the shape of their result. Each
  // applies the session rule, then `own` adds the endpoint's parameters
  // (the session is there by then), then the request is signed and sent.
  using OwnParameters = std::function<void(HttpRequest&)>;

  // One record read by `read` from the reply's object; none on failure.
  template <class R>
  void SignedRecord(Verb verb, const std::string& file, const OwnParameters& own,
                    std::function<void(const Json&, R&)> read, RecordCallback<R> callback) {
    if (!Admit(file, [&](const OrvError& e) { if (callback) callback(nullptr, e); })) return;
    Send(verb, file, SignedRequest(file, own), [read, callback](const Json* root, const std::optional<OrvError>& error) {
      std::shared_ptr<R> record;
      if (root) read(*root, *(record = std::make_shared<R>()));
      if (callback) callback(record, error);
      return error;
    });
  }

  // One record per element of the reply's `listKey` (empty when absent); an
  // empty list on failure.
  template <class R>
  void SignedList(Verb verb, const std::string& file, const OwnParameters& own, std::string listKey,
                  std::function<void(const Json&, R&)> read, ListCallback<R> callback) {
    if (!Admit(file, [&](const OrvError& e) { if (callback) callback(std::nullopt, e); })) return;
    Send(verb, file, SignedRequest(file, own),
         [listKey, read, callback](const Json* root, const std::optional<OrvError>& error) {
           RecordList<R> list;
           if (root) list = ReadList<R>(Util::Member(*root, listKey), read);
           if (callback) callback(std::move(list), error);
           return error;
         });
  }

  // The reply's "result" as a boolean (false when absent or on failure).
  void SignedFlag(Verb verb, const std::string& file, const OwnParameters& own, BoolCallback callback);
  // Success is a reply without an error object; nothing else is read.
  void SignedNothing(Verb verb, const std::string& file, const OwnParameters& own, ErrorCallback callback);

  template <class R> static RecordList<R> ReadList(const Json& array, const std::function<void(const Json&, R&)>& read) {
    RecordList<R> list;
    if (!array.is_array()) return list;
    for (const Json& element : array) {
      auto record = std::make_shared<R>();
      read(element, *record);
      list.push_back(std::move(record));
    }
    return list;
  }

 private:
  HttpRequest SignedRequest(const std::string& file, const OwnParameters& own) const;
};

}  // namespace Orv
