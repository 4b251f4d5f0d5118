#include "game/online/AsyncWorker.h"

#include <chrono>
#include <future>
#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"

using namespace engine;

namespace {

// The probe reads only the first characters; a far longer reply is not a
// page anyone meant to serve as a probe.
constexpr size_t kMaxReplyBytes = 8 * 1024 * 1024;

}  // namespace

bool AsyncWorker::DoWork(const std::string& url) const {
  const std::string html = GetHtmlFromUri(url);
  return !html.empty() && html.find(kMarker) != std::string::npos;
}

std::string AsyncWorker::GetHtmlFromUri(const std::string& resource) const {
  auto answer = std::make_shared<std::promise<WebResponse>>();
  std::future<WebResponse> reply = answer->get_future();
  WebRequest request =
      WebRequest::Get(resource).setTimeout(kTransferSeconds).setFollowRedirects(true).setMaxReplyBytes(kMaxReplyBytes);
  HttpClient::Shared().Start(request, [answer](WebResponse response) { answer->set_value(std::move(response)); });
  // A little longer than the transfer's own limit, in case the network
  // thread is stopping and never answers.
  if (reply.wait_for(std::chrono::duration<double>(kTransferSeconds + 0.5)) != std::future_status::ready) return "";
  const WebResponse response = reply.get();
  if (!response.error.empty() || response.status < 200 || response.status >= 299) return "";
  std::string buffer(kPrefixLength, '\0');
  buffer.replace(0, std::min(kPrefixLength, response.text.size()), response.text, 0, kPrefixLength);
  return buffer;
}
