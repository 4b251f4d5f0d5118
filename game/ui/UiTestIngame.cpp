/*
 * Start decides once whether the panel runs, from the debug tools switch; when on, Update mirrors
 * the joystick's axes in the arrow marks. The button handlers act directly on the race's objects.
 */
#include "game/ui/UiTestIngame.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/Main.h"
#include "game/race/Game.h"
#include "game/riding/UiJoystik.h"
#include "game/world/Checkpoint.h"
#include "game/ui/NeighbourSeams.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool shown) {
  // Update calls this four times a frame, so SetActive is skipped when nothing changes.
  if (GameObject* g = go.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
}  // namespace

void UiTestIngame::Start() {
  Main* root = Main::Instance();
  const bool on = root && root->DebugTools();
  setEnabled(on);
  Show(_uiTest, on);
  _joystick = GetComponent<UiJoystik>();
}

void UiTestIngame::Update() {
  UiJoystik* joystick = _joystick.get();
  // Without a joystick both axes read 0, which hides all four marks.
  const float x = joystick ? joystick->EjeX() : 0.0f;
  const float y = joystick ? joystick->EjeY() : 0.0f;
  Show(_testL, x < 0.0f);
  Show(_testR, x > 0.0f);
  Show(_testU, y > 0.0f);
  Show(_testD, y < 0.0f);
}

void UiTestIngame::ChangeWeather() { seams::ChangeWeather(); }

void UiTestIngame::WinRace() {
  Game* game = Game::Instance();
  GameObject* bike = game ? game->getPlayerBike() : nullptr;
  ::Checkpoint* checkpoint = game ? game->Checkpoint() : nullptr;
  if (!bike || !checkpoint) return;
  // Sets the whole position, not just the distance: a checkpoint at 1200 puts the bike at (0, 0,
  // 1200).
  bike->transform()->setPosition(Vector3::forward() * checkpoint->Position());
}

void UiTestIngame::DeactivateMirror() {
  // The flag marks the search as done even when it found no mirrors, so it runs once per panel.
  if (!_mirrorsFound) {
    _mirrorsFound = true;
    for (GameObject* mirror : seams::PlayerMirrors()) _mirrors.emplace_back(mirror);
  }
  for (const Ref<GameObject>& ref : _mirrors)
    if (GameObject* mirror = ref.get()) mirror->SetActive(!mirror->activeSelf());
}
