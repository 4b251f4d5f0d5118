#pragma once
// A picture slot of a cross-promotion template: an image and a flag that
// nothing reads; it has no behaviour.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UI_Image_Crosspromotion : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> _image;
  bool _isActive = false;
};
