/*
 * Builds this game's store address by joining the details page and the app identifier.
 */
#include "game/ads/RemotePropertyKeys.h"

#include "engine/app/Application.h"

std::string RemotePropertyKeys::GameStorePage() {
  return std::string(kStoreDetailsPage) + engine::Application::identifier();
}
