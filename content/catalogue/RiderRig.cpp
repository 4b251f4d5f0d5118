/*
 * Builds the riders' bodies and the first-person arms from tables and simple shapes, with the
 * animation controllers that pose them. One bone table feeds drawing, colliders and joints, so
 * visible limbs and physics bodies agree. BuildRiderRig makes a physics tree and a plain detailed
 * tree and hands both to the CarDriver on the root. The arms are a single template for the riders
 * and bikes: BuildArms fills it with a list of looks and a list of controllers to choose from.
 * Poses refer to bones by name, so names in the table, the poses and the arm builder must match.
 */
#include "content/catalogue/RiderRig.h"

#include <array>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/core/eBike.h"
#include "game/riding/AnimatorToRagdoll.h"
#include "game/riding/ArmAnimation.h"
#include "game/riding/ArmController.h"
#include "game/riding/CarDriver.h"
#include "game/riding/IKCtrl.h"
#include "game/riding/LimbStretchHack.h"
#include "game/riding/RiderExtras.h"

using namespace engine;

namespace content {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// ---- the riders' colours: one row per rider, in eDriver order ----

struct RiderColours {
  eDriver driver;
  // Painted on trunk and limbs, and also filled into the first-person sleeve texture, so that both
  // views match.
  Color suit;
  Color helmet;
};

// clang-format off
constexpr RiderColours kRiderColours[] = {
  {eDriver::DriverMale1,          {0.45f, 0.20f, 0.20f}, {0.18f, 0.60f, 0.60f}},
  {eDriver::DriverMale2,          {0.25f, 0.90f, 0.44f}, {0.90f, 0.27f, 0.72f}},
  {eDriver::DriverMale3,          {0.47f, 0.07f, 0.75f}, {0.35f, 0.60f, 0.18f}},
  {eDriver::DriverFemale1,        {0.90f, 0.63f, 0.18f}, {0.27f, 0.52f, 0.90f}},
  {eDriver::DriverFemale2,        {0.34f, 0.60f, 0.12f}, {0.38f, 0.18f, 0.60f}},
  {eDriver::DriverMale4,          {0.14f, 0.25f, 0.45f}, {0.90f, 0.69f, 0.27f}},
  {eDriver::DriverMale5,          {0.90f, 0.09f, 0.52f}, {0.18f, 0.60f, 0.31f}},
  {eDriver::DriverMale6,          {0.75f, 0.72f, 0.29f}, {0.39f, 0.27f, 0.90f}},
  {eDriver::DriverMale7,          {0.04f, 0.60f, 0.55f}, {0.60f, 0.18f, 0.22f}},
  {eDriver::DriverMale8,          {0.23f, 0.17f, 0.45f}, {0.59f, 0.90f, 0.27f}},
  {eDriver::DriverMale9,          {0.90f, 0.41f, 0.27f}, {0.18f, 0.42f, 0.60f}},
  {eDriver::DriverFemale3,        {0.30f, 0.75f, 0.07f}, {0.90f, 0.27f, 0.79f}},
  {eDriver::DriverFemale4,        {0.27f, 0.60f, 0.60f}, {0.60f, 0.33f, 0.18f}},
  {eDriver::DriverFemale5,        {0.45f, 0.20f, 0.36f}, {0.35f, 0.90f, 0.27f}},
  {eDriver::DriverFemale6,        {0.70f, 0.90f, 0.09f}, {0.18f, 0.24f, 0.60f}},
  {eDriver::DriverMale10,         {0.08f, 0.75f, 0.57f}, {0.90f, 0.27f, 0.35f}},
  {eDriver::DriverMale11,         {0.12f, 0.28f, 0.60f}, {0.60f, 0.52f, 0.18f}},
  {eDriver::DriverFemale7,        {0.45f, 0.26f, 0.14f}, {0.27f, 0.90f, 0.72f}},
  {eDriver::DriverFemale8,        {0.42f, 0.09f, 0.90f}, {0.60f, 0.18f, 0.52f}},
  {eDriver::DriverFemale9,        {0.11f, 0.75f, 0.31f}, {0.76f, 0.90f, 0.27f}},
  {eDriver::DriverFemale10,       {0.60f, 0.32f, 0.28f}, {0.18f, 0.60f, 0.48f}},
  {eDriver::DriverFemale11,       {0.45f, 0.45f, 0.20f}, {0.30f, 0.27f, 0.90f}},
  {eDriver::DriverFemale12,       {0.09f, 0.54f, 0.90f}, {0.60f, 0.38f, 0.18f}},
  {eDriver::DriverFemale13,       {0.75f, 0.12f, 0.63f}, {0.27f, 0.90f, 0.46f}},
  {eDriver::DriverFemale14,       {0.58f, 0.60f, 0.12f}, {0.18f, 0.23f, 0.60f}},
  {eDriver::DriverFemale15,       {0.20f, 0.45f, 0.34f}, {0.90f, 0.27f, 0.54f}},
  {eDriver::DriverFemaleSuvane,   {0.90f, 0.60f, 0.09f}, {0.31f, 0.18f, 0.60f}},
  {eDriver::DriverMale12,         {0.07f, 0.24f, 0.75f}, {0.67f, 0.90f, 0.27f}},
  {eDriver::DriverMale13,         {0.60f, 0.12f, 0.50f}, {0.18f, 0.60f, 0.56f}},
  {eDriver::DriverMale14,         {0.31f, 0.45f, 0.20f}, {0.90f, 0.34f, 0.27f}},
  {eDriver::DriverMale15,         {0.09f, 0.90f, 0.71f}, {0.60f, 0.18f, 0.45f}},
  {eDriver::DriverMaleNightowl,   {0.20f, 0.18f, 0.75f}, {0.82f, 0.90f, 0.27f}},
  {eDriver::DriverMaleAstronaut,  {0.60f, 0.54f, 0.12f}, {0.18f, 0.32f, 0.60f}},
};
// clang-format on
static_assert(std::size(kRiderColours) == kDriverCount, "one row per rider");

// Searches by rider instead of indexing, so a row out of order still gives the right colours; the
// assert above checks the number of rows and not their order. A rider without a row gets the first
// row's colours.
const RiderColours& ColoursOf(eDriver driver) {
  for (const RiderColours& row : kRiderColours)
    if (row.driver == driver) return row;
  return kRiderColours[0];
}

const Color kSkin{0.86f, 0.68f, 0.55f};
const Color kLeather{0.08f, 0.08f, 0.09f};
const Color kVisor{0.10f, 0.12f, 0.16f};

// Makes a new material per call. Parts that should share one are given the same pointer, as with
// the paints array and the sleeve.
std::shared_ptr<Material> Paint(const Color& colour) {
  auto m = Material::Create("Standard");
  m->setColor(colour);
  return m;
}

// ---- the rig ----

enum class Limb { Box, Capsule };
// None is for the pelvis, which has no parent bone, and for the ankles, which have no body.
enum class JointKind { None, Ball, Hinge };

// One bone: where it sits on its parent, its rest rotation, its segment
// (drawn and, for bodies, collided) and its joint.
struct BoneRow {
  const char* name;
  // Must be smaller than the row's own index, because BuildBones looks the parent up among the
  // bones already made.
  int parent;  // index in the table; -1 for the pelvis
  // In the parent bone's frame. Limbs hang along their own -y, so a forearm starts at -0.30, the
  // end of the 0.30 upper arm. Change a limb's length and its child's offset together.
  Vector3 at;
  // Relative to the parent, so angles add up: a thigh at -80 and a shin at 100 leave the seated
  // rider's shin sloping about 20 degrees back from straight down.
  Vector3 euler;
  Limb limb;
  // A capsule's length is its straight part; AddCollider adds the round ends.
  Vector3 size;    // box size; capsule (radius, length, -) along y
  Vector3 centre;  // of the segment, in the bone's frame
  // No bone with a mass may hang from one without, as its joint needs the parent's body.
  float mass;      // 0: no body of its own
  JointKind joint;
  // Elbows run from -100 to 20 and knees from -10 to 120: the same axis, bending opposite ways.
  float low, high;  // twist (ball) or angle (hinge) limits, degrees
  float swing1, swing2;
  // Indexes the four paints, which BuildRiderRig lists in this same order.
  int paint;  // 0 suit, 1 helmet, 2 leather, 3 skin
};

// clang-format off
const std::vector<BoneRow> kBones = {
//  name         parent at                        rest euler      limb           size                    centre                 mass   joint             low    high  swing1 swing2 paint
  {"Pelvis",     -1,    {0.0f, 0.10f, 0.0f},      {0, 0, 0},      Limb::Box,     {0.34f, 0.18f, 0.22f},  {0, 0, 0},             12.0f, JointKind::None,  0,     0,    0,    0,   0},
  {"Torso",      0,     {0.0f, 0.09f, 0.0f},      {30, 0, 0},     Limb::Capsule, {0.15f, 0.46f, 0},      {0, 0.26f, 0},         20.0f, JointKind::Ball,  -20,   20,   30,   30,  0},
  {"Head",       1,     {0.0f, 0.55f, 0.0f},      {-20, 0, 0},    Limb::Box,     {0.26f, 0.28f, 0.30f},  {0, 0.14f, 0.02f},     5.0f,  JointKind::Ball,  -40,   40,   30,   30,  1},
  {"UpperArmL",  1,     {-0.21f, 0.47f, 0.0f},    {-88, 0, -8},   Limb::Capsule, {0.055f, 0.30f, 0},     {0, -0.15f, 0},        2.5f,  JointKind::Ball,  -30,   30,   70,   50,  0},
  {"ForearmL",   3,     {0.0f, -0.30f, 0.0f},     {-22, 0, 0},    Limb::Capsule, {0.045f, 0.28f, 0},     {0, -0.14f, 0},        1.5f,  JointKind::Hinge, -100,  20,   0,    0,   0},
  {"WristL",     4,     {0.0f, -0.28f, 0.0f},     {0, 0, 0},      Limb::Box,     {0.08f, 0.10f, 0.05f},  {0, -0.05f, 0},        0.5f,  JointKind::Ball,  -30,   30,   40,   20,  2},
  {"UpperArmR",  1,     {0.21f, 0.47f, 0.0f},     {-88, 0, 8},    Limb::Capsule, {0.055f, 0.30f, 0},     {0, -0.15f, 0},        2.5f,  JointKind::Ball,  -30,   30,   70,   50,  0},
  {"ForearmR",   6,     {0.0f, -0.30f, 0.0f},     {-22, 0, 0},    Limb::Capsule, {0.045f, 0.28f, 0},     {0, -0.14f, 0},        1.5f,  JointKind::Hinge, -100,  20,   0,    0,   0},
  {"WristR",     7,     {0.0f, -0.28f, 0.0f},     {0, 0, 0},      Limb::Box,     {0.08f, 0.10f, 0.05f},  {0, -0.05f, 0},        0.5f,  JointKind::Ball,  -30,   30,   40,   20,  2},
  {"ThighL",     0,     {-0.10f, -0.03f, 0.0f},   {-80, 0, -5},   Limb::Capsule, {0.075f, 0.42f, 0},     {0, -0.21f, 0},        7.0f,  JointKind::Ball,  -20,   20,   80,   30,  0},
  {"ShinL",      9,     {0.0f, -0.42f, 0.0f},     {100, 0, 0},    Limb::Capsule, {0.055f, 0.42f, 0},     {0, -0.21f, 0},        3.5f,  JointKind::Hinge, -10,   120,  0,    0,   0},
  {"AnkleL",     10,    {0.0f, -0.42f, 0.0f},     {-90, 0, 0},    Limb::Box,     {0.10f, 0.08f, 0.24f},  {0, -0.04f, 0.07f},    0.0f,  JointKind::None,  0,     0,    0,    0,   2},
  {"ThighR",     0,     {0.10f, -0.03f, 0.0f},    {-80, 0, 5},    Limb::Capsule, {0.075f, 0.42f, 0},     {0, -0.21f, 0},        7.0f,  JointKind::Ball,  -20,   20,   80,   30,  0},
  {"ShinR",      12,    {0.0f, -0.42f, 0.0f},     {100, 0, 0},    Limb::Capsule, {0.055f, 0.42f, 0},     {0, -0.21f, 0},        3.5f,  JointKind::Hinge, -10,   120,  0,    0,   0},
  {"AnkleR",     13,    {0.0f, -0.42f, 0.0f},     {-90, 0, 0},    Limb::Box,     {0.10f, 0.08f, 0.24f},  {0, -0.04f, 0.07f},    0.0f,  JointKind::None,  0,     0,    0,    0,   2},
};
// clang-format on

int BoneIndex(const char* name) {
  // Callers use the answer as an index without checking it, so they must ask for names that are in
  // the table.
  for (size_t i = 0; i < kBones.size(); ++i)
    if (std::string(kBones[i].name) == name) return static_cast<int>(i);
  return -1;
}

// Women's builds are narrower: the widths of the segments shrink by this.
constexpr float kFemaleWidth = 0.9f;

// A capsule is drawn as a plain cylinder of the straight length. The width factor leaves the
// height alone, so limbs still end where the next bone starts in both builds.
std::shared_ptr<Mesh> SegmentMesh(const BoneRow& bone, float width, int segments) {
  if (bone.limb == Limb::Box) return Mesh::Box({bone.size.x * width, bone.size.y, bone.size.z * width});
  return Mesh::Cylinder(bone.size.x * width, bone.size.y, segments);
}

// A drawn segment of a bone.
GameObject* Segment(const BoneRow& bone, Transform* boneTransform, float width, int segments,
                    const std::array<std::shared_ptr<Material>, 4>& paints, const std::string& suffix) {
  GameObject* go = GameObject::Create(std::string(bone.name) + suffix, boneTransform);
  go->transform()->setLocalPosition(bone.centre);
  go->AddComponent<MeshFilter>()->setSharedMesh(SegmentMesh(bone, width, segments));
  go->AddComponent<MeshRenderer>()->setSharedMaterial(paints[static_cast<size_t>(bone.paint)]);
  return go;
}

// The collider gets an object of its own, so its layer can be set without changing the bone's.
void AddCollider(const BoneRow& bone, Transform* boneTransform, float width) {
  GameObject* go = GameObject::Create(std::string(bone.name) + "Collider", boneTransform);
  go->setLayer(Physics::kIgnoreRaycastLayer);  // out of the race's rays and sweeps
  if (bone.limb == Limb::Box) {
    auto* box = go->AddComponent<BoxCollider>();
    box->setCenter(bone.centre);
    box->setSize({bone.size.x * width, bone.size.y, bone.size.z * width});
  } else {
    auto* capsule = go->AddComponent<CapsuleCollider>();
    // 1 stands for the y axis, along which the limb runs.
    capsule->setDirection(1);
    capsule->setCenter(bone.centre);
    capsule->setRadius(bone.size.x * width);
    // The height takes in both round ends. A thigh of 0.42 with radius 0.075 gives 0.42 + 0.15 =
    // 0.57; at width 0.9 the radius is 0.0675 and the height 0.555.
    capsule->setHeight(bone.size.y + 2.0f * bone.size.x * width);
  }
}

// Ties a bone to its parent's body. For a ball joint, low and high limit the twist about the limb
// and the two swings limit how far it leans away. For a hinge, low and high are the whole range
// and the swings are not read.
void AddJoint(const BoneRow& bone, GameObject* go, Rigidbody* parentBody) {
  switch (bone.joint) {
    case JointKind::None:
      return;
    case JointKind::Ball: {
      auto* joint = go->AddComponent<CharacterJoint>();
      joint->setConnectedBody(parentBody);
      joint->setAxis(Vector3::up());  // the limb's own line: the twist
      joint->setSwingAxis(Vector3::right());
      joint->setLowTwistLimit(bone.low);
      joint->setHighTwistLimit(bone.high);
      joint->setSwing1Limit(bone.swing1);
      joint->setSwing2Limit(bone.swing2);
      return;
    }
    case JointKind::Hinge: {
      auto* joint = go->AddComponent<HingeJoint>();
      joint->setConnectedBody(parentBody);
      joint->setAxis(Vector3::right());  // elbows and knees bend about x
      // The limits below count only while this is on.
      joint->setUseLimits(true);
      joint->setLimits({bone.low, bone.high});
      return;
    }
  }
}

// The bone tree under `parent`, drawn with `segments`; with physics, each
// bone with a mass gets a body, a collider and a joint. Answers the bones'
// objects in table order.
std::vector<GameObject*> BuildBones(Transform* parent, bool isMale, int segments, bool physics,
                                    const std::array<std::shared_ptr<Material>, 4>& paints) {
  const float width = isMale ? 1.0f : kFemaleWidth;
  std::vector<GameObject*> bones;
  for (const BoneRow& bone : kBones) {
    // Parents come earlier in the table, so their objects are already in the list.
    Transform* under = bone.parent < 0 ? parent : bones[static_cast<size_t>(bone.parent)]->transform();
    GameObject* go = GameObject::Create(bone.name, under);
    go->transform()->setLocalPosition(bone.at);
    go->transform()->setLocalRotation(Quaternion::Euler(bone.euler));
    // Done for every row, with a body or without, so that an index into the table is also an index
    // into this list.
    bones.push_back(go);
    Segment(bone, go->transform(), width, segments, paints, "Mesh");
    // Comes after the segment is made, so that the ankles and the detailed tree are still drawn.
    if (!physics || bone.mass <= 0.0f) continue;
    auto* body = go->AddComponent<Rigidbody>();
    body->setMass(bone.mass);
    // A kinematic body goes where the animated bone takes it. Gravity, hits and joints do not move
    // it until this is turned off.
    body->setIsKinematic(true);
    AddCollider(bone, go->transform(), width);
    // The parent's body was added in an earlier turn of the loop. The pelvis gets no joint: the
    // rest of the ragdoll hangs from it.
    if (bone.parent >= 0) AddJoint(bone, go, bones[static_cast<size_t>(bone.parent)]->GetComponent<Rigidbody>());
  }
  // The helmet's visor.
  if (GameObject* head = bones[static_cast<size_t>(BoneIndex("Head"))]) {
    GameObject* visor = GameObject::Create("Visor", head->transform());
    visor->transform()->setLocalPosition({0.0f, 0.15f, 0.15f});
    visor->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box({0.22f, 0.09f, 0.02f}));
    visor->AddComponent<MeshRenderer>()->setSharedMaterial(Paint(kVisor));
  }
  return bones;
}

