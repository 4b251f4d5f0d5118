// The store's screens, laid out for 1280x720: the store "UiStore" with its
// row of pack buttons, the offer popup "UiPushIap" with its five bodies and
// the custom pack's two popups "UiCustomPack" and "UiCustomPack_Confirm";
// also the menu's offer buttons and the reward button other screens carry.
//
// Objects that a component holds are named like its field without the
// underscore ("hsp", "buttonBuy"); buttons known only by what they do are
// named after it ("goBack", "Close", "BuySubscriptionWeekly").
#include <memory>
#include <string>
#include <vector>

#include "content/store/StoreTemplates.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/eBike.h"
#include "game/core/eDriver.h"
#include "game/store/ButtonReward.h"
#include "game/store/ButtonStoreObj.h"
#include "game/store/PushRemoveAdsLabels.h"
#include "game/store/StarterPackLabels.h"
#include "game/store/SubscriptionLabels.h"
#include "game/store/UiPlay_StarterPacksButtons.h"
#include "game/store/UiPushIap.h"
#include "game/store/UiStore.h"
#include "game/store/eStoreId.h"
#include "game/ui/UIGenericPopUp.h"

using namespace engine;

namespace content::ui {

namespace {

namespace palette {
// These colours are shared between the screens. kRed, for one, paints the offer notice, the amount
// box's second look, the starter pack's remaining time, the no-ads tag and the menu's starter
// buttons, so a change here shows in all of those places.
const Color kStoreBackground{0.07f, 0.08f, 0.11f, 1.0f};
const Color kCard{0.16f, 0.18f, 0.23f, 1.0f};
const Color kYellow{0.98f, 0.80f, 0.10f, 1.0f};
const Color kRed{0.85f, 0.18f, 0.14f, 1.0f};
const Color kPremium{0.55f, 0.36f, 0.90f, 1.0f};
const Color kVideo{0.20f, 0.62f, 0.30f, 1.0f};
const Color kConfirmWindow{0.24f, 0.13f, 0.11f, 0.97f};
}  // namespace palette

// Seconds of the store's exit animation.
constexpr float kExitSeconds = 0.4f;
// Distance between the row's buttons, as a share of the row's width: three
// buttons fit side by side.
constexpr float kRowPageStep = 0.3f;

// The sprite's path is built from the pack's name as ToString gives it, so each pack needs a
// sprite of exactly that name in Icons/Store, and renaming a pack means renaming its picture.
SpritePtr StoreIcon(eStoreId pack) { return Resources::LoadSprite("Icons/Store/" + std::string(ToString(pack))); }

// A plain sprite of one colour (the amount box's two looks).
SpritePtr ColourSprite(const Color& colour) {
  // Each call makes a texture of its own. The colour is uniform, so 4 by 4 pixels are enough for a
  // box of any size.
  auto texture = Texture2D::Create(4, 4);
  texture->Fill(colour);
  // Fill changes the pixels held by the texture object; Apply passes them on for drawing, so it
  // has to come after Fill.
  texture->Apply();
  return Sprite::Create(texture, Rect(0.0f, 0.0f, 4.0f, 4.0f));
}

// A picture that shows its sprite in its own colours.
Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, SpritePtr sprite) {
  // Centred on the parent, with `position` as the offset from its centre. The sprite may be null
  // when the picture is chosen later, as for the store button's main icon.
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  // An image's colour multiplies its sprite, so white leaves the sprite's colours unchanged. The
  // `false` keeps the picture from taking touches meant for what lies under it.
  Image* image = AddImage(*go, Color::white(), false);
  image->setSprite(std::move(sprite));
  // `size` is the frame the sprite must fit into: one that is not square is drawn smaller in one
  // direction instead of being stretched.
  image->setPreserveAspect(true);
  return image;
}

// Made without text: the caller either keeps the answer in a component's field to be written
// later, or goes through KeyLabel for a fixed caption.
Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, int fontSize,
            FontStyle style = FontStyle::Normal, const Color& color = colors::kText) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  return AddLabel(*go, fontSize, TextAnchor::MiddleCenter, color, style);
}

