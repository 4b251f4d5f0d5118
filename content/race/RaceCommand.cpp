// The headless race command: one race straight from the command line, with
// a result line at the end.
//
//   redline --headless --race oneway|twoway|training|quickmatch|challenge|story
//           [--story-level N] [--seed N] [--bike B] [--rider R] [--ia-level L]
//           [--weather W] [--night] [--demo] [--hold-throttle]
//           [--race-seconds S] [--trace-race] [--autopilot]
//           [--camera near|far|first-person]
//           [--to SOCIAL_ID | --play CHALLENGE_ID]   (with --race challenge)
//
// It builds the persistent root without the online start-up, writes the
// choices into the configuration of the data directory (the first race is
// marked played unless --demo), seeds the shared generator and loads the
// race as the menu would. The player rides with the keys; --hold-throttle
// holds "Vertical" from the end of the countdown; --autopilot hands the
// player's bike to a computer driver (with no player to band against, its
// top speed stays); --camera picks the ride camera's view. The run stops when the
// game-over screen has drawn its first frame, once the menu shows after the race was left for
// it (the first race ends there; the result is the race's as it was left),
// after S seconds of play or at --seconds; the last line on standard output
// is then the result:
//
//   race mode=Race racemode=RaceIA story=0 seed=7 traffic=42 bike=BmwR1200 rider=DriverMale1
//   weather=cleared night=0 result=won state=end time=151.32 distance=3012.4 topspeed=195.0
//   position=1/2 checkpoints=1 overtakes=0 score=5010 coins=100 paid=100 frames=9391
//
// (one line). Bad options print an error line and exit 2; a race the set-up
// refuses prints "race refused: <reason>" and exits 2. Nothing but the
// options and the data directory shapes a run.
//
// A friend challenge goes through the web service (webservice.url) as the
// challenge lobby's buttons do: the server check first (a problem popup is
// closed at once and refuses the race with its title key), the sign-in with
// the player's social id, then --to sends: the race against the hidden
// computer bike is recorded and, when won, sent to that player; --play
// plays the received active challenge of that id against its recorded run,
// in its weather, and reports the result. The result line waits for the
// service's answer to the hand-off.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/race/RaceCommand.h"

#include "content/BootScene.h"
#include "content/MenuFirstScreen.h"
#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/format/NumberFormat.h"
#include "engine/input/InputInjector.h"
#include "content/ui/UiBuild.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/core/SoundManager.h"
#include "game/online/ChallengeSocialId.h"
#include "game/online/ChallengesWebService.h"
#include "game/online/UIServerChallengeCheck.h"
#include "game/race/BikeSpawner.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/RaceTrace.h"
#include "game/race/ScoresManager.h"
#include "game/race/StoryMode.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"
#include "game/riding/CarRaceIA.h"
#include "game/riding/UiJoystik.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UiScript.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/world/Checkpoint.h"
#include "game/world/IACarSpawner.h"
#include "game/world/WeatherController.h"

using namespace engine;

