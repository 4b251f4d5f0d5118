#pragma once
// Clips drawing and pointer hits of everything below to this object's rect
// (scroll view viewports). showMaskGraphic off hides the mask's own graphic
// while it still clips.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void setShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
