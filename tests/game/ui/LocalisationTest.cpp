// Text lookup: the configuration, the choice of language and its
// preference, the tables, and numbers written per language.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"
#include "game/ui/localisation/LocalLanguageDAO.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::LogCapture;
using engine::PlayerPrefs;
using uitest::kConfig;
using uitest::ScopedEnv;

// Checks that a text key resolves through an XML table chosen by language, where that language
// comes from a stored preference, then the device's locale, then the configuration's default. Most
// cases write a small set of assets through the fixture and read back through static
// LanguageSettings calls; the last ones run on the authored tables. Because the language state is
// static, a second start within a test needs ResetForTests, with assets, locale and preference put
// in place before the settings are read. Failures surface as fallback values and log lines, so a
// LogCapture is opened just before the step whose messages count.
std::vector<std::string> ErrorLines(const LogCapture& log) {
  // Lines of any other level are dropped and the log's order is kept, so the result's size counts
  // errors alone and errors[0] is the first one logged.
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (line.level == engine::LogLevel::Error) out.push_back(line.text);
  return out;
}

class LocalisationTest : public uitest::UiFixture {
 protected:
  // The tables are unequal on purpose: English holds three keys, Spanish and French only "hello",
  // and German has no file, so one key can hit in one language and miss in another.
  void UseSmallTables() {
    // In the raw string, \n is a backslash followed by an n, not a line break, while &amp; is an
    // XML escape that the parser turns into a single "&".
    UseAssets({{"Language/Configuration.xml", kConfig},
               {"Language/English/Strings.xml",
                R"(<resources><string name="hello">Hello</string><string name="two">Line one\nline two</string>
                   <string name="amp">Fish &amp; chips</string></resources>)"},
               {"Language/Spanish/Strings.xml", R"(<resources><string name="hello">Hola</string></resources>)"},
               {"Language/French/Strings.xml", R"(<resources><string name="hello">Bonjour</string></resources>)"}});
  }
};

TEST_F(LocalisationTest, LookupRulesInTheCurrentAndOtherLanguages) {
  UseSmallTables();
  // Neither a preference nor LC_ALL is set in this test, so the English texts expected below
  // depend on the state the fixture starts from.
  LanguageSettings::InitLanguage();
  ASSERT_TRUE(LanguageSettings::initialized());
  struct Case {
    std::string key;
    std::string expected;
  };
  // An empty key gives an empty text, not the "KEY NOT FOUND" marker that an unknown key gives.
  const std::vector<Case> current = {
      {"", ""},
      {"missing", "KEY NOT FOUND"},
      {"hello", "Hello"},
      {"two", "Line one\\nline two"},  // the two characters stay for direct callers
      {"amp", "Fish & chips"},
  };
  for (const Case& c : current) EXPECT_EQ(LanguageSettings::GetString(c.key), c.expected) << c.key;

  struct ByLanguage {
    SystemLanguage language;
    std::string key;
    std::string expected;
  };
  // A miss here is an empty string, whether the key, the file or the whole language is absent, so
  // a caller cannot tell these cases apart from the result.
  const std::vector<ByLanguage> other = {
      {SystemLanguage::Spanish, "hello", "Hola"},
      {SystemLanguage::Spanish, "missing", ""},   // not "KEY NOT FOUND"
      {SystemLanguage::German, "hello", ""},      // a known language without a table here
      {SystemLanguage::Japanese, "hello", ""},    // the game has no table for it at all
  };
  for (const ByLanguage& c : other)
    EXPECT_EQ(LanguageSettings::GetStringByLanguage(c.key, c.language), c.expected)
        << LanguageName(c.language) << " " << c.key;
  // The other languages' lookups leave the current table alone.
  EXPECT_EQ(LanguageSettings::GetString("hello"), "Hello");
}

