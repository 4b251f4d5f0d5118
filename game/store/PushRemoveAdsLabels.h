#pragma once
// The remove-ads body of the offer popup: its title.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PushRemoveAdsLabels : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _title;

  void Awake() override;
};
