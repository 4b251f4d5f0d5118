#pragma once
// A game object: a name, a tag, a layer, an active flag, a Transform (or a
// RectTransform) and components. Scenes own their objects, objects own their
// components. Hold objects through Ref<T>; raw pointers are only valid until
// the end of the frame in which the target is destroyed (DestroyImmediate
// included: its notices run at once, the memory goes at the end of the frame).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;
struct Vector3;
struct Quaternion;

class GameObject final : public Object {
 public:
  // A new active object in the scene being built, else the active scene.
  static GameObject* Create(std::string name = "GameObject");
  // A new object placed under `parent` (in the parent's scene).
  static GameObject* Create(std::string name, Transform* parent);
  // A new object in the given scene (templates use their own store scene).
  static GameObject* CreateIn(Scene& scene, std::string name);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  // Destruction has run (the object is freed at the end of the frame).
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Searches this object, then its children depth first in sibling order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Searches this object, then its parents.
  template <class T> T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Removes the first component of type T at once (OnDisable/OnDestroy run).
  template <class T> bool RemoveComponent();

  // Calls the handler named `method` on every component of this object that
  // accepts it (MonoBehaviour::AcceptMessage). No receiver is required.
  void SendMessage(std::string_view method, const std::any& arg = {});

  // First active object with this name; "A/B/C" names a path from a root.
  static GameObject* Find(std::string_view name);
  // First active object with the tag, and all of them in creation order.
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Non-template helpers behind the templates above.
  using ComponentTest = bool (*)(const Component*);
  Component* findComponent(ComponentTest test) const;
  Component* findInChildren(ComponentTest test, bool includeInactive) const;
  Component* findInParent(ComponentTest test) const;
  void collect(ComponentTest test, std::vector<Component*>& out) const;
  void collectInChildren(ComponentTest test, bool includeInactive, std::vector<Component*>& out) const;

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  GameObject(std::string name, Scene* scene);
  void attach(std::unique_ptr<Component> component);
  void replaceTransform(std::unique_ptr<Component> transform, bool keepOwnValues = false);
  static void bumpChangeCounts(Transform* t);
  // The components as they are now, for walks whose notices may change the list.
  std::vector<Component*> componentsNow() const;
  static void setCloner(Component* c, Component::Cloner cloner) { c->cloner_ = cloner; }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Deferred destruction: the object or component goes at the end of the frame
// (or after `delay` seconds of scaled time) and is still found until then.
void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(Object* object);
// Clones an object tree. The copy is placed under `parent` (keeping its local
// values) or at the root of the active scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T> T* Instantiate(const T* originalComponent, Transform* parent = nullptr);

// Searches every loaded scene (objects of templates are never found).
Component* FindObjectOfTypeImpl(GameObject::ComponentTest test, bool includeInactive);
void FindObjectsOfTypeImpl(GameObject::ComponentTest test, bool includeInactive, std::vector<Component*>& out);
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- templates ----

template <class T> bool isComponentOf(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  if constexpr (std::is_copy_constructible_v<T>) {
    setCloner(raw, [](const Component& src) -> Component* { return new T(static_cast<const T&>(src)); });
  }
  if constexpr (std::is_base_of_v<Transform, T>) {
    replaceTransform(std::move(owned));
  } else {
    attach(std::move(owned));
  }
  return raw;
}

template <class T> bool GameObject::RemoveComponent() {
  T* c = GetComponent<T>();
  if (!c) return false;
  DestroyImmediate(c);
  return true;
}

template <class T> T* GameObject::GetComponent() const {
  return dynamic_cast<T*>(findComponent(&isComponentOf<T>));
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
  return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return dynamic_cast<T*>(findInChildren(&isComponentOf<T>, includeInactive));
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Component*> found;
  collectInChildren(&isComponentOf<T>, includeInactive, found);
  std::vector<T*> out;
  out.reserve(found.size());
  for (auto* c : found) out.push_back(dynamic_cast<T*>(c));
  return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
  return dynamic_cast<T*>(findInParent(&isComponentOf<T>));
}

template <class T> T* Instantiate(const T* originalComponent, Transform* parent) {
  if (!originalComponent) return nullptr;
  const GameObject* src = originalComponent->gameObject();
  GameObject* copy = Instantiate(src, parent);
  if (!copy) return nullptr;
  // The component at the same index of the copy.
  const auto& from = src->components();
  for (size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == originalComponent && i < copy->components().size())
      return dynamic_cast<T*>(copy->components()[i].get());
  return copy->GetComponent<T>();
}

template <class T> T* FindObjectOfType(bool includeInactive) {
  return dynamic_cast<T*>(FindObjectOfTypeImpl(&isComponentOf<T>, includeInactive));
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<Component*> found;
  FindObjectsOfTypeImpl(&isComponentOf<T>, includeInactive, found);
  std::vector<T*> out;
  out.reserve(found.size());
  for (auto* c : found) out.push_back(dynamic_cast<T*>(c));
  return out;
}

// Component's search helpers, defined once GameObject is complete.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
