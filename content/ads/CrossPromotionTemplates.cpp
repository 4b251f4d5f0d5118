// The cross-promotion views, laid out for 1280x720 on their own overlay
// canvases above the menu screens:
//   "CrossPromotion/BannerCPView"        a picture with a button across the bottom
//   "CrossPromotion/InterstitialCPView"  six layouts (Small, Medium, Big by
//                                        screen orientation), each with a
//                                        "Vertical" and a "Horizontal" part
//   "CrossPromotion/BubbleCPView"        the bubble layer: dimmed background,
//                                        walls, badge, dock at the middle right
//   "CrossPromotion/Bubble"              one ad bubble
//   "CrossPromotion/InfoPanel"           the information panel
// and the manager's set-up under the persistent root.
//
// Runner option added here:
//   --trace-crosspromotion   one line per cross-promotion event on standard output
#include <cstdio>
#include <string>

#include "content/BootScene.h"
#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ads/InfoPanelController.h"
#include "game/ads/crosspromotion/BackgroundController.h"
#include "game/ads/crosspromotion/BannerCPView.h"
#include "game/ads/crosspromotion/BubbleCPView.h"
#include "game/ads/crosspromotion/BubbleController.h"
#include "game/ads/crosspromotion/ColliderAutoResizeUI.h"
#include "game/ads/crosspromotion/CrossPromotionAnalytics.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"
#include "game/ads/crosspromotion/InterstitialCPView.h"
#include "game/ads/crosspromotion/QzoAdsCrossPromotionProxy.h"
#include "game/ads/crosspromotion/UnscaledPhysicsController.h"
#include "game/ads/crosspromotion/UnscaledPhysicsObject.h"

using namespace engine;
namespace ui = content::ui;

