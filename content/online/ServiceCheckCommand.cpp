// `redline --headless --check-service`: asks the configured web service for
// its time, its health and version, then signs in with the player's social
// id and fetches the player's record, one line per step:
//   service url=<scheme://host:port/path>
//   service time=<yyyy/MM/dd HH:mm:ss>
//   service info healthy=<True|False> version=<v>
//   service player id=<player id> social=<social id>
// A failed step prints "service <step> error code=<c> message=<m>". Exit 0
// when every step held and the service is healthy, else 4. Every request has
// the web service's time-out, so the check always ends.
//
// `--trace-online` prints one line per finished web-service call.
#include <cstdio>
#include <string>

#include "engine/app/Runner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/online/ChallengeSocialId.h"
#include "game/online/DateTimeWebServiceClient.h"
#include "game/online/webservice/OnlineTrace.h"
#include "game/online/webservice/OrvClient.h"
#include "game/online/webservice/WebServiceSettings.h"

using namespace engine;
using namespace Orv;

namespace content {
namespace {

constexpr const char* kCheckOption = "--check-service";
constexpr const char* kTraceOption = "--trace-online";
constexpr const char* kCheckScene = "ServiceCheck";
constexpr int kCheckFailedExit = 4;

void Print(const std::string& line) {
  std::fprintf(stdout, "%s\n", line.c_str());
  // Flushed line by line, because stdout to a pipe or file is normally buffered and a reader would
  // otherwise see the steps only at the end.
  std::fflush(stdout);
}

void PrintError(const std::string& step, const OrvError& error) {
  Print("service " + step + " error code=" + std::to_string(error.Code) + " message=" + error.Message);
}

// "scheme://host:port/path" of `url`: no user, query or fragment.
std::string ShownUrl(const std::string& url) {
  // Without '?' or '#' the search gives npos, and substr then keeps the whole string.
  std::string shown = url.substr(0, url.find_first_of("?#"));
  size_t hostStart = shown.find("://");
  hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
  size_t pathStart = shown.find('/', hostStart);
  size_t at = shown.rfind('@', pathStart == std::string::npos ? shown.size() : pathStart);
  if (at != std::string::npos && at >= hostStart) shown.erase(hostStart, at + 1 - hostStart);
  return shown;
}

// Runs the steps as one coroutine. The callbacks capture its locals by reference, which works
// because the coroutine waits for each answer before going on. A failure clears held but does not
// stop the later steps, except that the player is fetched only after a sign-in.
class ServiceCheck : public MonoBehaviour {
 protected:
  void Start() override { StartCoroutine(iCheck()); }

 private:
  Routine iCheck() {
    bool held = true;
    Print("service url=" + ShownUrl(WebServiceSettings::Url()));

    bool answered = false;
    GetComponent<DateTimeWebServiceClient>()->GetTime([&](const DateTime& date, const std::optional<OrvError>& e) {
      // Set before the reply is looked at, so the wait below ends on failures too.
      answered = true;
      if (e) {
        PrintError("time", *e);
        held = false;
      } else if (date == DateTime::MinValue()) {
        // A reply can come without an error and still hold no time; MinValue marks that case, and
        // it counts as a failure with code -1.
        PrintError("time", OrvError{"the reply held no time", -1});
        held = false;
      } else {
        Print("service time=" + date.ToString(DateTimeWebServiceClient::kTimeFormat));
      }
    });
    co_await WaitUntil([&] { return answered; });

    OrvClient* client = GetComponent<OrvClient>();
    // Cleared before the request goes out: clearing it afterwards would lose an answer given
    // during the call itself, and the wait would not end.
    answered = false;
    client->challenges->RequestServiceInfo([&](auto info, const std::optional<OrvError>& e) {
      answered = true;
      if (e || !info) {
        PrintError("info", e.value_or(OrvError{"no service information", -1}));
        held = false;
        return;
      }
      // A missing key reads as an empty text, so a reply without "healthy" fails the exact
      // comparison with "True" below.
      auto text = [&](const char* key) {
        auto it = info->find(key);
        return it == info->end() ? std::string() : it->second;
      };
      Print("service info healthy=" + text("healthy") + " version=" + text("version"));
      if (text("healthy") != "True") held = false;
    });
    co_await WaitUntil([&] { return answered; });

    std::string socialId = ChallengeSocialId::Get();
    Social::Model::PlayerPlatformIdCollection ids;
    ids.FacebookId(socialId);
    answered = false;
    bool signedIn = false;
    client->authentication->Authenticate(ids, [&](auto session, const std::optional<OrvError>& e) {
      answered = true;
      if (e) {
        PrintError("authenticate", *e);
        return;
      }
      signedIn = true;
      // The session is handed over before the coroutine resumes, so this call has been made when
      // the player is requested.
      client->AcceptSession(session);
    });
    co_await WaitUntil([&] { return answered; });

    if (signedIn) {
      answered = false;
      client->players->GetOrCreatePlayer(ids, [&](auto player, const std::optional<OrvError>& e) {
        answered = true;
        if (e || !player) {
          PrintError("player", e.value_or(OrvError{"no player", -1}));
          // signedIn also stands for the player step from here on, so a failed fetch reaches held
          // through the test after the wait.
          signedIn = false;
          return;
        }
        Print("service player id=" + player->PlayerId + " social=" + socialId);
      });
      co_await WaitUntil([&] { return answered; });
    }
    if (!signedIn) held = false;

    RunnerExtensions::Control().exitCode = held ? 0 : kCheckFailedExit;
    World::current().RequestQuit();
  }
};

// The check and the clients it asks for share one object, since GetComponent looks only on its own
// object.
void BuildCheckScene() {
  GameObject* holder = GameObject::Create("OrvClient");
  holder->AddComponent<ChallangeMatchmaking::ChallengeHttpClient>();
  holder->AddComponent<ChallangeMatchmaking::MatchHttpClient>();
  holder->AddComponent<Social::MultiPlatformAuthClient>();
  holder->AddComponent<Social::PlayerHttpClient>();
  holder->AddComponent<Social::FriendHttpClient>();
  holder->AddComponent<ChallangeMatchmaking::NotificationsHttpClient>();
  holder->AddComponent<OrvClient>();
  holder->AddComponent<DateTimeWebServiceClient>();
  holder->AddComponent<ServiceCheck>();
}

[[maybe_unused]] const bool g_registered = [] {
  SceneManager::RegisterScene(kCheckScene, BuildCheckScene);
  RunnerExtensions::AddOption({kCheckOption, false, "check the web service (webservice.url) and exit: 0 healthy, 4 not"});
  RunnerExtensions::AddOption({kTraceOption, false, "print one line per finished web-service call"});
  RunnerExtensions::OnWorldCreated([](World&, const RunOptions& options) {
    // Tracing is handled first because the return below leaves when only the trace option was
    // given; the two options work separately or together.
    if (ExtraOption(options, kTraceOption)) Util::OnlineTrace::Enable(Print);
    if (!ExtraOption(options, kCheckOption)) return;
    RunControl& control = RunnerExtensions::Control();
    control.firstScene = kCheckScene;
    control.endsItself = true;
  });
  return true;
}();

}  // namespace
}  // namespace content