Text* KeyLabel(const std::string& name, Transform* parent, const std::string& key, Vector2 position, Vector2 size,
               int fontSize, FontStyle style = FontStyle::Normal, bool upper = false) {
  // The label and its localisation sit on the same object, so the text answered here is the one
  // the key fills.
  Text* text = Label(name, parent, position, size, fontSize, style);
  Localise(*text->gameObject(), key, upper);
  return text;
}

// A button whose caption the code sets ("buy", "watch").
Text* ButtonCaption(Button* button, const std::string& name) {
  // The caption is a child stretched over the button, so it follows the button's size. The answer
  // is stored in the component, which is how the text is reached later.
  GameObject* caption = FillChild(name, button->gameObject()->transform());
  return AddLabel(*caption, 28, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
}

// ---- the store ----

void BuildStoreButton(GameObject& item) {
  // Added before the parts because its fields receive them and the two buttons at the end bind
  // their clicks to this very component.
  auto* button = item.AddComponent<ButtonStoreObj>();
  AddImage(item, palette::kCard, false);
  Transform* t = item.transform();
  button->_text = Label("text", t, {0.0f, 170.0f}, {300.0f, 80.0f}, 26, FontStyle::Bold);
  // Four pictures share this place and size. This one has no fixed sprite and stays active; the
  // three after it have their own sprite and are switched off below, so they do not cover it.
  button->_icon = Picture("icon", t, {0.0f, 40.0f}, {170.0f, 170.0f}, nullptr);
  button->_removeAdsIcon = Picture("removeAdsIcon", t, {0.0f, 40.0f}, {170.0f, 170.0f}, StoreIcon(eStoreId::RemoveAds));
  button->_x2Icon = Picture("x2Icon", t, {0.0f, 40.0f}, {170.0f, 170.0f}, StoreIcon(eStoreId::MultiplicadorCoins));
  button->_subscriptionIcon =
      Picture("subscriptionIcon", t, {0.0f, 40.0f}, {170.0f, 170.0f}, StoreIcon(eStoreId::Subscription));
  for (const auto& icon : {button->_removeAdsIcon, button->_x2Icon, button->_subscriptionIcon})
    icon->gameObject()->SetActive(false);
  // Entry i is the icon of the pack with number i, so a pack's number can serve as the index. This
  // needs the ids to run from 0 to kStoreIdCount - 1 without gaps, and nothing else may be added
  // to the list in between.
  for (int i = 0; i < kStoreIdCount; ++i) button->_iconList.push_back(StoreIcon(static_cast<eStoreId>(i)));

  // Both looks of the amount box are made beforehand and kept in the component, so changing the
  // look is a change of sprite. The box is tinted white to show either colour as it is, and starts
  // with the yellow one.
  button->_quantityYellow = ColourSprite(palette::kYellow);
  button->_quantityRed = ColourSprite(palette::kRed);
  GameObject* box = Child("quantityContainer", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -90.0f}, {260.0f, 56.0f});
  Image* boxImage = AddImage(*box, Color::white(), false);
  boxImage->setSprite(button->_quantityYellow);
  button->_quantityContainer = boxImage;
  GameObject* quantity = FillChild("quantity", box->transform());
  button->_quantity = AddLabel(*quantity, 28, TextAnchor::MiddleCenter, {0.10f, 0.08f, 0.05f, 1.0f}, FontStyle::Bold);

  // Anchored to the card's top right corner: 150 wide with its centre 70 to the left, it sticks
  // out 5 past the right edge, and its top is level with the card's.
  GameObject* notice = Child("offerNotice", t, {1.0f, 1.0f}, {1.0f, 1.0f}, {-70.0f, -20.0f}, {150.0f, 40.0f});
  AddImage(*notice, palette::kRed, false);
  GameObject* noticeText = FillChild("Text", notice->transform());
  AddLabel(*noticeText, 18, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*noticeText, "txtLimitedOffer", true);
  notice->SetActive(false);
  button->_offerNotice = notice;

  // The buy and the video button have the same place and size, so one of them has to be hidden at
  // a time. The card starts with buy shown and video switched off.
  Button* buy = AddButton("button", t, "", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -170.0f}, {260.0f, 70.0f},
                          colors::kButton, Call(button, &ButtonStoreObj::Buy));
  button->_buy = ButtonCaption(buy, "buy");
  // Kept as an object besides its caption, so the whole button can be switched and not just its
  // text.
  button->_button = buy->gameObject();
  Button* video = AddButton("buttonVideo", t, "", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -170.0f}, {260.0f, 70.0f},
                            palette::kVideo, Call(button, &ButtonStoreObj::WatchVideo));
  button->_watch = ButtonCaption(video, "watch");
  button->_buttonVideo = video->gameObject();
  video->gameObject()->SetActive(false);
}

