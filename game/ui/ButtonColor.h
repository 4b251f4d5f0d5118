#pragma once
// A paint swatch: it holds one paint colour and shows it on its own image.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

class ButtonColor : public engine::MonoBehaviour {
 public:
  const engine::Color& PaintColor() const { return _paintColor; }
  void setColor(const engine::Color& c);

  void Start() override;

 private:
  engine::Image* image();

  engine::Color _paintColor = engine::Color::white();
  engine::Ref<engine::Image> _image;
};
