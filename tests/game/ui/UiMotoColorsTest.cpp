// The bike screen's paint picker and price badges: which badges show for a
// bike's levels and ownership, previewing, marking and buying paints, and
// the upgrade purchase.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"
#include "game/ui/UiMotoColors.h"
#include "tests/game/ui/GarageFixture.h"

namespace {

using engine::Color;

// Opens the garage on an owned Vespa, presses swatches and upgrade buttons, and compares the
// screen with what the configuration and the coin balance hold afterwards. The helpers all reach
// through the fixture's screen, so they are usable only after Open has succeeded. A paint passes
// through two stages: a swatch press changes only the model on show, and the buy button then
// stores the colour, takes the coins and moves the worn marker. Upgrades have no preview and are
// bought with one press.
class UiMotoColorsTest : public garagetest::GarageFixture {
 protected:
  UiMotoColors* Picker() { return screen->_uiMotoColors.get(); }
  // The index counts from 0 while the objects are named from 1, so Swatch(1) is Color2. It must be
  // below the size of _buttons.
  ButtonColor* Swatch(int i) { return Picker()->_buttons[static_cast<size_t>(i)].get(); }
  bool BuyShown() { return ShownOnScreen("uiMotoColors/**/btnBuy"); }
  // Hands out a reference taken from the model on show, so a test that needs the colours across
  // later presses keeps a copy.
  const std::vector<Color>& Paints() {
    return screen->MotoSelected()->GetComponent<CarAccesories>()->PaintsColors();
  }
  // Compares red, green and blue within 0.00001 and leaves alpha out, so small rounding does not
  // make two paints differ.
  static bool Same(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f;
  }
};

TEST_F(UiMotoColorsTest, BadgesShowTheNextLevelsPricesOfAnOwnedBike) {
  Own(eBike::Vespa);
  Configuration::Instance().Bike().SetAccesory(eBike::Vespa, eAccesory::Speed, 3);
  Configuration::Instance().Bike().SetAccesory(eBike::Vespa, eAccesory::Brake, 1);
  ASSERT_NE(Open(eBike::Vespa), nullptr);
  EXPECT_FALSE(ShownOnScreen("ContainerEngine")) << "speed is at the top level";
  EXPECT_TRUE(ShownOnScreen("ContainerBrake"));
  // The badge prices the next step, not the level owned: brake is at 1, so it shows the 300 of
  // level 2. Handling and nitro were given no level here.
  EXPECT_EQ(Text("Canvas/UiMotoSelection/**/ContainerBrake/textBrake"), "300") << "brake level 2";
  EXPECT_EQ(Text("Canvas/UiMotoSelection/**/ContainerHandling/textHandling"), "150");
  EXPECT_EQ(Text("Canvas/UiMotoSelection/**/ContainerNitro/textNitro"), "250");
  EXPECT_TRUE(ShownOnScreen("ContainerPaint"));
  EXPECT_FALSE(ShownOnScreen("btnBuy/ContainerBike")) << "an owned bike has no price";

  // An unowned bike shows no kind's badge, whatever its levels.
  Press("YamahaXmax");
  for (const char* badge : {"ContainerEngine", "ContainerBrake", "ContainerHandling", "ContainerNitro",
                            "ContainerPaint"})
    EXPECT_FALSE(ShownOnScreen(badge)) << badge;
}

TEST_F(UiMotoColorsTest, BuyingAnUpgradeRaisesItsLevelAndPrice) {
  Own(eBike::Vespa);
  SetCoins(1000);
  ASSERT_NE(Open(eBike::Vespa), nullptr);
  // Taken before the purchase, because the model on show changes with it. The later check asks for
  // a rise, not for a certain number.
  const float before = screen->MotoSelected()->GetComponent<CarController>()->getSpeedLevel();
  Press("goBuyUpgradeSpeed");
  EXPECT_EQ(Configuration::Instance().Bike().GetAccesory(eBike::Vespa, eAccesory::Speed), 1);
  // The first speed level costs 200, so 1000 becomes 800, and the badge moves on to 400 for the
  // second.
  EXPECT_EQ(Coins(), 800.0);
  EXPECT_EQ(sounds->lastPlayed(), sounds->_buySound.get());
  EXPECT_GT(screen->MotoSelected()->GetComponent<CarController>()->getSpeedLevel(), before);
  EXPECT_EQ(Text("Canvas/UiMotoSelection/**/ContainerEngine/textEngine"), "400");

  // One coin below the 400 now asked, so the next press must be refused with both the level and
  // the coins left as they were.
  SetCoins(399);
  Press("goBuyUpgradeSpeed");
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtInsufficientCoins") + " / " +
                             LanguageSettings::GetString("txtNotEnought") + "\n" +
                             LanguageSettings::GetString("txtGoStore"));
  EXPECT_EQ(Configuration::Instance().Bike().GetAccesory(eBike::Vespa, eAccesory::Speed), 1) << "nothing saved";
  EXPECT_EQ(Coins(), 399.0);
}

