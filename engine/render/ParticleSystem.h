#pragma once
// A particle system with a small CPU simulation that every backend shares:
// particles are emitted at the object's position into a cone around its +z,
// move in world space under an optional gravity share and die at the end of
// their lifetime. The simulation runs in Update on scaled time; a backend
// only draws the particles it finds here.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderSlot.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color color;
  float size = 1.0f;
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
};

class ParticleSystem : public Behaviour {
 public:
  ~ParticleSystem() override;

  // Starts (or resumes after Pause); a system already playing carries on.
  // withChildren also reaches the particle systems of child objects.
  void Play(bool withChildren = true);
  // Stops emitting; with StopEmitting the live particles play out.
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Freezes emission and particles until Play.
  void Pause(bool withChildren = true);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits `count` particles at once (up to maxParticles).
  void Emit(int count);
  // Advances the simulation by `seconds` (Update calls it with the frame time).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds since Play within the current cycle of `duration`.
  float time() const { return time_; }

  float duration() const { return duration_; }
  void setDuration(float s) { duration_ = s; }
  bool loop() const { return loop_; }
  void setLoop(bool l) { loop_ = l; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool p) { playOnAwake_ = p; }
  float startLifetime() const { return startLifetime_; }
  void setStartLifetime(float s) { startLifetime_ = s; }
  float startSpeed() const { return startSpeed_; }
  void setStartSpeed(float s) { startSpeed_ = s; }
  float startSize() const { return startSize_; }
  void setStartSize(float s) { startSize_ = s; }
  Color startColor() const { return startColor_; }
  void setStartColor(const Color& c) { startColor_ = c; }
  int maxParticles() const { return maxParticles_; }
  void setMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }
  float gravityModifier() const { return gravityModifier_; }
  void setGravityModifier(float g) { gravityModifier_ = g; }
  float simulationSpeed() const { return simulationSpeed_; }
  void setSimulationSpeed(float s) { simulationSpeed_ = s; }
  // Particles per second while emitting.
  float emissionRateOverTime() const { return emissionRate_; }
  void setEmissionRateOverTime(float rate) { emissionRate_ = rate < 0.0f ? 0.0f : rate; }
  bool emissionEnabled() const { return emissionEnabled_; }
  void setEmissionEnabled(bool e) { emissionEnabled_ = e; }
  // Half-angle in degrees of the emission cone around +z.
  float shapeAngle() const { return shapeAngle_; }
  void setShapeAngle(float degrees) { shapeAngle_ = degrees; }
  // Seeds the system's own generator (the shared game generator is never
  // drawn from, so effects cannot disturb a seeded sequence).
  void setRandomSeed(uint32_t seed) { rng_.InitState(seed); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class RenderScene;
  template <class F> void forEach(bool withChildren, F&& f);
  void emitOne();

  float duration_ = 5.0f;
  bool loop_ = true;
  bool playOnAwake_ = true;
  float startLifetime_ = 5.0f;
  float startSpeed_ = 5.0f;
  float startSize_ = 1.0f;
  Color startColor_ = Color::white();
  int maxParticles_ = 1000;
  float gravityModifier_ = 0.0f;
  float simulationSpeed_ = 1.0f;
  float emissionRate_ = 10.0f;
  bool emissionEnabled_ = true;
  float shapeAngle_ = 25.0f;

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitAccumulator_ = 0.0f;
  std::vector<Particle> particles_;
  RandomGenerator rng_{0};
  RenderSlot slot_;
};

}  // namespace engine