// A caption over a value, as the header's counters show them.
Text* Counter(const std::string& name, Transform* header, const std::string& captionKey, const std::string& valueName,
              float x) {
  // `x` counts from the header's right edge to the box's centre. The two counters at -400 and -140
  // are 260 apart and 240 wide, which leaves 20 between them and 20 to the edge.
  GameObject* box = Child(name, header, {1.0f, 0.5f}, {1.0f, 0.5f}, {x, 0.0f}, {240.0f, 84.0f});
  AddImage(*box, palette::kCard, false);
  KeyLabel("Caption", box->transform(), captionKey, {0.0f, 22.0f}, {220.0f, 34.0f}, 20, FontStyle::Normal, true);
  return Label(valueName, box->transform(), {0.0f, -16.0f}, {220.0f, 44.0f}, 30, FontStyle::Bold, palette::kYellow);
}

void BuildStore(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, palette::kStoreBackground);
  auto* store = root.AddComponent<UiStore>();

  // Two timed states without any curves: "idle" loops, "exit" runs through once in 0.4 seconds.
  // They are known by these strings, so code that plays or waits for a state must use the same
  // spelling.
  auto controller = std::make_shared<AnimatorController>("UiStore");
  controller->AddState({.name = "idle", .length = 1.0f, .loop = true});
  controller->AddState({.name = "exit", .length = kExitSeconds});
  root.AddComponent<Animator>()->setRuntimeAnimatorController(controller);

  GameObject* header = Child("Header", root.transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -60.0f}, {0.0f, 120.0f});
  AddImage(*header, colors::kWindow, false);
  Transform* h = header->transform();
  AddButton("goBack", h, "txtBack", {0.0f, 0.5f}, {0.0f, 0.5f}, {140.0f, 0.0f}, {220.0f, 76.0f},
            colors::kButtonQuiet, Call(store, &UiStore::goBack));
  GameObject* title = Child("Title", h, {0.5f, 0.5f}, {0.5f, 0.5f}, {-80.0f, 0.0f}, {400.0f, 80.0f});
  AddLabel(*title, 44, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*title, "txtStore", true);
  store->_textCoins = Counter("Coins", h, "txtCoins", "textCoins", -400.0f);
  store->_textLives = Counter("Lives", h, "txtLives", "textLives", -140.0f);

  // The window onto the row. It is 470 high with its centre 10 below the screen's, so its top is
  // at 225 and leaves 15 to the header, whose lower edge is at 240.
  GameObject* view = Child("hsp", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {1200.0f, 470.0f});
  AddImage(*view, Color::clear());  // catches the drags between buttons
  // Cuts off the buttons at the window's edges; without it the row would run on over the rest of
  // the screen.
  view->AddComponent<RectMask2D>();
  // The strip that moves inside the window: as high as the window, pinned to its left edge and
  // without any width yet, because the row has no buttons when the screen is built.
  GameObject* content = Child("Content", view->transform(), {0.0f, 0.0f}, {0.0f, 1.0f});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->setContent(content->GetComponent<RectTransform>());
  scroll->setVertical(false);
  auto* snap = view->AddComponent<HorizontalScrollSnap>();
  // 0.3 of the row's 1200 is 360 from one button to the next. The cards are 330 wide, so 30 stay
  // free between them, and three take up 1050. A change of card width or row width needs this
  // share worked out again.
  snap->PageStep = kRowPageStep;
  store->_hsp = snap;

  // The pattern for the row's buttons. It hangs under the screen and not under Content, so it does
  // not count as a button of the row, and it stays switched off.
  GameObject* item = Child("itemPrefab", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {330.0f, 450.0f});
  BuildStoreButton(*item);
  item->SetActive(false);
  store->_itemPrefab = item;

  GameObject* removeAds = Child("removeAds", root.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f},
                                {1000.0f, 50.0f});
  AddLabel(*removeAds, 24, TextAnchor::MiddleCenter, palette::kYellow);
  Localise(*removeAds, "txtStoreAdsHint");
  store->_removeAds = removeAds;
}

