#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string method;
  std::string endpoint;  // for log lines
  bool decodeTexture = false;
  size_t maxReplyBytes = 0;  // 0: no limit
  int maxTextureSize = 0;    // 0: no limit
  bool replyTooLong = false;
  std::string received;
  std::map<std::string, std::string> replyHeaders;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpClient::Completion done;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  if (t->maxReplyBytes > 0 && t->received.size() + size * count > t->maxReplyBytes) {
    t->replyTooLong = true;
    return 0;  // curl ends the transfer with a write error
  }
  t->received.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // A new status line: a redirect or a 100 Continue came before; keep only
    // the final reply's headers.
    t->replyHeaders.clear();
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
    std::string name = ToLowerAscii(TrimAscii(line.substr(0, colon)));
    std::string value(TrimAscii(line.substr(colon + 1)));
    auto [it, inserted] = t->replyHeaders.emplace(name, value);
    if (!inserted) it->second += ", " + value;
  }
  return size * count;
}

void LogReply(const std::string& method, const std::string& endpoint, const WebResponse& r) {
  Debug::Log("WebRequest " + method + " " + endpoint + " -> " + std::to_string(r.status) + ", " +
             std::to_string(r.bytes.size()) + " bytes" + (r.error.empty() ? "" : " (not a picture)"));
}

void Finish(Transfer& t, CURLcode code) {
  WebResponse r;
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    r.headers = std::move(t.replyHeaders);
    r.bytes.assign(t.received.begin(), t.received.end());
    r.text = std::move(t.received);
    if (t.decodeTexture && r.status >= 200 && r.status < 300) {
      // Decoded on the worker pool: a large picture must not hold up the
      // network thread, which carries every other transfer.
      WorkerPool::Shared().Submit(
          [r = std::move(r), method = t.method, endpoint = t.endpoint, done = std::move(t.done),
           maxSize = t.maxTextureSize]() mutable {
            auto texture = std::make_shared<Texture2D>();
            const std::span<const uint8_t> bytes(r.bytes.data(), r.bytes.size());
            int w = 0, h = 0;
            // The header is read first, so an oversized picture is refused
            // before its pixels take any memory.
            if (maxSize > 0 && Texture2D::PeekImageSize(bytes, w, h) && (w > maxSize || h > maxSize)) {
              r.error = "the picture is larger than " + std::to_string(maxSize) + " pixels a side";
            } else if (texture->LoadImage(bytes)) {
              r.texture = std::move(texture);
            } else {
              r.error = "the reply is not a picture that can be decoded";
            }
            LogReply(method, endpoint, r);
            done(std::move(r));
          });
      return;
    }
    LogReply(t.method, t.endpoint, r);
  } else {
    r.status = 0;
    r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    std::string detail = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
    if (t.replyTooLong) detail = "reply longer than " + std::to_string(t.maxReplyBytes) + " bytes";
    r.error = r.timedOut ? "Request timeout: " + detail : detail;
    // The generic description only: curl's detailed text is for the caller,
    // which has the error and decides how loudly to report it (a game with
    // no network is no fault of the game's).
    Debug::Log("WebRequest " + t.method + " " + t.endpoint + " failed: " + curl_easy_strerror(code) +
                      " (status 0, 0 bytes)");
  }
  t.done(std::move(r));
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::thread thread;
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;
  bool stopping = false;
  std::map<CURL*, std::unique_ptr<Transfer>> active;  // network thread only

  void Run();
};

void HttpClient::Impl::Run() {
  while (true) {
    std::vector<std::unique_ptr<Transfer>> fresh;
    {
      std::lock_guard lock(mutex);
      if (stopping) break;
      fresh.swap(incoming);
    }
    for (auto& t : fresh) {
      CURL* easy = t->easy;
      if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        Finish(*t, CURLE_FAILED_INIT);
        continue;
      }
      active.emplace(easy, std::move(t));
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;
      curl_multi_remove_handle(multi, easy);
      auto node = active.extract(easy);
      if (node) Finish(*node.mapped(), code);
    }
    // Sleeps until a socket is ready, a transfer's timer is due, or Start()
    // wakes it.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, t] : active) curl_multi_remove_handle(multi, easy);
  active.clear();
}

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  // The main-thread queue, the worker pool and the log are made first, so
  // they outlive this client at exit: the network thread uses them until it
  // is joined.
  MainThreadQueue::Instance();
  WorkerPool::Shared();
  Debug::RemoveSink(0);  // no sink has id 0; this only makes the log's state
  curl_global_init(CURL_GLOBAL_DEFAULT);
  impl_->multi = curl_multi_init();
  impl_->thread = std::thread([this] { impl_->Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  curl_multi_wakeup(impl_->multi);
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->incoming.clear();
  curl_multi_cleanup(impl_->multi);
  curl_global_cleanup();
}

void HttpClient::Start(const WebRequest& request, Completion done) {
  auto t = std::make_unique<Transfer>();
  t->method = request.method();
  t->endpoint = UrlEndpoint(request.url());
  t->decodeTexture = request.decodesTexture();
  t->maxReplyBytes = request.maxReplyBytes();
  t->maxTextureSize = request.maxTextureSize();
  t->done = std::move(done);
  t->easy = curl_easy_init();
  if (!t->easy) {
    Finish(*t, CURLE_FAILED_INIT);
    return;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url().c_str());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.followRedirects() ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);  // 2: the certificate must name the host
  if (request.timeout() > 0.0) {
    long ms = std::max(1L, std::lround(request.timeout() * 1000.0));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  }
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  for (const auto& [name, value] : request.headers()) {
    // curl drops a header given as "Name:"; "Name;" is its form for an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (request.method() == "POST") {
    // No "Expect: 100-continue" round trip before larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body().size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body().data());
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  {
    std::lock_guard lock(impl_->mutex);
    impl_->incoming.push_back(std::move(t));
  }
  curl_multi_wakeup(impl_->multi);
}

}  // namespace engine