namespace {

// Builds the cross-promotion objects in code and registers each builder under a resource path when
// the program starts. AddCrossPromotion later loads those templates by path, hands the three views
// and the info panel to one manager, and hangs the proxy and analytics components on the same
// object. Each view builder, and the info panel's, first turns its root into an overlay canvas
// through ViewCanvas, then adds children in drawing order, back to front. The bubble view loads
// the bubble template while it is being built, so that path has to be registered by then. Taps on
// view buttons go through 2D colliders, not the UI event system.
constexpr const char* kBannerPath = "CrossPromotion/BannerCPView";
constexpr const char* kInterstitialPath = "CrossPromotion/InterstitialCPView";
constexpr const char* kBubbleViewPath = "CrossPromotion/BubbleCPView";
constexpr const char* kBubblePath = "CrossPromotion/Bubble";
constexpr const char* kInfoPanelPath = "CrossPromotion/InfoPanel";
// Above every menu screen and popup; the info panel above the views.
constexpr int kViewSortingOrder = 100;
constexpr int kInfoSortingOrder = 110;

// Red, green, blue and alpha, each from 0 to 1. Objects in one file are initialised from top to
// bottom, so these colours are ready before the registration at the end of the file hands out the
// builders that use them.
const Color kRing{1.0f, 1.0f, 1.0f, 0.95f};
// Shared by the close and info buttons of the interstitial and the bubble, and by the bubble's
// "AD" tag; a change here shows on all of them.
const Color kQuiet{0.20f, 0.22f, 0.26f, 0.95f};
const Color kInstall{0.18f, 0.62f, 0.25f, 1.0f};

// The template's root as a scaled overlay canvas, and the camera the view is
// authored with (not used by an overlay, so it stays off).
Camera* ViewCanvas(GameObject& root, int sortingOrder) {
  // Comes first because root.transform() is read further down, here and in the builders, as the
  // parent for children; those reads have to see the rect transform.
  root.AddComponent<RectTransform>();
  auto* canvas = root.AddComponent<Canvas>();
  canvas->setRenderMode(RenderMode::ScreenSpaceOverlay);
  canvas->setSortingOrder(sortingOrder);
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({ui::kReferenceWidth, ui::kReferenceHeight});
  // Expand takes the smaller of the two screen-to-reference ratios, so the canvas is never smaller
  // than the reference in either direction. A 1024x768 screen gives 0.8 and 1.07; 0.8 wins and the
  // canvas measures 1280x960.
  scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  GameObject* camObject = GameObject::Create("Camera", root.transform());
  auto* camera = camObject->AddComponent<Camera>();
  camera->setOrthographic(true);
  // Orthographic size is half the visible height: 360 for a reference 720 units high, which makes
  // one world unit match one canvas unit.
  camera->setOrthographicSize(ui::kReferenceHeight * 0.5f);
  camera->setClearFlags(CameraClearFlags::Depth);
  // An empty mask: even if switched on, this camera would draw no layer.
  camera->setCullingMask(0);
  camObject->SetActive(false);
  canvas->setWorldCamera(camera);
  return camera;
}

// A 2D box collider fitted to the object's rect when it starts.
void FitBoxCollider(GameObject& go) {
  auto* box = go.AddComponent<BoxCollider2D>();
  auto* fit = go.AddComponent<CrossPromotion::ColliderAutoResizeUI>();
  // The cast gives null for a plain Transform, so the object must already have its rect transform
  // when it is passed in.
  fit->m_rectTransform = dynamic_cast<RectTransform*>(go.transform());
  fit->m_collider = box;
}

// A button the view presses through its collider; its picture catches no
// touches of the UI event system, so a tap presses it once.
Button* ViewButton(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                   Vector2 size, const Color& color, const std::string& caption) {
  // The click handler is null because the press arrives through the collider added at the end; the
  // Button is there for the view to find and press.
  Button* button = ui::AddButton(name, parent, "", anchorMin, anchorMax, position, size, color, nullptr);
  button->GetComponent<Image>()->setRaycastTarget(false);
  if (!caption.empty()) {
    GameObject* label = ui::FillChild("Text", button->transform());
    ui::AddLabel(*label, 30, TextAnchor::MiddleCenter, ui::colors::kText, FontStyle::Bold)->setText(caption);
  }
  FitBoxCollider(*button->gameObject());
  return button;
}

// The button gets the same anchors, position and size as the picture and a fully transparent
// colour, so the picture itself looks like the thing being pressed. Move or resize the two
// together. The button starts inactive, and nothing in this builder turns it on.
void BuildBanner(GameObject& root) {
  auto* banner = root.AddComponent<BannerCPView>();
  banner->m_Camera = ViewCanvas(root, kViewSortingOrder);
  banner->m_AdType = AdType::Banner;
  GameObject* picture = ui::Child("Image", root.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {640.0f, 120.0f});
  banner->m_Image = ui::AddImage(*picture, Color::white());
  banner->m_button = ViewButton("Button", root.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f},
                                {640.0f, 120.0f}, Color(1.0f, 1.0f, 1.0f, 0.0f), "");
  banner->m_button->gameObject()->SetActive(false);
}