namespace content {

RaceWatch& CurrentRace() {
  static RaceWatch watch;
  return watch;
}

namespace {

// An enumeration value by its name or its number.
template <class E>
std::optional<E> ParseEnum(const std::string& text, int count) {
  for (int i = 0; i < count; ++i)
    if (ToString(static_cast<E>(i)) == text) return static_cast<E>(i);
  std::optional<int32_t> number = ParseInt(text);
  if (number && *number >= 0 && *number < count) return static_cast<E>(*number);
  return std::nullopt;
}

std::optional<int> ParseWhole(const std::string& text) {
  std::optional<int32_t> number = ParseInt(text);
  if (!number || *number < 0) return std::nullopt;
  return *number;
}

constexpr std::string_view kRaces[] = {"oneway", "twoway", "training", "quickmatch", "challenge", "story"};

// The request of the options; the error line when they are bad.
std::optional<RaceRequest> ParseRequest(const RunOptions& options, std::string& error) {
  RaceRequest r;
  std::optional<std::string> race = ExtraOption(options, "--race");
  const char* raceOnly[] = {"--story-level", "--seed",  "--bike",          "--rider",        "--ia-level",
                            "--weather",     "--night", "--demo",          "--hold-throttle", "--race-seconds",
                            "--trace-race", "--autopilot", "--camera", "--to", "--play"};
  if (!race) {
    for (const char* name : raceOnly) {
      if (ExtraOption(options, name)) {
        error = std::string(name) + " needs --race";
        return std::nullopt;
      }
    }
    return std::nullopt;
  }
  r.race = *race;
  if (std::find(std::begin(kRaces), std::end(kRaces), r.race) == std::end(kRaces)) {
    error = "--race needs oneway, twoway, training, quickmatch, challenge or story, got \"" + r.race + "\"";
    return std::nullopt;
  }
  auto whole = [&](const char* name, int& out) {
    std::optional<std::string> v = ExtraOption(options, name);
    if (!v) return true;
    std::optional<int> n = ParseWhole(*v);
    if (!n) {
      error = std::string(name) + " needs a whole number, got \"" + *v + "\"";
      return false;
    }
    out = *n;
    return true;
  };
  if (!whole("--seed", r.seed)) return std::nullopt;
  std::optional<std::string> level = ExtraOption(options, "--story-level");
  if (r.race == "story") {
    if (!level) {
      error = "--race story needs --story-level N";
      return std::nullopt;
    }
    if (!whole("--story-level", r.storyLevel)) return std::nullopt;
    if (r.storyLevel < 1) {
      error = "--story-level needs a level number from 1";
      return std::nullopt;
    }
  } else if (level) {
    error = "--story-level needs --race story";
    return std::nullopt;
  }
  auto named = [&]<class E>(const char* name, int count, std::optional<E>& out, const char* what) {
    std::optional<std::string> v = ExtraOption(options, name);
    if (!v) return true;
    out = ParseEnum<E>(*v, count);
    if (!out) error = std::string(name) + " needs " + what + ", got \"" + *v + "\"";
    return out.has_value();
  };
  if (!named("--bike", kBikeCount, r.bike, "a bike name or number 0-20")) return std::nullopt;
  if (!named("--rider", kDriverCount, r.rider, "a rider name or number 0-32")) return std::nullopt;
  if (!named("--ia-level", 4, r.iaLevel, "Easy, Normal, Hard or Extreme")) return std::nullopt;
  if (!named("--weather", 4, r.weather, "cleared, storm, fog or snow")) return std::nullopt;
  if (std::optional<std::string> v = ExtraOption(options, "--race-seconds")) {
    std::optional<double> s = ParseDouble(*v, false);
    if (!s || !(*s > 0.0)) {
      error = "--race-seconds needs a number of seconds above 0, got \"" + *v + "\"";
      return std::nullopt;
    }
    r.raceSeconds = *s;
  }
  r.night = ExtraOption(options, "--night").has_value();
  r.demo = ExtraOption(options, "--demo").has_value();
  r.holdThrottle = ExtraOption(options, "--hold-throttle").has_value();
  r.autopilot = ExtraOption(options, "--autopilot").has_value();
  if (std::optional<std::string> v = ExtraOption(options, "--camera")) {
    if (*v == "near") {
      r.camera = eCamara::CamaraNear;
    } else if (*v == "far") {
      r.camera = eCamara::CamaraFar;
    } else if (*v == "first-person") {
      r.camera = eCamara::CamaraFirstPerson;
    } else {
      error = "--camera needs near, far or first-person, got \"" + *v + "\"";
      return std::nullopt;
    }
  }
  if (std::optional<std::string> v = ExtraOption(options, "--to")) r.challengeTo = *v;
  if (std::optional<std::string> v = ExtraOption(options, "--play")) r.challengePlay = *v;
  const bool online = !r.challengeTo.empty() || !r.challengePlay.empty();
  if (online && r.race != "challenge") {
    error = std::string(r.challengeTo.empty() ? "--play" : "--to") + " needs --race challenge";
    return std::nullopt;
  }
  if (!r.challengeTo.empty() && !r.challengePlay.empty()) {
    error = "--to and --play exclude each other";
    return std::nullopt;
  }
  for (const char* name : {"--to", "--play"}) {
    std::optional<std::string> v = ExtraOption(options, name);
    if (v && v->empty()) {
      error = std::string(name) + " needs an id";
      return std::nullopt;
    }
  }
  return r;
}

void Fail(World& world, const std::string& line) {
  std::fprintf(stderr, "redline: %s\n", line.c_str());
  RunnerExtensions::Control().exitCode = 2;
  world.RequestQuit();
}

// The opponents of a race against recorded runs, chosen as the menus do:
// the quick-match button (no challenge, ghosts of the selected bike's
// category, the race weather of the first ghost) and the story-level panel
// (the level's count, category and time).
void ChooseRecordedRuns(const RaceRequest& r) {
  Main* main = Main::Instance();
  GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr;
  if (!ghosts) return;
  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  if (r.race == "quickmatch") {
    ghosts->SetNoChallenge();
    PrefabsList* prefabs = PrefabsList::Instance();
    GameObject* bike = prefabs ? prefabs->getBike(config.Bike().GetBike()) : nullptr;
    CarController* controller = bike ? bike->GetComponent<CarController>() : nullptr;
    const eBikeCategory level = controller ? controller->BikeCategory() : eBikeCategory::initial;
    modes.SetQuickmatchLevel(level);
    const std::vector<GhostBike>& chosen = ghosts->GetGhostBikes(modes.GetQuickmatchOpponentNumber(), level);
    if (!chosen.empty()) {
      config.Weather().setWeather(chosen.front().Weather(), false, true, false);
      config.Weather().setNightMode(chosen.front().Night(), false, true, false);
    }
  } else if (r.race == "story") {
    ::StoryMode* story = main->StoryMode();
    std::optional<StoryModeLevel> level = story ? story->GetStoryLevel(r.storyLevel) : std::nullopt;
    if (level && level->GameMode == eGameMode::Race)
      ghosts->GetGhostBikes(level->RaceOpponentsCount, level->RaceOpponentsCategory, static_cast<float>(level->Time));
  }
}

// Writes the request into the configuration; false (with the error line)
// when the story level does not exist.
bool WriteChoices(const RaceRequest& r, std::string& error) {
  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  WeatherConfiguration& weather = config.Weather();
  // The race loads straight away, without the controls tutorial.
  config.SetTutorialControlsShowed();
  if (!r.demo) modes.SetDemoRaceFinished();
  if (r.bike) config.Bike().SetBike(*r.bike);
  if (r.rider) config.setDriverType(*r.rider);
  if (r.iaLevel) modes.setIALevel(*r.iaLevel);
  if (r.camera) config.setCamara(*r.camera);
  weather.SetWeatherRandomMode(false);
  weather.setWeather(r.weather.value_or(eWeather::cleared), false, false, false);
  weather.setNightMode(r.night, false, false, false);

  modes.SetStoryMode(r.race == "story" ? 1 : 0);
  if (r.race == "oneway") {
    modes.setGameMode(eGameMode::OneWay);
  } else if (r.race == "twoway") {
    modes.setGameMode(eGameMode::TwoWay);
  } else if (r.race == "training" || r.race == "quickmatch" || r.race == "challenge") {
    modes.setGameMode(eGameMode::Race);
    modes.setRaceMode(r.race == "training"     ? eRaceMode::RaceIA
                      : r.race == "quickmatch" ? eRaceMode::Quickmatch
                                               : eRaceMode::RaceFBChallenge);
  } else {
    // As the mode map does when a level is chosen.
    Main* main = Main::Instance();
    ::StoryMode* story = main ? main->StoryMode() : nullptr;
    std::optional<StoryModeLevel> level = story ? story->GetStoryLevel(r.storyLevel) : std::nullopt;
    if (!level) {
      error = "no story level " + std::to_string(r.storyLevel);
      return false;
    }
    story->SetLevel(r.storyLevel);
    weather.setWeather(level->Weather, true, false, false);
    weather.setNightMode(level->Night, true, false, false);
    modes.setGameMode(level->GameMode);
    if (level->GameMode == eGameMode::Race) modes.setRaceMode(eRaceMode::Quickmatch);
  }
  return true;
}

// "race refused: <reason>" on standard output, exit 2.
void RefuseRace(const std::string& reason) {
  CurrentRace().refused = true;
  std::fprintf(stdout, "race refused: %s\n", reason.c_str());
  std::fflush(stdout);
  RunnerExtensions::Control().exitCode = 2;
  if (World* world = World::currentOrNull()) world->RequestQuit();
}

// The answers of the web-service steps, kept apart from the routine's frame.
struct OnlineSteps {
  std::optional<bool> checked;
  std::optional<bool> signedIn;
  std::optional<std::shared_ptr<ChallengesWebService::PlayerSocial>> player;
  std::optional<ChallengesWebService::ChallengeList> active;
  std::optional<std::optional<std::string>> run;
};

// The starter of the command's first scene: the offline part of the
// start-up, the choices, a friend challenge's web-service steps, the seed,
// then the race.
class RaceCommandStarter : public MonoBehaviour {
 public:
  void Start() override {
    if (PrefabsList* assets = PrefabsList::Instance()) {
      assets->LoadAssets([] {
        if (SoundManager* sound = SoundManager::Instance()) sound->Init();
      });
    }
    std::string error;
    if (!WriteChoices(CurrentRace().request, error)) {
      Fail(World::current(), error);
      return;
    }
    // A new player's guest name is drawn from the shared generator; drawn
    // now, before the seed, it leaves the race's draws alone.
    Configuration::Instance().GetPlayerName();
    const RaceRequest& r = CurrentRace().request;
    if (!r.challengeTo.empty() || !r.challengePlay.empty()) {
      StartCoroutine(iChallenge());
      return;
    }
    LoadRace();
  }