// ---- the offer popup ----

GameObject* Body(const std::string& name, Transform* window, Vector2 position, Vector2 size) {
  // Every body starts hidden, so a freshly built popup shows none until one is chosen; the caller
  // stores the object in the popup's field for that.
  GameObject* body = Child(name, window, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  body->SetActive(false);
  return body;
}

void BuildStarterBody(GameObject& body) {
  auto* labels = body.AddComponent<StarterPackLabels>();
  Transform* b = body.transform();
  // Both pictures lie on the same spot, one per starter pack. They are kept as objects so that
  // either can be switched off; shown together, the second would lie over the first.
  labels->_image1 = Picture("image1", b, {-260.0f, 0.0f}, {240.0f, 240.0f}, StoreIcon(eStoreId::StarterPack1))
                        ->gameObject();
  labels->_image2 = Picture("image2", b, {-260.0f, 0.0f}, {240.0f, 240.0f}, StoreIcon(eStoreId::StarterPack2))
                        ->gameObject();
  // In the popup's header, which has no title of its own for a starter pack.
  labels->_title = Label("title", b, {0.0f, 245.0f}, {760.0f, 80.0f}, 40, FontStyle::Bold);
  // The three item lines are 60 apart and 56 high. Their centre is 150 right of the body's, so
  // they begin at x = -130, just past the picture, which ends at -140.
  labels->_item1 = Label("item1", b, {150.0f, 90.0f}, {560.0f, 56.0f}, 34, FontStyle::Bold);
  labels->_item2 = Label("item2", b, {150.0f, 30.0f}, {560.0f, 56.0f}, 34, FontStyle::Bold);
  labels->_item3 = Label("item3", b, {150.0f, -30.0f}, {560.0f, 56.0f}, 34, FontStyle::Bold, palette::kYellow);
  KeyLabel("EndsIn", b, "txtEndsIn", {60.0f, -110.0f}, {260.0f, 50.0f}, 26);
  // The caption before it is fixed text from a key, while this label is left to the component, as
  // the remaining time changes.
  labels->_textTime = Label("textTime", b, {260.0f, -110.0f}, {200.0f, 50.0f}, 28, FontStyle::Bold, palette::kRed);
}

void BuildSubscriptionBody(GameObject& body) {
  auto* labels = body.AddComponent<SubscriptionLabels>();
  Transform* b = body.transform();
  Picture("Icon", b, {-300.0f, 20.0f}, {200.0f, 200.0f}, StoreIcon(eStoreId::Subscription));

  // In the popup's header.
  KeyLabel("Title", b, "subscription_premium_pack", {0.0f, 235.0f}, {760.0f, 80.0f}, 40, FontStyle::Bold, true);

  // "buyed" and "notbuyed" take up the same rectangle, one for a member and one for everybody
  // else. SubscriptionLabels holds both, and just one of them should be visible.
  GameObject* member = Child("buyed", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {110.0f, 30.0f}, {560.0f, 200.0f});
  KeyLabel("Text", member->transform(), "subscription_premium_user", {}, {560.0f, 200.0f}, 32, FontStyle::Bold);
  labels->buyed = member;

  GameObject* offer = Child("notbuyed", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {110.0f, 30.0f}, {560.0f, 200.0f});
  KeyLabel("Benefits", offer->transform(), "txtSubscriptionBenefits", {}, {560.0f, 160.0f}, 30);
  labels->notbuyed = offer;

  // Belongs to neither of the two blocks above, so it stays whichever is shown. Its click goes to
  // the labels component and not to the popup.
  Button* privacy = AddButton("ShowPrivacyPolicy", b, "", {0.5f, 0.5f}, {0.5f, 0.5f}, {110.0f, -110.0f},
                              {320.0f, 50.0f}, colors::kButtonQuiet, Call(labels, &SubscriptionLabels::ShowPrivacyPolicy));
  GameObject* caption = FillChild("Text", privacy->gameObject()->transform());
  AddLabel(*caption, 22, TextAnchor::MiddleCenter);
  Localise(*caption, "txtPrivacyPolicy");
}

void BuildPushIap(GameObject& root) {
  ScreenRoot(root);
  // Covers the whole screen and, unlike the images made with `false`, takes touches, so the screen
  // behind the popup cannot be pressed while it is open.
  AddImage(root, colors::kDim);
  auto* popup = root.AddComponent<UiPushIap>();

  GameObject* window = Child("Window", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000.0f, 620.0f});
  AddImage(*window, colors::kWindow);
  Transform* w = window->transform();
  GameObject* header = Child("Header", w, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -45.0f}, {0.0f, 90.0f});
  AddImage(*header, colors::kHeader, false);
  // A child of the window, not of the header, but on the header's middle: the window's half height
  // of 310 less 45 is 265. The starter and subscription bodies bring titles of their own for the
  // same spot.
  popup->_title = Label("title", w, {0.0f, 265.0f}, {760.0f, 80.0f}, 40, FontStyle::Bold);

  Button* close = AddButton("Close", w, "", {1.0f, 1.0f}, {1.0f, 1.0f}, {-45.0f, -45.0f}, {70.0f, 70.0f},
                            colors::kButtonQuiet, Call(popup, &UiPushIap::Close));
  // The X is written straight into the label, without a key, so it is the same in every language.
  AddLabel(*FillChild("Text", close->gameObject()->transform()), 36, TextAnchor::MiddleCenter, colors::kText,
           FontStyle::Bold)
      ->setText("X");

  // One frame for the icons of all packs, stacked on the same spot; each is hidden when made, so
  // showing a pack means switching on its icon.
  GameObject* icons = Child("PackIcons", w, {0.5f, 0.5f}, {0.5f, 0.5f}, {-290.0f, 30.0f}, {260.0f, 260.0f});
  for (int i = 0; i < kStoreIdCount; ++i) {
    const auto pack = static_cast<eStoreId>(i);
    Image* icon = Picture(std::string(ToString(pack)), icons->transform(), {}, {260.0f, 260.0f}, StoreIcon(pack));
    icon->gameObject()->SetActive(false);
    // Pushed in the order of the ids, so entry i belongs to the pack with number i. Hidden icons
    // are in the list as well; skipping one would shift those after it.
    popup->_PackIcons.push_back(icon->gameObject());
  }
  // Lies in the icons' frame and is made after them, so that it is drawn over them, but it is not
  // in _PackIcons and does not disturb the numbering there. It reaches 50 past the frame's left
  // edge.
  GameObject* noAds = Child("itemRemoveAds", icons->transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -10.0f},
                            {180.0f, 44.0f});
  AddImage(*noAds, palette::kRed, false);
  GameObject* noAdsText = FillChild("Text", noAds->transform());
  AddLabel(*noAdsText, 20, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*noAdsText, "txtRemoveAds", true);
  noAds->SetActive(false);
  popup->_itemRemoveAds = noAds;

  // The coins, double-coins and no-ads bodies share this area right of the icon. It runs from x =
  // -100 to 440, the icon's frame from -420 to -160, so 60 stay free between them.
  const Vector2 side{170.0f, 40.0f};
  const Vector2 sideSize{540.0f, 300.0f};
  GameObject* offer = Body("bodyPushiap", w, side, sideSize);
  popup->_textCoins = Label("textCoins", offer->transform(), {0.0f, 40.0f}, {540.0f, 110.0f}, 72, FontStyle::Bold,
                            palette::kYellow);
  KeyLabel("Caption", offer->transform(), "txtCoins", {0.0f, -50.0f}, {540.0f, 60.0f}, 34, FontStyle::Normal, true);
  popup->_bodyPushiap = offer;

  GameObject* x2 = Body("bodyX2Coins", w, side, sideSize);
  KeyLabel("Text", x2->transform(), "txtCoinsx2Desc", {}, sideSize, 40, FontStyle::Bold, true);
  popup->_bodyX2Coins = x2;

  GameObject* removeAds = Body("bodyRemoveAds", w, side, sideSize);
  auto* removeAdsLabels = removeAds->AddComponent<PushRemoveAdsLabels>();
  removeAdsLabels->_title = Label("title", removeAds->transform(), {0.0f, 60.0f}, {540.0f, 80.0f}, 44,
                                  FontStyle::Bold, palette::kYellow);
  KeyLabel("Text", removeAds->transform(), "txtRemoveAdsDesc", {0.0f, -40.0f}, {540.0f, 100.0f}, 30);
  popup->_bodyRemoveAds = removeAds;

  // Wider than the side bodies because it has its own pictures. Its title reaches the window's
  // header by adding up offsets: 20 for the body and 245 inside it make 265, the height of the
  // popup's title. The subscription body does the same with 30 and 235. Moving either body means
  // correcting its title by the same amount.
  GameObject* starter = Body("bodyStarterpack", w, {0.0f, 20.0f}, {920.0f, 360.0f});
  BuildStarterBody(*starter);
  popup->_bodyStarterpack = starter;

  GameObject* subscription = Body("bodySuscription", w, {0.0f, 30.0f}, {920.0f, 340.0f});
  BuildSubscriptionBody(*subscription);
  popup->_bodySuscription = subscription;

  // Buy, watch and the row of subscription buttons all stand here, so one of the three may be
  // visible at a time; the popup is built with buy shown and the others hidden.
  const Vector2 bottom{0.0f, -230.0f};
  popup->_buttonBuy = AddButton("buttonBuy", w, "txtBuy", {0.5f, 0.5f}, {0.5f, 0.5f}, bottom, {320.0f, 84.0f},
                                colors::kButton, Call(popup, &UiPushIap::Buy))
                          ->gameObject();
  GameObject* watch = AddButton("buttonWatch", w, "txtWatchRewarded", {0.5f, 0.5f}, {0.5f, 0.5f}, bottom,
                                {320.0f, 84.0f}, palette::kVideo, Call(popup, &UiPushIap::WatchVideo))
                          ->gameObject();
  watch->SetActive(false);
  popup->_buttonWatch = watch;

  GameObject* premium = Child("buttonsPremiumPack", w, {0.5f, 0.5f}, {0.5f, 0.5f}, bottom, {960.0f, 90.0f});
  // Ties each button to its key and to the UiPushIap method it calls. The method is a member
  // pointer, which Call joins with the popup.
  struct Duration {
    const char* name;
    const char* key;
    void (UiPushIap::*buy)();
  };
  const Duration durations[] = {
      {"BuySubscriptionWeekly", "txtSubscriptionWeekly", &UiPushIap::BuySubscriptionWeekly},
      {"BuySubscriptionMonthly", "txtSubscriptionMonthly", &UiPushIap::BuySubscriptionMonthly},
      {"BuySubscriptionAnnually", "txtSubscriptionAnnually", &UiPushIap::BuySubscriptionAnnually},
  };
  // The buttons stand at x = -310, 0 and 310; at 290 wide they have gaps of 20 and reach 455 of
  // the row's half width of 480. The bound must follow the number of durations.
  for (int i = 0; i < 3; ++i)
    AddButton(durations[i].name, premium->transform(), durations[i].key, {0.5f, 0.5f}, {0.5f, 0.5f},
              {-310.0f + 310.0f * static_cast<float>(i), 0.0f}, {290.0f, 84.0f}, palette::kPremium,
              Call(popup, durations[i].buy));
  // Hiding the row hides its three buttons, which stay active themselves, so one call shows them
  // again together.
  premium->SetActive(false);
  popup->_buttonsPremiumPack = premium;
}

