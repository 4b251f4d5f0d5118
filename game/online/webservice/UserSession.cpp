/*
 * Measures the time since a session was started and judges its expiry, both by the device's UTC
 * clock.
 */
#include "game/online/webservice/UserSession.h"

#include "engine/config/Clock.h"

using namespace engine;

namespace Orv::Social::Model {

UserSession::UserSession() : startUtcMs_(Clock::NowUtcMs()) {}

void UserSession::Start() { startUtcMs_ = Clock::NowUtcMs(); }

TimeSpan UserSession::Elapsed() const {
  return TimeSpan((Clock::NowUtcMs() - startUtcMs_) * TimeSpan::TicksPerMillisecond);
}

bool UserSession::IsExpired() const {
  // A clock reading that fits no DateTime counts as the latest date, which expires practically
  // every session.
  DateTime now = DateTime::FromUnixTimeMilliseconds(Clock::NowUtcMs()).value_or(DateTime::MaxValue());
  return CreationDate + Duration < now;
}

}  // namespace Orv::Social::Model
