#pragma once
// The server's clock, which the daily gift follows so that changing the
// device clock gains nothing. GetTime asks "GetTime.aspx" (an unsigned GET)
// and answers once, on the main thread, with a calendar date to the second
// (no time zone) and either no error or an OrvError -1 (transport, HTTP
// status, or a reply that is no JSON object). A JSON reply without a
// "yyyy/MM/dd HH:mm:ss" text under "time" answers the minimum date and no
// error; the daily gift treats that date as no answer. A client destroyed
// before it answers never answers.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/format/DateTime.h"
#include "game/online/webservice/OrvError.h"

class DateTimeWebServiceClient : public engine::MonoBehaviour {
 public:
  using TimeCallback = std::function<void(const engine::DateTime& date, const std::optional<OrvError>& error)>;
  static constexpr const char* kTimeFormat = "yyyy/MM/dd HH:mm:ss";

  DateTimeWebServiceClient();

  // ---- authored ----
  std::string m_server;  // webservice.url when made
  std::string m_getTimeUrl = "GetTime.aspx";

  // Virtual so that tests can answer with times and errors of their own.
  virtual void GetTime(TimeCallback callback);
};
