#pragma once
// The cross-promotion view of floating ad bubbles. It docks one bubble at a
// time at a corner or edge of the visible area, feeds it the next promoted
// app, turns the first touch into press, drag and release calls on the
// bubbles, dims the screen behind bubbles the player took out, shows a badge
// with the number of promoted apps still waiting, opens an app's store page
// when its bubble is tapped, and closes itself when the player dismisses
// everything. It sets up the bubbles' unscaled physics.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/crosspromotion/ACPView.h"
#include "game/ads/crosspromotion/BackgroundController.h"
#include "game/ads/crosspromotion/BubbleController.h"

enum class DockPosition : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleRight = 4,
  BottomLeft = 5,
  BottomCenter = 6,
  BottomRight = 7,
};

class BubbleCPView : public ACPView {
 public:
  static constexpr float kDockSeconds = 1.0f;
  static constexpr float kOpenSeconds = 1.0f;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kCloseAfterSeconds = 1.5f;

  BubbleCPView() = default;
  BubbleCPView(const BubbleCPView& other);

  void OnPointerDown(const engine::Vector2& screen);
  void OnPointerUp(const engine::Vector2& screen);
  void OnDrag(const engine::Vector2& screen, const engine::Vector2& movement);
  void OnBackgroundTouch();
  void OnBackgroundRelease();
  bool GetAutoReset() const;

  const std::vector<engine::Ref<BubbleController>>& activeBubbles() const { return m_ActiveBubbles; }
  const std::vector<engine::Ref<BubbleController>>& bubblesInstances() const { return m_BubblesInstances; }
  const engine::Bounds& cameraBounds() const { return m_CameraBounds; }
  int numberBubbleUndocked() const { return m_NumberBubbleUndocked; }
  BubbleMode bubbleMode() const { return m_bubbleModeDefault; }
  bool isDocking() const { return m_IsDocking; }

  // The dock point of a position on a box (any other value: TopRight).
  static engine::Vector3 DockPoint(const engine::Bounds& box, DockPosition position, float z);
  engine::Vector3 GetDockPositionInstantiate() const;
  engine::Vector3 GetDockPositionFinal() const;

  bool HasShownContent() const override { return !m_ActiveBubbles.empty(); }
  void OnBackKey() override { OnBackgroundTouch(); }

  void Start() override;
  void OnDestroy() override;

  // ---- authored ----
  engine::Ref<engine::GameObject> m_BubbleContent;
  float m_BubbleInitialScale = 0.6f;
  float m_BubbleFinalScale = 1.0f;
  BubbleMode m_bubbleModeDefault = BubbleMode::small;
  DockPosition m_DockPosition = DockPosition::MiddleRight;
  engine::Vector3 m_DockOffset, m_IntantiateDockOffset;
  bool m_AutoReset = true;
  engine::Ref<BubbleController> m_Bubble;
  engine::Ref<BackgroundController> m_Background;
  float m_BackgroundAlpha = 0.6f;
  engine::Ref<engine::GameObject> m_QuantityPopup;
  bool m_ShowQuantityPopup = false;
  engine::Ref<engine::Text> m_QuantityPopupText;
  float m_MoveThreshold = 0.1f;

 protected:
  void FrameStep() override;

 private:
  void CreateCameraBounds();
  engine::Vector2 CanvasSize() const;
  void AskForAd();
  engine::Routine AskWhenInitialized();
  void OnCreateAd(const CrossPromotionAdPtr& ad);
  engine::Routine DockBubble(engine::Ref<BubbleController> bubble, engine::Vector3 from, engine::Vector3 to,
                             float time);
  void LeftDock(BubbleController* bubble);
  void OpenBubble(BubbleController* bubble);
  void UpdateBackground();
  void DisableBackgroundCollider();
  void UpdateQuantityPopup();
  void AdjustDocks();
  static void Forget(std::vector<engine::Ref<BubbleController>>& list, const BubbleController* bubble);

  bool m_IsDocking = false;
  engine::Bounds m_CameraBounds;
  std::vector<engine::Ref<BubbleController>> m_ActiveBubbles;
  std::vector<engine::Ref<BubbleController>> m_BubblesInstances;
  int m_NumberBubbleUndocked = 0;
  engine::Ref<engine::Canvas> m_Canvas;
  bool m_IsDrag = false;
  engine::Ref<BubbleController> m_LastBubble;
  int m_BadgeHandler = 0;
  bool m_BadgeSubscribed = false;
};
