#include "server/ChallengeServer.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/core/Log.h"
#include "server/ChallengeStore.h"
#include "server/Endpoints.h"
#include "server/Protocol.h"
#include "server/Replies.h"
#include "server/RequestParams.h"
#include "server/Signing.h"

namespace challengeserver {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";

// What an internet probe finds at "/": a page whose first 80 characters
// carry the structured-data marker of a web page, so that players on a
// network without internet can still start quick matches.
constexpr const char* kHomePage =
    "<!DOCTYPE html><html itemscope itemtype=\"http://schema.org/WebPage\">"
    "<head><meta charset=\"utf-8\"><title>Redline challenge service</title></head>"
    "<body><p>Redline challenge service</p></body></html>\n";

// "/GetTime.aspx" and "//GetTime.aspx" (a base address ending in "/") both
// name "GetTime.aspx".
std::string_view FileOf(std::string_view path) {
  if (path.starts_with("//")) return path.substr(2);
  if (path.starts_with("/")) return path.substr(1);
  return path;
}

// One line per request with what it was and how it ended; never a value,
// a token, a signature or the key.
void LogRequest(std::string_view method, std::string_view file, int code, double ms) {
  char elapsed[32];
  std::snprintf(elapsed, sizeof elapsed, "%.1f", ms);
  engine::Debug::Log("redline-server " + std::string(method) + " " + std::string(file.empty() ? "-" : file) +
                     " code=" + std::to_string(code) + " ms=" + elapsed);
}

}  // namespace

struct ChallengeServer::Impl {
  explicit Impl(ServerOptions o) : options(std::move(o)), startedAt(std::chrono::steady_clock::now()) {
    info.healthy = !options.maintenance;
    info.version = options.serviceVersion;
  }

  // `refusal`: a fault found while reading the body, answered in place of the endpoint.
  void Serve(const httplib::Request& req, httplib::Response& res, const std::string& body,
             std::optional<ServiceError> refusal = std::nullopt);
  // The reply of an endpoint, or the refusal it ends in.
  int Answer(const Endpoint& endpoint, const httplib::Request& req, httplib::Response& res, const std::string& body,
             const std::optional<ServiceError>& refusal);
  void CheckSession(Call& call) const;
  int64_t Now() const;

  ServerOptions options;
  ServiceInfo info;
  std::chrono::steady_clock::time_point startedAt;
  httplib::Server http;
  std::unique_ptr<ChallengeStore> store;
  std::mutex storeMutex;  // one request at a time reads or writes the store
  std::thread thread;
  int port = -1;
};

