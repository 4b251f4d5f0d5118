/*
 * Fills one row of the achievements screen from three sources: the play services' state for the
 * id, the kAchievements table and the localised texts. setInformation first needs a state; without
 * one the row keeps its labels and points. It then picks the texts by role, the picture by id, and
 * last the completed or open look. The small helpers accept missing parts, so a partly wired row
 * still works.
 */
#include "game/ui/AchievementContainer.h"

#include <string>

#include "game/core/AchievementIds.h"
#include "game/core/PrefabsList.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

// The number a checkpoint or distance achievement is about ("3", "100").
std::string RoleNumber(eAchievement role) {
  switch (role) {
    case eAchievement::Checkpoint1: return "1";
    case eAchievement::Checkpoint2: return "2";
    case eAchievement::Checkpoint3: return "3";
    case eAchievement::Checkpoint4: return "4";
    case eAchievement::Checkpoint5: return "5";
    case eAchievement::Distance10km: return "10";
    case eAchievement::Distance25km: return "25";
    case eAchievement::Distance50km: return "50";
    case eAchievement::Distance100km: return "100";
    case eAchievement::Distance500km: return "500";
    default: return "";
  }
}

// Linear search by id. Null means the id is not in the table; the caller then leaves name and
// description alone but still sets picture, points and tick.
const AchievementInfo* Find(const std::string& id) {
  for (const AchievementInfo& a : kAchievements)
    if (a.id == id) return &a;
  return nullptr;
}

void Fade(Graphic* graphic) {
  if (!graphic) return;
  Color c = graphic->color();
  c.a -= 0.5f;
  graphic->setColor(c);
}

// The localised label and the Text that draws it sit on the same object, so the colour is reached
// through that object. A missing label gives null, which Fade ignores.
Graphic* TextOf(const Ref<StringLanguageSettings>& label) {
  return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

}  // namespace

void AchievementContainer::setInformation(SpritePtr texture, int points, const std::string& id) {
  if (texture && _sprite) _sprite->setSprite(texture);
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  const std::optional<GamesAchievement> state = games ? games->Achievements.getAchievement(id) : std::nullopt;
  // Past this point the state is dereferenced, so a missing service or an unknown id must end
  // here; _completed then keeps its former value.
  if (!state) return;

  if (const AchievementInfo* info = Find(id)) {
    const std::string n = RoleNumber(info->role);
    switch (info->role) {
      case eAchievement::Checkpoint1:
      case eAchievement::Checkpoint2:
      case eAchievement::Checkpoint3:
      case eAchievement::Checkpoint4:
      case eAchievement::Checkpoint5:
        if (_name) _name->SetIdString("txtAchievements1", {FormatArg(n)});
        if (_description) _description->SetIdString("txtAchievements2", {FormatArg(n)});
        break;
      case eAchievement::Distance10km:
      case eAchievement::Distance25km:
      case eAchievement::Distance50km:
      case eAchievement::Distance100km:
      case eAchievement::Distance500km:
        // The distance names are the same in every language.
        if (_name) _name->SetText(n + " K");
        if (_description) _description->SetIdString("txtAchievements3", {FormatArg(n)});
        break;
      case eAchievement::FastOvertake:
        if (_name) _name->SetIdString("txtAchievements4");
        if (_description) _description->SetIdString("txtAchievements5");
        break;
      case eAchievement::FastCrash:
        if (_name) _name->SetIdString("txtAchievements6");
        if (_description) _description->SetIdString("txtAchievements7");
        break;
      case eAchievement::BikeBought:
        if (_name) _name->SetIdString("txtAchievements8");
        if (_description) _description->SetIdString("txtAchievements9");
        break;
      case eAchievement::Paint:
        if (_name) _name->SetIdString("txtAchievements10");
        if (_description) _description->SetIdString("txtAchievements11");
        break;
    }
  }

  // The picture found by id replaces the texture set at the top, which therefore lasts only when
  // the method returned early.
  if (_sprite) {
    PrefabsList* prefabs = PrefabsList::Instance();
    _sprite->setSprite(prefabs ? prefabs->GetAchievementImage(id) : nullptr);
  }

  _completed = state->completed;
  if (_completed) {
    Fade(_sprite.get());
    Fade(TextOf(_name));
    Fade(_points.get());
    Fade(TextOf(_description));
    Fade(_bg.get());
    if (_points) {
      _points->setText(LanguageSettings::GetString("txtCompleted"));
      // Must follow the fade above: it replaces the whole colour, so the green caption is fully
      // opaque while the rest of the row is dimmed.
      _points->setColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
    if (_tick) _tick->SetActive(true);
  } else {
    if (_points) _points->setText(std::to_string(points));
    if (_tick) _tick->SetActive(false);
  }
}
