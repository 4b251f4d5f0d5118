#include "game/ui/FadeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void FadeEffect::Start() { DontDestroyOnLoad(gameObject()); }

void FadeEffect::FadeIn(std::function<void()> callback) { Begin(0.0f, 1.0f, _totalTimeIn, std::move(callback)); }

void FadeEffect::FadeOut(std::function<void()> callback) { Begin(1.0f, 0.0f, _totalTimeOut, std::move(callback)); }

void FadeEffect::Begin(float from, float to, float totalTime, std::function<void()> callback) {
  if (_running) StopCoroutine(_running);
  _running = StartCoroutine(iFade(from, to, totalTime, std::move(callback)));
}

Routine FadeEffect::iFade(float from, float to, float totalTime, std::function<void()> callback) {
  Color initial = _sprite ? _sprite->color() : Color{};
  initial.a = from;
  Color end = initial;
  end.a = to;
  if (_sprite) _sprite->setColor(initial);
  float elapsed = 0.0f;
  while (elapsed < totalTime) {
    elapsed += Time::deltaTime();
    float t = Mathf::Clamp01(elapsed / totalTime);
    if (_sprite) {
      _sprite->setColor(Color{initial.r + (end.r - initial.r) * t, initial.g + (end.g - initial.g) * t,
                              initial.b + (end.b - initial.b) * t, initial.a + (end.a - initial.a) * t});
    }
    co_await NextFrame();
  }
  _running = RoutineHandle{};
  if (callback) callback();
}
