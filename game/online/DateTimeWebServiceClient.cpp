#include "game/online/DateTimeWebServiceClient.h"

#include "engine/config/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

using namespace engine;

namespace {

// The calendar clock's UTC instant, to the second, as the server writes it.
DateTime ServerNow() {
  std::optional<DateTime> now = DateTime::FromUnixTimeSeconds(Clock::NowUtcMs() / 1000);
  return now ? DateTime(now->Ticks()) : DateTime::MinValue();
}

}  // namespace

void DateTimeWebServiceClient::GetTime(TimeCallback callback) {
  static bool told = false;
  if (!told) {
    told = true;
    Debug::Log("DateTimeWebServiceClient: no web service to ask for " + m_server + "/" + m_getTimeUrl +
               "; the server time is the calendar clock's UTC time");
  }
  StartCoroutine(iAnswer(std::move(callback)));
}

Routine DateTimeWebServiceClient::iAnswer(TimeCallback callback) {
  co_await NextFrame();
  if (callback) callback(ServerNow(), std::nullopt);
}
