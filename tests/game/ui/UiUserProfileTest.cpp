// The player profile: the country dropdown from the country table (the
// device's country, the caption, missing and malformed tables), accepting
// and leaving, the rules a name must keep, and the name badge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/config/Settings.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/ui/CountryNames.h"
#include "game/ui/PlayerNameRules.h"
#include "game/ui/UiPlayerName.h"
#include "game/ui/UiUserProfile.h"
#include "tests/game/ui/GarageFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::PlayerPrefs;

class UiUserProfileTest : public garagetest::GarageFixture {
 protected:
  UiUserProfileTest() { table = GameObject::Create("CountryNames")->AddComponent<CountryNames>(); }
  // Settings is a singleton that outlives the fixture, so the override is emptied here; otherwise
  // the next test would start with this test's country.
  ~UiUserProfileTest() override { engine::Settings::Instance().SetOverride(engine::AdsPluginStandIn::kCountryKey, ""); }

  static void DeviceCountry(const std::string& code) {
    engine::Settings::Instance().SetOverride(engine::AdsPluginStandIn::kCountryKey, code);
  }
  // `profile` is a plain pointer to the open screen and is replaced at each opening. Dropdown,
  // Caption and Type go through it unchecked, so a test asserts that this call succeeded before
  // using them.
  UiUserProfile* OpenProfile() {
    GameObject* go = gui->AddGui("UiUserProfile");
    profile = go ? go->GetComponent<UiUserProfile>() : nullptr;
    Frames(2);
    return profile;
  }
  engine::Dropdown* Dropdown() const { return profile->_dropDown.get(); }
  std::string Caption() const { return Dropdown()->captionText()->text(); }
  void Type(const std::string& text) { profile->_inputFieldName->setText(text); }

  CountryNames* table = nullptr;
  UiUserProfile* profile = nullptr;
};

