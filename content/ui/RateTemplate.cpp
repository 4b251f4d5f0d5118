// The rating prompt "UiRate" for 1280x720: three windows over a dimmed
// cover, of which the prompt shows one at a time.
//   starsRateContainer    five star buttons pressStar1-pressStar5 (an unlit
//                         star with its lit star "goldStar" over it), the
//                         confirm button btnAcceptRate and a close button;
//   thankYouContainer     thanks, and a close button;
//   goPlayStoreContainer  the store invitation: pressRate, pressLater and
//                         a close button.
#include <string>

#include "content/ui/UiBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ads/UiRate.h"

using namespace engine;

namespace content::ui {

namespace {

constexpr const char* kStarLit = "Rate/StarLit";
constexpr const char* kStarUnlit = "Rate/StarUnlit";
constexpr int kStars = 5;

// A prompt window: the title and message keys' texts, shown localised.
Transform* PromptWindow(const std::string& name, Transform* parent, float height, const std::string& titleKey,
                        const std::string& messageKey) {
  Window window = AddWindow(name, parent, {760.0f, height}, colors::kWindow);
  Localise(*window.title->gameObject(), titleKey);
  Transform* w = window.object->transform();
  GameObject* message = Child("Description", w, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -150.0f}, {-80.0f, 120.0f});
  AddLabel(*message, 28, TextAnchor::MiddleCenter);
  Localise(*message, messageKey);
  return w;
}

Image* StarImage(GameObject& go, const char* sprite, bool catchesTouches) {
  Image* image = AddImage(go, Color::white(), catchesTouches);
  image->setSprite(Resources::LoadSprite(sprite));
  image->setPreserveAspect(true);
  return image;
}

void BuildRate(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);  // covers and blocks the screens behind
  auto* rate = root.AddComponent<UiRate>();
  Ref<UiRate> self(rate);
  auto call = [self](void (UiRate::*handler)()) {
    return [self, handler] {
      if (UiRate* r = self.get()) (r->*handler)();
    };
  };

  Transform* stars = PromptWindow("starsRateContainer", root.transform(), 470.0f, "txtRateTitle", "txtRateStarsDesc");
  for (int i = 1; i <= kStars; ++i) {
    GameObject* star = Child("pressStar" + std::to_string(i), stars, {0.5f, 0.5f}, {0.5f, 0.5f},
                             {static_cast<float>(i - 3) * 125.0f, -20.0f}, {110.0f, 110.0f});
    StarImage(*star, kStarUnlit, true);
    star->AddComponent<Button>()->onClick.AddListener([self, i] {
      if (UiRate* r = self.get()) r->pressStar(i);
    });
    GameObject* gold = FillChild("goldStar", star->transform());
    StarImage(*gold, kStarLit, false);
    gold->SetActive(false);
    rate->_goldStars.emplace_back(gold);
  }
  rate->_btnAcceptRate = AddButton("btnAcceptRate", stars, "txtRateSend", {0.5f, 0.0f}, {0.5f, 0.0f},
                                   {0.0f, 70.0f}, {300.0f, 80.0f}, colors::kButton, call(&UiRate::pressStarsRate))
                             ->gameObject();
  AddCloseButton("pressClose", stars, call(&UiRate::pressClose));
  rate->_starsRateContainer = stars->gameObject();

  Transform* thanks =
      PromptWindow("thankYouContainer", root.transform(), 400.0f, "txtRateThanksTitle", "txtRateThanksDesc");
  AddButton("pressClose", thanks, "txtOk", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {260.0f, 80.0f},
            colors::kButton, call(&UiRate::pressClose));
  rate->_thankYouContainer = thanks->gameObject();

  Transform* store = PromptWindow("goPlayStoreContainer", root.transform(), 400.0f, "txtRateTitle", "txtRateStoreDesc");
  AddButton("pressLater", store, "txtRateLater", {0.5f, 0.0f}, {0.5f, 0.0f}, {-150.0f, 70.0f}, {260.0f, 80.0f},
            colors::kButtonQuiet, call(&UiRate::pressLater));
  AddButton("pressRate", store, "txtRateNow", {0.5f, 0.0f}, {0.5f, 0.0f}, {150.0f, 70.0f}, {260.0f, 80.0f},
            colors::kButton, call(&UiRate::pressRate));
  AddCloseButton("pressClose", store, call(&UiRate::pressClose));
  rate->_goPlayStoreContainer = store->gameObject();
}

const bool registered = Resources::RegisterTemplate("Ui/UiRate", BuildRate);

}  // namespace

}  // namespace content::ui
