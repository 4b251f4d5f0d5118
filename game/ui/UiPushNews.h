#pragma once
// "UiPushNews", the popup the main menu shows once to tell a returning
// player about new bikes. Close (button or back key while in front) removes
// it; MoreInfo opens the bike screen on the newest bike. Either acts once.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/eBike.h"

class UiPushNews : public engine::MonoBehaviour {
 public:
  // The bike the "more" button shows first.
  static constexpr eBike kNewsBike = eBike::JohammerJ1;

  // ---- authored ----
  engine::Ref<engine::Text> _title;

  void SetNews() { _isNews = true; }
  void Close();
  void MoreInfo();

  bool isNews() const { return _isNews; }

  void Update() override;

 private:
  bool _isNews = false;
  std::function<void()> _callback;
  bool _active = true;
};
