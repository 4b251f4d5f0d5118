#include "game/online/webservice/OrvHttpClient.h"

#include <chrono>

#include "engine/core/Log.h"
#include "game/online/webservice/OnlineTrace.h"
#include "game/online/webservice/Security.h"
#include "game/online/webservice/WebServiceSettings.h"

using namespace engine;
using namespace Orv::Util;

namespace Orv {
namespace {

int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

OrvHttpClient::OrvHttpClient() : m_server(WebServiceSettings::Url()) {}

std::optional<OrvError> OrvHttpClient::Refusal(const std::string& file, bool needsSession) const {
  std::optional<OrvError> error;
  if (needsSession && !session) {
    error = OrvError{kNoSessionMessage, kNoSessionCode};
  } else if (WebServiceSettings::SigningKey().empty()) {
    static bool told = false;
    if (!told) {
      told = true;
      Debug::LogError(std::string("Web service: ") + WebServiceSettings::kSigningKeyKey +
                      " is not set; signed calls are refused");
    }
    error = OrvError{"signing key not set", -1};
  }
  if (error) OnlineTrace::Write(file, error, 0);
  return error;
}

bool OrvHttpClient::Admit(const std::string& file, const std::function<void(const OrvError&)>& refuse) const {
  std::optional<OrvError> error = Refusal(file, true);
  if (error && refuse) refuse(*error);
  return !error;
}

void OrvHttpClient::SignFull(HttpRequest& request) const {
  Security::FillRequestWithSessionData(request, *session);
  Security::FillRequestWithTimestamp(request, *session);
  Security::FillRequestWithICC(request);
}

HttpRequest OrvHttpClient::SignedRequest(const std::string& file, const OwnParameters& own) const {
  HttpRequest request(Address(file));
  if (own) own(request);
  SignFull(request);
  return request;
}

void OrvHttpClient::SignedFlag(Verb verb, const std::string& file, const OwnParameters& own, BoolCallback callback) {
  if (!Admit(file, [&](const OrvError& e) { if (callback) callback(false, e); })) return;
  Send(verb, file, SignedRequest(file, own), [callback](const Json* root, const std::optional<OrvError>& error) {
    if (callback) callback(root && AsBool(Member(*root, "result")), error);
    return error;
  });
}

void OrvHttpClient::SignedNothing(Verb verb, const std::string& file, const OwnParameters& own,
                                  ErrorCallback callback) {
  if (!Admit(file, [&](const OrvError& e) { if (callback) callback(e); })) return;
  Send(verb, file, SignedRequest(file, own), [callback](const Json*, const std::optional<OrvError>& error) {
    if (callback) callback(error);
    return error;
  });
}

void OrvHttpClient::Send(Verb verb, const std::string& file, const HttpRequest& request, ReplyReader reader) {
  auto started = std::chrono::steady_clock::now();
  auto done = [file, reader = std::move(reader), started](const HttpResult& result) {
    std::optional<OrvError> error;
    std::optional<Json> root;
    if (!result.error.empty()) {
      error = OrvError{result.error, -1};
    } else if (root = ParseReply(result.text); !root) {
      Debug::LogWarning("Web service: " + file + " answered a malformed reply");
      error = OrvError{"malformed reply", -1};
    } else if (const Json& failure = Member(*root, "error"); !failure.is_null()) {
      error = OrvError{AsText(Member(failure, "m")), AsInt(Member(failure, "c"))};
    }
    std::optional<OrvError> reported = reader(error ? nullptr : &*root, error);
    OnlineTrace::Write(file, reported, MillisecondsSince(started));
  };
  StartCoroutine(verb == Verb::Get ? request.Get(std::move(done)) : request.Post(std::move(done)));
}

}  // namespace Orv