// ---- poses ----

BoneRotation R(const char* bone, float x, float y, float z) { return {bone, Quaternion::Euler(x, y, z)}; }

// Forward lean of the trunk in degrees; a cruiser's negative value leans back. Sport is the
// fallback, and its 30 equals the torso's rest angle in the bone table.
float TorsoLean(BikeStyle style) {
  switch (style) {
    case BikeStyle::Scooter: return 8.0f;
    case BikeStyle::Trail: return 18.0f;
    case BikeStyle::Cruiser: return -6.0f;
    case BikeStyle::Sport: break;
  }
  return 30.0f;
}

// The riding pose with the body leant `roll` degrees to the left (negative:
// right) and `tuck` degrees further forward.
AnimationPose RidePose(BikeStyle style, float roll, float tuck) {
  const float lean = TorsoLean(style) + tuck;
  // Angles add up along the chain, so the head turns back part of what the trunk does. For sport
  // without roll, torso 30 and head -21 leave the head 9 degrees forward. With roll 16 the pelvis
  // takes 16 and the torso 8 more, and the head's -12.8 leaves it about 11 degrees over instead of
  // 24.
  return {R("Pelvis", 0, 0, roll), R("Torso", lean, 0, roll * 0.5f), R("Head", -lean * 0.7f, 0, -roll * 0.8f)};
}

