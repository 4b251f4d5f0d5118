#pragma once
// Components give game objects their behaviour. The lifecycle, in order:
//   Awake      once, when the object is first active in a loaded scene
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first FixedUpdate/Update/LateUpdate,
//              never inside the code that created it (fields set right after
//              AddComponent are seen). A component created during a notice
//              starts at the beginning of the next phase of the frame.
//   FixedUpdate, Update, LateUpdate   (Behaviour only) each physics step / frame
//   OnDisable  when it stops being active and enabled
//   OnDestroy  once, when destroyed, if Awake ran
// Physics notices (OnTriggerEnter/Exit, OnCollisionEnter) and the application
// notices (OnApplicationPause, OnApplicationFocus) reach every component.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies authored fields, not identity
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy of a loaded scene, and not
  // destroyed.
  bool isActiveAndEnabled() const { return enabledNotified_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  bool destroyed() const { return destroyed_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // True for components that take per-frame notices (Behaviour).
  virtual bool ticks() const { return false; }

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNotified_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;       // destruction has run (or is running)
  bool destroyPending_ = false;  // Destroy() called, takes effect at frame end
  int tickIndex_ = -1;           // slot in the world's per-frame list
  using Cloner = Component* (*)(const Component&);
  Cloner cloner_ = nullptr;
};

}  // namespace engine

// GameObject completes the template helpers above.
#include "engine/core/GameObject.h"