int64_t ChallengeServer::Impl::Now() const {
  if (!options.clockStartUnixMs) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  auto elapsed = std::chrono::steady_clock::now() - startedAt;
  return *options.clockStartUnixMs + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void ChallengeServer::Impl::Serve(const httplib::Request& req, httplib::Response& res, const std::string& body,
                                  std::optional<ServiceError> refusal) {
  auto start = std::chrono::steady_clock::now();
  std::string_view file = FileOf(req.path);
  const Endpoint* endpoint = FindEndpoint(file);
  int code = 0;
  if (endpoint == nullptr) {
    if (file.empty() && req.method != "POST") {
      res.set_content(kHomePage, "text/html; charset=utf-8");
    } else {
      code = 404;
      res.status = 404;
      res.set_content(ErrorObject(kNotFound, "no such endpoint").dump(), kJsonType);
    }
    file = "-";  // an unknown path is outside input: it is not logged
  } else if (req.method != endpoint->method && !(req.method == "HEAD" && endpoint->method == "GET")) {
    code = 405;
    res.status = 405;
    res.set_content(
        ErrorObject(kBadParameter, std::string(endpoint->file) + " takes " + std::string(endpoint->method)).dump(),
        kJsonType);
  } else {
    code = Answer(*endpoint, req, res, body, refusal);
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  LogRequest(req.method, file, code, ms);
}

int ChallengeServer::Impl::Answer(const Endpoint& endpoint, const httplib::Request& req, httplib::Response& res,
                                  const std::string& body, const std::optional<ServiceError>& refusal) {
  try {
    if (refusal) throw *refusal;
    std::string_view target = req.target;
    size_t question = target.find('?');
    std::string_view query = question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
    std::string_view form;
    if (req.method == "POST" && !body.empty()) {
      if (!req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        Refuse(kBadParameter, "the body must be a URL-encoded form");
      form = body;
    }
    RequestParams params = RequestParams::Parse(query, form);
    if (endpoint.signing != Signing::None) CheckSignature(params, options.signingKey);

    std::lock_guard lock(storeMutex);
    Call call{params, *store, info, Now(), {}};
    if (endpoint.signing == Signing::Session) CheckSession(call);
    res.set_content(endpoint.handle(call).dump(), kJsonType);
    return 0;
  } catch (const ServiceError& refusal) {
    res.status = 200;  // a refusal is an answer of the protocol, not of HTTP
    res.set_content(ErrorObject(refusal.code(), refusal.what()).dump(), kJsonType);
    return refusal.code();
  } catch (const std::exception& failure) {
    // The transaction has rolled back; the cause goes to the log, not the wire.
    engine::Debug::LogError(std::string("redline-server: ") + std::string(endpoint.file) +
                            " failed: " + failure.what());
    res.status = 500;
    res.set_content(ErrorObject(500, "internal error").dump(), kJsonType);
    return 500;
  }
}

void ChallengeServer::Impl::CheckSession(Call& call) const {
  const std::string& player = call.params.Id("auth_player_id");
  const std::string& token = call.params.Required("token");
  std::optional<SessionRecord> session = call.store.FindSession(Sha256Hex(token));
  if (!session || session->playerId != player || session->expiresMs < call.nowMs)
    Refuse(kNoSession, "no live session for this player and token");
  call.params.Required("timestamp");
  int64_t timestamp = call.params.Integer("timestamp", 0, INT64_MIN, INT64_MAX);
  int64_t serviceTime = call.nowMs - kTimestampOriginUnixMs;
  if (timestamp < serviceTime - kTimestampToleranceMs || timestamp > serviceTime + kTimestampToleranceMs)
    Refuse(kStaleTimestamp, "\"timestamp\" is more than 10 minutes from the service clock");
  call.player = player;
}

ChallengeServer::ChallengeServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

ChallengeServer::~ChallengeServer() { Stop(); }

bool ChallengeServer::Start(std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    impl_->store.reset();
    return false;
  };
  if (impl_->thread.joinable()) return fail("already started");
  if (impl_->options.signingKey.empty()) return fail("no signing key");
  try {
    impl_->store = std::make_unique<ChallengeStore>(impl_->options.databaseFile);
  } catch (const std::exception& failure) {
    return fail(failure.what());
  }

  httplib::Server& http = impl_->http;
  http.set_payload_max_length(kMaxBodyBytes);
  http.set_keep_alive_max_count(1000);
  http.set_tcp_nodelay(true);
  // httplib's own options add SO_REUSEPORT, which would let a second service
  // bind the same port and take half of the requests to another database.
  http.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { impl_->Serve(req, res, {}); });
  // The body is read here rather than by httplib, which would refuse any
  // form beyond 8 KB. A body beyond the bound is still read to its end and
  // dropped (httplib skips what passes `payload_max_length`), so that none
  // of it is taken for a request of its own.
  http.Post(".*", [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
    std::string body;
    bool tooLarge = false;
    bool whole = read([&](const char* data, size_t size) {
      tooLarge = tooLarge || body.size() + size > kMaxBodyBytes;
      if (tooLarge) {
        body.clear();
      } else {
        body.append(data, size);
      }
      return true;
    });
    tooLarge = tooLarge || req.get_header_value<uint64_t>("Content-Length") > kMaxBodyBytes;
    if (tooLarge) {
      impl_->Serve(req, res, {}, ServiceError(kTooLarge, "the request is larger than 2 MB"));
    } else if (!whole) {
      impl_->Serve(req, res, {}, ServiceError(kBadParameter, "the body did not arrive whole"));
    } else {
      impl_->Serve(req, res, body);
    }
  });
  // Replies httplib makes itself (a body beyond the bound, a malformed
  // request) get an error object too; ours already have a body.
  httplib::Server::HandlerWithResponse onError = [](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    int code = res.status;
    if (res.status == 413) {
      res.status = 200;
      res.set_content(ErrorObject(kTooLarge, "the request is larger than 2 MB").dump(), kJsonType);
      code = kTooLarge;
    } else {
      res.set_content(ErrorObject(kBadParameter, "malformed request").dump(), kJsonType);
    }
    const Endpoint* endpoint = FindEndpoint(FileOf(req.path));
    LogRequest(req.method.empty() ? "-" : req.method, endpoint ? endpoint->file : "-", code, 0.0);
    return httplib::Server::HandlerResponse::Handled;
  };
  http.set_error_handler(onError);

  const std::string& address = impl_->options.bindAddress;
  if (impl_->options.port == 0) {
    impl_->port = http.bind_to_any_port(address);
    if (impl_->port < 0) return fail("cannot listen on " + address);
  } else {
    if (!http.bind_to_port(address, impl_->options.port))
      return fail("cannot listen on " + address + ":" + std::to_string(impl_->options.port));
    impl_->port = impl_->options.port;
  }
  impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
  return true;
}

void ChallengeServer::Stop() {
  if (!impl_->thread.joinable()) return;
  impl_->http.stop();
  impl_->thread.join();
  std::lock_guard lock(impl_->storeMutex);
  impl_->store.reset();
}

int ChallengeServer::port() const { return impl_->port; }

std::string ChallengeServer::url(std::string_view path) const {
  return "http://" + impl_->options.bindAddress + ":" + std::to_string(impl_->port) + std::string(path);
}

int64_t ChallengeServer::NowUnixMs() const { return impl_->Now(); }

}  // namespace challengeserver