// The five idle poses of the rider screen: standing, arms by pose.
AnimationPose Standing(std::vector<BoneRotation> arms) {
  // Straightens the thighs and shins, which the rest pose folds for sitting. The arms are not set
  // here and have to come from the caller.
  AnimationPose pose = {R("Pelvis", 0, 0, 0),    R("Torso", 2, 0, 0),      R("Head", -2, 0, 0),
                        R("ThighL", 0, 0, -3),   R("ThighR", 0, 0, 3),     R("ShinL", 0, 0, 0),
                        R("ShinR", 0, 0, 0),     R("AnkleL", -90, 0, 0),   R("AnkleR", -90, 0, 0)};
  pose.insert(pose.end(), arms.begin(), arms.end());
  return pose;
}

struct IdleRow {
  const char* state;
  AnimationPose pose;
};

// Each row gives both upper arms and forearms, since Standing sets none itself. The list is built
// anew per call, so the caller may move poses out of it.
std::vector<IdleRow> IdlePoses() {
  return {
      {"Man_idle_Akira", Standing({R("UpperArmL", -40, 0, -25), R("ForearmL", -95, 0, 0), R("UpperArmR", -40, 0, 25),
                                   R("ForearmR", -95, 0, 0)})},
      {"Man_idle_Casual", Standing({R("UpperArmL", 0, 0, -8), R("ForearmL", -10, 0, 0), R("UpperArmR", 0, 0, 8),
                                    R("ForearmR", -10, 0, 0)})},
      {"Man_idle_Racing", Standing({R("UpperArmL", 0, 0, -40), R("ForearmL", -80, 0, 0), R("UpperArmR", 0, 0, 40),
                                    R("ForearmR", -80, 0, 0)})},
      {"Girl_idle_Casual", Standing({R("UpperArmL", 5, 0, -6), R("ForearmL", -15, 0, 0), R("UpperArmR", -20, 0, 30),
                                     R("ForearmR", -110, 0, 0)})},
      {"Girl_idle_Racing", Standing({R("UpperArmL", 0, 0, -10), R("ForearmL", -5, 0, 0), R("UpperArmR", -25, 0, 15),
                                     R("ForearmR", -90, 0, 0)})},
  };
}

