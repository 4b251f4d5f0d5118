/*
 * Fetches the server's time with one GET and sorts the outcome into a failed request, a malformed
 * reply or a JSON object whose "time" text is parsed. The result is traced with its duration
 * before the caller hears it.
 */
#include "game/online/DateTimeWebServiceClient.h"

#include <chrono>

#include "engine/core/Log.h"
#include "game/online/webservice/HttpRequest.h"
#include "game/online/webservice/JsonReader.h"
#include "game/online/webservice/OnlineTrace.h"
#include "game/online/webservice/WebServiceSettings.h"

using namespace engine;
using namespace Orv::Util;

DateTimeWebServiceClient::DateTimeWebServiceClient() : m_server(Orv::WebServiceSettings::Url()) {}

void DateTimeWebServiceClient::GetTime(TimeCallback callback) {
  // A steady clock, so changing the device clock during the request does not distort the traced
  // duration.
  auto started = std::chrono::steady_clock::now();
  // The handler captures this copy for its log and trace lines instead of reading the component's
  // field.
  std::string file = m_getTimeUrl;
  HttpRequest request(m_server + "/" + m_getTimeUrl);
  StartCoroutine(request.Get([callback = std::move(callback), file, started](const HttpResult& result) {
    DateTime date = DateTime::MinValue();
    std::optional<OrvError> error;
    if (!result.error.empty()) {
      error = OrvError{result.error, -1};
    } else if (std::optional<Json> root = ParseReply(result.text)) {
      std::string text = AsText(Member(*root, "time"));
      if (std::optional<DateTime> parsed = DateTime::ParseExact(text, kTimeFormat)) {
        date = *parsed;
      } else {
        Debug::LogWarning(std::string("DateTimeWebServiceClient: \"time\" is not of the form ") + kTimeFormat);
      }
    } else {
      Debug::LogWarning("DateTimeWebServiceClient: " + file + " answered a malformed reply");
      error = OrvError{"malformed reply", -1};
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    OnlineTrace::Write(file, error, ms);
    if (callback) callback(date, error);
  }));
}
