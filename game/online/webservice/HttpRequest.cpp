#include "game/online/webservice/HttpRequest.h"

#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "game/online/webservice/WebServiceSettings.h"

using namespace engine;

namespace Orv::Util {
namespace {

HttpFields Fields(const ParameterMap& parameters) { return parameters.entries(); }

Routine Send(WebRequest request, HttpRequest::Callback callback) {
  request.setTimeout(WebServiceSettings::TimeoutSeconds()).setMaxReplyBytes(WebServiceSettings::kMaxReplyBytes);
  WebRequestOperationPtr op = request.Send();
  co_await WaitFor(op);
  const WebResponse& response = op->response();
  HttpResult result;
  if (!response.error.empty()) {
    result.error = response.error;
  } else if (response.status < 200 || response.status >= 300) {
    result.error = "HTTP " + std::to_string(response.status);
  } else {
    result.text = response.text;
  }
  if (callback) callback(result);
}

}  // namespace

HttpRequest& HttpRequest::Url(std::string address) {
  url = std::move(address);
  return *this;
}

HttpRequest& HttpRequest::Parameter(const std::string& key, const std::string& value) {
  if (!value.empty()) Parameters[key] = value;
  return *this;
}

std::string HttpRequest::Build() const {
  if (Parameters.empty()) return url;
  return url + "?" + EncodeFields(Fields(Parameters));
}

Routine HttpRequest::Get(Callback callback) const { return Send(WebRequest::Get(Build()), std::move(callback)); }

Routine HttpRequest::Post(Callback callback) const {
  return Send(WebRequest::PostForm(url, Fields(Parameters)), std::move(callback));
}

}  // namespace Orv::Util