// One interstitial layout: a window of the size with both picture parts.
GameObject* InterstitialLayout(Transform* parent, InterstitialMode size, InterstitialCPView::Orientation screen) {
  static const Vector2 kLandscape[] = {{560.0f, 420.0f}, {800.0f, 520.0f}, {1100.0f, 660.0f}};
  static const Vector2 kPortrait[] = {{420.0f, 560.0f}, {520.0f, 800.0f}, {660.0f, 1100.0f}};
  // The enum value indexes the size tables and the names, so InterstitialMode must number Small,
  // Medium and Big as 0, 1 and 2. Big on a landscape screen gives 1100x660, on a portrait one
  // 660x1100.
  const int i = static_cast<int>(size);
  const bool landscape = screen == InterstitialCPView::Orientation::Horizontal;
  static const char* kSizes[] = {"Small", "Medium", "Big"};
  GameObject* layout = ui::Child(std::string(kSizes[i]) + InterstitialCPView::OrientationName(screen), parent,
                                 {0.5f, 0.5f}, {0.5f, 0.5f}, {}, landscape ? kLandscape[i] : kPortrait[i]);
  ui::AddImage(*layout, ui::colors::kWindow);
  // Screen orientation picked the window; this loop is about the shape of the advertised picture,
  // which is independent of it. Both parts fill the same window and use the same child names, so a
  // lookup by button name has to start from the right part.
  for (auto picture : {InterstitialCPView::Orientation::Vertical, InterstitialCPView::Orientation::Horizontal}) {
    GameObject* part = ui::FillChild(InterstitialCPView::OrientationName(picture), layout->transform());
    const bool tall = picture == InterstitialCPView::Orientation::Vertical;
    GameObject* icon = ui::Child("Icon", part->transform(), {0.0f, 0.0f}, {tall ? 0.5f : 1.0f, 1.0f},
                                 {0.0f, tall ? 0.0f : 50.0f}, {-40.0f, tall ? -40.0f : -140.0f});
    // A tall picture takes the left half and leaves the right for the install button; a wide one
    // takes nearly the full width and leaves the bottom fifth. In an 1100x660 window the tall area
    // runs from x 55 to 605, the wide one from x 44 to 1056 and from y 132 up.
    ui::Place(*icon, {tall ? 0.05f : 0.04f, tall ? 0.05f : 0.2f}, {tall ? 0.55f : 0.96f, 0.95f});
    ui::AddImage(*icon, Color::white(), false)->setPreserveAspect(true);
    ViewButton("InstallButton", part->transform(), {tall ? 0.78f : 0.5f, tall ? 0.3f : 0.0f},
               {tall ? 0.78f : 0.5f, tall ? 0.3f : 0.0f}, {0.0f, tall ? 0.0f : 55.0f}, {240.0f, 80.0f}, kInstall,
               "INSTALL");
    ViewButton("CloseButton", part->transform(), {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {64.0f, 64.0f}, kQuiet,
               "X");
    ViewButton("InfoButton", part->transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -40.0f}, {64.0f, 64.0f}, kQuiet,
               "i");
  }
  // Every layout starts hidden, so none shows until one is chosen and switched on.
  layout->SetActive(false);
  return layout;
}

void BuildInterstitial(GameObject& root) {
  auto* view = root.AddComponent<InterstitialCPView>();
  view->m_Camera = ViewCanvas(root, kViewSortingOrder);
  view->m_AdType = AdType::Interstitial;
  view->m_SizeTypeDefault = InterstitialMode::Big;
  // Covers the menu, so touches on the interstitial reach nothing below.
  ui::AddImage(*ui::FillChild("Dim", root.transform()), ui::colors::kDim);
  // Three sizes by two orientations give six entries, Small first and Vertical before Horizontal.
  // Each entry repeats the orientation and size its window was made with, so the view can match on
  // them. The windows are created after "Dim" and are therefore drawn over it.
  for (auto size : {InterstitialMode::Small, InterstitialMode::Medium, InterstitialMode::Big})
    for (auto screen : {InterstitialCPView::Orientation::Vertical, InterstitialCPView::Orientation::Horizontal})
      view->m_InterstitialSetting.push_back({screen, InterstitialLayout(root.transform(), size, screen), size});
}

