#pragma once
// The starter body of the offer popup: which of the two packs, what it holds
// (bikes, riders, coins) and the time left of the packs' store window,
// written each frame from the calendar clock.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/format/DateTime.h"
#include "engine/ui/Text.h"
#include "game/store/eStoreId.h"

class StarterPackLabels : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _item1;
  engine::Ref<engine::Text> _item2;
  engine::Ref<engine::Text> _item3;
  engine::Ref<engine::Text> _textTime;
  engine::Ref<engine::GameObject> _image1;
  engine::Ref<engine::GameObject> _image2;

  // StarterPack1 or StarterPack2; any other pack changes nothing.
  void SetPack(eStoreId pack);

  const engine::DateTime& finishTime() const { return _finishTime; }

  void Awake() override;
  void Update() override;

 private:
  engine::DateTime _finishTime;
};