std::shared_ptr<AnimatorController> MakeBodyController(BikeStyle style) {
  auto c = std::make_shared<AnimatorController>("RiderBody");
  c->AddParameter("dir", Type::Float);
  c->AddParameter("vel", Type::Float);
  // dir: steering, -1 left .. 1 right; vel: -1 slow, 0 cruising, 1 fast.
  constexpr float kRoll = 16.0f;
  // For sport the torso goes from 20 degrees when slow (30 - 10) through 30 to 48 when fast (30 +
  // 18); for a cruiser from -16 through -6 to 12.
  constexpr float kTuck = 18.0f;
  // The parameter names must match those added above. There is one pose at the centre and one at
  // each end of the two axes. Steering left is -1 but takes a positive roll, because RidePose
  // counts left as positive.
  BlendTree ride{.parameterX = "dir",
                 .parameterY = "vel",
                 .points = {{0.0f, 0.0f, RidePose(style, 0.0f, 0.0f)},
                            {-1.0f, 0.0f, RidePose(style, kRoll, 0.0f)},
                            {1.0f, 0.0f, RidePose(style, -kRoll, 0.0f)},
                            {0.0f, 1.0f, RidePose(style, 0.0f, kTuck)},
                            {0.0f, -1.0f, RidePose(style, 0.0f, -10.0f)}}};
  c->AddState({.name = "Ride", .length = 1.0f, .loop = true, .blend = std::move(ride)});
  // The temporary list lives until the loop ends, so its poses can be moved out.
  for (IdleRow& idle : IdlePoses())
    c->AddState({.name = idle.state, .length = 2.0f, .loop = true, .pose = std::move(idle.pose)});
  return c;
}

