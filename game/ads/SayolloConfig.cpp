/*
 * Switches its own scene object on or off in Awake, from the remote configuration if its manager
 * exists and otherwise from the defaults table, using one key for both.
 */
#include "game/ads/SayolloConfig.h"

#include "engine/core/GameObject.h"
#include "game/ads/IAdsRemoteConfig.h"
#include "game/services/FirebaseRemoteConfigManager.h"

void SayolloConfig::Awake() {
  // Without the remote configuration the built-in default holds.
  const FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance();
  const bool enabled = config ? config->GetValueBool(kEnableKey) : IAdsRemoteConfig::Defaults().GetValueBool(kEnableKey);
  gameObject()->SetActive(enabled);
}
