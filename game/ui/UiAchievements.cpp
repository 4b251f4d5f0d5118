/*
 * Signs the player in, fetches the achievement descriptions and turns each into a page of the snap
 * list. The chain runs from Start through LoginToGetAchievements to loadAchievementsList, and each
 * answer may arrive after the screen has gone, so the callbacks hold a Ref and check it. Both a
 * failed sign-in and goClose lead back to "UiPlay".
 */
#include "game/ui/UiAchievements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/StoreUi.h"
#include "game/ui/AchievementContainer.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"

using namespace engine;

void UiAchievements::Start() {
  Ref<UiAchievements> self(this);
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  // With no games service the screen takes the same path as a refused sign-in, so the player still
  // gets the notice.
  if (!games) {
    LoginToGetAchievements(false);
    return;
  }
  games->Login([self](bool result) {
    if (UiAchievements* screen = self.get()) screen->LoginToGetAchievements(result);
  });
}

void UiAchievements::LoginToGetAchievements(bool result) {
  Ref<UiAchievements> self(this);
  if (!result) {
    storeui::ShowPopup(ePopUpType::Notification, "txtError", "txtNotLogged", [self](bool answer) {
      if (UiAchievements* screen = self.get()) screen->LoginErrorCallback(answer);
    });
    return;
  }
  if (GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance()) {
    games->Achievements.ShowAchievementsDescriptions([self](const std::vector<GamesAchievementDescription>& list) {
      if (UiAchievements* screen = self.get()) screen->loadAchievementsList(list);
    });
  }
}

// The notice leads back to the menu whichever answer it gives.
void UiAchievements::LoginErrorCallback(bool) {
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiPlay");
}

void UiAchievements::loadAchievementsList(const std::vector<GamesAchievementDescription>& descriptions) {
  AchievementContainer* row = _btnAchievement.get();
  if (!row || !_scroll) return;
  for (const GamesAchievementDescription& description : descriptions) {
    GameObject* copy = Instantiate(row->gameObject(), Vector3(), Quaternion::identity());
    _scroll->AddChild(copy);
    // Steps the list back after each added page; repos later steps it forward again, once per row.
    _scroll->PreviousScreen();
    copy->transform()->setLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    copy->setName(description.id);
    copy->GetComponent<AchievementContainer>()->setInformation(nullptr, description.points, description.id);
    ++scrollCant;
  }
  // The template is hidden only after the rows have been copied from it.
  row->gameObject()->SetActive(false);
  StartCoroutine(repos());
}

Routine UiAchievements::repos() {
  // One step per row at 0.15 seconds each, so 20 rows take about 3 seconds.
  for (int i = 0; i < scrollCant; ++i) {
    if (_scroll) _scroll->NextScreen();
    co_await WaitForSeconds(kReposStepSeconds);
  }
}

void UiAchievements::Update() {
  // Held, not only pressed: the menu that replaces the screen reacts only to
  // a new press, so one long press closes once.
  if (!Input::GetKey(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) goClose();
}

void UiAchievements::goClose() {
  // Update calls this on every frame the back key is held, so the flag keeps the sound and the
  // screen change to one.
  if (_closed) return;
  _closed = true;
  menuscreen::ButtonSound();
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiPlay");
  storeui::ButtonPress("goClose");
}