// ---- the first-person arms ----

enum class Posture { Scooter, Naked, Sport, Cruiser };

// The arms go by posture, where the body goes by style. Trail maps to Naked; sport and an unknown
// style map to Sport.
Posture PostureOf(BikeStyle style) {
  switch (style) {
    case BikeStyle::Scooter: return Posture::Scooter;
    case BikeStyle::Trail: return Posture::Naked;
    case BikeStyle::Cruiser: return Posture::Cruiser;
    case BikeStyle::Sport: break;
  }
  return Posture::Sport;
}

// Elbow bend (which seeds the plane the IK bends in) and wrist angle of a
// posture; women hold the grips a little flatter.
AnimationPose ArmRest(Posture posture, bool isMale, float throttle, float brake, float clutch) {
  // These starting values serve a posture outside the enum; the four cases replace both.
  float elbow = 25.0f, wrist = 0.0f;
  switch (posture) {
    case Posture::Scooter: elbow = 35.0f; wrist = 10.0f; break;
    case Posture::Naked: elbow = 30.0f; wrist = 5.0f; break;
    case Posture::Cruiser: elbow = 15.0f; wrist = -10.0f; break;
    case Posture::Sport: elbow = 45.0f; wrist = 15.0f; break;
  }
  // Scaled before the throttle is added, so the twist of the grip is the same in both builds. In
  // the sport posture with throttle -25, a man's wrist goes from 15 to -10 and a woman's from 10.5
  // to -14.5.
  if (!isMale) wrist *= 0.7f;
  // Lists the bones of both sides. An arm's animator has just its own side's bones beneath it, so
  // the same controller can serve either arm.
  return {R("RightShoulder", -70, 0, 10),          R("RightElbow", -elbow, 0, 0),
          R("RightHand", wrist + throttle, 0, 0),  R("RightFingers", brake, 0, 0),
          R("LeftShoulder", -70, 0, -10),          R("LeftElbow", -elbow, 0, 0),
          R("LeftHand", wrist, 0, 0),              R("LeftFingers", clutch, 0, 0)};
}

