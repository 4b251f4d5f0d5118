/*
 * Keeps one shared list of scene steps: AddSceneStep appends to it, and BuildSceneSteps picks
 * those whose scene name matches exactly, sorts them by order and runs them. A name without steps
 * runs nothing, and an empty step is skipped.
 */
#include "content/ui/SceneSteps.h"

#include <algorithm>
#include <vector>


namespace content {

namespace {

struct Step {
  std::string scene;
  int order;
  size_t sequence;
  SceneStep run;
};

// Made on first use, so static initialisers in other files can add steps whichever runs first.
std::vector<Step>& Steps() {
  static std::vector<Step> steps;
  return steps;
}

}  // namespace

bool AddSceneStep(std::string sceneName, SceneStep step, int order) {
  auto& steps = Steps();
  steps.push_back(Step{std::move(sceneName), order, steps.size(), std::move(step)});
  return true;
}

void BuildSceneSteps(std::string_view sceneName) {
  std::vector<const Step*> mine;
  for (const Step& s : Steps())
    if (s.scene == sceneName) mine.push_back(&s);
  std::stable_sort(mine.begin(), mine.end(), [](const Step* a, const Step* b) { return a->order < b->order; });
  for (const Step* s : mine)
    if (s->run) s->run();
}

}  // namespace content
