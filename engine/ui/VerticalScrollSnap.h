#pragma once
// A paged list that runs top to bottom (page 0 at the top).
#include "engine/ui/ScrollSnapBase.h"

namespace engine {

class VerticalScrollSnap : public ScrollSnapBase {
 public:
  VerticalScrollSnap() : ScrollSnapBase(1) {}
  VerticalScrollSnap(const VerticalScrollSnap&) = default;
};

}  // namespace engine
