// "Ui/UiSearchingPlayersVs4", the quick-match lobby for 1280x720: the
// searching title and a turning wheel above a row of four player cards,
// each with its searching look and its filled look (rider and bike icons,
// name, score, country and flag over the player's or an opponent's
// background).
#include <memory>
#include <string>

#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/ui/OpponentContainer.h"
#include "game/ui/UiSearchingPlayers.h"

using namespace engine;

namespace content::ui {

namespace {

// Used for both the number of cards and their centring. Four cards take 3 * 270 + 250 = 1060 of
// the 1280 width; a fifth would need 1330, so the spacing would have to shrink.
constexpr int kCards = 4;
const Color kCard{0.14f, 0.15f, 0.19f, 0.95f};
const Color kPlayerCard{0.16f, 0.45f, 0.75f, 1.0f};
const Color kOpponentCard{0.55f, 0.16f, 0.14f, 1.0f};
const Color kWheel{0.93f, 0.42f, 0.08f, 1.0f};

// A one-colour picture for a card's background.
SpritePtr Plain(const Color& color, const std::string& name) {
  // One pixel is enough for a flat colour, and the sprite's rectangle covers exactly that pixel.
  auto texture = Texture2D::Create(1, 1, name);
  texture->SetPixel(0, 0, color);
  texture->Apply();
  return Sprite::Create(texture, Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

// The label hangs from the middle of the card's bottom edge, so y counts upwards from there. At
// 230 wide it leaves 10 on both sides of a 250 wide card.
Text* CardLabel(const std::string& name, Transform* parent, float y, int size, FontStyle style = FontStyle::Normal) {
  GameObject* go = Child(name, parent, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, y}, {230.0f, 34.0f});
  return AddLabel(*go, size, TextAnchor::MiddleCenter, colors::kText, style);
}

// Builds one card with its two looks as sibling objects and hands both to the card's component.
// Neither look is hidden here.
void BuildCard(Transform* parent, int index, UiSearchingPlayers& lobby) {
  // Centres the row on its parent: indexes 0 to 3 give -405, -135, 135 and 405. With cards 250
  // wide, the step of 270 leaves 20 between neighbours.
  const float x = (static_cast<float>(index) - (kCards - 1) / 2.0f) * 270.0f;
  GameObject* go = Child("Opponent" + std::to_string(index), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -40.0f},
                         {250.0f, 340.0f});
  auto* card = go->AddComponent<OpponentContainer>();
  Transform* t = go->transform();

  GameObject* empty = FillChild("emptyContainer", t);
  AddImage(*empty, kCard, false);
  GameObject* searching = FillChild("searching", empty->transform());
  AddLabel(*searching, 40, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)->setText("?");
  card->_emptyContainer = empty;

  // The image is white so that a background sprite put on it keeps its own colour. No sprite is
  // set here; the component gets one for the player and one for an opponent, made anew for each
  // card.
  GameObject* filled = FillChild("playerContainer", t);
  AddImage(*filled, Color::white(), false);
  card->_playerContainer = filled;
  card->_playerBackground = Plain(kPlayerCard, "playerBackground");
  card->_opponentBackground = Plain(kOpponentCard, "opponentBackground");
  Transform* f = filled->transform();
  GameObject* character = Child("character", f, {0.5f, 1.0f}, {0.5f, 1.0f}, {-55.0f, -70.0f}, {100.0f, 100.0f});
  card->_character = AddImage(*character, Color::white(), false);
  GameObject* bike = Child("bike", f, {0.5f, 1.0f}, {0.5f, 1.0f}, {55.0f, -70.0f}, {100.0f, 100.0f});
  card->_bike = AddImage(*bike, Color::white(), false);
  // The three text rows are centred 170, 130 and 90 above the bottom edge. The icons end at 220
  // and the flag below reaches up to 65, so the 34 high rows fit between them.
  card->_name = CardLabel("name", f, 170.0f, 26, FontStyle::Bold);
  card->_score = CardLabel("score", f, 130.0f, 24);
  card->_country = CardLabel("country", f, 90.0f, 20);
  GameObject* flag = Child("flag", f, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 45.0f}, {60.0f, 40.0f});
  card->_flag = AddImage(*flag, Color::white(), false);

  // Cards are appended in the order they are built, so a card's place in the list is its index in
  // the row, counted from the left.
  lobby._opponents.emplace_back(card);
}

// The lobby component has to be added before the cards, because BuildCard appends each card to its
// list.
void BuildLobby(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);
  auto* lobby = root.AddComponent<UiSearchingPlayers>();
  GameObject* title = Child("Title", root.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {900.0f, 70.0f});
  AddLabel(*title, 40, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*title, "txtSearchingPlayers", true);
  GameObject* wheel = Child("loadingWheel", root.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f},
                            {70.0f, 70.0f});
  lobby->loadingWheel = AddImage(*wheel, kWheel, false);
  // The row fills the screen, so the cards' centre anchors refer to the screen's centre. At 720
  // high the cards start 230 below the top edge, and the wheel ends at 185.
  GameObject* row = Child("Opponents", root.transform(), {0.0f, 0.0f}, {1.0f, 1.0f});
  for (int i = 0; i < kCards; ++i) BuildCard(row->transform(), i, *lobby);
}

const bool registered = Resources::RegisterTemplate("Ui/UiSearchingPlayersVs4", BuildLobby);

}  // namespace

}  // namespace content::ui
