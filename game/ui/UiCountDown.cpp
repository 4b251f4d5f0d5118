#include "game/ui/UiCountDown.h"

#include <string>

void UiCountDown::setCount(int count) {
  _shown = count;
  if (engine::Text* text = _count.get()) text->setText(count > 0 ? std::to_string(count) : "GO");
}
