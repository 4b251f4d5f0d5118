// The first scene of the game, "SceneInit": the persistent root with the
// services that outlive every scene, the ads bridge, the switched object of
// the outside ad network, the start-up controller and what it shows while
// the game starts (loading text and wheel, the ad notice, the
// cross-promotion splash with its info panel, the continue button and the
// full-screen fade).
//
// Runner options added here:
//   --trace-startup   one line per start-up step on standard output
//   --exit-when-menu  stop once the menu scene shows its first screen
#include <cstdio>
#include <memory>
#include <string>

#include "content/BootScene.h"
#include "content/MenuFirstScreen.h"
#include "content/race/GhostContent.h"
#include "content/race/StoryLevels.h"
#include "content/ui/UiBuild.h"
#include "content/world/RoadModules.h"
#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/ads/GUI_SplashCrossPromotion.h"
#include "game/ads/InfoPanelController.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoNativeShare.h"
#include "game/ads/SayolloConfig.h"
#include "game/core/AchievementsManager.h"
#include "game/core/InitGame.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/core/SoundManager.h"
#include "game/race/SavedGamesManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GooglePlayServicesCloud.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/services/GooglePlayServicesPlayerStats.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/store/MyStore.h"
#include "game/ui/FadeEffect.h"
#include "game/ui/GuiManager.h"
#include "game/ui/localisation/InitializeLanguage.h"

using namespace engine;
namespace ui = content::ui;

namespace {

// This constant is fixed at compile time, so it is ready when the registration near the end of the
// file uses it during static initialisation.
constexpr const char* kSceneName = "SceneInit";

// The maker's apps the splash can promote.
struct PromotedApp {
  // The three text pointers refer to string literals, which live for the whole run, so nobody
  // frees them.
  const char* id;
  const char* name;
  const char* url;
  // The two colours become two separate sprites of the app's entry in BuildSplash, picture first
  // and face second.
  Color picture;
  Color face;
};

// The order of the rows is the order of the entries in the splash's _adsInfo. A new app needs only
// a new row here, because BuildSplash walks the whole table.
const PromotedApp kPromotedApps[] = {
    {"APPA", "Kyrel Rally", "https://apps.kyrel.example/rally", {0.15f, 0.45f, 0.85f, 1.0f}, {0.10f, 0.30f, 0.60f, 1.0f}},
    {"APPB", "Kyrel Drift", "https://apps.kyrel.example/drift", {0.85f, 0.35f, 0.15f, 1.0f}, {0.60f, 0.22f, 0.08f, 1.0f}},
};

}  // namespace

// The list is built anew at each call, so each caller owns its copy and may change it. Keep one
// entry per language: nothing here settles which of two entries for the same language would be
// used.
std::vector<TextLanguage> content::CrossPromotionInfoTexts() {
  return {
    {SystemLanguage::English, "These are other games by our studio. Tap one to see it in the store."},
    {SystemLanguage::Spanish, "Estos son otros juegos de nuestro estudio. Toca uno para verlo en la tienda."},
    {SystemLanguage::Portuguese, "Estes são outros jogos do nosso estúdio. Toque em um para vê-lo na loja."},
    {SystemLanguage::French, "Voici d'autres jeux de notre studio. Touchez-en un pour le voir dans la boutique."},
    {SystemLanguage::German, "Das sind weitere Spiele unseres Studios. Tippe eines an, um es im Store zu sehen."},
    {SystemLanguage::Italian, "Questi sono altri giochi del nostro studio. Toccane uno per vederlo nello store."},
  };
}

namespace {

// A plain picture of one colour (the promoted apps have no artwork yet).
SpritePtr ColourSprite(const Color& colour) {
  // Each call makes its own texture, so a promoted app costs two of them. The size is arbitrary
  // because all pixels are equal, but the Rect below must cover the same 4 by 4 pixels.
  auto texture = Texture2D::Create(4, 4);
  texture->Fill(colour);
  // Fill changes the pixels and Apply makes the change take effect, so Apply has to come after it.
  texture->Apply();
  return Sprite::Create(texture, Rect(0.0f, 0.0f, 4.0f, 4.0f));
}

// The text is set as it stands. Text that follows the player's language goes through ui::Localise
// with a key instead, as the loading text does.
GameObject* Label(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                  Vector2 size, int fontSize, const std::string& text) {
  GameObject* go = ui::Child(name, parent, anchorMin, anchorMax, position, size);
  ui::AddLabel(*go, fontSize, TextAnchor::MiddleCenter)->setText(text);
  return go;
}

}  // namespace

