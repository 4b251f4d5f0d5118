#pragma once
// A paged list that runs left to right (page 0 on the left).
#include "engine/ui/ScrollSnapBase.h"

namespace engine {

class HorizontalScrollSnap : public ScrollSnapBase {
 public:
  HorizontalScrollSnap() : ScrollSnapBase(0) {}
  HorizontalScrollSnap(const HorizontalScrollSnap&) = default;
};

}  // namespace engine