// Four looping states of one pose each. Throttle, brake and clutch each change one number of the
// rest pose, so a change of state moves the right wrist or one hand's fingers and leaves the
// shoulders and elbows as they were.
std::shared_ptr<AnimatorController> MakeArmsController(Posture posture, bool isMale) {
  auto c = std::make_shared<AnimatorController>(isMale ? "ArmsMale" : "ArmsFemale");
  c->AddParameter("Acelerar", Type::Int);
  c->AddParameter("Frenar", Type::Int);
  c->AddParameter("Embrague", Type::Int);
  c->AddState({.name = "Ride", .length = 1.0f, .loop = true, .pose = ArmRest(posture, isMale, 0, 0, 0)});
  c->AddState({.name = "Throttle", .length = 1.0f, .loop = true, .pose = ArmRest(posture, isMale, -25.0f, 0, 0)});
  c->AddState({.name = "Brake", .length = 1.0f, .loop = true, .pose = ArmRest(posture, isMale, 0, -50.0f, 0)});
  c->AddState({.name = "Clutch", .length = 1.0f, .loop = true, .pose = ArmRest(posture, isMale, 0, 0, -60.0f)});
  // The right arm reads throttle and brake, the left the clutch.
  c->AddAnyStateTransition({.to = "Clutch", .conditions = {{Mode::Greater, "Embrague", 0}}, .canTransitionToSelf = false});
  // As with the other three, going from the state to itself is off: the condition stays true while
  // the lever is held and would otherwise keep restarting the state.
  c->AddAnyStateTransition({.to = "Brake", .conditions = {{Mode::Equals, "Frenar", 1}}, .canTransitionToSelf = false});
  c->AddAnyStateTransition({.to = "Throttle", .conditions = {{Mode::Equals, "Acelerar", 1}}, .canTransitionToSelf = false});
  // The exact opposite of the three conditions above; on integers, less than 1 is the reverse of
  // greater than 0. With the three inputs at 0 this is the one that holds. A new input with its
  // own state needs a condition here too.
  c->AddAnyStateTransition({.to = "Ride",
                            .conditions = {{Mode::Less, "Embrague", 1},
                                           {Mode::NotEqual, "Frenar", 1},
                                           {Mode::NotEqual, "Acelerar", 1}},
                            .canTransitionToSelf = false});
  return c;
}

// One unit-length sleeve per build; each segment scales it to its length.
std::shared_ptr<Mesh> SleeveMesh(bool isMale) {
  // The builds differ in radius alone, so exchanging the meshes leaves the arm's length as it is.
  auto mesh = Mesh::Cylinder(isMale ? 0.055f : 0.045f, 1.0f, 12);
  mesh->setName(isMale ? "SleeveMale" : "SleeveFemale");
  return mesh;
}

// One flat colour, for which a tiny texture is enough. The sleeve material is white, so the suit's
// colour comes through untinted.
std::shared_ptr<Texture> SuitTexture(eDriver driver) {
  auto texture = Texture2D::Create(2, 2, "ArmSkin" + std::string(ToString(driver)));
  texture->Fill(ColoursOf(driver).suit);
  texture->Apply();
  return texture;
}

// Grips of the handlebar, in the frame of the bike's root.
constexpr float kGripX = 0.24f;  // inside the bar ends, where the first-person view sees them
// The right grip; the left one has x negated.
constexpr Vector3 kGrip{kGripX, 1.1f, 0.58f};
// From here to the grip is 0.04, 0.26 and 0.58 along the axes, about 0.64 in a straight line. The
// two arm parts below add up to 0.68, so the hand reaches the grip with the elbow a little bent.
// Keep the distance under 0.68 when moving either point, or the arm is too short.
constexpr Vector3 kShoulder{0.20f, 1.36f, 0.0f};
constexpr float kUpperArm = 0.34f;
constexpr float kForearm = 0.34f;

// One finished arm. The bracelets are kept apart by kind so that BuildArms can join the lists of
// the two sides.
struct ArmBones {
  GameObject* arm;
  std::vector<Ref<GameObject>> emo, suvana;
};

