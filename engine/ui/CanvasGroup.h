#pragma once
// Settings shared by a subtree: alpha multiplies the drawing of every
// graphic below; interactable off disables every selectable below;
// blocksRaycasts off lets the pointer pass through every graphic below.
// A group with ignoreParentGroups stops the groups above it from applying.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a);  // clamped to 0..1
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined effect of the enabled groups on `go` and above it.
  static float GroupAlpha(const GameObject* go);
  static bool GroupsAllowInteraction(const GameObject* go);
  static bool GroupsBlockRaycasts(const GameObject* go);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