// One integer parameter drives the whole machine: 0 leads to Idle, 1 to Animation and 2 to
// FaceOut, from whatever state is current. FaceOut is the one state that does not loop.
std::shared_ptr<AnimatorController> BubbleAnimator() {
  auto c = std::make_shared<AnimatorController>("Bubble");
  c->AddParameter(BubbleController::kStateParameter, AnimatorControllerParameterType::Int);
  c->AddState({.name = "Idle", .length = 1.0f, .loop = true});
  c->AddState({.name = "Animation", .length = 0.8f, .loop = true});
  c->AddState({.name = "FaceOut", .length = 1.0f});
  // The position in this array is the parameter value that selects the state, so the order must
  // agree with the values written to kStateParameter.
  const char* states[] = {"Idle", "Animation", "FaceOut"};
  // The condition stays true for as long as the parameter keeps its value. Without
  // canTransitionToSelf = false the any-state transition could fire again and again and keep
  // restarting the state it had just entered.
  for (int i = 0; i < 3; ++i)
    c->AddAnyStateTransition({.to = states[i],
                              .conditions = {{AnimatorConditionMode::Equals, BubbleController::kStateParameter,
                                              static_cast<float>(i)}},
                              .canTransitionToSelf = false});
  return c;
}

void BuildBubble(GameObject& root) {
  // Bubbles know each other by this name.
  root.setName("Bubble");
  ui::Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {160.0f, 160.0f});
  auto* bubble = root.AddComponent<BubbleController>();
  bubble->m_Drag = 1.0f;
  bubble->m_VelocityMax = 1500.0f;
  // The ring catches the event system's touches, so a tap on a bubble never
  // reaches a menu button below it; the view handles the tap itself.
  GameObject* ring = ui::FillChild("Ring", root.transform());
  bubble->m_OutsideBubbleImage = ui::AddImage(*ring, kRing);
  // 136 inside a bubble of 160 leaves 12 units of ring visible on each side.
  GameObject* picture = ui::Child("Picture", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {136.0f, 136.0f});
  bubble->m_AdSpriteRenderer = ui::AddImage(*picture, Color::white(), false);
  // Slightly larger than the bubble, 170 against 160, and fully transparent at first, so it covers
  // the ring once its alpha is raised.
  GameObject* pop = ui::Child("Pop", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {170.0f, 170.0f});
  bubble->m_PopBubbleImage = ui::AddImage(*pop, Color(1.0f, 1.0f, 1.0f, 0.0f), false);

  GameObject* policy = ui::Child("Policy", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {44.0f, 28.0f});
  ui::AddImage(*policy, kQuiet, false);
  ui::AddLabel(*ui::FillChild("Text", policy->transform()), 18, TextAnchor::MiddleCenter)->setText("AD");
  bubble->m_PolicyContent = policy;
  // Offsets from the bubble's centre. At y -96 the 28 high tag has its top at -82, just below the
  // ring's edge at -80; at y -50 it spans -64 to -36 and lies over the picture. Changing the
  // bubble's size means working these out again.
  bubble->m_OutPolicyDockedPosition = {-70.0f, -70.0f, 0.0f};
  bubble->m_OutPolicyUndockedPosition = {0.0f, -96.0f, 0.0f};
  bubble->m_InPolicyDockedPosition = {0.0f, -50.0f, 0.0f};
  bubble->m_InPolicyUndockedPosition = {0.0f, -50.0f, 0.0f};

  // Both tuples must have identical types or the braced list does not compile, hence 62.0f and not
  // 62. The buttons sit at the upper right and upper left, and each has a box collider of its own,
  // apart from the bubble's circle.
  for (auto [name, x, caption] : {std::tuple{"CloseButton", 62.0f, "X"}, std::tuple{"InfoButton", -62.0f, "i"}}) {
    GameObject* b = ui::Child(name, root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 62.0f}, {40.0f, 40.0f});
    ui::AddImage(*b, kQuiet, false);
    ui::AddLabel(*ui::FillChild("Text", b->transform()), 24, TextAnchor::MiddleCenter)->setText(caption);
    FitBoxCollider(*b);
  }

  // Half of the 160 unit root, so the circle matches the ring; keep the two in step.
  root.AddComponent<CircleCollider2D>()->setRadius(80.0f);
  root.AddComponent<UnscaledPhysicsObject>();
  auto* animator = root.AddComponent<Animator>();
  animator->setRuntimeAnimatorController(BubbleAnimator());
  bubble->m_Animator = animator;
}