// ---- the custom pack ----

// The one-time offer, with what it holds shown above its window.
void BuildCustomPack(GameObject& root) {
  // Comes first because it sets up the popup on this root; the row is then added to the same root
  // as an extra, outside the generic popup's own layout.
  BuildGenericPopUp(root, colors::kWindow);
  GameObject* row = Child("Contents", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 282.0f}, {860.0f, 124.0f});
  AddImage(*row, palette::kCard, false);
  // The order here is the order from left to right. The names come from the enums, so each bike
  // and driver listed needs a sprite of that name in its folder.
  const std::vector<std::string> pictures = {
      "Icons/Bikes/" + std::string(ToString(eBike::Confederate)),
      "Icons/Bikes/" + std::string(ToString(eBike::DucatiMini)),
      "Icons/Bikes/" + std::string(ToString(eBike::VespaTurbo)),
      "Icons/Bikes/" + std::string(ToString(eBike::HusqvarnaVitpilen)),
      "Icons/Drivers/" + std::string(ToString(eDriver::DriverFemaleSuvane)),
      "Icons/Drivers/" + std::string(ToString(eDriver::DriverMaleNightowl)),
      "Icons/Drivers/" + std::string(ToString(eDriver::DriverMaleAstronaut)),
  };
  // Pictures 0, 3 and 6 are centred at x = -360, 0 and 360. That suits exactly seven: they are 104
  // wide with gaps of 16 and end at 412 of the row's half width of 430. An eighth would stand at
  // 480, outside the row, so a longer list needs a new start and step.
  for (size_t i = 0; i < pictures.size(); ++i)
    Picture("Item" + std::to_string(i), row->transform(), {-360.0f + 120.0f * static_cast<float>(i), 0.0f},
            {104.0f, 104.0f}, Resources::LoadSprite(pictures[i]));
}