TEST_F(LocalisationTest, UnknownLanguagesNeverBecomeATablePath) {
  UseSmallTables();
  LogCapture log;
  // InitLanguage has not been called in this test, so the lookup by language must answer without a
  // current table.
  EXPECT_EQ(LanguageSettings::GetStringByLanguage("hello", SystemLanguage::Unknown), "");
  EXPECT_TRUE(log.contains("Error: language Unknown not support"));
  // Tables live under Language/<name>/, so this folder in the log would mean the value had got as
  // far as a file lookup.
  EXPECT_FALSE(log.contains("Language/Unknown"));
}

TEST_F(LocalisationTest, FirstRunFollowsTheDeviceAndSetLanguagePersists) {
  UseSmallTables();
  // The locale must be in place before InitLanguage, which reads it only when no language is
  // stored.
  ScopedEnv device("LC_ALL", "es_ES.UTF-8");
  LanguageSettings::InitLanguage();
  EXPECT_EQ(LanguageSettings::currenLanguage(), SystemLanguage::Spanish);
  EXPECT_EQ(LanguageSettings::GetString("hello"), "Hola");
  // The "-" default shows that the key is absent: a language taken from the device is used but not
  // stored, so a later change of device language would still be followed.
  EXPECT_EQ(PlayerPrefs::GetString("currentLanguage", "-"), "-");

  // Called without its second argument, SetLanguage both swaps the table at once and stores the
  // choice under the language's English name.
  LanguageSettings::SetLanguage(SystemLanguage::French);
  EXPECT_EQ(PlayerPrefs::GetString("currentLanguage"), "French");
  EXPECT_EQ(LanguageSettings::GetString("hello"), "Bonjour");

  // The next run starts in French whatever the device says.
  LanguageSettings::ResetForTests();
  // The German locale competes with the stored French and must lose; the preference outlives
  // ResetForTests, which clears only what the settings hold in memory.
  ScopedEnv germanDevice("LC_ALL", "de_DE.UTF-8");
  LanguageSettings::InitLanguage();
  EXPECT_EQ(LanguageSettings::currenLanguage(), SystemLanguage::French);
  EXPECT_EQ(LanguageSettings::GetString("hello"), "Bonjour");
}

