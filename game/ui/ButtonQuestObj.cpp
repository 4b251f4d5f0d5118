/*
 * Shows one quest row and pays its reward. createButton stores the quest, fills in texts, reward
 * and icon, then lets SetStateProperties choose the visible parts and SetTimeLeft choose the time
 * text. Only an active quest with an end and under an hour left gets the ticking countdown
 * routine. A click goes through ClaimReward, which claims from the quest manager first and then
 * gives the coins that the returned reward string names.
 */
#include "game/ui/ButtonQuestObj.h"

#include <map>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/format/NumberFormat.h"
#include "game/core/TimeConfiguration.h"
#include "game/quests/Quest.h"
#include "game/quests/QzoQuestManager.h"
#include "game/store/MyStore.h"
#include "game/store/StoreUi.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

const Color kAcceptedColor{0.0f, 1.0f, 0.0f, 1.0f};
const Color kExpiredColor{1.0f, 0.0f, 0.0f, 1.0f};
const Color kClaimedColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr size_t kClaimLook = 1;

// Title and description carry separate arguments because they can show different numbers:
// make_30_reverse_overtakes has 30 in its title but 30 and 150 in its description.
struct QuestTexts {
  const char* titleKey;
  std::vector<FormatArg> title;
  const char* descriptionKey;
  std::vector<FormatArg> description;
};

// The texts of the quests the screen knows, with the numbers they show.
const std::map<std::string_view, QuestTexts>& KnownQuests() {
  // Built once, on the first call. The keys are views of string literals, which live as long as
  // the program.
  static const std::map<std::string_view, QuestTexts> known = {
      {"drive_100_km", {"txtQuestTitle1", {100}, "txtQuest1", {100}}},
      {"make_50_overtakes", {"txtQuestTitle2", {50}, "txtQuest2", {50}}},
      {"make_30_reverse_overtakes", {"txtQuestTitle3", {30}, "txtQuest3", {30, 150}}},
      {"hi_speed_drive", {"txtQuestTitle4", {40}, "txtQuest4", {40, 200}}},
      {"checkpoint_5", {"txtQuestTitle5", {5}, "txtQuest5", {5}}},
      {"checkpoint_5_night", {"txtQuestTitle6", {5}, "txtQuest6", {5}}},
      {"make_30_checkpoints", {"txtQuestTitle7", {30}, "txtQuest7", {30}}},
      {"drive_60_seconds_reverse", {"txtQuestTitle8", {60}, "txtQuest8", {60, 200}}},
      {"win_10_races", {"txtQuestTitle9", {10}, "txtQuest9", {10}}},
      {"win_10_night_races", {"txtQuestTitle10", {10}, "txtQuest10", {10}}},
  };
  return known;
}

void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Pads to two places for the clock text: 7 gives 07 and 42 stays 42.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Splits the reward at colons and drops empty pieces, so both "a:5" and ":a::5" give type "a" and
// count 5. A missing or non-numeric second piece is logged and counts as 0; further pieces are
// ignored.
int ButtonQuestObj::RewardCount(const std::string& reward, std::string* type) {
  std::vector<std::string> pieces;
  for (size_t from = 0; from <= reward.size();) {
    size_t at = reward.find(':', from);
    if (at == std::string::npos) at = reward.size();
    if (at > from) pieces.push_back(reward.substr(from, at - from));
    // When no colon is left, at equals the size, so this steps past the end and stops the loop.
    from = at + 1;
  }
  if (type) *type = pieces.empty() ? "" : pieces[0];
  std::optional<int32_t> count = pieces.size() >= 2 ? ParseInt(pieces[1]) : std::nullopt;
  if (!count) {
    Debug::LogWarning("Quest reward \"" + reward + "\" has no whole count; read as 0");
    return 0;
  }
  return *count;
}

std::string ButtonQuestObj::DaysHoursText(TimeSpan span) {
  // Empty is the signal for SetTimeLeft to count down instead: 26 hours give "1d 2hs", 59 minutes
  // give nothing.
  if (span <= TimeSpan::Zero() || (span.Days() == 0 && span.Hours() == 0)) return "";
  return std::to_string(span.Days()) + "d " + std::to_string(span.Hours()) + "hs";
}

std::string ButtonQuestObj::CountdownText(TimeSpan span) {
  if (span <= TimeSpan::Zero()) return "0:00:00";
  // Hours are the whole span's, not the hours within a day, so 26 h 5 min 9 s reads 26:05:09.
  return std::to_string(static_cast<int64_t>(span.TotalHours())) + ":" + TwoDigits(span.Minutes()) + ":" +
         TwoDigits(span.Seconds());
}

void ButtonQuestObj::createButton(int, std::shared_ptr<Quest> pQuestInfo) {
  Show(_button.get(), true);
  _quest = std::move(pQuestInfo);
  // The state and time methods called at the end read _quest unchecked, so an absent quest must
  // stop here.
  if (!_quest) return;

  auto known = KnownQuests().find(_quest->Id());
  // A quest outside the table keeps whatever title and description the row already has.
  if (known != KnownQuests().end()) {
    if (StringLanguageSettings* title = _title.get()) title->SetIdString(known->second.titleKey, known->second.title);
    if (StringLanguageSettings* text = _description.get())
      text->SetIdString(known->second.descriptionKey, known->second.description);
  }

  // Must come before SetStateProperties, which prints this count as the prize.
  _rewardCount = RewardCount(_quest->Reward(), &_rewardType);

  if (Image* icon = _icon.get()) {
    icon->setSprite(_quest->IconSprite());
    icon->gameObject()->SetActive(true);
  }
  SetStateProperties();
  SetTimeLeft();
}

