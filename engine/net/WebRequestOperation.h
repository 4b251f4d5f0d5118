#pragma once
// A sent web request, as an operation a routine can wait for:
//   auto op = WebRequest::Get(url).Send();
//   co_await engine::WaitFor(op);
//   if (op->response().ok()) ...
// It completes on the main thread, in the first frame after the reply came.
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebResponse.h"

namespace engine {

class WebRequestOperation : public AsyncOperation {
 public:
  // Meaningful once isDone().
  const WebResponse& response() const { return response_; }

  // For the transport, on the main thread: stores the reply and completes.
  void Deliver(WebResponse response) {
    response_ = std::move(response);
    complete();
  }

 private:
  WebResponse response_;
};

using WebRequestOperationPtr = std::shared_ptr<WebRequestOperation>;

}  // namespace engine
