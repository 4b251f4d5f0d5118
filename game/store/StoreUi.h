#pragma once
// What the offer and store screens share: their result popups, their
// analytics notes and their number texts.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/format/TimeSpan.h"
#include "game/store/eStoreId.h"
#include "game/ui/ePopUpType.h"

class UIGenericPopUp;

namespace storeui {

// Opens `screen` (a template carrying the generic popup) in front and sets
// it up with the two texts; none (logged) when it cannot open.
UIGenericPopUp* ShowPopupTexts(const std::string& screen, ePopUpType type, const std::string& title,
                               const std::string& description, std::function<void(bool)> answer = {});
// The same with the texts of two keys.
UIGenericPopUp* ShowPopup(const std::string& screen, ePopUpType type, std::string_view titleKey,
                          std::string_view descriptionKey, std::function<void(bool)> answer = {});
// The same on "UiGenericPopUp".
UIGenericPopUp* ShowPopup(ePopUpType type, std::string_view titleKey, std::string_view descriptionKey,
                          std::function<void(bool)> answer = {});

// Coins (coin1) into the store, when there is one.
void GiveCoins(int coins);
// MyStore::GrantPack; without a store the grant fails.
void GrantPack(eStoreId pack, std::function<void(bool)> answer);

// Plays a rewarded video that pays `coins`. `answer` gets the outcome while
// `owner` (the screen that asked) still exists; once it is gone a rewarded
// video pays its coins all the same, and nothing else happens.
void ShowRewardedVideo(const engine::Ref<engine::Component>& owner, int coins, std::function<void(bool)> answer);
// The popup that tells how a video ended.
void ShowVideoResult(bool rewarded, std::function<void(bool)> answer = {});

// An event of the backend's analytics, when it is there.
void SendEvent(const std::string& name);
// A button press for the analytics facade, when it is there.
void ButtonPress(const std::string& name);

// A whole number with the current language's group separators ("n0").
std::string GroupedNumber(int value);

// The time left of a limited offer: "1d 2h 3m " with a day or more left,
// "5h 0m " with less, "0h 0m " once it is over (every unit followed by a
// blank).
std::string Countdown(engine::TimeSpan left);

}  // namespace storeui