// The services that every scene uses live under the persistent root.
void content::BuildPersistentRoot() {
  // Everything below hangs under this object's transform and so shares its life. A service placed
  // elsewhere would belong to the scene and not to the root.
  GameObject* root = GameObject::Create("Main");
  root->AddComponent<Main>();
  root->AddComponent<SoundManager>();
  root->AddComponent<PrefabsList>()->_Roads = content::RoadModuleTemplates();
  Transform* under = root->transform();

  GameObject::Create("GuiManager", under)->AddComponent<GuiManager>();
  GameObject::Create("MyStore", under)->AddComponent<MyStore>();

  // The four fields are filled after AddComponent has returned, so code that runs inside that call
  // can't use them yet. Each manager gets a child object of its own under the backend.
  auto* backend = GameObject::Create("FirebaseManager", under)->AddComponent<FirebaseManager>();
  Transform* managers = backend->transform();
  backend->Messaging = GameObject::Create("Messaging", managers)->AddComponent<FirebaseMessagingManager>();
  backend->Analytics = GameObject::Create("Analytics", managers)->AddComponent<FirebaseAnalyticsManager>();
  backend->DynamicLinks = GameObject::Create("DynamicLinks", managers)->AddComponent<FirebaseDynamicLinksManager>();
  backend->RemoteConfig = GameObject::Create("RemoteConfig", managers)->AddComponent<FirebaseRemoteConfigManager>();

  GameObject* games = GameObject::Create("GooglePlayServices", under);
  // The handler, the player statistics and the cloud component share one object, unlike the
  // backend's managers. Only the statistics are handed to the handler through a field.
  auto* handler = games->AddComponent<GooglePlayServicesHandler>();
  handler->PlayerStats = games->AddComponent<GooglePlayServicesPlayerStats>();
  games->AddComponent<GooglePlayServicesCloud>();

  // The cloud save, reached through Main::SavedGames.
  GameObject::Create("SavedGamesManager", under)->AddComponent<SavedGamesManager>();
  GameObject::Create("WyqAnalyticsController", under)->AddComponent<WyqAnalyticsController>();
  content::AddCrossPromotion(under);
  content::AddStoryMode(under);
  content::AddGhosts(under);
  // Here for the whole run, so menu purchases and paints count too.
  GameObject::Create("AchievementsManager", under)->AddComponent<AchievementsManager>();
}

