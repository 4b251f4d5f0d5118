/*
 * Fills the leaderboard screen in steps that each wait for the one before: Start checks the
 * sign-in, Request asks for the rows, and showLeaderboard clones the template once for each row
 * received. A missing service or a refused sign-in leads to a popup whose answer returns to
 * UiPlay. The callbacks reach the screen through a Ref and do nothing when it gives null.
 */
#include "game/ui/UiLeaderboard.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/AchievementIds.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/StoreUi.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LeaderboardContainer.h"
#include "game/ui/MenuScreenActions.h"

using namespace engine;

void UiLeaderboard::Start() {
  // The template is hidden before any answer can arrive, so it is not seen as an empty row during
  // the wait.
  if (_lbItem) _lbItem->gameObject()->SetActive(false);
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  if (!games) {
    LoginToGetLeaderBoard(false);
    return;
  }
  if (games->Logued()) {
    Request();
    return;
  }
  Ref<UiLeaderboard> self(this);
  games->Login([self](bool result) {
    if (UiLeaderboard* screen = self.get()) screen->LoginToGetLeaderBoard(result);
  });
}

void UiLeaderboard::Request() {
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  if (!games) return;
  Ref<UiLeaderboard> self(this);
  games->Achievements.GetLeaderboardDescriptions(std::string(kLeaderboardDistance), kRows,
                                                 [self](const std::vector<sLeaderboardUserInfo>& rows) {
                                                   if (UiLeaderboard* screen = self.get()) screen->showLeaderboard(rows);
                                                 });
}

void UiLeaderboard::LoginToGetLeaderBoard(bool result) {
  if (result) {
    Request();
    return;
  }
  Ref<UiLeaderboard> self(this);
  storeui::ShowPopup(ePopUpType::Notification, "txtError", "txtNotLogged", [self](bool answer) {
    if (UiLeaderboard* screen = self.get()) screen->LoginErrorCallback(answer);
  });
}

void UiLeaderboard::LoginErrorCallback(bool) {
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiPlay");
}

void UiLeaderboard::showLeaderboard(const std::vector<sLeaderboardUserInfo>& pInfo) {
  LeaderboardContainer* item = _lbItem.get();
  if (!item || !_body) return;
  bool first = true;
  for (const sLeaderboardUserInfo& row : pInfo) {
    GameObject* copy = Instantiate(item->gameObject(), _body->transform());
    // Copied from a template that Start has hidden, so each row is switched on here.
    copy->SetActive(true);
    copy->transform()->setLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    // _rows is not reset between calls, so the names go on counting: after Row0 to Row5 a further
    // answer would start at Row6.
    copy->setName("Row" + std::to_string(_rows));
    copy->GetComponent<LeaderboardContainer>()->setInformation(row.name, row.points, row.rank, first);
    first = false;
    ++_rows;
  }
  item->gameObject()->SetActive(false);
}

void UiLeaderboard::Update() {
  // Held, not only pressed (see the achievements screen).
  if (!Input::GetKey(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) goClose();
}

void UiLeaderboard::goClose() {
  // Update can call this on each frame the key is held; the flag limits the sound, the backdrop
  // move and the screen change to one time.
  if (_closed) return;
  _closed = true;
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(-1);
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiPlay");
  storeui::ButtonPress("goClose");
}