TEST_F(UiUserProfileTest, TheDropdownSelectsTheStoredOrTheDevicesCountry) {
  struct Case {
    const char* name;
    const char* stored;
    const char* device;
    int value;
    const char* caption;
  };
  // The table starts Afghanistan, Åland Islands, Albania.
  const Case cases[] = {
      {"no stored country: the device's, third row", "", "AL", 2, "Albania"},
      {"the device's code in lower case", "", "al", 2, "Albania"},
      {"the first row still shows the caption", "AF", "AL", 0, "Country"},
      {"a stored country not in the table", "XX", "AL", 0, "Country"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both values are set before the screen opens, because it picks its row while opening. A
    // stored country wins over the device's: "AF" on an "AL" device gives row 0, not 2. Even the
    // unknown "XX" does not fall back to the device.
    PlayerPrefs::SetString("UserCountry", c.stored);
    DeviceCountry(c.device);
    ASSERT_NE(OpenProfile(), nullptr);
    // One row for each code, in step with the code list, so a row number can stand for a country.
    EXPECT_EQ(Dropdown()->options().size(), profile->CountryCodesList().size());
    EXPECT_GT(Dropdown()->options().size(), 200u);
    EXPECT_EQ(Dropdown()->value(), c.value);
    EXPECT_EQ(Caption(), c.caption);
    profile->Exit();
    Frames();
    // The default "?" tells a key that was removed from one that holds an empty text.
    EXPECT_EQ(PlayerPrefs::GetString("UserCountry", "?"), c.stored) << "leaving saves nothing";
  }
}

TEST_F(UiUserProfileTest, AcceptSavesTheNameAndOnlyACountryPickedHere) {
  Configuration::Instance().SetPlayerName("guest_1234");
  PlayerPrefs::SetString("UserCountry", "FR");
  ASSERT_NE(OpenProfile(), nullptr);
  int closed = 0;
  profile->_callback = [&closed] { ++closed; };
  EXPECT_EQ(profile->_inputFieldName->text(), "guest_1234");
  // The press may destroy the screen, which would leave `profile` dangling. The Ref is asked again
  // after the press, so the second accept runs only on an object that still exists.
  engine::Ref<UiUserProfile> held(profile);
  ASSERT_TRUE(ui.Press("Canvas/UiUserProfile/**/OnPressAccept"));
  if (UiUserProfile* still = held.get()) still->OnPressAccept();  // a second press acts once
  Frames();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(PlayerPrefs::GetString("player_name", ""), "guest_1234");
  EXPECT_EQ(PlayerPrefs::GetString("UserCountry", ""), "FR") << "the dropdown was not touched";
  EXPECT_FALSE(Configuration::Instance().IsPlayerNameManuallySetted()) << "the unchanged name is not the player's";
  // Set by accepting alone, even though neither the name nor the country was changed.
  EXPECT_TRUE(Configuration::Instance().GetUiUserProfileShowed());
  EXPECT_EQ(Screens(), std::vector<std::string>{}) << "the profile closed";

  ASSERT_NE(OpenProfile(), nullptr);
  Type("guest_1235");
  // Setting the value after the screen has opened counts as a pick, unlike the row chosen during
  // opening. Row 2 is Albania, so "AL" replaces the stored "FR".
  Dropdown()->setValue(2);
  profile->OnPressAccept();
  EXPECT_EQ(Configuration::Instance().GetPlayerName(), "guest_1235");
  EXPECT_EQ(PlayerPrefs::GetString("UserCountry", ""), "AL");
  EXPECT_TRUE(Configuration::Instance().IsPlayerNameManuallySetted());
}

TEST_F(UiUserProfileTest, ANameKeepsTheRules) {
  // The rules act in two stages. The field drops characters and cuts the length as soon as the
  // text is set, and accept then trims the ends and refuses what is left empty. That is why "  Ana
  // " stays whole in the field but is saved as "Ana".
  struct Case {
    const char* typed;
    const char* field;   // what the field keeps as typed
    const char* stored;  // what accept saves; "" means refused
  };
  // The 25 letters are cut to 20. The markup loses "<", ">" and "/", which leaves "bxb". Letters
  // outside ASCII stay, while the lone byte 0xff, which is not valid UTF-8, goes. That literal is
  // written in two pieces because "\xffb" would be read as one longer hex escape.
  const Case cases[] = {
      {"", "", ""},
      {"   ", "   ", ""},
      {"  Ana  ", "  Ana  ", "Ana"},
      {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
      {"<b>x</b>", "bxb", "bxb"},
      {"Иван-Петров", "Иван-Петров", "Иван-Петров"},
      {"José Ñúñez_2.0", "José Ñúñez_2.0", "José Ñúñez_2.0"},
      {"a\xff" "b!?", "ab", "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Set again in each round, so a refused name shows by "before" still being there.
    Configuration::Instance().SetPlayerName("before");
    ASSERT_NE(OpenProfile(), nullptr);
    Type(c.typed);
    EXPECT_EQ(profile->_inputFieldName->text(), c.field);
    profile->OnPressAccept();
    Frames();
    const bool refused = std::string(c.stored).empty();
    EXPECT_EQ(Configuration::Instance().GetPlayerName(), refused ? "before" : c.stored);
    EXPECT_EQ(Screens().empty(), !refused) << "a refused name leaves the screen open";
    // A refused name leaves its screen open, and the next round would otherwise open a second one
    // over it.
    gui->DestroyAllGui();
    Frames();
  }
  EXPECT_EQ(playername::Clean(" \t\n"), "");
}

TEST_F(UiUserProfileTest, TheBackKeyLeavesWithoutSavingAndRefreshesTheBadge) {
  Configuration::Instance().SetPlayerName("Rider");
  GameObject* host = gui->AddGui("UiCharacterSelection");
  ASSERT_NE(host, nullptr);
  Frames(2);
  // The profile opens on top of this screen instead of replacing it, so the badge pointer stays
  // valid through both visits below.
  auto* badge = engine::GameObject::Find("Canvas/UiCharacterSelection/UiPlayerName")->GetComponent<UiPlayerName>();
  EXPECT_EQ(badge->_textName->text(), "Rider");
  // With rich text off, any markup in a name would be shown as plain characters.
  EXPECT_FALSE(badge->_textName->supportRichText());
  ui.Press("Canvas/UiCharacterSelection/UiPlayerName");
  Frames(2);
  // The badge opened this screen, not OpenProfile, so `profile` has to be set by hand before Type
  // can use it.
  profile = engine::GameObject::Find("Canvas/UiUserProfile")->GetComponent<UiUserProfile>();
  Type("Nobody");
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(engine::GameObject::Find("Canvas/UiUserProfile"), nullptr);
  EXPECT_EQ(Configuration::Instance().GetPlayerName(), "Rider");

  Configuration::Instance().SetPlayerName("Renamed");  // the callback refreshes the badge
  ui.Press("Canvas/UiCharacterSelection/UiPlayerName");
  Frames(2);
  engine::GameObject::Find("Canvas/UiUserProfile")->GetComponent<UiUserProfile>()->Exit();
  // No frame runs between Exit and this check, so the refresh has to happen inside Exit itself.
  EXPECT_EQ(badge->_textName->text(), "Renamed");
}

TEST_F(UiUserProfileTest, CodesCompareIgnoringCaseAndABadTableGivesNoRows) {
  EXPECT_EQ(table->GetCountryNameByCode("es"), "Spain");
  EXPECT_EQ(table->GetCountryNameByCode("Es"), "Spain");
  EXPECT_EQ(table->GetCountryNameByCode("zz"), "");
  EXPECT_NE(PrefabsList::Instance()->GetCountryFlag("ES"), PrefabsList::Instance()->GetCountryFlag("zz"))
      << "the device's code finds its flag";

  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"not JSON", "{\"CountryCodes\": [ {\"Code\": "},
      {"no array", "{\"CountryCodes\": 3}"},
  };
  testsupport::TempDir dir("country-table");
  std::filesystem::create_directories(dir / "CountryNames");
  // Set only after the lookups above, which need the real country table.
  engine::Resources::SetAssetsDirectory(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // `c` refers to an element of the array, so the subtraction gives its index: Bad0, Bad1, Bad2.
    // Each case has its own path, and for the missing table no file is written at Bad0.
    const std::string file = "CountryNames/Bad" + std::to_string(&c - cases);
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the table reads it.
    if (c.text) std::ofstream(dir / (file + ".json")) << c.text;
    table->path = file;
    // The table is read again at every call.
    EXPECT_TRUE(table->GetCountryCodes().empty());
    PlayerPrefs::SetString("UserCountry", "DE");
    ASSERT_NE(OpenProfile(), nullptr);
    EXPECT_TRUE(Dropdown()->options().empty());
    EXPECT_EQ(Caption(), "Country");
    // A valid name, so accept is not refused for the name and gets as far as saving. With no rows
    // there is no code to save, and "DE" has to survive.
    Type("Somebody");
    profile->OnPressAccept();
    Frames();
    EXPECT_EQ(PlayerPrefs::GetString("UserCountry", ""), "DE") << "accept keeps the stored country";
  }
}

}  // namespace
