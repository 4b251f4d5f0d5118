#pragma once
// The start-up controller of the first scene. When first enabled it loads
// the player's state and starts the platform services, waits for the
// backend's remote configuration, lets it choose how the cross-promotion
// splash and the start-up ad are shown, signs the player in where the mode
// says so and loads "SceneMenu" in the background; its work ends when the
// menu scene replaces the first scene.
//
// Two pieces run on the backend SDK's pool threads: the end of its start
// (which subscribes to the fetch notice) and the fetch notice itself (which
// chooses the splash mode). They hand work to the main thread only through
// the job queue, which the per-frame step drains one job per frame.
//
// The start-up never waits for ever: a fetch that ended before the
// subscription counts as ended, without any notice within
// kFetchTimeoutSeconds it goes on without the splash, and a start-up ad that
// has not closed within kStartUpAdTimeoutSeconds counts as closed. Both are
// wall time: they wait on work outside the frame loop.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"

class GUI_SplashCrossPromotion;
class FadeEffect;
class ServiceLifetime;

class InitGame : public engine::MonoBehaviour {
 public:
  static constexpr double kFetchTimeoutSeconds = 10.0;
  static constexpr double kStartUpAdTimeoutSeconds = 30.0;

  InitGame();
  // Copies the authored references only.
  InitGame(const InitGame& other);
  ~InitGame() override;

  // ---- authored ----
  engine::Ref<GUI_SplashCrossPromotion> _guiCrosspromotion;
  engine::Ref<engine::GameObject> _buttonContinue;
  engine::Ref<FadeEffect> _fade;
  engine::Ref<engine::GameObject> _textAds;
  engine::Ref<engine::Image> _loadingWheel;
  engine::Ref<engine::GameObject> _loadingText;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  void LoadGame();
  void CheckSegmentID();
  // Safe from any thread.
  void EnqueueCallback(std::function<void()> job);
  // Handler of the remote configuration's fetch notice (a pool thread).
  void remoteConfigFetch();
  void InitializeSplashCrosspromotion();
  engine::Routine LoadStatusCheck();
  // Bound to the continue button. Acts once: later calls do nothing.
  void Continue();
  void CloseSplashCrossPromotion();
  // The start-up ad closed or was skipped.
  void OnAdClosed();
  void GPGSLogIn(std::function<void()> callback);
  void LoginGPS(std::function<void(bool)> loginCallback);
  void GetPlayerStatType(std::function<void()> callback);
  engine::Routine iLoadMainMenu();
  // A push notice of a challenge opens the menu on the challenge lobby.
  void SetFirstGui(const std::string& notificationType);

  bool AdOpened() const { return _adOpened; }
  // Continue has run: the start-up ad or the menu load is under way.
  bool LoadingMain() const { return _loadingMain; }

  // Where each start-up step is told, one line per step (the runner's
  // --trace-startup prints them); none by default. Safe from any thread.
  using TraceSink = std::function<void(const std::string& line)>;
  static void SetTraceSink(TraceSink sink);
  static void Trace(std::string_view line);

 private:
  bool SplashShown() const;
  bool InfoPanelOpen() const;
  // Chooses `mode` once, from whichever thread comes first (the fetch
  // notice, the time-out or a missing backend), and queues its jobs.
  void ChooseMode(CrossPromotionManager::Modes mode, std::string_view why);
  void QueueModeJobs(int mode);
  void SetUpMode(int mode);
  void StartMenuLoad();
  void SendSegmentEvent();
  engine::Routine iFetchTimeout();
  engine::Routine iStartUpAdTimeout();

  std::mutex _callbacksMutex;
  std::deque<std::function<void()>> _callbacks;
  bool _loaded = false;
  bool _adsRemoved = false;
  bool _buttonEnabled = false;
  std::atomic<int> _modeCrossPromotion{static_cast<int>(CrossPromotionManager::Modes::None)};
  std::function<void()> _callbackInit;
  bool _loadingMain = false;
  bool _adOpened = false;
  bool _adClosed = false;
  engine::AsyncOperationPtr _loadSceneOperation;

  bool _menuLoadStarted = false;
  std::atomic<bool> _modeChosen{false};
  std::atomic<int> _fetchSubscription{0};
  std::string _segmentEvent;
  // Ends when the controller goes, so late pool-thread work skips it.
  std::shared_ptr<ServiceLifetime> _lifetime;
};