TEST_F(LocalisationTest, StoredLanguageNames) {
  UseSmallTables();
  struct Case {
    std::string stored;
    SystemLanguage expected;
    std::string storedAfter;
    const char* logged;  // the error line's reason, or none
  };
  // Names match without regard to case. "english" selects English and is stored back as "English",
  // whereas a refused name such as "Klingon" also ends in English but stays stored as it was.
  const std::vector<Case> cases = {
      {"english", SystemLanguage::English, "English", nullptr},  // rewritten with its own capitals
      {"SPANISH", SystemLanguage::Spanish, "Spanish", nullptr},
      {"French", SystemLanguage::French, "French", nullptr},
      {"Klingon", SystemLanguage::English, "Klingon", "is not a known language"},  // ignored as if absent
      {"", SystemLanguage::English, "", "is not a known language"},
      // A language the platform knows but this game has no texts for.
      {"Japanese", SystemLanguage::English, "Japanese", "is not one this game offers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetString("currentLanguage", c.stored);
    // Saving clears the dirty flag, so the IsDirty check further down sees only what InitLanguage
    // writes.
    ASSERT_TRUE(PlayerPrefs::Save());
    // Without this, the language settled in the previous row would still be current and the stored
    // name would not be read again.
    LanguageSettings::ResetForTests();
    LogCapture log;
    LanguageSettings::InitLanguage();
    // Read as every frame that shows a text reads it.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(LanguageSettings::currenLanguage(), c.expected);
    EXPECT_EQ(PlayerPrefs::GetString("currentLanguage"), c.storedAfter);
    // A correct or refused name must cause no write: "French" leaves the preferences clean,
    // "SPANISH" makes them dirty because "Spanish" replaces it.
    EXPECT_EQ(PlayerPrefs::IsDirty(), c.stored != c.storedAfter) << "written only to fix the capitals";
    // The three possible outcomes, English, Spanish and French, each have "hello" in the small
    // tables, so the marker here would mean that no table was loaded.
    EXPECT_NE(LanguageSettings::GetString("hello"), "KEY NOT FOUND");
    const std::vector<std::string> errors = ErrorLines(log);
    if (c.logged) {
      // One start and five reads must still give one line, so a bad name cannot flood the log on
      // every frame. The assertion is fatal because the next line indexes the list.
      ASSERT_EQ(errors.size(), 1u) << "said once";
      EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    } else {
      // The streamed message is evaluated only when the check fails, so errors[0] is not touched
      // while the list is empty.
      EXPECT_TRUE(errors.empty()) << errors[0];
    }
  }
}

TEST_F(LocalisationTest, BrokenConfigurationsFallBackToEnglish) {
  struct Case {
    const char* name;
    std::string config;  // "" writes no configuration at all
    std::string device;
    SystemLanguage expected;
    std::string logged;
  };
  // A Spanish or French device still gets English when the configuration cannot be read, as no
  // list of languages is there to match. An Italian device, absent from the lists here, leads to
  // the default instead. A repeated default takes the last value, unlike a repeated key in a text
  // table, and "fr_CA" matches French by its language part alone.
  const std::vector<Case> cases = {
      {"missing", "", "es_ES.UTF-8", SystemLanguage::English, "Error load file Configuration"},
      {"malformed", "<resources><string name=\"defaultlanguage\">Spanish</resources>", "fr_FR.UTF-8",
       SystemLanguage::English, "Error load file Configuration"},
      {"unknown default",
       "<resources><string name=\"languagessupported\">English</string>"
       "<string name=\"defaultlanguage\">Elvish</string></resources>",
       "it_IT.UTF-8", SystemLanguage::English, "default language \"Elvish\""},
      {"second default wins",
       "<resources><string name=\"languagessupported\">English;Spanish</string>"
       "<string name=\"defaultlanguage\">English</string><string name=\"defaultlanguage\">Spanish</string>"
       "</resources>",
       "it_IT.UTF-8", SystemLanguage::Spanish, ""},
      {"device listed", std::string(kConfig), "fr_CA.UTF-8", SystemLanguage::French, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per row keeps one row's configuration from being found by the next, which
    // matters for the row that writes none.
    testsupport::TempDir folder("redline-ui-config");
    if (!c.config.empty()) folder.WriteFile("Language/Configuration.xml", c.config);
    engine::Resources::SetAssetsDirectory(folder.path());
    ScopedEnv device("LC_ALL", c.device.c_str());
    LanguageSettings::ResetForTests();
    LogCapture log;
    // No InitLanguage call comes first: asking for the current language has to read the
    // configuration and settle the choice by itself.
    EXPECT_EQ(LanguageSettings::currenLanguage(), c.expected);
    // An empty reason means that the log is not checked, not that it must be empty.
    if (!c.logged.empty()) {
      EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.logged));
    }
  }
}

TEST_F(LocalisationTest, SupportedLanguagesSkipEmptyAndUnknownEntries) {
  UseAssets({{"Language/Configuration.xml",
              "<resources><string name=\"languagessupported\">Spanish;;english;Elvish;German</string></resources>"}});
  LogCapture log;
  // Of the five entries, the empty one and "Elvish" drop out, "english" matches despite its small
  // letter, and the rest keep the order of the file.
  std::vector<SystemLanguage> expected = {SystemLanguage::Spanish, SystemLanguage::English, SystemLanguage::German};
  EXPECT_EQ(LanguageSettings::GetLanguagesSupported(), expected);
  EXPECT_TRUE(log.contains("empty entry"));
  EXPECT_TRUE(log.contains("unknown language \"Elvish\""));

  // This file is well formed but has no list at all, and the result is then English alone rather
  // than an empty vector.
  UseAssets({{"Language/Configuration.xml", "<resources/>"}});
  EXPECT_EQ(LanguageSettings::GetLanguagesSupported(), std::vector<SystemLanguage>{SystemLanguage::English});
}

