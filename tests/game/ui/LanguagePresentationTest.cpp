// Per-language presentation: localised texts (keys, arguments, upper case,
// line breaks), per-language looks of texts and rectangles, and the screen
// refresh on a language change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/RectTransformLanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "game/ui/localisation/TextLanguageSettings.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Text;

// Checks what each language puts on screen, using a small set of asset files held in memory. A
// string component looks up its key, formats the arguments and writes the result to the text
// beside it, while the look components store copies of a text's or rectangle's settings per
// language and apply them on request. The current language and its string table are shared by all
// components, so changing them and redrawing the labels are separate steps.
class LanguagePresentationTest : public uitest::UiFixture {
 protected:
  LanguagePresentationTest() {
    // The files must be in place before InitLanguage, which reads them. In the raw literals \n
    // stays a backslash and an n, as it would be in a real file, and the Spanish table holds only
    // the key that the language change needs.
    UseAssets({{"Language/Configuration.xml", uitest::kConfig},
               {"Language/English/Strings.xml",
                R"(<resources>
                     <string name="laps">{0} laps</string>
                     <string name="two">Line one\nline two</string>
                     <string name="name">élan вперёд</string>
                     <string name="pair">{0} beat {1}</string>
                     <string name="hello">Hello</string>
                   </resources>)"},
               {"Language/Spanish/Strings.xml", R"(<resources><string name="hello">Hola</string></resources>)"}});
    LanguageSettings::InitLanguage();
  }

  // A text with a localised-string component, started.
  StringLanguageSettings* MakeString(const std::string& key, const std::string& authored = "") {
    // text_ is replaced on every call, so it always refers to the label made last. The key is set
    // before the frame, because the component first renders when it starts.
    GameObject* go = GameObject::Create("Label");
    text_ = go->AddComponent<Text>();
    text_->setText(authored);
    auto* s = go->AddComponent<StringLanguageSettings>();
    s->m_idString = key;
    world().Frame(1.0f / 60.0f);
    return s;
  }

  Text* text_ = nullptr;
};

TEST_F(LanguagePresentationTest, KeysArgumentsAndLineBreaks) {
  StringLanguageSettings* laps = MakeString("laps");
  EXPECT_EQ(text_->text(), "{0} laps");  // no arguments yet: shown as written
  // Takes effect within the call: the text is checked with no frame in between.
  laps->SetAttribute({3});
  EXPECT_EQ(text_->text(), "3 laps");

  StringLanguageSettings* two = MakeString("two");
  EXPECT_EQ(text_->text(), "Line one\nline two");
  // The cached value keeps the two characters as they are in the file; the real line break is made
  // only on the way to the text.
  EXPECT_EQ(two->cachedLanguageValue(), "Line one\\nline two");

  // A missing key shows a fixed notice in the label; it neither throws nor leaves the label empty.
  MakeString("nothing-here");
  EXPECT_EQ(text_->text(), "KEY NOT FOUND");
}

TEST_F(LanguagePresentationTest, EmptyKeyKeepsAndFormatsTheAuthoredText) {
  MakeString("");
  EXPECT_EQ(text_->text(), "");
  StringLanguageSettings* authored = MakeString("", "Level {0}");
  // With no key, the authored text serves as the pattern. Without arguments the placeholder has to
  // survive an update, so that a later SetAttribute can still fill it.
  authored->UpdateText();
  EXPECT_EQ(text_->text(), "Level {0}");
  authored->SetAttribute({3});
  EXPECT_EQ(text_->text(), "Level 3");

  // SetText breaks lines and ignores the arguments; a later update formats it.
  authored->SetText("Lap {0}\\nof five");
  // The argument 3 from before is still stored but not used here. SetText also makes its text the
  // new pattern, which is why the next update gives "Lap 3" and not "Level 3".
  EXPECT_EQ(text_->text(), "Lap {0}\nof five");
  authored->UpdateText();
  EXPECT_EQ(text_->text(), "Lap 3\nof five");
}

TEST_F(LanguagePresentationTest, ForcedUpperCaseCoversEveryAlphabet) {
  GameObject* go = GameObject::Create("Label");
  text_ = go->AddComponent<Text>();
  auto* s = go->AddComponent<StringLanguageSettings>();
  s->m_idString = "name";
  // Set up by hand, since MakeString runs the first frame and the flag has to be set before it.
  s->m_forceUpper = true;
  world().Frame(1.0f / 60.0f);
  // The accented and Cyrillic letters take more than one byte in UTF-8, so upper-casing byte by
  // byte would miss them. The cached value is checked as well: it is stored after the change of
  // case.
  EXPECT_EQ(text_->text(), "ÉLAN ВПЕРЁД");
  EXPECT_EQ(s->cachedLanguageValue(), "ÉLAN ВПЕРЁД");
  s->SetIdString("nothing-here");
  EXPECT_EQ(text_->text(), "KEY NOT FOUND");
}

