#pragma once
// One request to the web service: an address and ordered parameters, sent as
// a GET (parameters in the query) or a form POST (parameters in the body).
// Setting a key again replaces its value in place; an empty value is never
// set, so it reaches neither the server nor the signature.
//
//   HttpRequest request(base + "/GetMatch.aspx");
//   request.Parameter("match_id", id);
//   component->StartCoroutine(request.Get([](const HttpResult& r) { ... }));
//
// Each request has the web service's time-out and reply-size limit, so its
// routine always ends and calls back once; a routine stopped with its
// component never calls back.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/online/webservice/OrderedTextMap.h"

namespace Orv::Util {

using ParameterMap = OrderedTextMap;

// What a finished request answered: the reply text, or an error text (the
// transport's, or "HTTP <status>" for a status outside 2xx).
struct HttpResult {
  std::string text;
  std::string error;
};

class HttpRequest {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  HttpRequest() = default;
  explicit HttpRequest(std::string url) : url(std::move(url)) {}
  HttpRequest(std::string url, ParameterMap parameters) : url(std::move(url)), Parameters(std::move(parameters)) {}
  virtual ~HttpRequest() = default;

  HttpRequest& Url(std::string address);
  HttpRequest& Parameter(const std::string& key, const std::string& value);

  // The GET address: `url`, then "?" and the escaped parameters when there
  // are any.
  std::string Build() const;

  engine::Routine Get(Callback callback) const;
  engine::Routine Post(Callback callback) const;

  std::string url;
  ParameterMap Parameters;
};

}  // namespace Orv::Util