TEST_F(LocalisationTest, RepeatedKeyStopsTheTableThere) {
  // The order of the entries carries the test: a, b, a again, then c. Reading stops at the second
  // "a", so the first value stays, "b" is kept and "c" is never reached.
  UseAssets({{"Language/Configuration.xml", kConfig},
             {"Language/English/Strings.xml",
              R"(<resources><string name="a">A</string><string name="b">B</string>
                 <string name="a">again</string><string name="c">C</string></resources>)"}});
  LogCapture log;
  LanguageSettings::InitLanguage();
  EXPECT_EQ(LanguageSettings::GetString("a"), "A");
  EXPECT_EQ(LanguageSettings::GetString("b"), "B");
  EXPECT_EQ(LanguageSettings::GetString("c"), "KEY NOT FOUND");
  // The cut is reported at error level, as the lookups alone would show only a missing "c".
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Error Fatal.\n "));
}

TEST_F(LocalisationTest, MissingOrMalformedTableLeavesItEmpty) {
  UseAssets({{"Language/Configuration.xml", kConfig},
             {"Language/Spanish/Strings.xml", "<resources><string name=\"a\">A</resources>"}});
  LanguageSettings::InitLanguage();  // English: no file
  EXPECT_EQ(LanguageSettings::GetString("a"), "KEY NOT FOUND");
  // Opened after the English start, so the message about that missing file is not counted with the
  // Spanish one.
  LogCapture log;
  LanguageSettings::SetLanguage(SystemLanguage::Spanish, false);
  EXPECT_EQ(LanguageSettings::GetString("a"), "KEY NOT FOUND");
  ASSERT_EQ(ErrorLines(log).size(), 1u);  // the parser's message
  // rfind with position 0 matches only at the very start, so npos means that the line does not
  // begin with "Error": the parser's text is logged without a prefix.
  EXPECT_EQ(ErrorLines(log)[0].rfind("Error", 0), std::string::npos);
}

TEST_F(LocalisationTest, NumbersPerLanguage) {
  struct Case {
    SystemLanguage language;
    std::string n0;
    std::string n;
  };
  // The same value is written with the separators swapped: German and Spanish group with a point
  // and mark decimals with a comma, English the other way round.
  const std::vector<Case> cases = {
      {SystemLanguage::German, "1.234.567", "1.234,50"},
      {SystemLanguage::English, "1,234,567", "1,234.50"},
      {SystemLanguage::Spanish, "1.234.567", "1.234,50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(LanguageName(c.language));
    // The argument's type decides the decimals: an int is written without any, a float with two,
    // so 1234.5f ends in "50".
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234567, c.language), c.n0);
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234.5f, c.language), c.n);
  }
  // An explicit format overrides the two decimals, while the separator still follows the language.
  EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(2.0f, SystemLanguage::German, "F1"), "2,0");
  EXPECT_EQ(LanguageUtils::GetLanguage(SystemLanguage::Portuguese), "pt-BR");
}

// ---- the authored configuration and tables ----

