#pragma once
// The mode map's scroll view: glides to centre an item in the visible
// window, and keeps only the two or three map pieces near the visible part
// switched on (the map is seven pieces wide, left to right). The pieces are
// switched only when the scroll index (tenths of the way across) changes.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectEnsureVisible : public engine::MonoBehaviour {
 public:
  static constexpr int kPieces = 7;

  // ---- authored ----
  float AnimTime = 0.15f;  // not used
  bool Log = false;        // the centring figures go to the debug log
  engine::Ref<engine::RectTransform> MaskTransform;
  std::array<engine::Ref<engine::GameObject>, kPieces> mapPieces;
  engine::Ref<engine::Transform> _dragueable;  // kept at local y 0 while centring
  float _speed = 0.2f;
  float _aproximation = 0.005f;

  // Starts gliding so that `target` stands in the middle of the window.
  void CenterOnItem(engine::RectTransform* target);
  // The scroll view moved to this normalised position.
  void LoadDynamicallyMap(float x, float y);
  // Switches on the pieces around scroll index `map` (none for an index
  // outside 0..10).
  void ActivarMap(int map);

  bool MovingToCenter() const { return _movingToCenter; }
  engine::Vector2 FinalNormalizedPosition() const { return _finalNormalizedPosition; }
  // How often the pieces were switched (for checks and the benchmark).
  int MapSwitches() const { return _mapSwitches; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> _content;
  engine::Ref<engine::ScrollRect> _sr;
  bool _movingToCenter = false;
  engine::Vector2 _finalNormalizedPosition;
  int lastPos = 1;
  int _mapSwitches = 0;
};

// Centres a page of a scroll-snap list.
class ScrollMenuMap : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::HorizontalScrollSnap> _scroll;
  void SelectItem(int page);
};
