#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <httplib.h>

namespace testsupport {
namespace {

// Only the log is limited: after 1,001 requests it holds the newest 1,000 while the counter says
// 1,001.
constexpr size_t kMaxLoggedRequests = 1000;
constexpr size_t kMaxPayload = 16 * 1024 * 1024;

// The casts matter because tolower is undefined for negative char values other than EOF.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Ports are stored in network byte order, hence ntohs. Other address families give -1, which
// matches no real port.
int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

// httplib files the connection's addresses among the headers; they were not sent.
bool IsAddressPseudoHeader(std::string_view name) {
  return name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" || name == "REMOTE_PORT";
}

// httplib gives a handler no way to abandon a connection, so the socket is
// found among this process's descriptors by its two ports and shut down;
// the client then sees the connection close with no reply at all.
bool ShutDownConnection(int localPort, int remotePort) {
  // With the error code passed in, a folder that cannot be opened gives an empty loop and the
  // result false instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    int fd = -1;
    try {
      fd = std::stoi(entry.path().filename().string());
    } catch (const std::exception&) {
      continue;
    }
    sockaddr_storage local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    // Descriptors that are not sockets fail here, and listening sockets fail at the peer lookup.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    // Both ports are needed, as the server's connections share the local one. A client in this
    // process has them swapped: the server side is 40000 to 51000, the client side 51000 to 40000.
    // The socket is shut down but not closed, because httplib still owns the descriptor.
    if (PortOf(local) == localPort && PortOf(peer) == remotePort) {
      ::shutdown(fd, SHUT_RDWR);
      return true;
    }
  }
  return false;
}

}  // namespace

// The first match wins, and a missing header looks the same as an empty one.
std::string LoopbackRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsNoCase(key, name)) return value;
  return {};
}

// Names are case-sensitive here, and the query wins over the form. A parameter present without a
// value gives an empty string, while a missing one gives nullopt.
std::optional<std::string> LoopbackRequest::param(std::string_view name) const {
  for (const auto& [key, value] : query)
    if (key == name) return value;
  for (const auto& [key, value] : form)
    if (key == name) return value;
  return std::nullopt;
}

// The mutex guards the members declared below it. The port is set before the thread starts and
// stays fixed afterwards, so it is read without the lock.
struct LoopbackServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = -1;

  mutable std::mutex mutex;
  mutable std::condition_variable changed;  // a request arrived, or stopping
  std::map<std::string, Handler> handlers;  // "GET /path"
  std::deque<LoopbackRequest> log;
  size_t received = 0;
  std::chrono::milliseconds delay{0};
  bool drop = false;
  bool stopping = false;

  void Serve(const httplib::Request& req, httplib::Response& res);
};