TEST_F(LanguagePresentationTest, MismatchedArgumentsNeverThrow) {
  StringLanguageSettings* pair = MakeString("pair");
  engine::LogCapture log;
  // One argument for two placeholders: {0} is filled, {1} stays visible and an error is logged.
  EXPECT_NO_THROW(pair->SetAttribute({"Ana"}));
  EXPECT_EQ(text_->text(), "Ana beat {1}");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Format"));
  // Four arguments for two placeholders: the last two are left out. Strings, whole numbers and
  // fractions may be mixed in one list.
  EXPECT_NO_THROW(pair->SetAttribute({"Ana", "Bo", 7, 1.5f}));
  EXPECT_EQ(text_->text(), "Ana beat Bo");
}

TEST_F(LanguagePresentationTest, PerLanguageLooksOfTexts) {
  GameObject* go = GameObject::Create("Label");
  Text* text = go->AddComponent<Text>();
  auto* looks = go->AddComponent<TextLanguageSettings>();
  world().Frame(1.0f / 60.0f);

  // A look left as it was authored until a default is captured.
  text->setFontSize(31);
  // With neither a default nor a German look stored there is nothing to apply, so the size set
  // just before stays.
  looks->SetObject(SystemLanguage::German);
  EXPECT_EQ(text->fontSize(), 31);
  EXPECT_TRUE(looks->DefaultSettingIsNull());

  text->setFontSize(20);
  // Stores size 20 as the default; the next two lines store 18 as the Russian look. Both calls
  // copy what the text shows at that moment, so the size has to be changed first.
  looks->SetDefaultSetting();
  text->setFontSize(18);
  looks->Setting(SystemLanguage::Russian);
  EXPECT_TRUE(looks->CompareCurrentSetting(SystemLanguage::Russian));
  EXPECT_FALSE(looks->CompareCurrentSetting(SystemLanguage::French));
  TextLanguageSetting later;
  later.Setting(*text);
  later.fontSize = 16;
  later.SetLanguage(SystemLanguage::Russian);
  // Adds a second look for Russian, taken from the text but with size 16, next to the one with 18.
  looks->listSettingComponent().push_back(later);

  struct Case {
    SystemLanguage language;
    int fontSize;
  };
  // The later of two looks for one language wins, so Russian gives 16 and not 18. French has none
  // and falls back to the default 20; going back to Russian shows that the fallback did not
  // overwrite it.
  for (Case c : {Case{SystemLanguage::Russian, 16}, Case{SystemLanguage::French, 20}, Case{SystemLanguage::Russian, 16}}) {
    looks->SetObject(c.language);
    EXPECT_EQ(text->fontSize(), c.fontSize) << LanguageName(c.language);
  }

  // Clone takes another component's looks, but only from the same kind.
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Text>();
  auto* copy = other->AddComponent<TextLanguageSettings>();
  EXPECT_TRUE(copy->Clone(looks));
  // Both Russian looks are copied, the duplicate included; the default is kept apart and not
  // counted.
  EXPECT_EQ(copy->listSettingComponent().size(), 2u);
  auto* localised = other->AddComponent<StringLanguageSettings>();
  EXPECT_FALSE(localised->Clone(looks));
}

TEST_F(LanguagePresentationTest, PerLanguageLayoutOfRectangles) {
  GameObject* go = GameObject::Create("Box");
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* layout = go->AddComponent<RectTransformLanguageSettings>();
  rect->setSizeDelta({200.0f, 50.0f});
  layout->SetDefaultSetting();
  rect->setSizeDelta({260.0f, 50.0f});
  rect->setLocalEulerAngles({0.0f, 0.0f, -10.0f});
  layout->Setting(SystemLanguage::German);
  // An angle of -10 degrees is read back as 350. The German look is entry 0 although the default
  // was captured first, as the default is not in this list.
  EXPECT_NEAR(layout->listSettingComponent()[0].localRotation.z, 350.0f, 1e-3f);

  // English has no layout of its own, so the default width of 200 comes back before German is
  // applied again.
  layout->SetObject(SystemLanguage::English);
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 200.0f);
  layout->SetObject(SystemLanguage::German);
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 260.0f);
  EXPECT_TRUE(layout->CompareCurrentSetting(SystemLanguage::German));
}

TEST_F(LanguagePresentationTest, LanguageChangeRefreshesScreensOnlyWhenAsked) {
  GameObject* screen = GameObject::Create("Screen");
  GameObject* label = GameObject::Create("Label", screen->transform());
  Text* text = label->AddComponent<Text>();
  label->AddComponent<StringLanguageSettings>()->m_idString = "hello";
  screen->AddComponent<LanguageSettings>();  // collects and renders at creation
  EXPECT_EQ(text->text(), "Hello");

  // Passing false swaps the string table but redraws nothing: GetString already answers in Spanish
  // while the label still shows English.
  LanguageSettings::SetLanguage(SystemLanguage::Spanish, false);
  EXPECT_EQ(LanguageSettings::GetString("hello"), "Hola");
  EXPECT_EQ(text->text(), "Hello");  // until refreshed
  LanguageSettings::UpdateComponents();
  EXPECT_EQ(text->text(), "Hola");

  // Without the second argument the screens are refreshed in the same call. This also leaves
  // English as the current language.
  LanguageSettings::SetLanguage(SystemLanguage::English);
  EXPECT_EQ(text->text(), "Hello");
}

}  // namespace
