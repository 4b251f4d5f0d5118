/*
 * Sets the waiting title and turns the wheel one degree each frame, whatever the frame time.
 */
#include "game/ui/UIWaiting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

void UIWaiting::SetProperties(const std::string& _title) {
  if (title) title->setText(_title);
}

void UIWaiting::Update() {
  if (loadingWheel) loadingWheel->transform()->Rotate(engine::Vector3{0.0f, 0.0f, -1.0f});
}
