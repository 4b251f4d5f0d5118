#pragma once
// The quest content other builders use.
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}
class Quest;

namespace content {

// The authored quest list, fresh records with their icons.
std::vector<std::shared_ptr<Quest>> BuildQuestList();

// Puts the quest notices on a race HUD screen: its UiHudQuest component and
// the "ends in" and "completed" notices in the HUD's upper right corner.
void AddQuestHud(engine::GameObject& hudRoot);

}  // namespace content
