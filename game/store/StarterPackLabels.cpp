/*
 * Awake reads the end of the starter packs' window once, and Update turns the time left until then
 * into text every frame. SetPack is separate from both: the popup's owner calls it to fill in the
 * title and contents.
 */
#include "game/store/StarterPackLabels.h"

#include <string>

#include "game/core/Configuration.h"
#include "game/core/TimeConfiguration.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

void StarterPackLabels::Awake() { _finishTime = Configuration::Instance().Pushiap().GetStoreStarterPackLimitTime(); }

void StarterPackLabels::Update() {
  // Past the end the difference is negative, which Countdown shows as "0h 0m ".
  if (_textTime) _textTime->setText(storeui::Countdown(_finishTime - TimeConfiguration::Now()));
}

void StarterPackLabels::SetPack(eStoreId pack) {
  if (pack != eStoreId::StarterPack1 && pack != eStoreId::StarterPack2) return;
  const bool first = pack == eStoreId::StarterPack1;
  // Only hides the other pack's image and never switches one on, so the wanted image has to be
  // active already.
  if (GameObject* other = (first ? _image2 : _image1).get()) other->SetActive(false);
  if (_title) _title->setText(LanguageSettings::GetString(first ? "txtStarter1" : "txtStarter2"));
  // One count serves bikes and riders alike. It is written out here, so it must be changed
  // together with the credits PushiapManager::GiveStarterPack hands out.
  const std::string count = storeui::GroupedNumber(first ? 1 : 2);
  const int coins = PushiapManager::Instance().GetPackCoins(pack);
  if (_item1) _item1->setText(count + " " + LanguageSettings::GetString("txtBike"));
  if (_item2) _item2->setText(count + " " + LanguageSettings::GetString("txtCharacter"));
  if (_item3) _item3->setText(storeui::GroupedNumber(coins) + " " + LanguageSettings::GetString("txtCoins"));
}
