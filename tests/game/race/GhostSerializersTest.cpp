// The three ghost text formats: the golden texts both ways, the edge cases
// of each format and the bad texts every reader refuses without a ghost.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/race/GhostBikeSerializer_JSon.h"
#include "game/race/GhostBikeSerializer_MSon.h"
#include "game/race/GhostBikeSerializer_SimpleFormat.h"
#include "game/race/MedaSON.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::Vector3;

// Sample values are whole hundredths here: px 1.25 is written as 125 and t 0.25 as 25. The race
// time and the paint are plain numbers, so this format keeps the paint's fractions.
const char* kJson =
    R"({"time":87.25,"country":"es","playername":"Ana","bike":7,"category":2,"driver":3,"trafficseed":4,"weather":0,)"
    R"("night":0,"paint":{"r":1,"g":0.75,"b":0.25},"state_list":[{"px":125,"pz":5500,"rz":-350,"vx":0,"vz":2775,"t":0},)"
    R"({"px":150,"pz":6175,"rz":-200,"vx":50,"vz":2800,"t":25}]})";
const char* kMSon =
    "time=87.25,country=es,playername=Ana,bike=7,category=2,driver=3,trafficseed=4,weather=0,night=0,"
    "paint=[r=1,g=1,b=0],state_list=[[px=1.25,pz=55.00,rz=-3.50,vx=0.00,vz=27.75,t=0.00],"
    "[px=1.50,pz=61.75,rz=-2.00,vx=0.50,vz=28.00,t=0.25]]";
// Fields have no names, so their order is the format: time, bike, category, driver, player name,
// country, traffic seed, weather, night, then red, green and blue. Each # starts a sample of six
// values in the order px, pz, rz, vx, vz, t.
const char* kSimple = "87.25|7|2|3|Ana|es|4|0|0|1|1|0#1.25|55.00|-3.50|0.00|27.75|0.00#1.50|61.75|-2.00|0.50|28.00|0.25";

// Takes just the six values the formats store; the other axes stay 0, as they do after reading.
sGhostState State(float px, float pz, float rz, float vx, float vz, float t) {
  sGhostState s;
  s.position = Vector3(px, 0.0f, pz);
  s.rotation = Vector3(0.0f, 0.0f, rz);
  s.velocity = Vector3(vx, 0.0f, vz);
  s.time = t;
  return s;
}

// The ghost of the three examples.
GhostBike Ana() {
  GhostBike g;
  g.Time(87.25f);
  g.Country("es");
  g.PlayerName("Ana");
  // The texts hold enum values as numbers: this bike is 7, silver is 2, DriverFemale1 is 3 and
  // cleared is 0. Renumbering one of these enums would break the golden texts and change the
  // meaning of saved ghosts.
  g.Bike(eBike::BmwR1200);
  g.Category(eBikeCategory::silver);
  g.Driver(eDriver::DriverFemale1);
  g.TrafficSeed(4);
  g.Weather(eWeather::cleared);
  g.Night(false);
  // Fractions are chosen on purpose for green and blue: they show which formats keep the paint and
  // which round it.
  g.Color(engine::Color(1.0f, 0.75f, 0.25f, 1.0f));
  g.States({State(1.25f, 55.0f, -3.5f, 0.0f, 27.75f, 0.0f), State(1.5f, 61.75f, -2.0f, 0.5f, 28.0f, 0.25f)});
  return g;
}

class GhostSerializersTest : public testsupport::WorldFixture {
 protected:
  GhostSerializersTest() {
    // The serializers are components, so they need an object to live on; the fixture keeps plain
    // pointers to them and does not delete them.
    engine::GameObject* go = engine::GameObject::Create("GhostBikeParser");
    json = go->AddComponent<GhostBikeSerializer_JSon>();
    mson = go->AddComponent<GhostBikeSerializer_MSon>();
    simple = go->AddComponent<GhostBikeSerializer_SimpleFormat>();
  }
  std::vector<GhostBikeSerializerAbstract*> All() { return {json, mson, simple}; }

  GhostBikeSerializer_JSon* json;
  GhostBikeSerializer_MSon* mson;
  GhostBikeSerializer_SimpleFormat* simple;
};

