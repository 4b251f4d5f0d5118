#pragma once
// The menu's sound player: one audio source that plays the button, scroll,
// buy and upgrade clips once each, over whatever it is playing. Screens find
// it through Instance(), looked up again after a scene change.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UISoundController : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::AudioClipPtr _buttonSound;
  engine::AudioClipPtr _buySound;
  engine::AudioClipPtr _scrollSound;
  engine::AudioClipPtr _upgradeSound;

  // The cached controller while it lives, else the first one in the loaded
  // scenes; none when the scene has none.
  static UISoundController* Instance();

  void playButtonSound() { Play(_buttonSound); }
  void playScrollSound() { Play(_scrollSound); }
  void playBuySound() { Play(_buySound); }
  void playUpgradeSound() { Play(_upgradeSound); }

  // How many clips it was asked to play (tests and scripted checks read it).
  int playedCount() const { return _played; }
  const engine::AudioClip* lastPlayed() const { return _last.get(); }

  void Awake() override;

 private:
  void Play(const engine::AudioClipPtr& clip);

  static engine::Ref<UISoundController> _instance;
  engine::Ref<engine::AudioSource> _source;
  engine::AudioClipPtr _last;
  int _played = 0;
};
