#pragma once
// The server's clock, which the daily gift follows so that changing the
// device clock gains nothing. A request is answered once, on the main
// thread, with a calendar date to the second (no time zone) and either no
// error or the transport's error; the minimum date stands for "no time".
//
// Until the web service's requests exist on this machine the answer comes
// one frame after the request, from the calendar clock's UTC time
// (engine::Clock, so --clock and tests move it); the first request of a run
// says so in the log. A client destroyed before it answers never answers.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/format/DateTime.h"
#include "game/online/webservice/OrvError.h"

class DateTimeWebServiceClient : public engine::MonoBehaviour {
 public:
  using TimeCallback = std::function<void(const engine::DateTime& date, const std::optional<OrvError>& error)>;

  // ---- authored ----
  std::string m_server = "https://services.kyrel.example";
  std::string m_getTimeUrl = "GetTime.aspx";

  // Virtual so that tests can answer with times and errors of their own.
  virtual void GetTime(TimeCallback callback);

 private:
  engine::Routine iAnswer(TimeCallback callback);
};