// Builds the chain shoulder, elbow, hand, fingers, each a child of the one before. The sign of x
// is what tells left from right in the shoulder's place; the offsets further down the chain have
// no x and serve both sides.
ArmBones BuildArm(Transform* root, bool right, const std::shared_ptr<Material>& sleeve) {
  const char* side = right ? "Right" : "Left";
  const float x = right ? 1.0f : -1.0f;
  GameObject* arm = GameObject::Create(std::string(side) + "Arm", root);
  auto* animator = arm->AddComponent<Animator>();
  // A first controller for the animator; the ones per bike are listed in BuildArms.
  animator->setRuntimeAnimatorController(MakeArmsController(Posture::Sport, true));
  const std::string s(side);
  // The three bones the IK bends. The names must match the objects created below.
  animator->SetIKChain(right ? AvatarIKGoal::RightHand : AvatarIKGoal::LeftHand, s + "Shoulder", s + "Elbow", s + "Hand");
  // The sleeve is a child of the bone because scaling the bone itself would stretch the parts
  // below it too. The unit cylinder is centred on its origin, so a scale of 0.34 and a shift of
  // -0.17 make it run from 0 to -0.34.
  auto sleeveOn = [&](Transform* bone, float length) {
    GameObject* seg = GameObject::Create("Sleeve", bone);
    seg->transform()->setLocalPosition({0.0f, -length * 0.5f, 0.0f});
    seg->transform()->setLocalScale({1.0f, length, 1.0f});
    seg->AddComponent<MeshFilter>()->setSharedMesh(SleeveMesh(true));
    seg->AddComponent<MeshRenderer>()->setSharedMaterial(sleeve);
  };
  GameObject* shoulder = GameObject::Create(s + "Shoulder", arm->transform());
  // A world position, unlike the local offsets of the other parts. It agrees with the root's frame
  // only while the root stands unturned at the origin.
  shoulder->transform()->setPosition({kShoulder.x * x, kShoulder.y, kShoulder.z});
  sleeveOn(shoulder->transform(), kUpperArm);
  GameObject* elbow = GameObject::Create(s + "Elbow", shoulder->transform());
  elbow->transform()->setLocalPosition({0.0f, -kUpperArm, 0.0f});
  sleeveOn(elbow->transform(), kForearm);
  elbow->AddComponent<LimbStretchHack>();
  GameObject* hand = GameObject::Create(s + "Hand", elbow->transform());
  hand->transform()->setLocalPosition({0.0f, -kForearm, 0.0f});
  hand->AddComponent<LimbStretchHack>();
  GameObject* glove = GameObject::Create("Glove", hand->transform());
  glove->transform()->setLocalPosition({0.0f, -0.05f, 0.0f});
  glove->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box({0.09f, 0.11f, 0.06f}));
  glove->AddComponent<MeshRenderer>()->setSharedMaterial(Paint(kLeather));
  // A bone of its own, so that the brake and clutch poses can bend the fingers while the hand
  // stays on the grip.
  GameObject* fingers = GameObject::Create(s + "Fingers", hand->transform());
  fingers->transform()->setLocalPosition({0.0f, -0.1f, 0.03f});
  fingers->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box({0.08f, 0.06f, 0.03f}));
  fingers->AddComponent<MeshRenderer>()->setSharedMaterial(Paint(kLeather));

  ArmBones bones{arm, {}, {}};
  // Bracelets at the wrist: shown only for the riders who wear them.
  for (int kind = 0; kind < 2; ++kind) {
    GameObject* bracelet = GameObject::Create(kind == 0 ? "BraceletEmo" : "BraceletSuvana", elbow->transform());
    // Measured from the elbow, 0.03 and 0.06 short of the hand: y -0.31 and -0.28. The rings are
    // 0.025 thick, so the two do not touch. Hanging from the elbow, they do not turn with the
    // wrist.
    bracelet->transform()->setLocalPosition({0.0f, -kForearm + 0.03f + 0.03f * static_cast<float>(kind), 0.0f});
    bracelet->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Cylinder(0.06f, 0.025f, 12));
    bracelet->AddComponent<MeshRenderer>()->setSharedMaterial(Paint(Color::white()));
    bracelet->SetActive(false);
    (kind == 0 ? bones.emo : bones.suvana).emplace_back(bracelet);
  }

  arm->AddComponent<IKCtrl>();
  return bones;
}

