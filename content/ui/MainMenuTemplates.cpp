// "Ui/UiPlay", the main menu over the garage, laid out for 1280x720: the
// player's name and the games-account light at the top left, options, share
// and rate at the top right, quests (with their time and count badges),
// achievements, leaderboard and the controls tutorial down the left, the
// offers on the right, play at the bottom centre and exit at the bottom
// left. Also the exit question "Ui/UiExit" (the generic popup with room for
// a native ad) and the news popup "Ui/UiPushNews".
#include <memory>
#include <string>

#include "content/store/StoreTemplates.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ads/crosspromotion/CrossPromotionMenuLink.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Common.h"
#include "game/core/PrefabsList.h"
#include "game/ui/UiPlay.h"
#include "game/ui/UiPushNews.h"

using namespace engine;

namespace content::ui {

namespace {

constexpr float kExitSeconds = 0.4f;
const Color kPanel{0.06f, 0.07f, 0.09f, 0.78f};
const Color kBadge{0.85f, 0.20f, 0.12f, 1.0f};
const Color kPlay{0.16f, 0.62f, 0.24f, 1.0f};

std::shared_ptr<AnimatorController> ScreenController() {
  auto c = std::make_shared<AnimatorController>("UiPlay");
  c->AddState({.name = "idle", .length = 1.0f, .loop = true});
  c->AddState({.name = "exit", .length = kExitSeconds});
  return c;
}

// Shows the player's stored name on the name badge when the menu opens. It
// only reads the preference: a player without a name (a new one, or one who
// withdrew consent) gets a guest name where the name is first needed, not
// from merely looking at the menu.
class PlayerNameBadge : public MonoBehaviour {
 public:
  Ref<Text> _text;
  void Start() override {
    const std::string name = PlayerPrefs::GetString("player_name", Common::MultiplayerNoName);
    if (_text) _text->setText(name == Common::MultiplayerNoName ? "" : name);
  }
};

Button* MenuButton(const std::string& name, Transform* parent, const std::string& key, Vector2 anchor, Vector2 at,
                   Vector2 size, const Color& color, std::function<void()> onClick) {
  return AddButton(name, parent, key, anchor, anchor, at, size, color, std::move(onClick));
}

GameObject* Badge(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Ref<Text>& text) {
  GameObject* badge = Child(name, parent, {1.0f, 1.0f}, {1.0f, 1.0f}, at, size);
  AddImage(*badge, kBadge, false);
  GameObject* label = FillChild("text", badge->transform());
  text = AddLabel(*label, 20, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  return badge;
}

void BuildMenu(GameObject& root) {
  ScreenRoot(root);
  auto* menu = root.AddComponent<UiPlay>();
  root.AddComponent<Animator>()->setRuntimeAnimatorController(ScreenController());
  Transform* t = root.transform();

  // Top left: the name badge and the games-account button with its light.
  GameObject* name = Child("NameBadge", t, {0.0f, 1.0f}, {0.0f, 1.0f}, {180.0f, -50.0f}, {320.0f, 64.0f});
  AddImage(*name, kPanel, false);
  GameObject* nameText = FillChild("txtName", name->transform());
  name->AddComponent<PlayerNameBadge>()->_text =
      AddLabel(*nameText, 28, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Button* gps = MenuButton("btnConectGPS", t, "txtMenuSignIn", {0.0f, 1.0f}, {180.0f, -130.0f}, {320.0f, 70.0f},
                           colors::kButtonQuiet, Call(menu, &UiPlay::goConectGPS));
  GameObject* light = Child("gpgConected", gps->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {26.0f, 0.0f},
                            {24.0f, 24.0f});
  menu->_gpgConected = AddImage(*light, Color(1.0f, 0.0f, 0.0f, 1.0f), false);

  // Top right: options, share, rate.
  MenuButton("btnConfiguration", t, "txtMenuOptions", {1.0f, 1.0f}, {-130.0f, -50.0f}, {220.0f, 70.0f},
             colors::kButtonQuiet, Call(menu, &UiPlay::goConfiguration));
  MenuButton("btnShare", t, "txtMenuShare", {1.0f, 1.0f}, {-360.0f, -50.0f}, {220.0f, 70.0f}, colors::kButtonQuiet,
             Call(menu, &UiPlay::goShare));
  MenuButton("btnRate", t, "txtMenuRate", {1.0f, 1.0f}, {-590.0f, -50.0f}, {220.0f, 70.0f}, colors::kButtonQuiet,
             Call(menu, &UiPlay::goRate));

  // Left column: quests with badges, achievements, leaderboard, controls.
  Button* quests = MenuButton("btnQuests", t, "txtQuests", {0.0f, 0.5f}, {180.0f, 110.0f}, {320.0f, 80.0f},
                              colors::kButton, Call(menu, &UiPlay::goQuests));
  Transform* q = quests->transform();
  menu->_questContainer = Badge("questContainer", q, {-60.0f, 0.0f}, {110.0f, 34.0f}, menu->_questText);
  GameObject* icon = Child("questIcon", menu->_questContainer->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                           {-20.0f, 0.0f}, {30.0f, 30.0f});
  menu->_questIcon = AddImage(*icon, Color::white(), false);
  menu->_questCountContainer = Badge("questCountContainer", q, {-6.0f, -6.0f}, {36.0f, 36.0f}, menu->_questCountText);
  MenuButton("btnAchievements", t, "txtMenuAchievements", {0.0f, 0.5f}, {180.0f, 15.0f}, {320.0f, 80.0f},
             colors::kButton, Call(menu, &UiPlay::goAchievements));
  MenuButton("btnLeaderboard", t, "txtMenuLeaderboard", {0.0f, 0.5f}, {180.0f, -80.0f}, {320.0f, 80.0f},
             colors::kButton, Call(menu, &UiPlay::goLeaderboard));
  MenuButton("btnTutorial", t, "txtMenuControls", {0.0f, 0.5f}, {180.0f, -175.0f}, {320.0f, 80.0f},
             colors::kButtonQuiet, Call(menu, &UiPlay::goTutorial));

  // Bottom: exit at the left, play in the centre.
  MenuButton("btnExit", t, "txtMenuExit", {0.0f, 0.0f}, {130.0f, 60.0f}, {220.0f, 76.0f}, colors::kButtonQuiet,
             Call(menu, &UiPlay::goExit));
  MenuButton("btnPlay", t, "txtPlay", {0.5f, 0.0f}, {0.0f, 80.0f}, {360.0f, 110.0f}, kPlay,
             Call(menu, &UiPlay::goPlay));

  AddMenuOfferButtons(root);
  root.AddComponent<CrossPromotionMenuLink>();
}

void BuildExit(GameObject& root) {
  BuildGenericPopUp(root, colors::kWindow);
  // The native ad shows in this area, under the question.
  GameObject* area = Child("NativeAdArea", root.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f},
                           {720.0f, 110.0f});
  AddImage(*area, Color(0.0f, 0.0f, 0.0f, 0.0f), false);
}

void BuildPushNews(GameObject& root) {
  ScreenRoot(root);
  auto* news = root.AddComponent<UiPushNews>();
  GameObject* cover = FillChild("Cover", root.transform());
  AddImage(*cover, colors::kDim);
  Window window = AddWindow("Window", root.transform(), {760.0f, 460.0f}, colors::kWindow);
  Localise(*window.title->gameObject(), "txtNewBikesTitle", true);
  news->_title = window.title;
  Transform* w = window.object->transform();
  GameObject* text = Child("Description", w, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -120.0f}, {680.0f, 60.0f});
  AddLabel(*text, 24, TextAnchor::MiddleCenter);
  Localise(*text, "txtNewBikesDesc");

  // The new bikes with their icons, the newest first.
  const eBike bikes[] = {UiPushNews::kNewsBike, eBike::HusqvarnaVitpilen, eBike::HarleyFXDR};
  PrefabsList* prefabs = PrefabsList::Instance();
  float x = -220.0f;
  for (eBike bike : bikes) {
    GameObject* card = Child(std::string(ToString(bike)), w, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -10.0f},
                             {200.0f, 130.0f});
    Image* image = AddImage(*card, Color::white(), false);
    if (prefabs) image->setSprite(prefabs->GetBikeIcon(bike));
    x += 220.0f;
  }
  AddButton("ButtonMore", w, "txtMoreInfo", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {300.0f, 76.0f},
            colors::kButton, Call(news, &UiPushNews::MoreInfo));
  AddCloseButton("ButtonClose", w, Call(news, &UiPushNews::Close));
}

const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiPlay", BuildMenu);
  Resources::RegisterTemplate("Ui/UiExit", BuildExit);
  Resources::RegisterTemplate("Ui/UiPushNews", BuildPushNews);
  return true;
}();

}  // namespace

}  // namespace content::ui