// Every key the game asks for by itself, and those of the popup and loading
// screens' templates.
const std::vector<std::string> kRequiredKeys = [] {
  // These must match the tables letter for letter, odd spellings included, since lookup is by
  // exact key. A key newly used by the game belongs here as well, or its absence from a table goes
  // unnoticed.
  std::vector<std::string> keys = {
      "lbl_race_lost", "lbl_race_win", "lbl_timeisup", "lbl_wrecked", "txtAbandon", "txtActualizarJuegoDesc",
      "txtActualizarJuegoTitle", "txtAreYouSure", "txtBike", "txtBuy", "txtBuyDescription", "txtBuyStarterConfirm",
      "txtBuySucces", "txtChallengePlayedDesc", "txtChallengePlayedTitle", "txtChallengeReceivedDesc",
      "txtChallengeReceivedTitle", "txtChallengeSended", "txtChallengeTitle", "txtChallengeTutorial", "txtCharacter",
      "txtCheckpoints", "txtCleared", "txtCloudy", "txtCoins", "txtCoinsx2Desc", "txtCompleted", "txtConectionLost",
      "txtCountry", "txtDay", "txtEndless", "txtEndsIn", "txtError", "txtErrorDescription", "txtExitGame",
      "txtExitGameDescription", "txtFirstBike", "txtGameOver", "txtGetQuestList", "txtGoStore",
      "txtInsufficientCoins", "txtLastSave", "txtLoadDescription", "txtLoadGame", "txtLoadedSucces",
      "txtLoadedSuccesDescription", "txtLoadingCloud", "txtLoginToGetReward", "txtLoginToGetRewardTitle",
      "txtMission", "txtMissionCompleted", "txtMissionFailed", "txtMissionReward", "txtMode", "txtMoreInfo",
      "txtMultiplayer", "txtNight", "txtNoInternetDesc", "txtNoInternetTitle", "txtNotEnought", "txtNotLogged",
      "txtOneTimeOffer", "txtOneTimeOfferBuyConfirm", "txtOneTimeOfferDesc", "txtOneTimeOfferNoBuyConfirm",
      "txtOneWay", "txtPackRewarded", "txtPlayMode", "txtPositionNumber", "txtPrice", "txtQuantityPackLives",
      "txtQuestAccept", "txtQuestAccepted", "txtQuestClaim", "txtQuestClaimed", "txtQuestExpired", "txtQuestFailed",
      "txtQuickmatch", "txtRaceFinished", "txtRemoveAds", "txtRevivesItem", "txtRevokeConsent", "txtRevokeDesc",
      "txtRewardEarned", "txtRewardTitle", "txtRewardedError", "txtRewardedOK", "txtSaveDescription", "txtSaveGame",
      "txtSavedSucces", "txtSavedSuccesDescription", "txtSaving", "txtServerErrorDesc", "txtServerErrorTitle",
      "txtShareDynamicLinkText", "txtShareHasDefeated", "txtShareWin", "txtSnowy", "txtStarter1", "txtStarter2",
      "txtStormy", "txtStory", "txtSurrender", "txtTimeOutDesc", "txtTimeOutTitle", "txtToUnlockDesc",
      "txtToUnlockTitle", "txtTraining", "txtTutorialBuyCharacter", "txtTutorialCanPlay",
      "txtTutorialGiveCharacterCoins", "txtTutorialGiveCoins", "txtTutorialInit", "txtTutorialTitle", "txtTwoWay",
      "txtUnlock", "txtUseRevives", "txtWatchRewarded", "txtWebServiceOfflineDesc", "txtWebServiceOfflineTitle",
      "txtWelcomeDesc", "txtWinRace", "txtYouLose", "txtYouLost", "txtYouWin", "txtYouWon",
      // results labels of the game-over screen
      "txtRecord", "txtBestTimeValue", "txtTimeValue",
      // popup, loading and placeholder templates
      "txtOk", "txtYes", "txtNo", "txtAccept", "txtBack", "txtLoading", "txtTipsTitle",
      // the rating prompt
      "txtRateTitle", "txtRateStarsDesc", "txtRateSend", "txtRateThanksTitle", "txtRateThanksDesc",
      "txtRateStoreDesc", "txtRateNow", "txtRateLater",
      // store and offer screens
      "subscription_premium_pack", "subscription_premium_user", "txtLimitedOffer", "txtLives", "txtPrivacyPolicy",
      "txtRemoveAdsDesc", "txtStore", "txtStoreAdsHint", "txtSubscriptionAnnually", "txtSubscriptionBenefits",
      "txtSubscriptionMonthly", "txtSubscriptionWeekly",
      // quest screens
      "txtQuests", "txtQuestComplete"};
  // Numbering starts at 1 and includes `last`: range("txtTip", 8) adds txtTip1 to txtTip8.
  auto range = [&keys](const std::string& stem, int last) {
    for (int i = 1; i <= last; ++i) keys.push_back(stem + std::to_string(i));
  };
  range("txtAchievements", 11);
  range("txtPackCoins", 4);
  range("txtQuest", 10);
  range("txtQuestTitle", 10);
  range("txtTip", 8);
  return keys;
}();

