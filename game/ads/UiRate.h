#pragma once
// The rating prompt "UiRate". One of two forms: a star rating that sends
// only four and five stars on to the store page, or the store invitation at
// once. Rating in the store, or confirming one to three stars, answers the
// prompt for good ("IsRatePushed"); later and close leave it to a later run.
//
// The form: with debug tools, the debug preference "RateConEstrellas"; else
// the remote property "enable_rate" (default 0). Only 1 asks for stars.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiRate : public engine::MonoBehaviour {
 public:
  static constexpr const char* kDebugStarsPref = "RateConEstrellas";
  static constexpr int kDefaultEnableRate = 0;
  // Seconds the end-of-race screen waits before it opens the prompt.
  static constexpr float kOpenDelaySeconds = 2.0f;

  // ---- authored ----
  engine::Ref<engine::GameObject> _starsRateContainer;
  std::vector<engine::Ref<engine::GameObject>> _goldStars;  // lit stars, first to fifth
  engine::Ref<engine::GameObject> _btnAcceptRate;
  engine::Ref<engine::GameObject> _thankYouContainer;
  engine::Ref<engine::GameObject> _goPlayStoreContainer;

  // Button handlers.
  void pressStar(int stars);
  void pressStarsRate();
  void pressRate();
  void pressLater();
  void pressClose();

  int rateValue() const { return _rateValue; }

  // The end-of-race screen's offer of the prompt: when the rate
  // configuration allows it, this run is marked as prompted and "UiRate"
  // opens kOpenDelaySeconds later, a routine of `screen`. Answers whether
  // it was due.
  static bool OpenAfterRaceIfDue(engine::MonoBehaviour& screen);

  void Start() override;
  void Update() override;

 private:
  static int FormSwitch();
  void Close(const char* button);

  int _rateValue = 0;
  bool _closed = false;  // a second tap in the same frame acts once
};