void ButtonQuestObj::SetCaption(const std::string& key, const Color& color) {
  Text* caption = _state.get();
  if (!caption) return;
  caption->gameObject()->SetActive(true);
  caption->setText(LanguageSettings::GetString(key));
  caption->setColor(color);
}

// Each state sets the button, the time and the caption explicitly, because the row may still show
// the parts of an earlier state or quest.
void ButtonQuestObj::SetStateProperties() {
  const Quest::QuestState state = _quest->State();
  Debug::Log("Quest: " + _quest->Id() + " State: " + Quest::StateName(state));
  if (Text* prize = _prizeValueText.get()) prize->setText(storeui::GroupedNumber(_rewardCount));
  GameObject* time = _timeContainer.get();
  GameObject* caption = _state.get() ? _state->gameObject() : nullptr;
  switch (state) {
    case Quest::QuestState::Upcoming:
      Show(_button.get(), false);
      Show(time, false);
      Show(caption, false);
      break;
    case Quest::QuestState::Actived:
      Show(_button.get(), false);
      Show(time, true);
      SetCaption("txtQuestAccepted", kAcceptedColor);
      break;
    case Quest::QuestState::Completed:
      Show(time, false);
      if (_quest->IsAllDays() && _quest->getClaimed()) {
        // Completed for good and paid: nothing more to claim.
        Show(_button.get(), false);
        SetCaption("txtQuestClaimed", kClaimedColor);
        break;
      }
      Show(caption, false);
      Show(_button.get(), true);
      // The claim sprite is the list's second entry, so a list with fewer than two leaves the
      // button's sprite unchanged.
      if (GameObject* button = _button.get(); button && _buttonColor.size() > kClaimLook)
        if (auto* look = button->GetComponent<Image>()) look->setSprite(_buttonColor[kClaimLook]);
      if (Text* accept = _accept.get()) accept->setText(LanguageSettings::GetString("txtQuestClaim"));
      break;
    case Quest::QuestState::Failed:
      Show(time, false);
      Show(_button.get(), false);
      SetCaption("txtQuestExpired", kExpiredColor);
      break;
  }
}

void ButtonQuestObj::SetTimeLeft() {
  // An earlier countdown would keep writing its own end time over the new text, so it stops before
  // any of the returns below.
  if (_countdown) StopCoroutine(_countdown);
  _countdown = {};
  Text* text = _remainingTime.get();
  if (!text) return;
  switch (_quest->State()) {
    case Quest::QuestState::Actived:
      break;
    case Quest::QuestState::Completed:
      text->setText("0:00:00");
      return;
    default:
      text->setText("");
      return;
  }
  // A quest that never ends has no time left to show.
  if (_quest->IsAllDays()) {
    text->setText("");
    return;
  }
  const DateTime end = _quest->ExpirationTime();
  // Exactly one hour left gives "0d 1hs", written once; anything shorter goes to the countdown. An
  // end already past also goes there, shows 0:00:00 and finishes at once.
  const std::string days = DaysHoursText(end - TimeConfiguration::Now());
  if (!days.empty()) {
    text->setText(days);
    return;
  }
  _countdown = StartCoroutine(iCountdown(end));
}

Routine ButtonQuestObj::iCountdown(DateTime end) {
  for (;;) {
    // The time left is read from the clock on each pass, so late wake-ups do not add up.
    const TimeSpan left = end - TimeConfiguration::Now();
    if (Text* text = _remainingTime.get()) text->setText(CountdownText(left));
    // Checked after the text is written, so the final zero is shown.
    if (left <= TimeSpan::Zero()) co_return;
    co_await WaitForSeconds(1.0f);
  }
}

void ButtonQuestObj::ButtonClick() { ClaimReward(); }

void ButtonQuestObj::ClaimReward() {
  // The flag stays raised once a claim has begun, so another press pays nothing more.
  if (_claiming || !_quest) return;
  QzoQuestManager* quests = QzoQuestManager::Instance();
  // Both are checked before claiming, so no milestone is claimed without a store to pay into. The
  // flag is still down on this path, so a later press can try again.
  if (!quests || !MyStore::Instance()) {
    Debug::LogError("Quest " + _quest->Id() + ": no quest list or no store to claim with; nothing claimed");
    return;
  }
  _claiming = true;
  const std::string reward = quests->ClaimMilestone(_quest->Id());
  Show(_button.get(), false);
  SetCaption("txtQuestClaimed", kClaimedColor);
  // The row already reads as claimed at this point; an empty answer only skips the coins and the
  // popup.
  if (reward.empty()) {
    Debug::LogWarning("Quest " + _quest->Id() + ": nothing to claim");
    return;
  }
  // The amount comes from the string the claim returned, not from the count shown in the row.
  const int coins = RewardCount(reward);
  storeui::GiveCoins(coins);
  storeui::ShowPopupTexts("UiGenericPopUp", ePopUpType::Notification, LanguageSettings::GetString("txtRewardTitle"),
                          LanguageSettings::GetString("txtRewardEarned") + " " + std::to_string(coins) + " " +
                              LanguageSettings::GetString("txtCoins"));
  storeui::ButtonPress("ClaimReward");
}
