#pragma once
// Sets up text lookup when created. Placed in the first scene so that it is
// created before any text is looked up; a second one does no harm.
#include "engine/core/Behaviour.h"

class InitializeLanguage : public engine::MonoBehaviour {
 public:
  void Awake() override;
};
