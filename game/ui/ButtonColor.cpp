#include "game/ui/ButtonColor.h"

using namespace engine;

void ButtonColor::Start() { _image = GetComponent<Image>(); }

Image* ButtonColor::image() {
  // A colour set before the first frame is shown all the same.
  if (!_image.get()) _image = GetComponent<Image>();
  return _image.get();
}

void ButtonColor::setColor(const Color& c) {
  _paintColor = c;
  if (Image* i = image()) i->setColor(c);
}