void BuildArms(GameObject& root) {
  auto* arms = root.AddComponent<ArmController>();
  // Made once and passed to both arms, so the two sleeves draw with the same material.
  auto sleeve = Paint(Color::white());

  // Takes its name from the constant in IKCtrl and is not handed over by pointer. The left target
  // is, through leftHandObj below.
  GameObject* rightTarget = GameObject::Create(IKCtrl::kRightHandTarget, root.transform());
  rightTarget->transform()->setLocalPosition(kGrip);
  GameObject* leftTarget = GameObject::Create("posManoIzq", root.transform());
  leftTarget->transform()->setLocalPosition({-kGrip.x, kGrip.y, kGrip.z});

  ArmBones right = BuildArm(root.transform(), true, sleeve);
  ArmBones left = BuildArm(root.transform(), false, sleeve);
  left.arm->GetComponent<IKCtrl>()->leftHandObj = leftTarget->transform();
  arms->_rightArm = right.arm;
  arms->_leftArm = left.arm;
  arms->_rightArmAnimator = right.arm->GetComponent<Animator>();
  arms->_leftArmAnimator = left.arm->GetComponent<Animator>();
  // Both wrists' bracelets go into one list per kind, right before left, so that a kind can be
  // shown or hidden in one pass.
  arms->_pulserasEmo = right.emo;
  arms->_pulserasEmo.insert(arms->_pulserasEmo.end(), left.emo.begin(), left.emo.end());
  arms->_pulserasSuvana = right.suvana;
  arms->_pulserasSuvana.insert(arms->_pulserasSuvana.end(), left.suvana.begin(), left.suvana.end());

  // One posture per bike, each with its male and female controllers.
  std::map<std::pair<Posture, bool>, std::shared_ptr<AnimatorController>> controllers;
  // A pair asked for the first time gets a null entry, which is then filled; later requests answer
  // the same controller. Bikes of one posture share, so four postures and two builds make at most
  // 8 controllers, whatever the number of bikes.
  auto controller = [&](Posture p, bool male) {
    auto& c = controllers[{p, male}];
    if (!c) c = MakeArmsController(p, male);
    return c;
  };
  for (int i = 0; i < kBikeCount; ++i) {
    const auto bike = static_cast<eBike>(i);
    const Posture posture = PostureOf(StyleOf(bike));
    // The root carries one such component per bike, and the list below refers to them in eBike
    // order.
    auto* entry = root.AddComponent<ArmAnimation>();
    entry->_bikeTypeAnimator = bike;
    entry->_animatorMale = controller(posture, true);
    entry->_animatorFemale = controller(posture, false);
    arms->_overrideControllers.emplace_back(entry);
  }

  const auto male = SleeveMesh(true);
  const auto female = SleeveMesh(false);
  for (const RiderColours& row : kRiderColours) {
    // The colour rows hold no male flag, so it is read from the name: DriverFemale3 contains
    // Female, DriverMale3 does not. A new woman rider needs that word in her name to get the
    // narrow sleeve.
    const bool isMale = ToString(row.driver).find("Female") == std::string_view::npos;
    // Each rider has a texture of their own, while the two meshes are shared.
    arms->_listArms.push_back({row.driver, SuitTexture(row.driver), isMale ? male : female});
  }
}

// Runs at start-up. Globals of one source file are set up from top to bottom, so the tables above
// are ready by this point.
const bool armsRegistered = Resources::RegisterTemplate(kArmsTemplate, [](GameObject& root) { BuildArms(root); });

}  // namespace

// Keeps one controller per style for the whole run, made on the first request. Riders of the same
// style share it, so a change to the controller itself shows on all of them.
std::shared_ptr<AnimatorController> RiderBodyController(BikeStyle style) {
  static std::map<BikeStyle, std::shared_ptr<AnimatorController>> made;
  auto& c = made[style];
  if (!c) c = MakeBodyController(style);
  return c;
}

void BuildRiderRig(GameObject& root, eDriver driver, bool isMale) {
  // Has to be there already: BuildDriver adds it before calling, and it is used without a check at
  // the end.
  auto* rider = root.GetComponent<CarDriver>();
  const RiderColours& colours = ColoursOf(driver);
  const std::array<std::shared_ptr<Material>, 4> paints = {Paint(colours.suit), Paint(colours.helmet), Paint(kLeather),
                                                           Paint(kSkin)};

  // The riding body: 8-sided limbs with rigid bodies, colliders and joints.
  std::vector<GameObject*> bones = BuildBones(root.transform(), isMale, 8, true, paints);
  // Works because BuildBones answers the objects in table order.
  auto bone = [&](const char* name) { return bones[static_cast<size_t>(BoneIndex(name))]; };
  GameObject* pelvis = bone("Pelvis");
  auto* animator = pelvis->AddComponent<Animator>();
  // Sport to begin with; RiderBodyController has the controllers of the other styles.
  animator->setRuntimeAnimatorController(RiderBodyController(BikeStyle::Sport));
  // These are bones of the physics tree, not of the detailed one. The waist, forearms, wrists and
  // shins carry rigid bodies; the ankles do not.
  auto* toRagdoll = pelvis->AddComponent<AnimatorToRagdoll>();
  toRagdoll->_waist = pelvis;
  toRagdoll->_forearmLeft = bone("ForearmL");
  toRagdoll->_forearmRight = bone("ForearmR");
  toRagdoll->_wristLeft = bone("WristL");
  toRagdoll->_wristRight = bone("WristR");
  toRagdoll->_shinLeft = bone("ShinL");
  toRagdoll->_shinRight = bone("ShinR");
  toRagdoll->_ankleLeft = bone("AnkleL");
  toRagdoll->_ankleRight = bone("AnkleR");

  pelvis->AddComponent<Animations>()->_animador = animator;
  root.AddComponent<SoundController>();

  GameObject* detailed = GameObject::Create("ModelHD", root.transform());
  // The same bones under the same names, 20-sided and without physics. They have a parent of their
  // own, so the two trees stay apart and this one can be hidden as a whole.
  BuildBones(detailed->transform(), isMale, 20, false, paints);
  detailed->SetActive(false);

  rider->_modeloLD = pelvis;
  rider->_modeloHD = detailed;
  // The physics tree serves as both the low-detail body and the current model at first.
  rider->_Model = pelvis;
  // Loads by the key registered above. The same template is asked for whoever the rider is; the
  // looks are told apart by the list inside it.
  rider->_arms = Resources::Load(kArmsTemplate);
}

}  // namespace content
