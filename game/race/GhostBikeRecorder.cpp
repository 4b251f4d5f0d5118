/*
 * Copies a moving bike's pose, velocity and race clock into a growing list of samples. SetRecord
 * comes first: it keeps the references, fills the record's header values and sets the active flag
 * without which Update does nothing. FinishRecord leaves that flag set, so sampling goes on while
 * iFinish waits; iFinish then clears it and hands the record over.
 */
#include "game/race/GhostBikeRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Configuration.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"
#include "game/world/WeatherController.h"

using namespace engine;

void GhostBikeRecorder::SetRecord(GameObject* playerbike, int trafficseed) {
  if (_debug) Debug::Log("Recording Ghost Bike...");
  _active = true;
  _playerbike = playerbike;
  _rigidbody = playerbike ? playerbike->GetComponent<Rigidbody>() : nullptr;
  _playerbikeController = playerbike ? playerbike->GetComponent<CarController>() : nullptr;

  Configuration& config = Configuration::Instance();
  // TakeSample only appends, so a new record is needed to drop the samples of an earlier run.
  _ghost = GhostBike();
  if (CarController* controller = _playerbikeController.get()) {
    _ghost.Bike(controller->BikeType());
    _ghost.Category(controller->BikeCategory());
  }
  _ghost.Color(config.Bike().GetCarColorRGB(config.Bike().GetBike()));
  _ghost.Driver(config.getDriverType());
  _ghost.PlayerName(config.GetPlayerName());
  _ghost.Country(config.GetCountry());
  _ghost.TrafficSeed(trafficseed);
  if (WeatherController* weather = WeatherController::Instance()) _ghost.Weather(weather->GetWeather());
  if (Game* game = Game::Instance()) _ghost.Night(game->NightMode());
  // The first sample is taken at once, whatever the frame time.
  _timer = 0.0f;
  TakeSample();
}

void GhostBikeRecorder::Update() {
  if (_active) RecordState(Time::deltaTime());
}

void GhostBikeRecorder::RecordState(float frameTime) {
  GameObject* bike = _playerbike.get();
  if (!bike) return;  // the bike is gone: sampling stops, delivery does not
  // Counts down from 0.25: with frames of 0.1 s the timer goes 0.15, 0.05, -0.05, and the third
  // frame samples.
  _timer -= frameTime;
  if (_timer >= 0.0f) return;
  TakeSample();
}

void GhostBikeRecorder::TakeSample() {
  GameObject* bike = _playerbike.get();
  if (!bike) return;
  _timer = kSampleInterval;
  sGhostState s;
  s.position = bike->transform()->position();
  if (CarController* controller = _playerbikeController.get()) s.rotation = controller->GetCalculatedRotation(false);
  if (Rigidbody* body = _rigidbody.get()) s.velocity = body->velocity();
  Game* game = Game::Instance();
  s.time = game ? game->Timer() : 0.0f;
  _ghost.States().push_back(s);
}

void GhostBikeRecorder::FinishRecord(std::function<void(const GhostBike&)> callback) {
  _callback = std::move(callback);
  if (!_active) return;
  // A second call during the wait starts the second over, so the record is delivered once, to the
  // latest callback.
  StopCoroutine(_finishRoutine);
  _finishRoutine = StartCoroutine(iFinish());
}

Routine GhostBikeRecorder::iFinish() {
  co_await WaitForSeconds(kAfterFinish);
  _active = false;
  // Looked up only after the wait, during which the race may have gone.
  Game* game = Game::Instance();
  if (!game || !game->getWinRace()) co_return;
  _ghost.Time(game->getFinishRaceTime());
  if (_callback) _callback(_ghost);
}