 private:
  static void LoadRace() {
    Random::InitState(CurrentRace().request.seed);
    ChooseRecordedRuns(CurrentRace().request);
    if (GuiManager* gui = GuiManager::Instance()) gui->LoadScene(eScenes::SceneInGame);
  }

  // Closes every popup the server check shows, at once.
  static void ClosePopups() {
    while (GameObject* go = GameObject::Find("Canvas/UiGenericPopUp")) {
      UIGenericPopUp* popup = go->GetComponent<UIGenericPopUp>();
      if (!popup) break;
      popup->goBack();
      if (GameObject::Find("Canvas/UiGenericPopUp") == go) break;
    }
  }

  Routine iChallenge() {
    const RaceRequest& r = CurrentRace().request;
    Main* main = Main::Instance();
    ChallengesWebService* service = main ? main->ChallengesWebService() : nullptr;
    GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr;
    UIServerChallengeCheck* check = FindObjectOfType<UIServerChallengeCheck>();
    if (!service || !ghosts || !check) {
      RefuseRace("no challenge service in the game");
      co_return;
    }
    // The popups' texts.
    LanguageSettings::InitLanguage();
    auto steps = std::make_shared<OnlineSteps>();
    OnlineSteps* s = steps.get();

    check->CheckServer([steps](bool ok) { steps->checked = ok; });
    while (!s->checked) {
      ClosePopups();
      co_await NextFrame();
    }
    if (!*s->checked) {
      RefuseRace(check->ShownTitleKey());
      co_return;
    }
    RaceTrace::Write("challenge check ok");

    // The sign-in of the lobby's load.
    const std::string socialId = ChallengeSocialId::Get();
    service->Authenticate(socialId, [steps](bool ok) { steps->signedIn = ok; });
    while (!s->signedIn) co_await NextFrame();
    if (!*s->signedIn) {
      RefuseRace("the web service refused the sign-in");
      co_return;
    }
    service->GetPlayerByFacebookId(socialId, [steps](auto player) { steps->player = player; });
    while (!s->player) co_await NextFrame();
    std::shared_ptr<ChallengesWebService::PlayerSocial> local = *s->player;
    if (!local) {
      RefuseRace("the web service has no player record");
      co_return;
    }
    Configuration& config = Configuration::Instance();
    config.SetLocalQzoPlayerId(local->PlayerId);
    FirebaseManager* backend = FirebaseManager::Instance();
    const std::string token =
        backend && backend->Messaging ? backend->Messaging->GetFirebaseMessagingToken() : std::string();
    service->UpdatePlayer(local, config.GetPlayerName(), token,
                          std::to_string(static_cast<int>(LanguageSettings::currenLanguage())),
                          QzoWrapper::Instance().GetCountry());

    if (!r.challengeTo.empty()) {
      ghosts->SetSendChallenge(r.challengeTo, false);
      LoadRace();
      co_return;
    }

    service->GetActiveChallanges([steps](ChallengesWebService::ChallengeList list) { steps->active = std::move(list); });
    while (!s->active) co_await NextFrame();
    std::shared_ptr<ChallengesWebService::Challenge> challenge;
    for (const auto& c : *s->active)
      if (c && c->ChallangeId == r.challengePlay) challenge = c;
    if (!challenge || !challenge->Player1 || !challenge->Player1Match) {
      RefuseRace("no active challenge " + r.challengePlay);
      co_return;
    }
    service->ChallangeReceiverPlayMatch(challenge, [steps](std::optional<std::string> run) { steps->run = std::move(run); });
    while (!s->run) co_await NextFrame();
    if (!*s->run) {
      RefuseRace("the recorded run of challenge " + r.challengePlay + " could not be fetched");
      co_return;
    }
    challenge->Player1Match->RawData = **s->run;
    ghosts->SetPlayChallenge(challenge->Player1->PlayerIdCollection.FacebookId(), challenge, nullptr);
    std::optional<GhostBike> ghost = ghosts->GetGhostBikeWebService(true);
    if (!ghost) {
      RefuseRace("the recorded run of challenge " + r.challengePlay + " cannot be read");
      co_return;
    }
    // As the lobby's play button: the race is ridden in the run's weather.
    config.Weather().setWeather(ghost->Weather(), false, true, false);
    config.Weather().setNightMode(ghost->Night(), false, true, false);
    LoadRace();
  }
};

void BuildStartScene() {
  BuildPersistentRoot();
  // The friend challenge's server check, with the canvas its popups open on.
  ui::OverlayCanvas("Canvas");
  GameObject::Create("UIServerChallengeCheck")->AddComponent<UIServerChallengeCheck>();
  // The ads plugin's bridge answers remote properties and the device country.
  GameObject* ads = GameObject::Create(QzoAds::kObjectName);
  ads->AddComponent<QzoAds>();
  GameObject::Create("RaceCommand")->AddComponent<RaceCommandStarter>();
}

std::string Fixed(float value, const char* format) { return FormatInvariant(value, format); }

// "won", "lost", "crashed", "timeout", "goal" or "running".
std::string Result(const Game& game) {
  const CarController* bike = game.getPlayerBikeController();
  const bool crashed = bike && bike->Collided();
  const eGameState state = game.getGameState();
  if (game.GameModeConfig().Game == eGameMode::Race) {
    if (game.getWinRace()) return "won";
    if (state != eGameState::end) return "running";
    if (crashed) return "crashed";
    return game.getFinishRace() ? "lost" : "running";
  }
  if (state != eGameState::end && state != eGameState::showrevive) return "running";
  if (game.getFinishRace()) return "goal";
  if (crashed) return "crashed";
  return game.Timer() <= 0.0f ? "timeout" : "running";
}

std::string ResultLine() {
  const RaceWatch& w = CurrentRace();
  Game* game = Game::Instance();
  if (!game) return "race result=none frames=" + std::to_string(Time::frameCount());
  const SGameMode& mode = game->GameModeConfig();
  const bool race = mode.Game == eGameMode::Race;
  std::string rider(ToString(Configuration::Instance().getDriverType()));
  eBike bike = Configuration::Instance().Bike().GetBike();
  float distance = 0.0f;
  if (CarController* controller = game->getPlayerBikeController()) {
    bike = controller->BikeType();
    if (auto* driver = controller->gameObject()->GetComponentInChildren<CarDriver>()) rider = ToString(driver->DriverType());
    if (w.haveStart) distance = controller->transform()->position().z - w.startZ;
  }
  std::string traffic = "-";
  if (race) {
    IACarSpawner* spawner = FindObjectOfType<IACarSpawner>();
    traffic = spawner ? std::to_string(spawner->TrafficSeed()) : "0";
  }
  WeatherController* weather = WeatherController::Instance();
  ScoresManager* scores = ScoresManager::Instance();
  ::Checkpoint* checkpoint = game->Checkpoint();
  int storyLevel = 0;
  if (mode.StoryMode) {
    Main* main = Main::Instance();
    ::StoryMode* story = main ? main->StoryMode() : nullptr;
    storyLevel = story ? story->GetStoryLevel().Level : 0;
  }
  std::string line = "race mode=" + std::string(ToString(mode.Game));
  line += " racemode=" + (race ? std::string(ToString(mode.Race)) : std::string("-"));
  line += " story=" + std::to_string(storyLevel);
  line += " seed=" + std::to_string(w.request.seed);
  line += " traffic=" + traffic;
  line += " bike=" + std::string(ToString(bike));
  line += " rider=" + rider;
  line += " weather=" + std::string(ToString(weather ? weather->GetWeather() : eWeather::cleared));
  line += " night=" + std::string(game->NightMode() ? "1" : "0");
  line += " result=" + Result(*game);
  line += " state=" + std::string(ToString(game->getGameState()));
  line += " time=" + Fixed(game->Timer(), "F2");
  line += " distance=" + Fixed(distance, "F1");
  line += " topspeed=" + Fixed(w.topSpeed, "F1");
  line += " position=" + std::to_string(game->GetPlayerPosition()) + "/" + std::to_string(game->GetBikeRaceInfo().size());
  line += " checkpoints=" + std::to_string(checkpoint ? checkpoint->NCheckpoint() : 0);
  line += " overtakes=" + std::to_string(scores ? scores->Overtakes() : 0);
  line += " score=" + std::to_string(scores ? scores->Score().Total : 0);
  line += " coins=" + std::to_string(scores ? scores->Coins().Total : 0);
  line += " paid=" + std::to_string(game->PaidCoins());
  line += " frames=" + std::to_string(Time::frameCount());
  return line;
}

// Hands the player's bike to a computer driver; the controls screen stops
// writing its input so the driver's steps are the only ones.
void Autopilot(RaceWatch& w, Game& game) {
  CarController* bike = game.getPlayerBikeController();
  if (!bike) return;
  if (!w.autopilotOn) {
    w.autopilotOn = true;
    CarRaceIA* driver = bike->gameObject()->AddComponent<CarRaceIA>();
    driver->_autopilot = true;
  }
  // The controls screen opens anew after a revive or a pause.
  if (UiJoystik* controls = FindObjectOfType<UiJoystik>(); controls && controls->enabled()) controls->setEnabled(false);
}

// Once a second of race time: where the bikes stand.
void TraceBikes(RaceWatch& w, const Game& game) {
  const int second = static_cast<int>(std::floor(game.Timer()));
  if (second <= w.tracedSecond) return;
  w.tracedSecond = second;
  const CarController* player = game.getPlayerBikeController();
  const ::Checkpoint* checkpoint = game.Checkpoint();
  std::string line = "bikes t=" + RaceTrace::Number(game.Timer());
  line += " line=" + RaceTrace::Number(checkpoint ? checkpoint->Position() : 0.0f);
  line += " player_z=" + RaceTrace::Number(player ? player->transform()->position().z : 0.0f);
  line += " player_kph=" + RaceTrace::Number(player ? player->Speedometer().KPH : 0.0f);
  for (const Ref<CarController>& ref : game.getOpponentBikeController()) {
    const CarController* opponent = ref.get();
    if (!opponent) continue;
    line += " opponent_z=" + RaceTrace::Number(opponent->transform()->position().z);
    line += " opponent_kph=" + RaceTrace::Number(opponent->Speedometer().KPH);
    line += " opponent_max=" + RaceTrace::Number(opponent->Engine().GetMaxKPH());
    break;
  }
  RaceTrace::Write(line);
}

// Each frame: what the result line needs, the held throttle and the stop
// conditions.
bool StopAfterFrame(World& world) {
  RaceWatch& w = CurrentRace();
  Game* game = Game::Instance();
  if (game && game->Initialized()) {
    w.raceSeen = true;
    CarController* bike = game->getPlayerBikeController();
    if (bike && !w.haveStart) {
      w.haveStart = true;
      w.startZ = bike->transform()->position().z;
    }
    if (bike) w.topSpeed = std::max(w.topSpeed, bike->Speedometer().KPH);
    const eGameState state = game->getGameState();
    if (w.request.autopilot) Autopilot(w, *game);
    if (state != eGameState::countdown && RaceTrace::Enabled()) TraceBikes(w, *game);
    if (state != eGameState::countdown) {
      if (w.request.holdThrottle && !w.throttleHeld) {
        w.throttleHeld = true;
        InputInjector::SetAxis("Vertical", 1.0f);
      }
      if (state != eGameState::pause) w.played += Time::deltaTime();
    }
    // The game-over screen opens only once the race has ended: no search
    // of the scene while it runs. The run stops after the screen's first
    // frame, in which it writes its texts, has been drawn.
    if (state == eGameState::end && (w.gameOverFrames > 0 || GameObject::Find("Canvas/UiGameOver")) &&
        ++w.gameOverFrames >= 2)
      return true;
    // Left for the menu (the first race ends so): the result is taken
    // while the race is still there to report on, and the run goes on
    // until the menu shows its first screen.
    GuiManager* gui = GuiManager::Instance();
    if (gui && gui->FromIngame() && !w.leftLine) {
      if (ScoresManager* scores = ScoresManager::Instance()) scores->TraceScores();
      w.leftLine = ResultLine();
    }
    if (!w.leftLine && w.request.raceSeconds > 0.0 && w.played + 1e-9 >= w.request.raceSeconds) return true;
  }
  if (w.leftLine) return !MenuFirstScreen().empty();
  return w.raceSeen && world.sceneByName("SceneMenu");
}

const bool registered = [] {
  SceneManager::RegisterScene(kRaceStartScene, BuildStartScene);
  RunnerExtensions::AddOption({"--race", true, "run one race: oneway, twoway, training, quickmatch, challenge or story"});
  RunnerExtensions::AddOption({"--story-level", true, "the story level of --race story"});
  RunnerExtensions::AddOption({"--seed", true, "seed of the shared random generator (default 0)"});
  RunnerExtensions::AddOption({"--bike", true, "the player's bike, by name or number"});
  RunnerExtensions::AddOption({"--rider", true, "the player's rider, by name or number"});
  RunnerExtensions::AddOption({"--ia-level", true, "the computer bike: Easy, Normal, Hard or Extreme"});
  RunnerExtensions::AddOption({"--weather", true, "cleared, storm, fog or snow"});
  RunnerExtensions::AddOption({"--night", false, "race at night"});
  RunnerExtensions::AddOption({"--demo", false, "ride it as the player's first race"});
  RunnerExtensions::AddOption({"--hold-throttle", false, "hold the throttle from the end of the countdown"});
  RunnerExtensions::AddOption({"--race-seconds", true, "stop after this much play"});
  RunnerExtensions::AddOption({"--trace-race", false, "print the race's trace lines"});
  RunnerExtensions::AddOption({"--autopilot", false, "a computer driver rides the player's bike"});
  RunnerExtensions::AddOption({"--camera", true, "the ride camera: near, far or first-person"});
  RunnerExtensions::AddOption({"--to", true, "with --race challenge: send the won race to this social id"});
  RunnerExtensions::AddOption({"--play", true, "with --race challenge: play the received challenge of this id"});
  RunnerExtensions::OnWorldCreated([](World& world, const RunOptions& options) {
    std::string error;
    std::optional<RaceRequest> request = ParseRequest(options, error);
    if (!error.empty()) {
      Fail(world, error);
      return;
    }
    if (!request) return;
    if (!options.scene.empty()) {
      Fail(world, "--race starts its own scene; leave out --scene");
      return;
    }
    CurrentRace() = RaceWatch{};
    CurrentRace().request = *request;
    RunControl& control = RunnerExtensions::Control();
    control.firstScene = kRaceStartScene;
    control.endsItself = true;
    if (ExtraOption(options, "--trace-race")) RaceTrace::Enable();
    Game::SetRefusedSink([](const std::string& reason) { RefuseRace(reason); });
    World* target = &world;
    world.AddHook(HookPhase::EndOfFrame, [target] {
      if (WatchRaceFrame(*target)) target->RequestQuit();
    });
    world.AddHook(HookPhase::Quit, [] {
      if (CurrentRace().refused || RunnerExtensions::Control().exitCode != 0) return;
      // The score breakdown goes out with the result it adds up to (traced
      // already when the race was left for the menu).
      if (ScoresManager* scores = ScoresManager::Instance(); scores && !CurrentRace().leftLine) scores->TraceScores();
      std::fprintf(stdout, "%s\n", RaceResultLine().c_str());
      std::fflush(stdout);
    });
  });
  return true;
}();

}  // namespace

namespace {

// The scripted runs' step "race": the race's result line as it stands.
Routine RunRaceStep(UiScriptRunner& runner, const UiScriptStep& step) {
  if (!Game::Instance()) {
    runner.Fail(step, "no race runs");
    co_return;
  }
  runner.Print("race: " + ResultLine().substr(std::string("race ").size()));
}

const bool raceStepAdded = UiScript::AddVerb({"race", "race", UiScript::NoWords, RunRaceStep});

}  // namespace

bool WatchRaceFrame(World& world) {
  RaceWatch& w = CurrentRace();
  if (!w.stopWanted) w.stopWanted = StopAfterFrame(world);
  if (!w.stopWanted) return false;
  if (w.request.challengeTo.empty() && w.request.challengePlay.empty()) return true;
  Main* main = Main::Instance();
  GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr;
  if (!ghosts || !ghosts->ChallengeHandOffPending()) return true;
  if (!w.handOffDeadline) {
    ChallengesWebService* service = main->ChallengesWebService();
    // The recording's own second, then the service's time-out.
    w.handOffDeadline = WallClock::Now() + 1.5 + (service ? service->Timeout() : 15.0f);
  }
  return WallClock::Now() >= *w.handOffDeadline;
}
std::string RaceResultLine() { return CurrentRace().leftLine ? *CurrentRace().leftLine : ResultLine(); }

}  // namespace content