TEST_F(GhostSerializersTest, ExamplesAreWrittenByteForByteAndReadBack) {
  struct Case {
    GhostBikeSerializerAbstract* format;
    const char* golden;
    engine::Color paintBack;
  };
  // The paint expected back differs by format: JSON returns 0.75 and 0.25, the other two return
  // the rounded 1 and 0.
  const Case cases[] = {{json, kJson, {1.0f, 0.75f, 0.25f, 1.0f}},
                        {mson, kMSon, {1.0f, 1.0f, 0.0f, 1.0f}},
                        {simple, kSimple, {1.0f, 1.0f, 0.0f, 1.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    EXPECT_EQ(c.format->Serialize(Ana()), c.golden);
    std::optional<GhostBike> g = c.format->Deserialize(c.golden);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->Time(), 87.25f);
    EXPECT_EQ(g->Country(), "es");
    EXPECT_EQ(g->PlayerName(), "Ana");
    EXPECT_EQ(g->Bike(), eBike::BmwR1200);
    EXPECT_EQ(g->Category(), eBikeCategory::silver);
    EXPECT_EQ(g->Driver(), eDriver::DriverFemale1);
    EXPECT_EQ(g->TrafficSeed(), 4);
    EXPECT_EQ(g->Weather(), eWeather::cleared);
    EXPECT_FALSE(g->Night());
    EXPECT_FLOAT_EQ(g->Color().r, c.paintBack.r);
    EXPECT_FLOAT_EQ(g->Color().g, c.paintBack.g);
    EXPECT_FLOAT_EQ(g->Color().b, c.paintBack.b);
    EXPECT_FLOAT_EQ(g->Color().a, 1.0f);
    ASSERT_EQ(g->States().size(), 2u);
    const sGhostState& s = g->States()[1];
    // The second sample is checked because its six values are all non-zero, so a mixed-up or
    // dropped field shows. The tolerances allow for the way through hundredths or decimal text.
    EXPECT_NEAR(s.position.x, 1.5f, 1e-5f);
    EXPECT_NEAR(s.position.z, 61.75f, 1e-4f);
    EXPECT_NEAR(s.rotation.z, -2.0f, 1e-5f);
    EXPECT_NEAR(s.velocity.x, 0.5f, 1e-5f);
    EXPECT_NEAR(s.velocity.z, 28.0f, 1e-4f);
    EXPECT_NEAR(s.time, 0.25f, 1e-6f);
    // Axes that the texts leave out must come back as exactly 0, not as uninitialised values.
    EXPECT_EQ(s.position.y, 0.0f);
    EXPECT_EQ(s.rotation.x, 0.0f);
    EXPECT_EQ(s.velocity.y, 0.0f);
    // What is read writes the same text again (the lossy formats included).
    EXPECT_EQ(c.format->Serialize(*g), c.golden);
  }
}

TEST_F(GhostSerializersTest, EdgeCasesOfEachFormat) {
  GhostBike empty = Ana();
  empty.States({});
  empty.Color(engine::Color(0.7f, 0.7f, 0.7f, 1.0f));
  empty.Night(true);
  const std::string jsonText = json->Serialize(empty);
  EXPECT_NE(jsonText.find(R"("state_list":[])"), std::string::npos) << jsonText;
  // The float nearest 0.7 is slightly below it; JSON writes that value with 15 digits, which is
  // enough to read the same float back, as the check further down shows.
  EXPECT_NE(jsonText.find(R"("r":0.699999988079071)"), std::string::npos) << jsonText;
  EXPECT_NE(jsonText.find(R"("night":1)"), std::string::npos);
  EXPECT_NE(mson->Serialize(empty).find("paint=[r=1,g=1,b=1],state_list=[]"), std::string::npos);
  // Without samples the text ends after the blue value: a trailing # would announce an empty
  // sample, which the reader refuses. Grey 0.7 is written as 1 in each channel.
  EXPECT_EQ(simple->Serialize(empty), "87.25|7|2|3|Ana|es|4|0|1|1|1|1");
  for (GhostBikeSerializerAbstract* f : All()) {
    std::optional<GhostBike> g = f->Deserialize(f->Serialize(empty));
    // A ghost without samples is still readable; whether it can be played is a separate question,
    // answered by IsPlayable.
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->States().empty());
    EXPECT_TRUE(g->Night());
  }
  EXPECT_FLOAT_EQ(json->Deserialize(jsonText)->Color().r, 0.7f);

  // Small negatives: floor in JSON, a sign lost in the two decimal formats.
  struct Value {
    float px;
    const char* json;
    float jsonBack;
    const char* decimals;
  };
  // JSON multiplies by 100 and floors: -0.004 gives -0.4 and so -1, read back as -0.01, while
  // -3.504 gives -350.4 and so -351, or -3.51. The decimal formats give 0.00, without a minus
  // sign, and -3.50 for the same values.
  const Value values[] = {{-0.004f, R"("px":-1,)", -0.01f, "0.00"}, {-3.504f, R"("px":-351,)", -3.51f, "-3.50"}};
  for (const Value& v : values) {
    SCOPED_TRACE(v.px);
    GhostBike g = Ana();
    g.States({State(v.px, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f)});
    const std::string text = json->Serialize(g);
    EXPECT_NE(text.find(v.json), std::string::npos) << text;
    EXPECT_FLOAT_EQ(json->Deserialize(text)->States()[0].position.x, v.jsonBack);
    // px is the first value after the #, so the search pins the start of the sample and cannot
    // match another field.
    EXPECT_NE(simple->Serialize(g).find(std::string("#") + v.decimals + "|"), std::string::npos);
    EXPECT_NE(mson->Serialize(g).find(std::string("[[px=") + v.decimals + ","), std::string::npos);
  }

  // Night is true only for 1.
  std::string night2 = kJson;
  // The length 9 covers the whole of "night":0 with its quotes, so the comma after it stays and
  // the text is still valid JSON.
  night2.replace(night2.find(R"("night":0)"), 9, R"("night":2)");
  EXPECT_FALSE(json->Deserialize(night2)->Night());
  EXPECT_FALSE(simple->Deserialize("87.25|7|2|3|Ana|es|4|0|2|1|1|0")->Night());

  // Non-finite samples are written as 0 in JSON, huge ones held at int32.
  GhostBike wild = Ana();
  // NaN and infinity cannot be written as JSON numbers, hence the 0 for px and pz. 1e30 and -1e30
  // are finite but beyond int32 once scaled, so rz and vx stop at its two ends instead of
  // overflowing.
  wild.States({State(NAN, INFINITY, 1e30f, -1e30f, 0.0f, 0.0f)});
  EXPECT_NE(json->Serialize(wild).find(R"({"px":0,"pz":0,"rz":2147483647,"vx":-2147483648,)"), std::string::npos)
      << json->Serialize(wild);

  EXPECT_FLOAT_EQ(json->GetMatchVersion(), 1.0f);
  EXPECT_FLOAT_EQ(mson->GetMatchVersion(), 0.0f);
  EXPECT_FLOAT_EQ(simple->GetMatchVersion(), 0.0f);
}