void LoopbackServer::Impl::Serve(const httplib::Request& req, httplib::Response& res) {
  LoopbackRequest recorded;
  recorded.method = req.method;
  recorded.target = req.target;
  std::string_view target = req.target;
  size_t question = target.find('?');
  // A plus sign stays a plus in the path; only query and form data use it for a space.
  recorded.path = PercentDecode(target.substr(0, question), false);
  if (question != std::string_view::npos) recorded.query = ParseUrlEncoded(target.substr(question + 1));
  for (const auto& [key, value] : req.headers)
    if (!IsAddressPseudoHeader(key)) recorded.headers.emplace_back(key, value);
  recorded.body = req.body;
  // A prefix test, so that a type followed by "; charset=utf-8" is still parsed as a form.
  if (recorded.header("Content-Type").starts_with("application/x-www-form-urlencoded"))
    recorded.form = ParseUrlEncoded(req.body);

  Handler handler;
  std::chrono::milliseconds wait{0};
  bool dropNow = false;
  {
    // Handler and settings are copied under the lock and used after it is released. A handler can
    // therefore call requests() or OnGet() without a deadlock, and a slow one does not block other
    // requests.
    std::lock_guard lock(mutex);
    auto it = handlers.find(recorded.method + " " + recorded.path);
    if (it != handlers.end()) handler = it->second;
    wait = delay;
    dropNow = drop;
    // Logged before the drop and the delay, so WaitForRequests also sees requests that get no
    // answer or a late one.
    log.push_back(recorded);
    if (log.size() > kMaxLoggedRequests) log.pop_front();
    ++received;
  }
  changed.notify_all();

  if (dropNow) {
    ShutDownConnection(req.local_port >= 0 ? req.local_port : port, req.remote_port);
    return;
  }
  if (wait.count() > 0) {
    std::unique_lock lock(mutex);
    // New requests notify the same condition variable, so the predicate keeps the delay running
    // until its time is up or the server stops.
    changed.wait_for(lock, wait, [this] { return stopping; });
  }
  LoopbackReply reply;
  if (handler) {
    reply = handler(recorded);
  } else {
    reply.status = 404;
    reply.body = "no handler for " + recorded.method + " " + recorded.path;
  }
  res.status = reply.status;
  for (const auto& [key, value] : reply.headers) res.set_header(key, value);
  res.set_content(reply.body, reply.contentType);
}

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  s.server.set_payload_max_length(kMaxPayload);
  // One request per connection: no idle keep-alive connection can hold up
  // stopping the server.
  s.server.set_keep_alive_max_count(1);
  s.server.set_read_timeout(5, 0);
  s.server.set_write_timeout(5, 0);
  // The reference stays valid because Impl lives on the heap and is destroyed only after the
  // thread is joined.
  auto serve = [&s](const httplib::Request& req, httplib::Response& res) { s.Serve(req, res); };
  s.server.Get(".*", serve);
  s.server.Post(".*", serve);
  s.port = s.server.bind_to_any_port("127.0.0.1");
  if (s.port <= 0) throw std::runtime_error("LoopbackServer: cannot bind a port on 127.0.0.1");
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // The socket already listens; wait for the accept loop so the first
  // request is not raced against start-up.
  for (int i = 0; i < 5000 && !s.server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(impl_->mutex);
    // Set under the lock and before stop(), so that a delayed request wakes at once and does not
    // hold up the join for its full delay.
    impl_->stopping = true;
  }
  impl_->changed.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int LoopbackServer::port() const { return impl_->port; }

std::string LoopbackServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void LoopbackServer::OnGet(std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  // The key holds the decoded path without the query. Setting the same path again replaces its
  // handler.
  impl_->handlers["GET " + path] = std::move(handler);
}

void LoopbackServer::OnPost(std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handlers["POST " + path] = std::move(handler);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  // Returns copies, so the result stays valid while new requests arrive.
  return {impl_->log.begin(), impl_->log.end()};
}

size_t LoopbackServer::requestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

void LoopbackServer::ClearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->log.clear();
  // The counter restarts with the log, so a later WaitForRequests(1) waits for a new request.
  impl_->received = 0;
}

bool LoopbackServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->mutex);
  // Counts requests since the last clear, including earlier ones, and returns at once if there are
  // enough. False means the timeout passed first.
  return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received >= count; });
}

void LoopbackServer::SetDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  // Requests already being delayed keep the value they copied.
  impl_->delay = delay;
}

void LoopbackServer::SetDropConnections(bool drop) {
  std::lock_guard lock(impl_->mutex);
  impl_->drop = drop;
}

std::string LoopbackServer::PercentDecode(std::string_view text, bool plusAsSpace) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Both digits must be inside the text. "%41" becomes "A", while "%4" and "%zz" are kept as
    // they are.
    if (c == '%' && i + 2 < text.size()) {
      int hi = hex(text[i + 1]);
      int lo = hex(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += (plusAsSpace && c == '+') ? ' ' : c;
  }
  return out;
}

Fields LoopbackServer::ParseUrlEncoded(std::string_view text) {
  Fields fields;
  while (!text.empty()) {
    // Splitting comes before decoding, so an encoded "%26" stays inside its value. "a=1&&b" gives
    // a with "1" and b with an empty value; the empty piece is skipped.
    size_t amp = text.find('&');
    std::string_view piece = text.substr(0, amp);
    if (!piece.empty()) {
      size_t eq = piece.find('=');
      std::string name = PercentDecode(piece.substr(0, eq), true);
      // Only the first equals sign separates, so "a=b=c" has the value "b=c".
      std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(piece.substr(eq + 1), true);
      fields.emplace_back(std::move(name), std::move(value));
    }
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return fields;
}

}  // namespace testsupport
