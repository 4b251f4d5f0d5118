#pragma once
// The remote-configuration switches the ads bridge reads before passing a
// request on to the plugin. Until the backend SDK's remote configuration is
// in the game, Defaults() answers the bool keys of its built-in table (every
// ads switch on); a key not in the table reads false.
#include <string_view>

class IAdsRemoteConfig {
 public:
  virtual ~IAdsRemoteConfig() = default;
  virtual bool GetValueBool(std::string_view key) = 0;

  static IAdsRemoteConfig& Defaults();
};
