/*
 * Fills a lobby card early and reveals it later. SetInfo writes the texts and sprites and stores
 * the delay, while Start shows the empty container and hides the player's; Update adds up frame
 * time and swaps the two once.
 */
#include "game/ui/OpponentContainer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/PrefabsList.h"
#include "game/store/StoreUi.h"
#include "game/ui/CountryNames.h"

using namespace engine;

namespace {

// The scene's country table names the country; without a table (or a name
// for the code) the card shows the code.
std::string CountryName(const std::string& code) {
  const CountryNames* table = FindObjectOfType<CountryNames>();
  std::string name = table ? table->GetCountryNameByCode(code) : "";
  return name.empty() ? code : name;
}

}  // namespace

void OpponentContainer::Start() {
  if (_emptyContainer) _emptyContainer->SetActive(true);
  if (_playerContainer) _playerContainer->SetActive(false);
}

void OpponentContainer::SetInfo(const std::string& name, float score, const std::string& countryCode, eBike bike,
                                eDriver character, bool isPlayer, float timeToWait) {
  _isPlayer = isPlayer;
  if (_name) _name->setText(name);
  // Halves round away from zero, so 1249.5 is shown as 1250.
  if (_score) _score->setText(storeui::GroupedNumber(static_cast<int>(std::lround(score))));
  if (_country) _country->setText(CountryName(countryCode));
  PrefabsList* prefabs = PrefabsList::Instance();
  if (_flag && prefabs) _flag->setSprite(prefabs->GetCountryFlag(countryCode));
  if (_playerContainer) {
    if (Image* background = _playerContainer->GetComponent<Image>())
      background->setSprite(isPlayer ? _playerBackground : _opponentBackground);
  }
  if (_bike && prefabs) _bike->setSprite(prefabs->GetBikeIcon(bike));
  if (_character && prefabs) _character->setSprite(prefabs->GetCharacterIcon(character));
  _timeToWait = timeToWait;
}

void OpponentContainer::Update() {
  // The delay starts at 0, so SetInfo has to come before the first Update for its wait to count.
  // Once the card is shown, a later SetInfo changes its contents without hiding it again.
  if (_infoShown) return;
  _waitedTime += Time::deltaTime();
  if (_waitedTime < _timeToWait) return;
  _infoShown = true;
  if (_emptyContainer) _emptyContainer->SetActive(false);
  if (_playerContainer) _playerContainer->SetActive(true);
}
