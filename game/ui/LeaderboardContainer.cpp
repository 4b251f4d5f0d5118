/*
 * Fills one leaderboard row from its entry, comparing the name with the signed-in player's to
 * decide on dimming. Each widget is optional and skipped when unassigned.
 */
#include "game/ui/LeaderboardContainer.h"

#include "game/services/GooglePlayServicesHandler.h"

using namespace engine;

void LeaderboardContainer::setInformation(const std::string& pName, std::int64_t pPoints, int pPosition,
                                          bool pFirst) {
  _nameSt = pName;
  _pointsLg = pPoints;
  _positionInt = pPosition;
  // Hidden first and shown again at the end only for the first row, so a refilled row does not
  // keep old titles.
  if (_titles) _titles->SetActive(false);
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  const std::string me = games ? games->getUserName() : std::string();
  if (pName != me && _bg) {
    Color c = _bg->color();
    c.a = kOthersAlpha;
    _bg->setColor(c);
  }
  if (_name) _name->setText(pName);
  if (_position) _position->setText(std::to_string(pPosition));
  if (_points) _points->setText(std::to_string(pPoints) + " km");
  if (pFirst && _titles) _titles->SetActive(true);
}