namespace {

// Builds the splash from the outside in: its data first, then one slot per advert, then the info
// button and panel. The button callbacks keep a Ref and test what get() answers, so a click does
// nothing when that is null. The splash is returned hidden, and BuildScene hands it to InitGame.
GUI_SplashCrossPromotion* BuildSplash(Transform* canvas) {
  GameObject* go = ui::FillChild("GUI_SplashCrossPromotion", canvas);
  ui::AddImage(*go, {0.05f, 0.06f, 0.09f, 1.0f});
  auto* splash = go->AddComponent<GUI_SplashCrossPromotion>();
  Ref<GUI_SplashCrossPromotion> self(splash);

  // The entry's order differs from that of PromotedApp: id, picture, face, address, name. Id,
  // address and name have the same type here, so swapping them would still compile.
  for (const PromotedApp& app : kPromotedApps)
    splash->_adsInfo.push_back({app.id, ColourSprite(app.picture), ColourSprite(app.face), app.url, app.name});

  GameObject* panel = ui::Child("PanelCrossPromotion", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f},
                                {900.0f, 420.0f});
  splash->_panelCrossPromotion = panel;
  for (int i = 0; i < GUI_SplashCrossPromotion::kSlots; ++i) {
    // Slot 0 goes left and every later one right. With centred pivots the 380 wide slots cover
    // -415 to -35 and 35 to 415, inside the 900 wide panel. A third slot would land on the second
    // and needs another formula.
    const float x = i == 0 ? -225.0f : 225.0f;
    GameObject* slot = ui::Child("Ad" + std::to_string(i), panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {x, 40.0f}, {380.0f, 300.0f});
    // White, so that the app's pictures show in their own colours.
    auto* picture = ui::AddImage(*slot, Color::white(), false);
    // The button hangs below its slot's lower edge. The index is captured by value, so each button
    // keeps its own number after the loop has moved on.
    Button* button = ui::AddButton("Button", slot->transform(), "", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -50.0f},
                                   {300.0f, 70.0f}, Color::white(), [self, i] {
                                     if (GUI_SplashCrossPromotion* s = self.get()) s->GoToUrl(i);
                                   });
    // Entries are pushed in loop order, so the index a button passes to GoToUrl is also the
    // position of its entry in this list.
    splash->_adsButton.push_back({picture, button, "", ""});
  }

  Button* infoButton =
      ui::AddButton("ButtonInfo", go->transform(), "", {1.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, -60.0f}, {70.0f, 70.0f},
                    ui::colors::kButtonQuiet, [self] {
                      if (GUI_SplashCrossPromotion* s = self.get()) s->ShowInfoPanel();
                    });
  Label("Text", infoButton->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, 40, "i");

  GameObject* info = ui::Child("PanelInfo", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800.0f, 360.0f});
  ui::AddImage(*info, ui::colors::kWindow);
  // The label stretches over the upper 70 percent of the panel, leaving the rest to the close
  // button. Under stretched anchors the size is added to the anchored area: 800 - 60 = 740 wide
  // and 0.7 * 360 - 40 = 212 high.
  auto* infoText = ui::AddLabel(*ui::Child("Text", info->transform(), {0.0f, 0.3f}, {1.0f, 1.0f}, {}, {-60.0f, -40.0f}),
                                28, TextAnchor::MiddleCenter);
  auto* infoPanel = info->AddComponent<InfoPanelController>();
  infoPanel->m_KyrelText = infoText;
  infoPanel->m_TextLanguages = content::CrossPromotionInfoTexts();
  // The splash's panel is shown again from the info button, so its close
  // button hides it rather than destroying it.
  ui::AddButton("ButtonClose", info->transform(), "txtBack", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f},
                {260.0f, 70.0f}, ui::colors::kButton, [self] {
                  if (GUI_SplashCrossPromotion* s = self.get()) s->CloseInfoPanel();
                });
  // The panel is hidden only once its text, languages and close button are in place. From then on
  // the splash's ShowInfoPanel and CloseInfoPanel are what the buttons call.
  info->SetActive(false);
  splash->_panelInfo = info;

  // The start-up controller shows the splash when the mode says so.
  go->SetActive(false);
  return splash;
}

// The persistent root comes first and the start-up controller last, since the controller's fields
// point at objects made in between. Under the canvas the order of creation also matters, because
// later siblings draw over earlier ones: background, loading items, splash, continue button.
void BuildScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->setTag("MainCamera");

  content::BuildPersistentRoot();

  // The object takes its name from the class's own constant, so a rename belongs there and not
  // here.
  GameObject* ads = GameObject::Create(QzoAds::kObjectName);
  ads->AddComponent<QzoAds>();
  ads->AddComponent<QzoNativeShare>();

  // A stand-in for the outside in-game ad network's object, which its
  // switch turns on or off by the remote configuration.
  GameObject::Create("Sayollo")->AddComponent<SayolloConfig>();

  GameObject::Create("InitializeLanguage")->AddComponent<InitializeLanguage>();

  // The fade stays null when the template can't be loaded, and InitGame then receives null in
  // _fade.
  FadeEffect* fade = nullptr;
  if (GameObject* fadeTemplate = Resources::Load("FadeEffect")) {
    GameObject* instance = Instantiate(fadeTemplate);
    // The copy gets the plain name, whatever name Instantiate gave it.
    instance->setName("FadeEffect");
    fade = instance->GetComponent<FadeEffect>();
  }

  Transform* under = ui::OverlayCanvas("CanvasInit");

  ui::AddImage(*ui::FillChild("Background", under), ui::colors::kCover, false);
  GameObject* loadingText = ui::Child("LoadingText", under, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f}, {600.0f, 60.0f});
  ui::AddLabel(*loadingText, 32, TextAnchor::MiddleCenter);
  ui::Localise(*loadingText, "txtLoading");
  GameObject* wheel = ui::Child("LoadingWheel", under, {1.0f, 0.0f}, {1.0f, 0.0f}, {-80.0f, 80.0f}, {80.0f, 80.0f});
  auto* wheelImage = ui::AddImage(*wheel, ui::colors::kButton, false);
  GameObject* textAds = Label("TextAds", under, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 50.0f}, 24,
                              "An advert may be shown before the game starts.");

  GUI_SplashCrossPromotion* splash = BuildSplash(under);

  GameObject* initObject = GameObject::Create("InitGame");
  auto* init = initObject->AddComponent<InitGame>();
  // The button's callback is made before the controller's fields are filled, and it holds a Ref so
  // that a click with no controller left does nothing.
  Ref<InitGame> initRef(init);
  // The button has the same anchor and position as the loading text, so the two overlap when both
  // are shown. It therefore starts hidden, further down.
  Button* cont = ui::AddButton("ButtonContinue", under, "", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f},
                               {360.0f, 80.0f}, ui::colors::kButton, [initRef] {
                                 if (InitGame* i = initRef.get()) i->Continue();
                               });
  Label("Text", cont->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, 32, "CONTINUE");
  cont->gameObject()->SetActive(false);

  // These fields are set after AddComponent has returned, once all the objects exist. Anything
  // InitGame does during that call must not count on them.
  init->_guiCrosspromotion = splash;
  init->_buttonContinue = cont->gameObject();
  init->_fade = fade;
  init->_textAds = textAds;
  init->_loadingWheel = wheelImage;
  init->_loadingText = loadingText;
}

