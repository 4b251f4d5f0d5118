/*
 * Drives the two first-person arms through integer animator parameters and dresses them for one
 * rider. Init chooses the animator controllers by bike type and the skin by driver type. After
 * that, the reset, brake and accelerate calls pose the right arm and count the clutch down. The
 * gear-change listener takes the right arm over by raising _inCambio, and a delayed call hands it
 * back.
 */
#include "game/riding/ArmController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {

// The arm's sleeves take the skin's mesh, every material of the arm its texture.
void Skin(GameObject* arm, const ArmController::sArmsType& skin) {
  if (!arm) return;
  // A skin without a mesh keeps the sleeves' present mesh; the texture is still applied.
  if (skin.mesh)
    for (MeshFilter* filter : arm->GetComponentsInChildren<MeshFilter>(true))
      if (filter->gameObject()->name() == ArmController::kSleeve) filter->setSharedMesh(skin.mesh);
  for (Renderer* renderer : arm->GetComponentsInChildren<Renderer>(true))
    if (Material* material = renderer->material()) material->setMainTexture(skin.texture);
}

// An object without a renderer or material is still switched on, only the texture is skipped.
void ShowWithTexture(const std::vector<Ref<GameObject>>& objects, const std::shared_ptr<Texture>& texture) {
  for (const Ref<GameObject>& ref : objects) {
    GameObject* go = ref.get();
    if (!go) continue;
    if (auto* renderer = go->GetComponent<Renderer>())
      if (Material* material = renderer->material()) material->setMainTexture(texture);
    go->SetActive(true);
  }
}

}  // namespace

void ArmController::Start() {
  _started = true;
  _shiftListener = GameMessenger::AddListener(GameMessageType::shiftGear, [this] { animationCambio(); });
}

void ArmController::OnDestroy() {
  // An object destroyed before Start ran has no subscription to remove.
  if (_started) GameMessenger::RemoveListener(_shiftListener);
}

void ArmController::Init(bool isMale, eDriver driverType) {
  const Game* game = Game::Instance();
  const CarController* player = game ? game->getPlayerBikeController() : nullptr;
  Debug::Log("selected bike on armController: " + std::string(player ? ToString(player->BikeType()) : "none"));

  // Without a player bike the animator controllers stay as they are, but the rest values and the
  // skin below still apply.
  if (player) {
    for (const Ref<ArmAnimation>& ref : _overrideControllers) {
      const ArmAnimation* posture = ref.get();
      // Empty entries are passed over and the first posture for the bike's type wins, because the
      // loop breaks after it.
      if (!posture || posture->BikeTypeAnimator() != player->BikeType()) continue;
      const auto& controller = isMale ? posture->AnimatorMale() : posture->AnimatorFemale();
      if (Animator* right = _rightArmAnimator.get()) right->setRuntimeAnimatorController(controller);
      if (Animator* left = _leftArmAnimator.get()) left->setRuntimeAnimatorController(controller);
      break;
    }
  }

  if (Animator* left = _leftArmAnimator.get()) {
    // The action methods write only the clutch on this arm, so the 4 and 5 set here hold for the
    // whole ride.
    left->SetInteger("Frenar", 4);
    left->SetInteger("Acelerar", 5);
    left->SetInteger("Embrague", 0);
  }

  for (const sArmsType& skin : _listArms) {
    // A driver type absent from _listArms changes nothing, extra objects included; of duplicates,
    // the first counts.
    if (skin.type != driverType) continue;
    if (driverType == eDriver::DriverFemale6 || driverType == eDriver::DriverFemale13)
      ShowWithTexture(_pulserasEmo, skin.texture);
    if (driverType == eDriver::DriverFemaleSuvane) ShowWithTexture(_pulserasSuvana, skin.texture);
    Skin(_rightArm.get(), skin);
    Skin(_leftArm.get(), skin);
    break;
  }
}

// Gate of every action and of the gear change: hidden arms or a missing Game count as not playing,
// and the request is dropped, not queued.
bool ArmController::Playing() const {
  if (!gameObject()->activeInHierarchy()) return false;
  const Game* game = Game::Instance();
  return game && game->getGameState() == eGameState::play;
}

void ArmController::SetRightArm(int acelerar, int frenar) {
  if (Animator* right = _rightArmAnimator.get()) {
    right->SetInteger("Acelerar", acelerar);
    right->SetInteger("Frenar", frenar);
  }
}

// Counts per call, not per second, so its pace is that of the action calls; it stops at 0.
void ArmController::ReleaseClutch() {
  Animator* left = _leftArmAnimator.get();
  if (left && left->GetInteger("Embrague") > 0) left->SetInteger("Embrague", left->GetInteger("Embrague") - 1);
}

void ArmController::resetAnimation() {
  if (!Playing()) return;
  // During a gear change only the right arm is held back. The clutch still counts down, so after a
  // shift sets 3 the next three action calls leave 2, 1 and 0.
  if (!_inCambio) SetRightArm(0, 2);
  ReleaseClutch();
}

void ArmController::brakeAnimation() {
  if (!Playing()) return;
  if (!_inCambio) SetRightArm(2, 1);
  ReleaseClutch();
}

void ArmController::accelerateAnimation() {
  if (!Playing()) return;
  if (!_inCambio) SetRightArm(1, 2);
  ReleaseClutch();
}

void ArmController::animationCambio() {
  if (!Playing()) return;
  // Written directly, as the flag set below makes the action methods skip the right arm until
  // finishInCambio.
  SetRightArm(0, 2);
  if (Animator* left = _leftArmAnimator.get()) left->SetInteger("Embrague", 3);
  _inCambio = true;
  Invoke([this] { finishInCambio(); }, kGearChangeSeconds);
}

void ArmController::finishInCambio() { _inCambio = false; }