// Stores the builders by name during static start-up and builds nothing yet. The confirmation goes
// through a lambda because a template takes the root alone and BuildGenericPopUp also wants the
// window's colour; it has no row of contents.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiStore", BuildStore);
  Resources::RegisterTemplate("Ui/UiPushIap", BuildPushIap);
  Resources::RegisterTemplate("Ui/UiCustomPack", BuildCustomPack);
  Resources::RegisterTemplate("Ui/UiCustomPack_Confirm",
                              [](GameObject& root) { BuildGenericPopUp(root, palette::kConfirmWindow); });
  return true;
}();

}  // namespace

// The column is fixed to the middle of the menu's right edge and reaches from 340 to 20 before it.
// The object belongs to the menu's tree; the answer is its component, for the caller to keep.
UiPlay_StarterPacksButtons* AddMenuOfferButtons(GameObject& menu) {
  GameObject* column = Child("StarterPacksButtons", menu.transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-180.0f, -20.0f},
                             {320.0f, 330.0f});
  auto* buttons = column->AddComponent<UiPlay_StarterPacksButtons>();
  Transform* c = column->transform();
  AddButton("goStarterPack1", c, "txtStarter1", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {320.0f, 90.0f},
            palette::kRed, Call(buttons, &UiPlay_StarterPacksButtons::goStarterPack1));
  AddButton("goStarterPack2", c, "txtStarter2", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 90.0f},
            palette::kRed, Call(buttons, &UiPlay_StarterPacksButtons::goStarterPack2));
  // The only one of the three buttons the component keeps, so it can be shown or hidden by itself.
  // The starter buttons are known just by their clicks.
  buttons->_buttonSuscription = AddButton("buttonSuscription", c, "subscription_premium_pack", {0.5f, 0.5f},
                                          {0.5f, 0.5f}, {0.0f, -110.0f}, {320.0f, 90.0f}, palette::kPremium,
                                          Call(buttons, &UiPlay_StarterPacksButtons::goSuscription))
                                    ->gameObject();
  return buttons;
}

