#pragma once
// The network thread: one libcurl multi handle driving every transfer, so a
// slow server never holds a worker-pool thread, and stopping (at exit) can cut
// transfers short instead of waiting out their time-outs. WebRequest is its
// only user.
#include <functional>
#include <memory>

#include "engine/net/WebResponse.h"

namespace engine {

class WebRequest;

class HttpClient {
 public:
  // Started on first use; stopped at exit (unfinished transfers are dropped).
  static HttpClient& Shared();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Called with the response on the network thread, or on a worker-pool
  // thread for a picture, which is decoded there.
  using Completion = std::function<void(WebResponse)>;
  void Start(const WebRequest& request, Completion done);

 private:
  HttpClient();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