// The variable exists so that the call runs during static initialisation, before main. BuildScene
// is only handed over here, not run.
const bool registered = SceneManager::RegisterScene(kSceneName, BuildScene, 0);

// ---- runner options -------------------------------------------------------------

const bool options = [] {
  // The names must match the strings given to ExtraOption below, letter for letter.
  RunnerExtensions::AddOption({"--trace-startup", false, "print one line per start-up step"});
  RunnerExtensions::AddOption({"--exit-when-menu", false, "stop once the menu shows its first screen"});
  RunnerExtensions::AddHelpText("Keys: arrows or WASD steer, throttle and brake, Space is nitro, Escape is back.\n");
  // The callback's options parameter hides the constant of the same name that this lambda
  // initialises.
  RunnerExtensions::OnWorldCreated([](World& world, const RunOptions& options) {
    // The plugins' stand-ins are in place before the first scene calls them.
    JavaBridge::Instance();

    // Only the presence of each option counts; a value is not looked at.
    const bool trace = ExtraOption(options, "--trace-startup").has_value();
    const bool exitWhenMenu = ExtraOption(options, "--exit-when-menu").has_value();
    if (trace) {
      InitGame::SetTraceSink([](const std::string& line) {
        std::fprintf(stdout, "startup: %s\n", line.c_str());
        // Standard output is usually buffered in blocks when it goes to a file or pipe. Flushing
        // after each line lets a reader follow the start-up live and keeps the lines if the
        // process is killed.
        std::fflush(stdout);
      });
    }
    // Either option alone needs the hook: tracing for the menu line, the other for the quit.
    // Without both, no per-frame work is added.
    if (!trace && !exitWhenMenu) return;
    // The flag must outlive this callback and stay common to all copies of the hook, so it is
    // shared and not captured as a plain bool.
    auto reported = std::make_shared<bool>(false);
    World* target = &world;
    world.AddHook(HookPhase::EndOfFrame, [target, reported, exitWhenMenu] {
      // The hook stays installed after its work is done. This test keeps it to one report and one
      // quit request.
      if (*reported) return;
      std::string screen = content::MenuFirstScreen();
      // An empty name means the menu isn't showing a screen yet, so the hook asks again at the end
      // of the next frame.
      if (screen.empty()) return;
      *reported = true;
      // Trace is called even when only the exit option was given and no sink was set here.
      InitGame::Trace("menu open on " + screen);
      if (exitWhenMenu) target->RequestQuit();
    });
  });
  return true;
}();

}  // namespace

// Answers the name of the first active object tagged Gui once the menu scene is loaded. An empty
// string stands for no world, no menu scene or no active screen, so callers can poll it at any
// point of the start-up. With several active screens, the search order decides.
std::string content::MenuFirstScreen() {
  World* world = World::currentOrNull();
  if (!world || !world->sceneByName("SceneMenu")) return "";
  for (GameObject* screen : GameObject::FindGameObjectsWithTag("Gui"))
    if (screen->activeInHierarchy()) return screen->name();
  return "";
}
