#pragma once
// The first scene "SceneInit" and the persistent root it builds.

namespace content {

// The persistent root "Main" with the services every scene uses (sound,
// asset registry, screen manager, store, backend, games service, analytics,
// cross-promotion). A second root destroys itself at creation.
void BuildPersistentRoot();

}  // namespace content