TEST_F(GhostSerializersTest, NamesWithTheFormatsOwnCharactersSurvive) {
  GhostBike g = Ana();
  // The name holds the separators of all three formats at once. JSON quotes it and MedaSON encodes
  // it, so both return it unchanged; the simple format has no escape and writes a space for | and
  // for #.
  g.PlayerName("[a=b],c|d#e \"q\"");
  EXPECT_EQ(json->Deserialize(json->Serialize(g))->PlayerName(), "[a=b],c|d#e \"q\"");
  EXPECT_EQ(mson->Deserialize(mson->Serialize(g))->PlayerName(), "[a=b],c|d#e \"q\"");
  std::optional<GhostBike> back = simple->Deserialize(simple->Serialize(g));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PlayerName(), "[a=b],c d e \"q\"");
  // Two samples still come back, so the # in the name was not taken for the start of a sample.
  EXPECT_EQ(back->States().size(), 2u);
}

TEST_F(GhostSerializersTest, BadTextsGiveNoGhost) {
  struct Case {
    GhostBikeSerializerAbstract* format;
    std::string text;
  };
  // Changes the first match only, and the searched text must be present: with no match, replace
  // would get npos as its position and throw.
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string j = kJson;
  const std::string m = kMSon;
  const std::string s = kSimple;
  // 100001 brackets that are never closed: a reader that recurses per level must give up at some
  // depth instead of exhausting the stack.
  std::string deep = "[";
  for (int i = 0; i < 100000; ++i) deep += "[";
  // The header and each sample are well formed here, so only the number of samples, 20001, can be
  // the reason to refuse the text.
  std::string manySamples = "1|7|2|3|A|es|4|0|0|1|1|0";
  for (int i = 0; i < 20001; ++i) manySamples += "#0|0|0|0|0|0";
  // Each entry breaks one thing in an otherwise good text. Among the numbers, 1e999 is too large
  // for a double, 1e300 fits a double but not a float, and 4294967296 is 2^32, which would wrap to
  // a valid seed of 0 if it were cut to 32 bits. Enum fields are tried just outside or well
  // outside their range, and samples with a missing or empty value.
  const Case cases[] = {
      {json, ""},
      {json, "{"},
      {json, "[1,2]"},
      {json, deep},
      {json, replaced(j, R"("time":87.25,)", "")},
      {json, replaced(j, "87.25", R"("fast")")},
      {json, replaced(j, "87.25", "1e999")},
      {json, replaced(j, R"("bike":7)", R"("bike":21)")},
      {json, replaced(j, R"("bike":7)", R"("bike":-1)")},
      {json, replaced(j, R"("category":2)", R"("category":4)")},
      {json, replaced(j, R"("driver":3)", R"("driver":33)")},
      {json, replaced(j, R"("weather":0)", R"("weather":4)")},
      {json, replaced(j, R"("trafficseed":4)", R"("trafficseed":4294967296)")},
      {json, replaced(j, R"("trafficseed":4)", R"("trafficseed":4.5)")},
      {json, replaced(j, R"("paint":{"r":1,)", R"("paint":{)")},
      {json, replaced(j, R"("px":150)", R"("px":1e300)")},
      {json, replaced(j, R"("state_list":[)", R"("states":[)")},
      {json, std::string(GhostBikeSerializerAbstract::kMaxTextBytes + 1, ' ')},
      {mson, ""},
      {mson, replaced(m, "time=87.25,", "")},
      {mson, replaced(m, "bike=7", "bike=seven")},
      {mson, replaced(m, "weather=0", "weather=9")},
      {mson, replaced(m, "time=87.25", "time=NaN")},
      {mson, replaced(m, "t=0.25", "t=")},
      {mson, replaced(m, "paint=[r=1,", "paint=[")},
      {simple, ""},
      {simple, "87.25|7|2|3|Ana|es|4|0|0|1|1"},
      {simple, s + "#"},
      {simple, replaced(s, "|0.25", "")},
      {simple, replaced(s, "87.25|", "x|")},
      {simple, replaced(s, "-2.00", "Infinity")},
      {simple, replaced(s, "87.25|7|", "87.25|70|")},
      {simple, manySamples},
  };
  for (const Case& c : cases) {
    // The trace is cut to 120 characters because some of these texts are over a hundred thousand
    // long.
    SCOPED_TRACE(c.text.substr(0, 120));
    EXPECT_FALSE(c.format->Deserialize(c.text));
  }
}

