#pragma once
// HTTP requests, done by libcurl on the network thread (see HttpClient.h) and
// completed on the main thread at the start of a frame.
//
//   WebRequest::Get(url, {{"user", id}, {"page", "2"}})
//       .setTimeout(10)
//       .Send([](const WebResponse& r) { if (r.ok()) Use(r.text); });
//
// or, from a routine:
//   auto op = WebRequest::PostForm(url, fields).Send();
//   co_await engine::WaitFor(op);
//
// Defaults: a 30 s time-out, redirects not followed, TLS peers and host names
// verified, http and https only. Log lines name the method, the endpoint
// (scheme, host and path), the status and the reply length; never a query,
// a header value or a body, which may carry secrets.
#include <functional>
#include <memory>
#include <cstddef>
#include <string>

#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequestOperation.h"
#include "engine/net/WebResponse.h"

namespace engine {

class WebRequest {
 public:
  // GET of `url` with the query parameters appended in order, escaped.
  static WebRequest Get(std::string url, const HttpFields& query = {});
  // POST of an application/x-www-form-urlencoded body, fields in order.
  static WebRequest PostForm(std::string url, const HttpFields& fields);
  // POST of a raw body with its content type and extra headers.
  static WebRequest Post(std::string url, std::string body, std::string contentType, const HttpFields& headers = {});
  // GET whose reply is decoded (PNG, JPEG ...) into response().texture.
  static WebRequest GetTexture(std::string url);

  const std::string& method() const { return method_; }
  const std::string& url() const { return url_; }
  const std::string& body() const { return body_; }
  const HttpFields& headers() const { return headers_; }
  bool decodesTexture() const { return decodeTexture_; }

  // Seconds for the whole exchange; 0 or less waits without limit.
  double timeout() const { return timeout_; }
  WebRequest& setTimeout(double seconds) {
    timeout_ = seconds;
    return *this;
  }
  // Bytes of reply body accepted; a longer reply ends the transfer as an
  // error. 0 accepts any length.
  size_t maxReplyBytes() const { return maxReplyBytes_; }
  WebRequest& setMaxReplyBytes(size_t bytes) {
    maxReplyBytes_ = bytes;
    return *this;
  }
  // Largest width and height of a texture request's picture; a larger one
  // is not decoded and the reply counts as an error. 0 accepts any size.
  int maxTextureSize() const { return maxTextureSize_; }
  WebRequest& setMaxTextureSize(int pixels) {
    maxTextureSize_ = pixels;
    return *this;
  }
  bool followRedirects() const { return followRedirects_; }
  WebRequest& setFollowRedirects(bool follow) {
    followRedirects_ = follow;
    return *this;
  }
  // Sets or replaces a header (names compare without case). A name or value
  // that could break the header block (CR, LF, NUL, or ':' in the name) is
  // refused with an error line.
  WebRequest& SetRequestHeader(std::string name, std::string value);

  // Starts the request; call from the main thread. The operation completes
  // on the main thread, at the start of a later frame; it never
  // completes if the World that sent it has ended by then.
  WebRequestOperationPtr Send() const;
  // As Send(), calling `onDone` with the response on completion.
  WebRequestOperationPtr Send(std::function<void(const WebResponse&)> onDone) const;

 private:
  WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

  std::string method_;
  std::string url_;
  std::string body_;
  HttpFields headers_;
  double timeout_ = 30.0;
  size_t maxReplyBytes_ = 0;
  int maxTextureSize_ = 0;
  bool followRedirects_ = false;
  bool decodeTexture_ = false;
};

}  // namespace engine
