// The ad network's switched object: active exactly when the remote flag
// "sayollo_enable" is set when the object is created.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "game/ads/SayolloConfig.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using engine::GameObject;

struct Case {
  const char* name;
  std::optional<bool> fetched;  // none: no remote configuration in the game
  bool active;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SayolloConfigTest : public servicestest::ServicesFixture, public ::testing::WithParamInterface<Case> {
 protected:
  static GameObject* MakeSayollo() {
    GameObject* go = GameObject::Create("Sayollo");
    go->AddComponent<SayolloConfig>();
    return go;
  }
};

TEST_P(SayolloConfigTest, ActiveExactlyWhenTheFlagIsSetAtCreation) {
  const Case& c = GetParam();
  GameObject* early = nullptr;
  if (c.fetched) {
    auto path = dataDir() / "remote.json";
    std::ofstream(path) << R"({"sayollo_enable": )" << (*c.fetched ? "true" : "false") << "}";
    engine::Settings::Instance().SetOverride(engine::BackendSdkRemoteConfig::kSourceSetting, path.string());
    FirebaseManager* holder = MakeBackend();
    early = MakeSayollo();
    InitBackend(holder);
  }
  EXPECT_EQ(MakeSayollo()->activeSelf(), c.active);
  // Made before the fetch ended, with the built-in default, and read once.
  if (early) {
    EXPECT_FALSE(early->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, SayolloConfigTest,
                         ::testing::Values(Case{"FlagTrue", true, true}, Case{"FlagFalse", false, false},
                                           Case{"NoRemoteConfiguration", std::nullopt, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
