#pragma once
// A small HTTP server on 127.0.0.1 for tests that talk to the network for
// real. It listens on a free port from construction until destruction, on its
// own threads, answers registered handlers by method and exact path, and
// keeps a log of what arrived, query parameters in the order they were sent.
//
//   testsupport::LoopbackServer server;
//   server.OnGet("/hello", [](const testsupport::LoopbackRequest& r) {
//     return testsupport::LoopbackReply{200, "hi " + r.param("name").value_or("")};
//   });
//   ... request server.url("/hello?name=x") ...
//   EXPECT_EQ(server.requests()[0].query[0].first, "name");
//
// Paths without a handler answer 404. SetDelay makes every reply wait;
// SetDropConnections closes each connection without any reply.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct LoopbackRequest {
  std::string method;
  std::string path;    // decoded, without the query
  std::string target;  // the raw request target as sent ("/echo?a=1&b=")
  Fields query;        // decoded, in the order sent, empty values kept
  Fields form;         // fields of an application/x-www-form-urlencoded body, in order
  Fields headers;      // as received, names in the case sent (httplib drops empty-valued ones)
  std::string body;

  // Case-insensitive header lookup; "" when absent.
  std::string header(std::string_view name) const;
  // The first query parameter, else form field, with this name.
  std::optional<std::string> param(std::string_view name) const;
};

struct LoopbackReply {
  LoopbackReply(int status = 200, std::string body = {}, std::string contentType = "text/plain", Fields headers = {})
      : status(status), body(std::move(body)), contentType(std::move(contentType)), headers(std::move(headers)) {}

  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  Fields headers;
};

class LoopbackServer {
 public:
  using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

  LoopbackServer();
  ~LoopbackServer();  // stops listening; a delayed reply is cut short
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const;
  // "http://127.0.0.1:<port>" + path.
  std::string url(std::string_view path = "/") const;

  // Handlers may be added or replaced while the server runs; they are called
  // on the server's threads.
  void OnGet(std::string path, Handler handler);
  void OnPost(std::string path, Handler handler);

  // The log of requests received (the most recent 1000), oldest first.
  std::vector<LoopbackRequest> requests() const;
  size_t requestCount() const;
  void ClearRequests();
  // Blocks until at least `count` requests have arrived or `timeout` passed.
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

  // Every reply waits this long before it is sent (0 for none).
  void SetDelay(std::chrono::milliseconds delay);
  // While on, each connection is closed as soon as its request has been read.
  void SetDropConnections(bool drop);

  // Decodes %XX escapes (and '+' as a space when asked).
  static std::string PercentDecode(std::string_view text, bool plusAsSpace);
  // "a=1&b=&c" -> {a,1} {b,""} {c,""}, decoded, order kept.
  static Fields ParseUrlEncoded(std::string_view text);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
