#pragma once
// The ghost side of the persistent root as authored: the ghost manager with
// its JSON format, the shipped ghost index, the name generator with its
// tables and weights, and the challenge facade.
namespace engine {
class Transform;
}

class GhostBikeManager;

namespace content {

// Adds "GhostBikeManager" (with its parts) and "ChallengesWebService" (with
// the web-service clients) under `root`, the persistent root's transform.
GhostBikeManager* AddGhosts(engine::Transform* root);

}  // namespace content
