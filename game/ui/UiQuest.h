#pragma once
// The quest screen "UiQuest": every quest in a vertical list, failed and
// waiting ones first, then completed ones (to claim) and the open ones
// last; the list opens near its end. Back returns to the main menu.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/VerticalScrollSnap.h"

class Quest;

class UiQuest : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::VerticalScrollSnap> _vsp;
  engine::Ref<engine::GameObject> _itemPrefab;  // a ButtonQuestObj

  std::vector<std::shared_ptr<Quest>> _questList;

  engine::VerticalScrollSnap* Vsp() const { return _vsp.get(); }

  // Failed, then Upcoming, Completed and Actived, list order within each.
  static std::vector<std::shared_ptr<Quest>> DisplayOrder(const std::vector<std::shared_ptr<Quest>>& quests);
  // The page the list opens on: two before the end, within the items.
  static int StartPage(int items);

  void createQuestList();
  void goBack();

  void Start() override;
  void Update() override;

 private:
  bool _active = true;  // a double tap leaves once
};
