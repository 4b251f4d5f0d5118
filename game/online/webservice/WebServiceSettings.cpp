#include "game/online/webservice/WebServiceSettings.h"

#include "engine/config/Settings.h"

namespace Orv {

std::string WebServiceSettings::Url() { return engine::Settings::Instance().GetString(kUrlKey, kDefaultUrl); }

std::string WebServiceSettings::SigningKey() {
  engine::Settings& settings = engine::Settings::Instance();
  settings.DeclareSecret(kSigningKeyKey);
  return settings.GetString(kSigningKeyKey);
}

double WebServiceSettings::TimeoutSeconds() {
  double seconds = engine::Settings::Instance().GetDouble(kTimeoutKey, kDefaultTimeoutSeconds);
  // Every call must end in one callback: no setting may turn the limit off.
  return seconds > 0.0 ? seconds : kDefaultTimeoutSeconds;
}

}  // namespace Orv
