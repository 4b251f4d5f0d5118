#pragma once
// "UiLeaderboard": six rows of the distance leaderboard around the player.
// Signed in, it asks at once, else it signs in first; a refused sign-in
// shows a notification and goes back to the main menu. Without a network
// the service never answers and the screen stays without rows. Close
// (button, or the back key held while in front) goes back to the main menu.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/sLeaderboardUserInfo.h"

class LeaderboardContainer;

class UiLeaderboard : public engine::MonoBehaviour {
 public:
  static constexpr int kRows = 6;

  // ---- authored ----
  engine::Ref<engine::GameObject> _body;
  engine::Ref<LeaderboardContainer> _lbItem;  // the row template

  void LoginToGetLeaderBoard(bool result);
  void LoginErrorCallback(bool);
  void showLeaderboard(const std::vector<sLeaderboardUserInfo>& pInfo);
  void goClose();

  int rowCount() const { return _rows; }

  void Start() override;
  void Update() override;

 private:
  void Request();

  int _rows = 0;
  bool _closed = false;
};