// A wall just outside one edge of the visible area.
void Wall(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
  GameObject* wall = ui::Child(name, parent, anchorMin, anchorMax, {}, size);
  FitBoxCollider(*wall);
  wall->AddComponent<UnscaledPhysicsObject>();
}

// Children are made back to front: background, bubble layer, badge. The badge therefore stays
// visible over the bubbles, and the background lies behind both.
void BuildBubbleView(GameObject& root) {
  auto* view = root.AddComponent<BubbleCPView>();
  view->m_Camera = ViewCanvas(root, kViewSortingOrder);
  view->m_AdType = AdType::Bubble;

  GameObject* background = ui::FillChild("background", root.transform());
  ui::AddImage(*background, Color(0.0f, 0.0f, 0.0f, 0.0f));
  // Must run before the controller is filled in below, since that looks up the BoxCollider2D added
  // here.
  FitBoxCollider(*background);
  auto* dim = background->AddComponent<BackgroundController>();
  dim->m_Image = background->GetComponent<Image>();
  dim->m_collider2D = background->GetComponent<BoxCollider2D>();
  view->m_Background = dim;
  view->m_BackgroundAlpha = 0.6f;

  GameObject* content = ui::FillChild("BubbleContent", root.transform());
  content->AddComponent<UnscaledPhysicsController>()->m_TimeStep = 0.02f;
  view->m_BubbleContent = content;
  // Each wall is stretched along its edge by its anchors and has a fixed thickness of 100 across
  // it. The 0 in the size adds nothing to the stretched length, so the walls follow the canvas
  // when the screen has another shape.
  Wall("WallLeft", content->transform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {100.0f, 0.0f});
  Wall("WallRight", content->transform(), {1.0f, 0.0f}, {1.0f, 1.0f}, {100.0f, 0.0f});
  Wall("WallBottom", content->transform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 100.0f});
  Wall("WallTop", content->transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 100.0f});

  // The result is used without a null check: the bubble template has to be registered, and has to
  // carry a BubbleController, before this view is built.
  view->m_Bubble = Resources::Load(kBubblePath)->GetComponent<BubbleController>();
  // Applied to the 160 unit bubble, 0.6 gives 96 units across and 1.0 the full 160.
  view->m_BubbleInitialScale = 0.6f;
  view->m_BubbleFinalScale = 1.0f;
  view->m_bubbleModeDefault = BubbleMode::small;
  view->m_DockPosition = DockPosition::MiddleRight;
  view->m_DockOffset = {-0.07f, 0.0f, 0.0f};
  view->m_IntantiateDockOffset = {-0.1f, 0.0f, 0.0f};

  // The badge stands at the dock point; its mark sits at the docked
  // bubble's upper left, clear of the picture.
  GameObject* badge = ui::Child("QuantityPopup", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0.0f, 0.0f});
  GameObject* mark = ui::Child("Mark", badge->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-58.0f, 44.0f}, {40.0f, 40.0f});
  ui::AddImage(*mark, ui::colors::kHeader, false);
  GameObject* count = ui::Child("Text", mark->transform(), {0.0f, 0.0f}, {1.0f, 1.0f});
  view->m_QuantityPopupText = ui::AddLabel(*count, 24, TextAnchor::MiddleCenter, ui::colors::kText, FontStyle::Bold);
  // The view gets the empty parent, not the mark: moving the parent to the dock point keeps the
  // mark's own offset intact.
  view->m_QuantityPopup = badge;
  view->m_ShowQuantityPopup = true;
}

