// The road's part of the race scene "SceneInGame": the road spawner and the
// checkpoint with its three lines across the road: the white start line, the
// blue gate of the endless checkpoints and the chequered finish gate. The
// checkpoint places and shows the line its race uses.
#include <string>

#include "content/ui/SceneSteps.h"
#include "content/world/RoadGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/Checkpoint.h"
#include "game/world/RoadSpawner.h"

using namespace engine;
using content::road::MeshBatch;
using content::road::MeshPart;

namespace content {
namespace {

constexpr float kGateHalf = 6.0f;  // pillars stand just beyond the road's edge
constexpr float kGateHeight = 6.0f;

// A stripe across the road, 1 m deep, just above the surface; squares of
// `a` and `b` when `squares` is set, else all `a`.
void Stripe(MeshBatch& b, const Color& a, const Color& c, bool squares) {
  constexpr float kSquare = 0.5f;
  for (float x = -5.0f; x < 5.0f; x += kSquare)
    for (float z = -0.5f; z < 0.5f; z += kSquare) {
      const bool odd = static_cast<int>((x + 5.0f) / kSquare + (z + 0.5f) / kSquare) % 2 == 1;
      b.Box(x, x + kSquare, 0.0f, 0.03f, z, z + kSquare, squares && odd ? c : a);
    }
}

// Two pillars and a banner over the road.
void Gate(MeshBatch& b, const Color& frame, const Color& a, const Color& c, bool squares) {
  for (float side : {-1.0f, 1.0f})
    b.Box(side * kGateHalf - 0.3f, side * kGateHalf + 0.3f, 0.0f, kGateHeight, -0.3f, 0.3f, frame);
  constexpr float kSquare = 0.5f;
  for (float x = -kGateHalf; x < kGateHalf; x += kSquare)
    for (float y = kGateHeight - 1.0f; y < kGateHeight; y += kSquare) {
      const bool odd = static_cast<int>((x + kGateHalf) / kSquare + y / kSquare) % 2 == 1;
      b.Box(x, x + kSquare, y, y + kSquare, -0.2f, 0.2f, squares && odd ? c : a);
    }
}

GameObject* Line(const std::string& name, Transform* parent, const MeshBatch& batch, bool shown) {
  GameObject* line = MeshPart(name, parent, batch);
  line->SetActive(shown);
  return line;
}

void BuildRoad() {
  GameObject::Create("RoadSpawner")->AddComponent<RoadSpawner>();

  GameObject* go = GameObject::Create("Checkpoint");
  auto* checkpoint = go->AddComponent<Checkpoint>();
  const Color white{0.95f, 0.95f, 0.95f}, black{0.08f, 0.08f, 0.08f}, blue{0.15f, 0.40f, 0.95f};

  MeshBatch start;
  Stripe(start, white, white, false);
  checkpoint->_firstLine = Line("StartLine", go->transform(), start, true);
  checkpoint->_firstLine->transform()->setPosition({0.0f, 0.0f, Checkpoint::kStartLine});

  MeshBatch gate;
  Stripe(gate, blue, blue, false);
  Gate(gate, blue, blue, white, true);
  checkpoint->_CheckpointLine = Line("CheckpointLine", go->transform(), gate, false);

  MeshBatch finish;
  Stripe(finish, white, black, true);
  Gate(finish, {0.85f, 0.85f, 0.85f}, white, black, true);
  checkpoint->_FinishLine = Line("FinishLine", go->transform(), finish, false);
}

const bool registered = AddSceneStep("SceneInGame", BuildRoad);

}  // namespace
}  // namespace content
