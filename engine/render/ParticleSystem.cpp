/*
 * Emits, moves and ages particles, driven each frame by Update. Three flags steer a run: playing_
 * lasts for the whole run, emitting_ while new particles may come, and paused_ freezes everything.
 * A system that does not loop stops emitting at its duration and stops playing once its particles
 * are dead. Stop ends the run at once, but unless told to clear, live particles still move until
 * they die.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderScene.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

ParticleSystem::~ParticleSystem() {
  if (slot_.registered())
    if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

template <class F> void ParticleSystem::forEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // Includes this system first.
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& ps) {
    const bool wasPaused = ps.paused_;
    ps.paused_ = false;
    if (wasPaused && ps.playing_) return;  // resume where it stood
    // Playing again while emitting does not restart the clock. A run that only waits for its last
    // particles goes past this line and starts over.
    if (ps.playing_ && ps.emitting_) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.time_ = 0.0f;
    ps.emitAccumulator_ = 0.0f;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  forEach(withChildren, [behavior](ParticleSystem& ps) {
    ps.playing_ = false;
    ps.paused_ = false;
    ps.emitting_ = false;
    ps.time_ = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& ps) {
    // A stopped system can be paused too while particles remain, which freezes them in place.
    if (ps.playing_ || !ps.particles_.empty()) ps.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) emitOne();
}

void ParticleSystem::emitOne() {
  // A direction spread evenly over the cone's cap.
  const float cosMax = std::cos(Mathf::Clamp(shapeAngle_, 0.0f, 180.0f) * Mathf::Deg2Rad);
  // Equal steps of height on a sphere cover equal areas, so height is what gets randomised. At 60
  // degrees cosMax is 0.5, and a random 0.5 gives cz 0.75.
  const float cz = 1.0f - rng_.value() * (1.0f - cosMax);
  // The max keeps rounding from handing sqrt a negative number.
  const float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
  const float theta = rng_.Range(0.0f, 2.0f * Mathf::PI);
  const Vector3 local{sz * std::cos(theta), sz * std::sin(theta), cz};
  const Transform* t = transform();
  Particle p;
  // Position and rotation are read at birth only, so later moves of the object do not carry its
  // particles along.
  p.position = t->position();
  p.velocity = (t->rotation() * local) * startSpeed_;
  p.color = startColor_;
  p.size = startSize_;
  p.startLifetime = startLifetime_;
  p.remainingLifetime = startLifetime_;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negated test so that NaN is turned away as well.
  if (paused_ || !(seconds > 0.0f)) return;
  const Vector3 gravity{0.0f, -kGravity * gravityModifier_, 0.0f};
  for (Particle& p : particles_) {
    p.remainingLifetime -= seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // The dead go before new particles are emitted, which frees their places under maxParticles_.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (playing_ && emitting_) {
    time_ += seconds;
    if (emissionEnabled_) {
      emitAccumulator_ += emissionRate_ * seconds;
      const int n = static_cast<int>(std::floor(emitAccumulator_));
      // Carries the fraction over: at rate 10 and steps of 0.25 s, 2.5 emits 2 and keeps 0.5, so
      // the next step emits 3.
      emitAccumulator_ -= static_cast<float>(n);
      Emit(n);
    }
    if (time_ >= duration_) {
      if (loop_ && duration_ > 0.0f) {
        // Keeps the overshoot, so 5.5 in a duration of 5 becomes 0.5. The check above keeps a zero
        // duration out of fmod.
        time_ = std::fmod(time_, duration_);
      } else {
        emitting_ = false;
      }
    }
  }
  // A finished one-shot system stops once its last particle has died.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  RenderScene::Get().add(this);
  if (playOnAwake_ && !playing_) Play(false);
}

// The flags and particles stay, so a playing system goes on where it stood when enabled again.
void ParticleSystem::OnDisable() {
  if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

void ParticleSystem::Update() {
  if (!paused_ && (playing_ || !particles_.empty())) Simulate(Time::deltaTime() * simulationSpeed_);
}

}  // namespace engine