// Uses the same canvas set-up as the views but has no view component, so the camera returned by
// ViewCanvas is not kept here.
void BuildInfoPanel(GameObject& root) {
  ViewCanvas(root, kInfoSortingOrder);
  ui::AddImage(*ui::FillChild("Dim", root.transform()), ui::colors::kDim);
  GameObject* window = ui::Child("PanelInfo", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800.0f, 360.0f});
  ui::AddImage(*window, ui::colors::kWindow);
  // The text takes the upper 70 percent of the window less a margin: 800 - 60 = 740 wide and 360 *
  // 0.7 - 40 = 212 high. The lower 30 percent, 108 units, is left for the close button.
  auto* text = ui::AddLabel(*ui::Child("Text", window->transform(), {0.0f, 0.3f}, {1.0f, 1.0f}, {}, {-60.0f, -40.0f}),
                            28, TextAnchor::MiddleCenter);
  auto* panel = root.AddComponent<InfoPanelController>();
  panel->m_KyrelText = text;
  panel->m_TextLanguages = content::CrossPromotionInfoTexts();
  // The button's handler keeps this Ref, not the raw pointer, and checks it on each click, so a
  // click after the panel has been destroyed does nothing.
  Ref<InfoPanelController> self(panel);
  ui::AddButton("ButtonClose", window->transform(), "txtBack", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f},
                {260.0f, 70.0f}, ui::colors::kButton, [self] {
                  if (InfoPanelController* p = self.get()) p->Close();
                });
}

// The variable exists for its initialiser, which runs during static initialisation and so makes
// the templates and the option known without any explicit call. It passes the builders as
// functions and runs none of them itself.
const bool registered = [] {
  Resources::RegisterTemplate(kBannerPath, BuildBanner);
  Resources::RegisterTemplate(kInterstitialPath, BuildInterstitial);
  Resources::RegisterTemplate(kBubblePath, BuildBubble);
  Resources::RegisterTemplate(kBubbleViewPath, BuildBubbleView);
  Resources::RegisterTemplate(kInfoPanelPath, BuildInfoPanel);

  RunnerExtensions::AddOption({"--trace-crosspromotion", false, "print one line per cross-promotion event"});
  RunnerExtensions::OnWorldCreated([](World&, const RunOptions& options) {
    if (!ExtraOption(options, "--trace-crosspromotion")) return;
    // The sink is installed only when the option was given. Flushing after each line lets a
    // program reading through a pipe see the event at once, where standard output would otherwise
    // be held back in a buffer.
    CrossPromotionTrace::SetSink([](const std::string& line) {
      std::fprintf(stdout, "%s\n", line.c_str());
      std::fflush(stdout);
    });
  });
  return true;
}();

}  // namespace

// Creates the manager object under the given parent and connects everything to it. The proxy and
// the analytics component live on the same object as the manager they point to, so the three share
// one lifetime.
void content::AddCrossPromotion(Transform* under) {
  GameObject* go = GameObject::Create("CrossPromotionManager", under);
  auto* manager = go->AddComponent<CrossPromotionManager>();
  manager->m_AdTypeDefault = AdType::Bubble;
  manager->m_DontDestroyOnLoad = true;
  // The views enter the list as banner, bubble, interstitial. A path that loads nothing is
  // skipped, so the list can be shorter than three and an index is no sure sign of the ad type.
  // The lookup by the base type ACPView finds whichever concrete view the template carries.
  for (const char* path : {kBannerPath, kBubbleViewPath, kInterstitialPath})
    if (GameObject* model = Resources::Load(path)) manager->m_aCPViews.emplace_back(model->GetComponent<ACPView>());
  // Stored as a whole object, unlike the views, and without a null check: if the template fails to
  // load, the manager holds null here.
  manager->m_InfoPanel = Resources::Load(kInfoPanelPath);
  auto* proxy = go->AddComponent<QzoAdsCrossPromotionProxy>();
  proxy->m_CrossPromotionManager = manager;
  go->AddComponent<CrossPromotionAnalytics>()->m_CrossPromotionManager = manager;
}
