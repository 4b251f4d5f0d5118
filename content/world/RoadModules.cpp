// The road-module templates: generated geometry, 200 m along +z from each
// template's origin. Every module has the same frame: a driving surface 10 m
// wide with its top at y 0 (four lanes of 2.5 m, their markings) on the
// "Road" layer; verges and land; an entry trigger tagged "RoadLPFix" across
// the road at z 0; lamps under a RoadLights object that shine at night;
// roadside posts that leap ahead of the player; scenery that a RoadDestroyer
// takes away far behind. Each landscape dresses a stretch of z with its
// look, so transitions and the halves of two-module pieces are made of
// stretches that meet at their ends without a seam.
#include "content/world/RoadModules.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/world/RoadGeometry.h"
#include "content/world/TrafficContent.h"
#include "content/world/WeatherLooks.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/world/LightmapPrefab.h"
#include "game/world/ObjectDeactivator.h"
#include "game/world/RoadDestroyer.h"
#include "game/world/RoadLightProbeFix.h"
#include "game/world/RoadLightController.h"
#include "game/world/RoadLights.h"
#include "game/world/RoadTypeEnvironment.h"

using namespace engine;
using content::road::MeshBatch;
using content::road::MeshPart;

namespace content {
namespace {

constexpr const char* kFolder = "Roads";
constexpr float kLength = 200.0f;
constexpr float kMid = 100.0f;
constexpr float kRoadHalf = 5.0f;    // the driving surface spans x -5..5
constexpr float kLandEdge = 120.0f;  // land reaches this far to each side
constexpr float kPostX = 5.3f;       // roadside posts, inside every railing and wall
constexpr float kPostLeap = 200.0f;  // a passed post moves on to the same place one module ahead
constexpr int kIgnoreRaycastLayer = 2;

// Sides of the road: -1 left (x < 0), +1 right.
constexpr float kSides[] = {-1.0f, 1.0f};

struct Span {
  float z0, z1;
  float length() const { return z1 - z0; }
};
constexpr Span kWhole{0.0f, kLength};
constexpr Span kFirstHalf{0.0f, kMid};
constexpr Span kSecondHalf{kMid, kLength};

// ---- colours ----
constexpr Color kAsphalt{0.20f, 0.20f, 0.22f};
constexpr Color kMarking{0.92f, 0.92f, 0.90f};
constexpr Color kGrassVerge{0.40f, 0.57f, 0.25f};
constexpr Color kFieldColours[] = {
    {0.36f, 0.55f, 0.22f}, {0.76f, 0.68f, 0.32f}, {0.50f, 0.68f, 0.30f}, {0.46f, 0.34f, 0.21f}};
constexpr Color kWood{0.45f, 0.32f, 0.20f};
constexpr Color kTrunk{0.34f, 0.24f, 0.15f};
constexpr Color kLeaves{0.24f, 0.46f, 0.18f};
constexpr Color kNeedles{0.12f, 0.30f, 0.14f};
constexpr Color kForestFloor{0.22f, 0.30f, 0.15f};
constexpr Color kForestWall{0.10f, 0.22f, 0.10f};
constexpr Color kPavement{0.62f, 0.62f, 0.60f};
constexpr Color kCityGround{0.45f, 0.45f, 0.46f};
constexpr Color kCityColours[] = {
    {0.78f, 0.70f, 0.58f}, {0.60f, 0.60f, 0.62f}, {0.62f, 0.34f, 0.26f}, {0.85f, 0.82f, 0.72f}, {0.50f, 0.55f, 0.62f}};
constexpr Color kWindows{0.24f, 0.29f, 0.37f};
constexpr Color kSand{0.72f, 0.50f, 0.32f};
constexpr Color kGravel{0.58f, 0.50f, 0.42f};
constexpr Color kRock{0.60f, 0.34f, 0.20f};
constexpr Color kPaleRock{0.78f, 0.60f, 0.40f};
constexpr Color kConcrete{0.68f, 0.68f, 0.66f};
constexpr Color kStone{0.52f, 0.43f, 0.36f};
constexpr Color kTubeWall{0.42f, 0.42f, 0.44f};
constexpr Color kTiles{0.80f, 0.80f, 0.74f};
constexpr Color kSteel{0.45f, 0.48f, 0.52f};
constexpr Color kLacquer{0.78f, 0.12f, 0.10f};
constexpr Color kWater{0.20f, 0.40f, 0.55f};
constexpr Color kTokioGround{0.30f, 0.30f, 0.33f};
constexpr Color kTokioWalk{0.40f, 0.40f, 0.43f};
constexpr Color kTokioColours[] = {{0.90f, 0.36f, 0.50f}, {0.30f, 0.74f, 0.84f}, {0.95f, 0.80f, 0.30f},
                                   {0.60f, 0.42f, 0.84f}, {0.86f, 0.86f, 0.90f}, {0.35f, 0.85f, 0.55f}};
constexpr Color kSignColours[] = {
    {1.00f, 0.20f, 0.30f}, {1.00f, 0.90f, 0.20f}, {0.20f, 0.95f, 1.00f}, {0.40f, 1.00f, 0.40f}, {1.00f, 0.35f, 0.95f}};
constexpr Color kHedge{0.18f, 0.42f, 0.16f};
constexpr Color kLawn{0.35f, 0.58f, 0.28f};
constexpr Color kBlossom{0.96f, 0.72f, 0.82f};
constexpr Color kLampMetal{0.30f, 0.30f, 0.32f};
constexpr Color kLampGlow{1.00f, 0.86f, 0.56f};

// The colour darker (or lighter) by a factor; alpha stays.
constexpr Color Dim(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

template <size_t N>
const Color& Pick(const Color (&palette)[N], RandomGenerator& random) {
  return palette[static_cast<size_t>(random.Range(0, static_cast<int>(N)))];
}

// What one template is made of while it is built; Assemble turns it into
// the template's objects.
struct Parts {
  explicit Parts(uint32_t seed) : random(seed) {}

  RandomGenerator random;  // the template's own layout, apart from the game's shared draws
  MeshBatch road;          // driving surfaces and markings, on the "Road" layer
  std::vector<Bounds> surfaces;
  MeshBatch ground;     // verges and land
  MeshBatch structure;  // bridges, walls, rock and tunnels, tagged "Road"
  std::vector<Bounds> solids;
  MeshBatch lamps;          // lamp posts
  MeshBatch glow;           // what shines at night
  MeshBatch signs;          // what shines day and night
  MeshBatch scenery[2][2];  // [first or second half][left or right]
  bool sideStreet = false;  // a street crosses at mid-module, with its crossing car

  float R(float a, float b) { return random.Range(a, b); }
  MeshBatch& Scenery(float z, float side) { return scenery[z < kMid ? 0 : 1][side < 0.0f ? 0 : 1]; }

  // A box between distances xin and xout from the road's axis on one side.
  static void Side(MeshBatch& batch, float side, float xin, float xout, float y0, float y1, float z0, float z1,
                   const Color& colour) {
    batch.Box(side * xin, side * xout, y0, y1, z0, z1, colour);
  }
  static Bounds SideBounds(float side, float xin, float xout, float y0, float y1, float z0, float z1) {
    Bounds b;
    b.SetMinMax({std::min(side * xin, side * xout), y0, z0}, {std::max(side * xin, side * xout), y1, z1});
    return b;
  }
  // A structure box that bikes run into.
  void Solid(float side, float xin, float xout, float y0, float y1, float z0, float z1, const Color& colour) {
    Side(structure, side, xin, xout, y0, y1, z0, z1, colour);
    solids.push_back(SideBounds(side, xin, xout, y0, y1, z0, z1));
  }
  // A long piece of scenery, cut where the halves meet so each half's part
  // goes with that half.
  void SceneryRun(float side, float xin, float xout, float y0, float y1, Span span, const Color& colour) {
    for (const Span& half : {kFirstHalf, kSecondHalf}) {
      const float z0 = std::max(span.z0, half.z0), z1 = std::min(span.z1, half.z1);
      if (z1 > z0) Side(Scenery(z0, side), side, xin, xout, y0, y1, z0, z1, colour);
    }
  }
};

// ---- the frame every module shares ----

void Surface(Parts& p, float x0, float x1, float z0, float z1, float top) {
  p.road.Box(x0, x1, top - 0.3f, top, z0, z1, kAsphalt);
  Bounds b;
  b.SetMinMax({x0, top - 0.3f, z0}, {x1, top, z1});
  p.surfaces.push_back(b);
}

void MainRoad(Parts& p) {
  Surface(p, -kRoadHalf, kRoadHalf, 0.0f, kLength, 0.0f);
  // Edge lines, the double centre line and the dashed lane lines at x ±2.5;
  // dashes repeat every 10 m so that modules meet on the pattern.
  for (float side : kSides) {
    Parts::Side(p.road, side, 4.75f, 4.9f, 0.0f, 0.02f, 0.0f, kLength, kMarking);
    Parts::Side(p.road, side, 0.08f, 0.2f, 0.0f, 0.02f, 0.0f, kLength, kMarking);
    for (float z = 2.0f; z < kLength; z += 10.0f)
      Parts::Side(p.road, side, 2.43f, 2.57f, 0.0f, 0.02f, z, z + 3.0f, kMarking);
  }
}

// A side street crossing the road at mid-module, for the crossing cars.
void SideStreet(Parts& p) {
  constexpr float kHalfWidth = 5.0f;
  p.sideStreet = true;
  for (float side : kSides) {
    const float x0 = side * kRoadHalf, x1 = side * kLandEdge;
    Surface(p, std::min(x0, x1), std::max(x0, x1), kMid - kHalfWidth, kMid + kHalfWidth, -0.01f);
    for (float x = 8.0f; x < kLandEdge; x += 6.0f)
      Parts::Side(p.road, side, x, x + 3.0f, -0.01f, 0.01f, kMid - 0.1f, kMid + 0.1f, kMarking);
  }
}

void Verges(Parts& p, Span span, float width, const Color& colour) {
  for (float side : kSides)
    Parts::Side(p.ground, side, kRoadHalf, kRoadHalf + width, -0.3f, -0.03f, span.z0, span.z1, colour);
}

void Land(Parts& p, Span span, float from, const Color& colour, float depth = 0.35f) {
  for (float side : kSides) Parts::Side(p.ground, side, from, kLandEdge, -depth, -0.05f, span.z0, span.z1, colour);
}

// Lamps every `spacing` m on alternating sides: a pole at poleX with an arm
// over the road; the lamp's light is part of the night-only glow.
void Lamps(Parts& p, Span span, float spacing, float poleX, float height) {
  int n = 0;
  for (float z = span.z0 + spacing * 0.5f; z < span.z1; z += spacing, ++n) {
    const float side = kSides[n % 2];
    Parts::Side(p.lamps, side, poleX - 0.1f, poleX + 0.1f, 0.0f, height, z - 0.1f, z + 0.1f, kLampMetal);
    Parts::Side(p.lamps, side, 3.3f, poleX, height - 0.2f, height, z - 0.08f, z + 0.08f, kLampMetal);
    Parts::Side(p.lamps, side, 3.0f, 4.0f, height - 0.35f, height - 0.15f, z - 0.3f, z + 0.3f, kLampMetal);
    Parts::Side(p.glow, side, 3.05f, 3.95f, height - 0.5f, height - 0.35f, z - 0.25f, z + 0.25f, kLampGlow);
  }
}

// ---- scenery pieces ----

void Conifer(MeshBatch& b, float x, float z, float h, RandomGenerator& random) {
  b.Box(x - 0.18f, x + 0.18f, 0.0f, h * 0.3f, z - 0.18f, z + 0.18f, kTrunk);
  const Color needles = content::road::Shade(kNeedles, random, 0.2f);
  const float w = h * 0.32f;
  b.Box(x - w, x + w, h * 0.2f, h * 0.55f, z - w, z + w, needles);
  b.Box(x - w * 0.68f, x + w * 0.68f, h * 0.5f, h * 0.8f, z - w * 0.68f, z + w * 0.68f, needles);
  b.Box(x - w * 0.36f, x + w * 0.36f, h * 0.75f, h, z - w * 0.36f, z + w * 0.36f, needles);
}

void Broadleaf(MeshBatch& b, float x, float z, float h, const Color& leaves, RandomGenerator& random) {
  b.Cylinder(x, 0.0f, z, 0.25f, h * 0.55f, kTrunk);
  b.Blob({x, h * 0.65f, z}, {h * 0.3f, h * 0.28f, h * 0.3f}, content::road::Shade(leaves, random, 0.15f));
}

// A building on one side: its face towards the road at xin, with bands of
// windows on that face and a roof edge.
void Building(MeshBatch& b, float side, float xin, float depth, float z0, float z1, float height, const Color& wall,
              const Color& windows) {
  Parts::Side(b, side, xin, xin + depth, 0.0f, height, z0, z1, wall);
  Parts::Side(b, side, xin - 0.2f, xin + depth, height, height + 0.5f, z0 - 0.2f, z1 + 0.2f, Dim(wall, 0.8f));
  for (float y = 3.0f; y + 2.0f < height; y += 3.5f)
    Parts::Side(b, side, xin - 0.06f, xin, y, y + 1.3f, z0 + 1.0f, z1 - 1.0f, windows);
}

// Lots along one side of a street: each gets a length and calls `build`;
// lots that would reach into the side street stop short of it.
void Lots(Span span, float minLength, float maxLength, float gap, bool crossing, RandomGenerator& random,
          const std::function<void(float z0, float z1)>& build) {
  for (float z = span.z0 + gap * 0.5f; z < span.z1 - 4.0f;) {
    float end = std::min(z + random.Range(minLength, maxLength), span.z1 - gap * 0.5f);
    if (crossing && z < kMid + 8.0f && end > kMid - 8.0f) {
      if (z < kMid - 8.0f) build(z, kMid - 8.0f);
      z = kMid + 8.0f;
      continue;
    }
    build(z, end);
    z = end + gap;
  }
}

// ---- landscapes ----

// Raised pavements along both sides of a city street (open where the side
// street crosses) and the paved ground the blocks stand on.
void Pavements(Parts& p, Span span, bool crossing, const Color& pavement, const Color& ground) {
  const Span parts[] = {{span.z0, crossing ? kMid - 5.0f : span.z1}, {crossing ? kMid + 5.0f : span.z1, span.z1}};
  for (float side : kSides) {
    for (const Span& part : parts)
      if (part.length() > 0.0f) Parts::Side(p.ground, side, kRoadHalf, 9.5f, -0.3f, 0.15f, part.z0, part.z1, pavement);
    Parts::Side(p.ground, side, 9.5f, kLandEdge, -0.3f, 0.0f, span.z0, span.z1, ground);
  }
}

// Countryside: fields in patches, fences along the verges, lone trees; the
// second look adds haystacks and a farmhouse.
void Fields(Parts& p, Span span, int look) {
  Verges(p, span, 2.0f, kGrassVerge);
  for (float side : kSides) {
    for (float z = span.z0; z < span.z1; z += 50.0f) {
      const float x[] = {7.0f, 40.0f, 80.0f, kLandEdge};
      for (int i = 0; i < 3; ++i)
        Parts::Side(p.ground, side, x[i], x[i + 1], -0.35f, -0.05f, z, std::min(z + 50.0f, span.z1),
                    Pick(kFieldColours, p.random));
    }
    for (float z = span.z0 + 2.5f; z < span.z1; z += 5.0f)
      Parts::Side(p.Scenery(z, side), side, 7.53f, 7.67f, 0.0f, 1.1f, z - 0.07f, z + 0.07f, kWood);
    p.SceneryRun(side, 7.57f, 7.63f, 0.45f, 0.55f, span, kWood);
    p.SceneryRun(side, 7.57f, 7.63f, 0.85f, 0.95f, span, kWood);
    for (float z = span.z0; z < span.z1; z += 50.0f) {
      if (p.random.Range(0, 2) == 0) continue;
      const float tz = z + p.R(5.0f, 45.0f);
      Broadleaf(p.Scenery(tz, side), side * p.R(12.0f, 60.0f), tz, p.R(6.0f, 11.0f), kLeaves, p.random);
    }
    if (look == 1) {
      for (int i = 0; i < 6; ++i) {
        const float hz = p.R(span.z0 + 3.0f, span.z1 - 3.0f);
        p.Scenery(hz, side).Cylinder(side * p.R(15.0f, 35.0f), -0.05f, hz, 0.9f, 1.2f, Dim(kFieldColours[1], 0.9f));
      }
    }
  }
  if (look == 1) {
    const float z = (span.z0 + span.z1) * 0.5f;
    MeshBatch& farm = p.Scenery(z, 1.0f);
    farm.Box(28.0f, 38.0f, 0.0f, 5.0f, z - 4.0f, z + 4.0f, {0.90f, 0.88f, 0.80f});
    farm.Box(27.5f, 38.5f, 5.0f, 6.5f, z - 4.5f, z + 4.5f, {0.60f, 0.20f, 0.15f});
    farm.Box(42.0f, 52.0f, 0.0f, 7.0f, z - 6.0f, z + 6.0f, {0.65f, 0.18f, 0.14f});
  }
  Lamps(p, span, 100.0f, 6.2f, 7.0f);
}

// Forest: dense rows of trees both sides in front of a dark wall of wood;
// the second look mixes in broadleaf trees and leaves a clearing on the left.
void Forest(Parts& p, Span span, int look) {
  Verges(p, span, 2.0f, {0.30f, 0.42f, 0.20f});
  Land(p, span, 7.0f, kForestFloor);
  const float rows[] = {8.5f, 11.5f, 14.5f, 17.5f, 21.0f, 25.0f};
  for (float side : kSides) {
    for (float x : rows) {
      // Crowns reach up to 5 m around a trunk: trunks keep that far from the ends.
      for (float z = span.z0 + p.R(5.0f, 8.0f); z < span.z1 - 5.0f; z += p.R(5.5f, 8.5f)) {
        const bool clearing = look == 1 && side < 0.0f && z > span.z0 + 30.0f && z < span.z0 + 70.0f;
        if (clearing) continue;
        const float tx = side * (x + p.R(-0.8f, 0.8f));
        if (look == 1 && p.random.Range(0, 2) == 0) {
          Broadleaf(p.Scenery(z, side), tx, z, p.R(7.0f, 12.0f), Dim(kLeaves, 0.85f), p.random);
        } else {
          Conifer(p.Scenery(z, side), tx, z, p.R(8.0f, 15.0f), p.random);
        }
      }
    }
    for (float z = span.z0; z < span.z1; z += 50.0f)
      Parts::Side(p.Scenery(z, side), side, 28.0f, 60.0f, 0.0f, p.R(9.0f, 13.0f), z, std::min(z + 50.0f, span.z1),
                  kForestWall);
  }
  Lamps(p, span, 100.0f, 6.2f, 7.0f);
}

// City: pavements, blocks both sides with windows towards the road and a
// skyline behind; the second look is taller, with shop awnings. With a
// crossing, a side street crosses at mid-module.
void City(Parts& p, Span span, int look, bool crossing) {
  Pavements(p, span, crossing, kPavement, kCityGround);
  for (float side : kSides) {
    const float xin = look == 1 ? 10.5f : 10.0f;
    Lots(span, 18.0f, 30.0f, 3.0f, crossing, p.random, [&](float z0, float z1) {
      const float height = look == 1 ? p.R(22.0f, 48.0f) : p.R(10.0f, 32.0f);
      const Color wall = content::road::Shade(Pick(kCityColours, p.random), p.random, 0.08f);
      MeshBatch& b = p.Scenery(z0, side);
      Building(b, side, xin, p.R(12.0f, 20.0f), z0, z1, height, wall, look == 1 ? Dim(kWindows, 1.3f) : kWindows);
      if (look == 1)
        Parts::Side(b, side, xin - 1.6f, xin, 3.0f, 3.3f, z0 + 1.0f, z1 - 1.0f,
                    Dim(Pick(kSignColours, p.random), 0.8f));
    });
    for (float z = span.z0; z < span.z1; z += 40.0f)
      Parts::Side(p.Scenery(z, side), side, 45.0f, 70.0f, 0.0f, p.R(35.0f, 65.0f), z + 2.0f,
                  std::min(z + 36.0f, span.z1), {0.52f, 0.56f, 0.64f});
  }
  if (crossing) SideStreet(p);
  Lamps(p, span, 40.0f, 5.6f, 8.0f);
}

// Canyon: sand, gravel verges and rock walls beyond x ±6 on the walled
// sides (solid, tagged "Road"), a higher rock face behind; an open side
// looks out over a valley with boulders and distant mesas. The second look
// has paler, banded rock.
void Canyon(Parts& p, Span span, int look, bool left = true, bool right = true) {
  Verges(p, span, 1.5f, kGravel);
  Land(p, span, 6.5f, kSand);
  const Color rock = look == 1 ? kPaleRock : kRock;
  for (float side : kSides) {
    const bool walled = side < 0.0f ? left : right;
    if (walled) {
      for (float z = span.z0; z < span.z1;) {
        const float end = std::min(z + p.R(10.0f, 22.0f), span.z1);
        const float xin = 6.5f + p.R(0.0f, 1.0f), h = look == 1 ? p.R(14.0f, 34.0f) : p.R(10.0f, 28.0f);
        const Color c = content::road::Shade(rock, p.random, 0.1f);
        p.Solid(side, xin, xin + p.R(4.0f, 9.0f), -0.05f, h, z, end, c);
        if (look == 1) Parts::Side(p.structure, side, xin - 0.15f, xin, h * 0.4f, h * 0.46f, z, end, Dim(c, 0.75f));
        z = end;
      }
      // The higher face behind and rubble at the foot of the wall.
      for (float z = span.z0; z < span.z1;) {
        const float end = std::min(z + p.R(25.0f, 40.0f), span.z1);
        p.SceneryRun(side, 14.0f, 14.0f + p.R(10.0f, 25.0f), 0.0f, p.R(22.0f, 45.0f), {z, end},
                     content::road::Shade(Dim(rock, 0.9f), p.random, 0.1f));
        z = end;
      }
      for (int i = 0; i < 4; ++i) {
        const float z = p.R(span.z0 + 1.0f, span.z1 - 1.0f), s = p.R(0.2f, 0.45f);
        p.Scenery(z, side).Blob({side * (6.5f - s), s * 0.5f, z}, {s, s, s}, Dim(rock, 0.8f));
      }
    } else {
      for (int i = 0; i < 5; ++i) {
        const float z = p.R(span.z0 + 2.0f, span.z1 - 2.0f), s = p.R(0.6f, 1.8f);
        p.Scenery(z, side).Blob({side * p.R(10.0f, 40.0f), s * 0.5f, z}, {s, s * 0.8f, s}, Dim(rock, 0.9f));
      }
      for (float z = span.z0; z < span.z1; z += 40.0f)
        Parts::Side(p.Scenery(z, side), side, 70.0f, 110.0f, 0.0f, p.R(20.0f, 40.0f), z + 4.0f,
                    std::min(z + 34.0f, span.z1), Dim(rock, 0.95f));
    }
  }
  Lamps(p, span, 60.0f, 6.2f, 7.0f);
}

enum class BridgeStyle { canyon, tokio };

// A deck over a gap with water far below, railings (solid) and piers; the
// land drops to the water at a cliff where the gap begins or ends inside
// the module. Canyon bridges are steel in a gorge; Japanese-city bridges
// are lacquered red with arches over the road.
void Bridge(Parts& p, Span span, BridgeStyle style, bool cliffAtStart, bool cliffAtEnd) {
  const bool tokio = style == BridgeStyle::tokio;
  const float water = tokio ? -8.0f : -40.0f;
  const Color metal = tokio ? kLacquer : kSteel;
  p.ground.Box(-kLandEdge - 30.0f, kLandEdge + 30.0f, water - 1.0f, water, span.z0, span.z1, kWater);
  const Color bank = tokio ? kTokioGround : Dim(kRock, 0.8f);
  if (cliffAtStart) p.ground.Box(-kLandEdge, kLandEdge, water, -0.35f, span.z0 - 2.0f, span.z0, bank);
  if (cliffAtEnd) p.ground.Box(-kLandEdge, kLandEdge, water, -0.35f, span.z1, span.z1 + 2.0f, bank);

  p.structure.Box(-6.0f, 6.0f, -1.6f, -0.3f, span.z0, span.z1, Dim(kConcrete, 0.9f));
  for (float side : kSides) {
    Parts::Side(p.structure, side, kRoadHalf, 6.0f, -0.3f, 0.1f, span.z0, span.z1, kConcrete);
    Parts::Side(p.structure, side, 3.1f, 3.9f, -3.2f, -1.6f, span.z0, span.z1, metal);
    for (float z = span.z0 + 2.0f; z < span.z1; z += 4.0f)
      Parts::Side(p.structure, side, 5.75f, 5.95f, 0.1f, 1.2f, z - 0.1f, z + 0.1f, metal);
    Parts::Side(p.structure, side, 5.75f, 5.95f, 1.0f, 1.15f, span.z0, span.z1, metal);
    Parts::Side(p.structure, side, 5.78f, 5.92f, 0.55f, 0.65f, span.z0, span.z1, metal);
    p.solids.push_back(Parts::SideBounds(side, 5.75f, 5.95f, 0.1f, 1.2f, span.z0, span.z1));
    for (float z = span.z0 + 25.0f; z < span.z1; z += 50.0f) {
      Parts::Side(p.structure, side, 2.4f, 4.6f, water, -3.2f, z - 1.1f, z + 1.1f, Dim(kConcrete, 0.8f));
      if (tokio) Parts::Side(p.structure, side, 6.6f, 7.0f, 0.0f, 11.0f, z - 0.4f, z + 0.4f, metal);
    }
    if (!tokio) {
      // The gorge's far walls.
      p.SceneryRun(side, 45.0f, 80.0f, water, p.R(20.0f, 35.0f), span, Dim(kRock, 0.85f));
    } else {
      for (float z = span.z0; z < span.z1; z += 30.0f)
        Parts::Side(p.Scenery(z, side), side, 70.0f, 110.0f, 0.0f, p.R(30.0f, 60.0f), z + 3.0f,
                    std::min(z + 27.0f, span.z1), Dim(Pick(kTokioColours, p.random), 0.7f));
    }
  }
  if (tokio)
    for (float z = span.z0 + 25.0f; z < span.z1; z += 50.0f)
      p.structure.Box(-7.5f, 7.5f, 10.5f, 11.5f, z - 0.4f, z + 0.4f, metal);
  Lamps(p, span, 50.0f, 6.1f, 7.0f);
}

enum class WallStyle { A, B };

// Retaining walls both sides (solid, tagged "Road") with rock behind them:
// walls A are tall concrete with joints, walls B lower stone with
// buttresses. A wall that starts or ends inside the module gets an end cap.
void Walls(Parts& p, Span span, WallStyle style, bool capAtStart, bool capAtEnd) {
  Verges(p, span, 1.0f, Dim(kAsphalt, 1.3f));
  Land(p, span, 6.0f, kSand);
  const bool a = style == WallStyle::A;
  const float xin = a ? 6.0f : 6.6f, xout = a ? 7.0f : 7.6f, h = a ? 9.0f : 7.0f;
  const Color wall = a ? kConcrete : kStone;
  for (float side : kSides) {
    p.Solid(side, xin, xout, -0.05f, h, span.z0, span.z1, wall);
    Parts::Side(p.structure, side, xin - 0.1f, xout + 0.3f, h, h + 0.4f, span.z0, span.z1,
                a ? Dim(wall, 0.9f) : kPaleRock);
    if (a) {
      for (float z = span.z0 + 5.0f; z < span.z1; z += 5.0f)
        Parts::Side(p.structure, side, xin - 0.02f, xin, 0.0f, h, z - 0.08f, z + 0.08f, Dim(wall, 0.75f));
    } else {
      for (float z = span.z0 + 10.0f; z < span.z1; z += 20.0f)
        p.Solid(side, 6.0f, xin, -0.05f, h, z - 0.8f, z + 0.8f, Dim(wall, 0.8f));
    }
    if (capAtStart)
      Parts::Side(p.structure, side, xin, 14.0f, -0.05f, h + 0.4f, span.z0, span.z0 + 1.0f, Dim(wall, 0.85f));
    if (capAtEnd)
      Parts::Side(p.structure, side, xin, 14.0f, -0.05f, h + 0.4f, span.z1 - 1.0f, span.z1, Dim(wall, 0.85f));
    for (float z = span.z0; z < span.z1;) {
      const float end = std::min(z + p.R(20.0f, 35.0f), span.z1);
      p.SceneryRun(side, xout + 0.5f, xout + p.R(10.0f, 20.0f), 0.0f, p.R(12.0f, 26.0f), {z, end},
                   content::road::Shade(kRock, p.random, 0.1f));
      z = end;
    }
  }
  Lamps(p, span, 50.0f, 5.9f, 8.0f);
}

// The rock face and concrete frame of a tunnel mouth at z, within the module.
void Portal(Parts& p, float z) {
  const float z0 = std::max(0.0f, z - 1.2f), z1 = std::min(kLength, z + 1.2f);
  for (float side : kSides) {
    Parts::Side(p.structure, side, 7.0f, 34.0f, -0.05f, 28.0f, z0, z1, Dim(kRock, 0.85f));
    Parts::Side(p.structure, side, 6.0f, 7.6f, -0.05f, 7.0f, z0, z1, kConcrete);
  }
  p.structure.Box(-7.6f, 7.6f, 5.5f, 7.0f, z0, z1, kConcrete);
  p.structure.Box(-7.0f, 7.0f, 7.0f, 28.0f, z0, z1, Dim(kRock, 0.85f));
}

// Inside a tunnel: a tube with its ceiling above 5 m, tiled lower walls, a
// mountain over it and two rows of ceiling lamps.
void Tube(Parts& p, Span span, bool portalAtStart, bool portalAtEnd) {
  Verges(p, span, 1.0f, Dim(kAsphalt, 0.8f));
  Land(p, span, 30.0f, kSand);
  for (float side : kSides) {
    p.Solid(side, 6.0f, 7.0f, -0.05f, 5.5f, span.z0, span.z1, kTubeWall);
    Parts::Side(p.structure, side, 5.95f, 6.0f, 0.0f, 1.4f, span.z0, span.z1, kTiles);
    Parts::Side(p.structure, side, 7.0f, 30.0f, -0.05f, 6.5f, span.z0, span.z1, Dim(kRock, 0.8f));
    // Green signs of the emergency niches along the walls.
    for (float z = span.z0 + 20.0f; z < span.z1; z += 40.0f)
      Parts::Side(p.Scenery(z, side), side, 5.9f, 5.95f, 2.2f, 2.8f, z - 0.6f, z + 0.6f, {0.1f, 0.6f, 0.3f});
  }
  p.structure.Box(-7.0f, 7.0f, 5.5f, 6.5f, span.z0, span.z1, Dim(kTubeWall, 0.7f));
  for (float z = span.z0; z < span.z1;) {
    const float end = std::min(z + 50.0f, span.z1);
    p.structure.Box(-30.0f, 30.0f, 6.5f, p.R(20.0f, 30.0f), z, end,
                    content::road::Shade(Dim(kRock, 0.85f), p.random, 0.08f));
    z = end;
  }
  for (float z = span.z0 + 5.0f; z < span.z1; z += 10.0f) {
    for (float side : kSides) {
      Parts::Side(p.lamps, side, 2.1f, 2.9f, 5.42f, 5.5f, z - 0.7f, z + 0.7f, kLampMetal);
      Parts::Side(p.glow, side, 2.2f, 2.8f, 5.36f, 5.42f, z - 0.6f, z + 0.6f, kLampGlow);
    }
  }
  if (portalAtStart) Portal(p, span.z0);
  if (portalAtEnd) Portal(p, span.z1);
}

// Japanese city: dark pavements, tall blocks in bright colours with signs
// that shine day and night, a skyline behind; the second look is taller,
// with billboards on the roofs. With a crossing, a side street crosses at
// mid-module.
void Tokio(Parts& p, Span span, int look, bool crossing) {
  Pavements(p, span, crossing, kTokioWalk, kTokioGround);
  for (float side : kSides) {
    Lots(span, 12.0f, 22.0f, 2.0f, crossing, p.random, [&](float z0, float z1) {
      const float height = look == 1 ? p.R(35.0f, 80.0f) : p.R(25.0f, 60.0f);
      const float depth = p.R(10.0f, 18.0f);
      Building(p.Scenery(z0, side), side, 10.0f, depth, z0, z1, height, Pick(kTokioColours, p.random),
               {0.55f, 0.70f, 0.85f});
      const float zc = (z0 + z1) * 0.5f, y = p.R(4.0f, 8.0f);
      Parts::Side(p.signs, side, 9.6f, 9.9f, y, y + p.R(6.0f, 12.0f), zc - 0.6f, zc + 0.6f,
                  Pick(kSignColours, p.random));
      if (look == 1)
        Parts::Side(p.signs, side, 11.0f, 11.3f, height + 1.0f, height + 6.0f, z0 + 1.0f, z1 - 1.0f,
                    Pick(kSignColours, p.random));
    });
    for (float z = span.z0; z < span.z1; z += 30.0f)
      Parts::Side(p.Scenery(z, side), side, 45.0f, 80.0f, 0.0f, p.R(50.0f, 100.0f), z + 2.0f,
                  std::min(z + 27.0f, span.z1), Dim(Pick(kTokioColours, p.random), 0.6f));
  }
  if (crossing) SideStreet(p);
  Lamps(p, span, 30.0f, 5.6f, 7.5f);
}

// Japanese garden: gravel verges, trimmed hedges along the road, a lawn
// with cherry trees and stone lanterns, a pond on the right and a pagoda on
// the left.
void Garden(Parts& p, Span span) {
  Verges(p, span, 2.0f, {0.75f, 0.72f, 0.65f});
  Land(p, span, 7.0f, kLawn);
  for (float side : kSides) {
    for (float z = span.z0 + 1.5f; z < span.z1; z += 25.0f) {
      const float end = std::min(z + 22.0f, span.z1);
      Parts::Side(p.Scenery(z, side), side, 6.2f, 7.4f, 0.0f, 1.3f, z, end, kHedge);
    }
    for (int i = 0; i < 8; ++i) {
      const float z = p.R(span.z0 + 3.0f, span.z1 - 3.0f);
      Broadleaf(p.Scenery(z, side), side * p.R(10.0f, 45.0f), z, p.R(5.0f, 8.0f), kBlossom, p.random);
    }
    for (float z = span.z0 + 20.0f; z < span.z1; z += 35.0f) {
      MeshBatch& b = p.Scenery(z, side);
      Parts::Side(b, side, 8.3f, 8.7f, 0.0f, 0.9f, z - 0.2f, z + 0.2f, kConcrete);
      Parts::Side(b, side, 8.1f, 8.9f, 0.9f, 1.3f, z - 0.4f, z + 0.4f, Dim(kConcrete, 0.85f));
    }
  }
  const float z0 = span.z0 + 40.0f, z1 = std::min(span.z0 + 120.0f, span.z1 - 10.0f);
  MeshBatch& pond = p.Scenery(z0, 1.0f);
  pond.Box(15.0f, 40.0f, -0.30f, -0.02f, z0, z1, kWater);
  pond.Box(14.0f, 15.0f, -0.30f, 0.25f, z0, z1, Dim(kConcrete, 0.8f));
  pond.Box(40.0f, 41.0f, -0.30f, 0.25f, z0, z1, Dim(kConcrete, 0.8f));
  const float zc = (span.z0 + span.z1) * 0.5f;
  MeshBatch& pagoda = p.Scenery(zc, -1.0f);
  for (int tier = 0; tier < 3; ++tier) {
    const float y = tier * 4.0f, w = 5.0f - tier * 1.2f;
    pagoda.Box(-20.0f - w, -20.0f + w, y, y + 3.2f, zc - w, zc + w, kLacquer);
    pagoda.Box(-20.0f - w - 1.2f, -20.0f + w + 1.2f, y + 3.2f, y + 4.0f, zc - w - 1.2f, zc + w + 1.2f,
               {0.2f, 0.2f, 0.22f});
  }
  Lamps(p, span, 50.0f, 6.0f, 5.0f);
}

// ---- assembly ----

void AddColliders(GameObject* go, const std::vector<Bounds>& boxes) {
  for (const Bounds& b : boxes) {
    auto* c = go->AddComponent<BoxCollider>();
    c->setCenter(b.center);
    c->setSize(b.size());
  }
}

// Roadside posts that leap ahead: the post object stays on the road's axis
// and its reflector stands at the roadside.
void Posts(Transform* parent) {
  int n = 0;
  for (float z = 25.0f; z < kLength; z += 50.0f, ++n) {
    GameObject* post = GameObject::Create("Post", parent);
    post->transform()->setLocalPosition({0.0f, 0.0f, z});
    post->AddComponent<RoadLightController>()->_desplazamiento = kPostLeap;
    MeshBatch b;
    const float side = kSides[n % 2];
    Parts::Side(b, side, kPostX - 0.07f, kPostX + 0.07f, 0.0f, 1.1f, -0.07f, 0.07f, kMarking);
    Parts::Side(b, side, kPostX - 0.08f, kPostX + 0.08f, 0.8f, 0.95f, -0.08f, 0.08f, {1.0f, 0.55f, 0.1f});
    MeshPart("Reflector", post->transform(), b);
  }
}

// A part drawn with the run's shared material of its kind, which the
// weather dresses (snow, road reflections).
GameObject* Shared(GameObject* part, const char* name, eRoadType kind) {
  if (auto material = SharedModuleMaterial(name, RoadLandscape(kind)))
    if (auto* renderer = part->GetComponent<MeshRenderer>()) renderer->setSharedMaterial(material);
  return part;
}

// Tunnels are dark by day: bikes switch their lamps on through them.
bool IsTunnel(eRoadType kind) {
  return kind == eRoadType::canyon_tunnelA || kind == eRoadType::canyon_tunnelB || kind == eRoadType::canyon_tunnel;
}

// `id` is the module's place in the template list: its lightmap reference
// and its strip of the probe layout beside the road.
void Assemble(GameObject& root, eRoadType kind, int id, Parts& p) {
  root.AddComponent<RoadTypeEnvironment>()->environment = kind;
  root.AddComponent<LightmapPrefab>()->lightmapID = id;
  Transform* t = root.transform();

  GameObject* road = Shared(MeshPart("Road", t, p.road), "Road", kind);
  road->setLayer(kRoadLayer);
  AddColliders(road, p.surfaces);
  Shared(MeshPart("Ground", t, p.ground), "Ground", kind);
  if (!p.structure.empty()) {
    GameObject* structure = Shared(MeshPart("Structure", t, p.structure), "Structure", kind);
    structure->setTag("Road");
    AddColliders(structure, p.solids);
  }
  if (p.sideStreet) content::AddCrossingCar(t, kMid);

  GameObject* entry = GameObject::Create("RoadLPFix", t);
  entry->setTag("RoadLPFix");
  entry->setLayer(kIgnoreRaycastLayer);
  auto* trigger = entry->AddComponent<BoxCollider>();
  trigger->setIsTrigger(true);
  trigger->setCenter({0.0f, 2.0f, 0.5f});
  trigger->setSize({14.0f, 4.0f, 1.0f});
  auto* probes = entry->AddComponent<RoadLightProbeFix>();
  probes->shadowOffset = {0.0f, 0.0f, static_cast<float>(id) * kLength};
  probes->_turnLightsOn = IsTunnel(kind);

  GameObject* lamps = MeshPart("Lamps", t, p.lamps);
  GameObject* lights = MeshPart("Lights", lamps->transform(), p.glow, true);
  lights->SetActive(false);
  lamps->AddComponent<RoadLights>()->lights = lights;
  // The neon signs are extra: slow machines go without them.
  if (!p.signs.empty()) Shared(MeshPart("Signs", t, p.signs, true), "Signs", kind)->AddComponent<ObjectDeactivator>();

  for (auto& half : p.scenery)
    for (MeshBatch& side : half)
      if (!side.empty()) Shared(MeshPart("Scenery", t, side), "Scenery", kind)->AddComponent<RoadDestroyer>();
  Posts(t);
}

// The template's own layout seed, from its name.
uint32_t Seed(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

struct Template {
  const char* name;
  eRoadType kind;
  std::function<void(Parts&)> dress;
};

const Template kTemplates[] = {
    {"campo_1", eRoadType::campo, [](Parts& p) { Fields(p, kWhole, 0); }},
    {"campo_2", eRoadType::campo, [](Parts& p) { Fields(p, kWhole, 1); }},
    {"ciudad_1", eRoadType::ciudad, [](Parts& p) { City(p, kWhole, 0, true); }},
    {"ciudad_2", eRoadType::ciudad, [](Parts& p) { City(p, kWhole, 1, true); }},
    {"bosque_1", eRoadType::bosque, [](Parts& p) { Forest(p, kWhole, 0); }},
    {"bosque_2", eRoadType::bosque, [](Parts& p) { Forest(p, kWhole, 1); }},
    {"bosque_campo", eRoadType::bosque_campo,
     [](Parts& p) {
       Forest(p, kFirstHalf, 0);
       Fields(p, kSecondHalf, 0);
     }},
    {"bosque_ciudad", eRoadType::bosque_ciudad,
     [](Parts& p) {
       Forest(p, kFirstHalf, 0);
       City(p, kSecondHalf, 0, false);
     }},
    {"campo_bosque", eRoadType::campo_bosque,
     [](Parts& p) {
       Fields(p, kFirstHalf, 0);
       Forest(p, kSecondHalf, 0);
     }},
    {"campo_ciudad", eRoadType::campo_ciudad,
     [](Parts& p) {
       Fields(p, kFirstHalf, 0);
       City(p, kSecondHalf, 0, false);
     }},
    {"ciudad_campo", eRoadType::ciudad_campo,
     [](Parts& p) {
       City(p, kFirstHalf, 0, false);
       Fields(p, kSecondHalf, 0);
     }},
    {"ciudad_bosque", eRoadType::ciudad_bosque,
     [](Parts& p) {
       City(p, kFirstHalf, 0, false);
       Forest(p, kSecondHalf, 0);
     }},
    {"canyon_bridgeA1", eRoadType::canyon_bridgeA1,
     [](Parts& p) {
       Canyon(p, kFirstHalf, 0);
       Bridge(p, kSecondHalf, BridgeStyle::canyon, true, false);
     }},
    {"canyon_bridgeA2", eRoadType::canyon_bridgeA2,
     [](Parts& p) {
       Bridge(p, kFirstHalf, BridgeStyle::canyon, false, true);
       Canyon(p, kSecondHalf, 0);
     }},
    {"canyon_1", eRoadType::canyon, [](Parts& p) { Canyon(p, kWhole, 0); }},
    {"canyon_2", eRoadType::canyon, [](Parts& p) { Canyon(p, kWhole, 1); }},
    {"canyon_wallsA1", eRoadType::canyon_wallsA1,
     [](Parts& p) {
       Canyon(p, {0.0f, 60.0f}, 0);
       Walls(p, {60.0f, kLength}, WallStyle::A, true, false);
     }},
    {"canyon_wallsA2", eRoadType::canyon_wallsA2,
     [](Parts& p) {
       Walls(p, {0.0f, 140.0f}, WallStyle::A, false, true);
       Canyon(p, {140.0f, kLength}, 0);
     }},
    {"canyon_asymA1", eRoadType::canyon_asymA1,
     [](Parts& p) {
       Canyon(p, {0.0f, 50.0f}, 0);
       Canyon(p, {50.0f, kLength}, 0, true, false);
     }},
    {"canyon_asymA2", eRoadType::canyon_asymA2,
     [](Parts& p) {
       Canyon(p, {0.0f, 150.0f}, 0, true, false);
       Canyon(p, {150.0f, kLength}, 0);
     }},
    {"canyon_asymB1", eRoadType::canyon_asymB1,
     [](Parts& p) {
       Canyon(p, {0.0f, 50.0f}, 1);
       Canyon(p, {50.0f, kLength}, 1, false, true);
     }},
    {"canyon_asymB2", eRoadType::canyon_asymB2,
     [](Parts& p) {
       Canyon(p, {0.0f, 150.0f}, 1, false, true);
       Canyon(p, {150.0f, kLength}, 1);
     }},
    {"canyon_tunnelA", eRoadType::canyon_tunnelA,
     [](Parts& p) {
       Canyon(p, {0.0f, 80.0f}, 0);
       Tube(p, {80.0f, kLength}, true, false);
     }},
    {"canyon_tunnelB", eRoadType::canyon_tunnelB,
     [](Parts& p) {
       Tube(p, {0.0f, 120.0f}, true, true);
       Canyon(p, {120.0f, kLength}, 0);
     }},
    {"canyon_wallsB", eRoadType::canyon_wallsB, [](Parts& p) { Walls(p, kWhole, WallStyle::B, false, false); }},
    {"canyon_tunnel", eRoadType::canyon_tunnel, [](Parts& p) { Tube(p, kWhole, true, true); }},
    {"tokio_1", eRoadType::tokio, [](Parts& p) { Tokio(p, kWhole, 0, true); }},
    {"tokio_2", eRoadType::tokio, [](Parts& p) { Tokio(p, kWhole, 1, true); }},
    {"tokio_bridgeA1", eRoadType::tokio_bridgeA1,
     [](Parts& p) {
       Tokio(p, kFirstHalf, 0, false);
       Bridge(p, kSecondHalf, BridgeStyle::tokio, true, false);
     }},
    {"tokio_bridgeA2", eRoadType::tokio_bridgeA2,
     [](Parts& p) {
       Bridge(p, kFirstHalf, BridgeStyle::tokio, false, true);
       Tokio(p, kSecondHalf, 0, false);
     }},
    {"tokio_garden", eRoadType::tokio_garden, [](Parts& p) { Garden(p, kWhole); }},
};

std::string Path(const Template& t) { return std::string(kFolder) + "/" + t.name; }

const bool registered = [] {
  LayerMask::SetLayerName(kRoadLayer, "Road");
  for (const Template& t : kTemplates) {
    const int id = static_cast<int>(&t - kTemplates);
    Resources::RegisterTemplate(Path(t), [&t, id](GameObject& root) {
      root.setName(t.name);
      Parts parts(Seed(t.name));
      MainRoad(parts);
      t.dress(parts);
      Assemble(root, t.kind, id, parts);
    });
  }
  return true;
}();

}  // namespace

std::vector<Ref<GameObject>> RoadModuleTemplates() {
  std::vector<Ref<GameObject>> list;
  for (const Template& t : kTemplates) list.emplace_back(Resources::Load(Path(t)));
  return list;
}

}  // namespace content
