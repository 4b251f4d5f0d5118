#pragma once
// A session on the web service, as "Authenticate.aspx" opened it. Its
// creation date is the server's clock; the device's UTC clock (engine::Clock)
// measures the time since the reply was read, so requests can stamp the
// server's time now.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "game/online/webservice/PlayerSocial.h"

namespace Orv::Social::Model {

class UserSession {
 public:
  UserSession();

  engine::DateTime CreationDate;  // the minimum date until read
  std::shared_ptr<PlayerSocial> Player;
  std::string Key;
  std::string Token;
  engine::TimeSpan Duration;

  // Restarts the device-side clock of the session.
  void Start();
  engine::TimeSpan Elapsed() const;
  // CreationDate + Duration lies before the device's UTC time now.
  bool IsExpired() const;

 private:
  int64_t startUtcMs_ = 0;
};

}  // namespace Orv::Social::Model