TEST(MedaSONTest, ParseKeepsNestingAndEmptyKeys) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  // Commas and equals signs inside brackets do not split, and a value loses just its outermost
  // pair, so nested text can be parsed again one level at a time. A repeated key keeps one entry
  // with the later value, and spaces are part of keys and values.
  const Case cases[] = {
      {"a=1,b=2", {{"a", "1"}, {"b", "2"}}},
      {"a=1,key=", {{"a", "1"}, {"key", ""}}},
      {"p=[r=1,g=0]", {{"p", "r=1,g=0"}}},
      {"l=[[x=1],[y=[2]]],z=3", {{"l", "[x=1],[y=[2]]"}, {"z", "3"}}},
      {"a=1,a=2", {{"a", "2"}}},
      {" a = 1 ", {{" a ", " 1 "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MedaSON::Map map = MedaSON::Parse(c.text);
    EXPECT_EQ(map.entries(), c.entries);
  }
  // Each top-level bracket group is one element, given without its brackets. A list still in its
  // outer pair therefore counts as a single element, and text after the last group is dropped.
  EXPECT_EQ(MedaSON::ParseArray("[a],[b=[c]]"), std::vector<std::string>({"a", "b=[c]"}));
  EXPECT_EQ(MedaSON::ParseArray("[[a],[b]]"), std::vector<std::string>({"[a],[b]"}));
  EXPECT_EQ(MedaSON::ParseArray("[a],[b]tail"), std::vector<std::string>({"a", "b"}));
  EXPECT_EQ(MedaSON::SerializeArray({}), "[]");
  // The outer pair added here is the one that Parse takes off a value, which leaves the form
  // ParseArray expects.
  EXPECT_EQ(MedaSON::SerializeArray({"a=1", "b"}), "[[a=1],[b]]");
  MedaSON::Map map;
  map["x"] = "1";
  map["y"] = "2";
  EXPECT_EQ(MedaSON::Encapsulate(map), "[x=1,y=2]");
  EXPECT_EQ(MedaSON::SerializeArrayMap({map, map}), "[[x=1,y=2],[x=1,y=2]]");
  EXPECT_EQ(MedaSON::ParseArrayMap("[x=1,y=2],[x=1,y=2]").back(), map);
  // An encoded character is a percent sign and its three-digit decimal ASCII code: [ is 091, = is
  // 061, the comma 044 and ] 093.
  EXPECT_EQ(MedaSON::Encode("[a=b,c]"), "%091a%061b%044c%093");
  // The percent sign at the end shows that the escape character itself survives the round trip.
  EXPECT_EQ(MedaSON::Decode(MedaSON::Encode("[a=b,c]%")), "[a=b,c]%");
}

}  // namespace