// `anchor` is a single point of the parent, so the card keeps its size of 300 by 160 and
// `position` moves its centre away from that point. The same card thus fits any corner or edge of
// another screen.
ButtonReward* AddRewardButton(Transform* parent, Vector2 anchor, Vector2 position) {
  GameObject* go = Child("ButtonReward", parent, anchor, anchor, position, {300.0f, 160.0f});
  // The card itself takes no touches; a press counts on the video button inside it alone.
  AddImage(*go, palette::kCard, false);
  auto* reward = go->AddComponent<ButtonReward>();
  Transform* t = go->transform();
  // Both labels are left empty here and are filled through the component. With the button they
  // form three rows at y = 50, 5 and -45 that just fit: the button ends 5 above the card's lower
  // edge.
  reward->_textCoins = Label("textCoins", t, {0.0f, 50.0f}, {280.0f, 44.0f}, 26, FontStyle::Bold, palette::kYellow);
  reward->_quantity = Label("quantity", t, {0.0f, 5.0f}, {280.0f, 44.0f}, 30, FontStyle::Bold);
  Button* video = AddButton("buttonVideo", t, "txtWatchRewarded", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -45.0f},
                            {260.0f, 60.0f}, palette::kVideo, Call(reward, &ButtonReward::WatchVideo));
  // Kept as an object, so the button can be switched off while the card and its labels stay.
  reward->_buttonVideo = video->gameObject();
  return reward;
}

}  // namespace content::ui