TEST_F(UiMotoColorsTest, PreviewingAndBuyingPaints) {
  Own(eBike::Vespa);
  SetCoins(1000);
  ASSERT_NE(Open(eBike::Vespa), nullptr);
  const std::vector<Color> paints = Paints();
  ASSERT_EQ(paints.size(), 6u);
  // Six paints fill Color1 to Color6, which leaves the seventh button hidden.
  EXPECT_FALSE(ShownOnScreen("Color7"));
  EXPECT_FALSE(BuyShown()) << "the worn colour's button offers nothing";

  Press("Color2");
  EXPECT_TRUE(BuyShown());
  // Color2 stands for paints[1]. The preview is free: the final balance has room for the three
  // purchases only.
  EXPECT_TRUE(Same(screen->MotoSelected()->GetComponent<CarAccesories>()->CarColor(), paints[1])) << "a preview";
  Press("Color1");
  EXPECT_FALSE(BuyShown());
  // Colour 5 stands under colour 1: same x, another row.
  Press("Color5");
  EXPECT_TRUE(BuyShown()) << "the markers are compared on their whole positions";

  // A, B, A: three paint jobs, each at the paint's price.
  const Color worn0 = Configuration::Instance().Bike().GetCarColorRGB(eBike::Vespa);
  // Colour 2 is bought twice. Having paid for it once does not make it free after another colour
  // was worn, so 3 times 300 is taken and 100 of the 1000 remain.
  for (int pick : {2, 3, 2}) {
    Press("Color" + std::to_string(pick));
    Press("uiMotoColors/**/btnBuy");
    EXPECT_FALSE(BuyShown()) << "bought: it is the worn colour now";
    EXPECT_TRUE(Same(Configuration::Instance().Bike().GetCarColorRGB(eBike::Vespa), paints[pick - 1]));
  }
  // Makes sure the loop really changed the paint: had the bike started in colour 2, the checks on
  // the last purchase would prove less.
  EXPECT_FALSE(Same(worn0, paints[1]));
  EXPECT_EQ(Coins(), 1000.0 - 3 * 300.0);
  const engine::Vector3 worn = Picker()->_imageColorBuyed->transform()->localPosition();
  EXPECT_EQ(worn, Swatch(1)->transform()->localPosition()) << "the worn marker on colour 2";
}

TEST_F(UiMotoColorsTest, FewerColoursThanButtonsAndAnUnknownWornColour) {
  Own(eBike::Vespa);
  ASSERT_NE(Open(eBike::Vespa), nullptr);
  const std::vector<Color> five = {Color::red(), Color::green(), Color::blue(), Color::white(), Color::black()};
  Picker()->setColorButtons(five);
  // Five colours keep buttons 0 to 4 active and switch off 5 to 7.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Swatch(i)->gameObject()->activeSelf(), i < 5) << i;

  // No button carries this colour, so the choice falls back to the first. Both markers then stand
  // on the same place, which is why no buy button is offered.
  Picker()->selectButton(Color{0.123f, 0.456f, 0.789f, 1.0f});
  EXPECT_EQ(Picker()->ButtonSelected(), Swatch(0));
  EXPECT_EQ(Picker()->_imageColorSelected->transform()->localPosition(), Swatch(0)->transform()->localPosition());
  EXPECT_EQ(Picker()->_imageColorBuyed->transform()->localPosition(), Swatch(0)->transform()->localPosition());
  EXPECT_FALSE(BuyShown());
  EXPECT_TRUE(Same(screen->MotoSelected()->GetComponent<CarAccesories>()->CarColor(), Color::red()))
      << "shown in the first button's colour";

  // A hidden button never matches, even with the colour asked for.
  Picker()->setColorButtons({Color::red()});
  // Green was on button 1 in the list of five, and that button is now switched off, so the choice
  // must fall back to button 0.
  Picker()->selectButton(Color::green());
  EXPECT_EQ(Picker()->ButtonSelected(), Swatch(0));
}

}  // namespace