// The "{n}" placeholders of a text.
std::set<std::string> Placeholders(const std::string& text) {
  // A set ignores order and repetition, so a translation may move or repeat an argument: "{1}
  // beats {0}, {1}!" and "{0} loses to {1}" both give {0} and {1}.
  std::set<std::string> found;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    size_t close = text.find('}', open);
    // An opening brace that is never closed adds nothing; otherwise the stored piece includes both
    // braces.
    if (close != std::string::npos) found.insert(text.substr(open, close - open + 1));
  }
  return found;
}

TEST_F(LocalisationTest, AuthoredTablesHoldEveryKeyOnceInEveryLanguage) {
  std::vector<SystemLanguage> languages = LanguageSettings::GetLanguagesSupported();
  const std::vector<SystemLanguage> expected = {SystemLanguage::English, SystemLanguage::Spanish,
                                                SystemLanguage::Portuguese, SystemLanguage::Russian,
                                                SystemLanguage::Italian, SystemLanguage::French,
                                                SystemLanguage::German};
  // The order matters too: English has to come first, because the loop below compares the later
  // tables with it.
  ASSERT_EQ(languages, expected);
  LocalLanguageDAO dao;
  std::map<std::string, std::string> english;
  for (SystemLanguage language : languages) {
    SCOPED_TRACE(LanguageName(language));
    // The files are parsed here directly, since a lookup through LanguageSettings would hide a
    // repeated key behind a table cut short.
    std::optional<std::string> text = engine::Resources::LoadText(dao.TablePath(language));
    ASSERT_TRUE(text.has_value());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text->c_str()));
    std::map<std::string, std::string> table;
    for (pugi::xpath_node hit : doc.select_nodes("//string")) {
      std::string key = hit.node().first_attribute().value();
      // emplace refuses a key it already holds, so a second occurrence is reported by name and the
      // first text stays.
      EXPECT_TRUE(table.emplace(key, hit.node().child_value()).second) << "twice: " << key;
    }
    for (const std::string& key : kRequiredKeys) {
      auto it = table.find(key);
      // Fatal, because the next line dereferences the iterator; the first missing key therefore
      // ends the test for the remaining languages too.
      ASSERT_NE(it, table.end()) << key;
      EXPECT_FALSE(it->second.empty()) << key;
    }
    if (language == SystemLanguage::English) {
      english = table;
      continue;
    }
    // Equal sizes, together with the check that English has each translated key, prove that both
    // tables hold the same keys.
    EXPECT_EQ(table.size(), english.size());
    // A translation must take the same arguments as the English text.
    for (const auto& [key, value] : table) {
      ASSERT_TRUE(english.contains(key)) << key;
      EXPECT_EQ(Placeholders(value), Placeholders(english[key])) << key;
    }
  }
}

TEST_F(LocalisationTest, AuthoredTablesLoadWithoutErrors) {
  LogCapture log;
  for (SystemLanguage language : LanguageSettings::GetLanguagesSupported()) {
    LanguageSettings::SetLanguage(language, false);
    EXPECT_NE(LanguageSettings::GetString("txtError"), "KEY NOT FOUND") << LanguageName(language);
    // The closing space is part of the text, so trimming it in a table or in the loader fails
    // here. back() has a character to read even on a miss, as the marker is not empty.
    EXPECT_EQ(LanguageSettings::GetString("txtEndsIn").back(), ' ') << LanguageName(language);
  }
  // One capture spans all the languages, so an error from loading any of their tables fails here.
  EXPECT_TRUE(ErrorLines(log).empty());
  EXPECT_EQ(LanguageSettings::GetStringByLanguage("txtYes", SystemLanguage::German), "Ja");
}

}  // namespace
