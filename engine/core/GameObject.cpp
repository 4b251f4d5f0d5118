/*
 * Creates, searches and copies game objects in the scenes of the current World, and hands their
 * destruction to it. A scene owns its objects, and an object owns its components, with the
 * transform in slot 0; changes of activity or components go to the World, which refreshes the
 * lifecycle. Instantiate copies a tree with the lifecycle on hold, gathers the copied refs through
 * a thread-local list, points them at the matching copies and only then refreshes the new tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// ---- cloning context for Ref rebinding ----
namespace detail {
namespace {
// Null except while Instantiate copies a tree, when it points at that call's local list. While it
// is null, noteClonedRef and forgetClonedRef do nothing.
thread_local std::vector<RefBase*>* t_clonedRefs = nullptr;
}
void noteClonedRef(RefBase* ref) {
  if (t_clonedRefs) t_clonedRefs->push_back(ref);
}
// Takes a ref off the list so that the rebind loop in Instantiate won't touch it. The search runs
// from the newest entry back, and next(it).base() is the forward iterator to the same element as
// it.
void forgetClonedRef(RefBase* ref) {
  if (!t_clonedRefs) return;
  auto& list = *t_clonedRefs;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (*it == ref) {
      list.erase(std::next(it).base());
      return;
    }
  }
}
bool cloningActive() { return t_clonedRefs != nullptr; }
}  // namespace detail

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  return CreateIn(*World::current().sceneForNewObject(), std::move(name));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* go = Create(std::move(name));
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

// The scene owns the object and the caller gets a plain pointer. The Transform is added here for
// every new object, as the code below uses transform() without a null check.
GameObject* GameObject::CreateIn(Scene& scene, std::string name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene));
  GameObject* go = owned.get();
  scene.objects_.push_back(std::move(owned));
  go->AddComponent<Transform>();
  return go;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  World& w = World::current();
  // Components of objects in the template scene are not put on the per-frame list.
  if (c->ticks() && scene_ != &w.templateScene()) w.registerTick(c);
  w.refreshLifecycle(c);
}

// Raises the count of t and of its whole subtree, and the global count once per transform: for t
// with two childless children, s_anyChangeCount goes up by 3.
void GameObject::bumpChangeCounts(Transform* t) {
  ++t->changeCount_;
  ++Transform::s_anyChangeCount;
  for (Transform* c : t->children_) bumpChangeCounts(c);
}

void GameObject::replaceTransform(std::unique_ptr<Component> owned, bool keepOwnValues) {
  auto* t = static_cast<Transform*>(owned.get());
  t->gameObject_ = this;
  if (transform_) {
    // A RectTransform replacing the plain Transform takes over its place in
    // the hierarchy and its local values.
    Transform* old = transform_;
    if (!keepOwnValues) {
      t->localPosition_ = old->localPosition_;
      t->localRotation_ = old->localRotation_;
      t->localScale_ = old->localScale_;
    }
    t->parent_ = old->parent_;
    // The children and the parent's list must point at t before slot 0 is overwritten below, which
    // deletes old. std::replace also keeps the place among the siblings.
    t->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* c : t->children_) c->parent_ = t;
    if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
    old->parent_ = nullptr;
    // Readers of change counts see the new transform (and what hangs below
    // it) as changed.
    t->changeCount_ = old->changeCount_;
    // The count goes on from the old one: a reader that saved 7 now finds 8, where a fresh count
    // might have matched the saved number.
    bumpChangeCounts(t);
    components_[0] = std::move(owned);
  } else {
    // Goes in front of any components already there, as slot 0 must hold the transform: the branch
    // above and cloneTree count on it.
    components_.insert(components_.begin(), std::move(owned));
  }
  transform_ = t;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::current().refreshHierarchy(this);
}

std::vector<Component*> GameObject::componentsNow() const {
  std::vector<Component*> now;
  now.reserve(components_.size());
  for (auto& c : components_) now.push_back(c.get());
  return now;
}

void GameObject::SendMessage(std::string_view method, const std::any& arg) {
  // The components of the moment: a handler may add or destroy some.
  for (Component* c : componentsNow()) {
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c); mb && !mb->destroyed()) mb->ReceiveMessage(method, arg);
  }
}

Component* GameObject::findComponent(ComponentTest test) const {
  for (auto& c : components_)
    if (!c->destroyed() && test(c.get())) return c.get();
  return nullptr;
}

void GameObject::collect(ComponentTest test, std::vector<Component*>& out) const {
  for (auto& c : components_)
    if (!c->destroyed() && test(c.get())) out.push_back(c.get());
}

Component* GameObject::findInChildren(ComponentTest test, bool includeInactive) const {
  // An inactive object cuts off its whole branch. Otherwise its own components come first, then
  // each child's subtree in order, so a match deep under the first child wins over one on the
  // second child.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (Component* c = findComponent(test)) return c;
  for (Transform* child : transform_->children()) {
    if (Component* c = child->gameObject()->findInChildren(test, includeInactive)) return c;
  }
  return nullptr;
}

void GameObject::collectInChildren(ComponentTest test, bool includeInactive, std::vector<Component*>& out) const {
  if (!includeInactive && !activeInHierarchy_) return;
  collect(test, out);
  for (Transform* child : transform_->children()) child->gameObject()->collectInChildren(test, includeInactive, out);
}

Component* GameObject::findInParent(ComponentTest test) const {
  // Starts at the object itself and, unlike the child searches, does not look at activity.
  for (Transform* t = transform_; t; t = t->parent()) {
    if (Component* c = t->gameObject()->findComponent(test)) return c;
  }
  return nullptr;
}

namespace {

// f cannot end the walk, so the searches for a single result test found at the start of each
// scene.
template <class F> void forEachLiveScene(F&& f) {
  World& w = World::current();
  for (auto& s : w.loadedScenes()) f(*s);
  f(w.dontDestroyOnLoadScene());
}

bool searchable(const GameObject* go) { return !go->destroyed() && go->activeInHierarchy(); }

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  if (name.find('/') != std::string_view::npos) {
    std::string_view path = name;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Level/Door/Handle" gives rootName "Level" and rest "Door/Handle"; "/Level" leaves rest
    // empty, so only a root object can match. A name without a slash takes the second search,
    // which matches objects at any depth.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    forEachLiveScene([&](Scene& s) {
      if (found) return;
      for (auto& go : s.objects()) {
        if (go->transform()->parent() || go->name() != rootName || !searchable(go.get())) continue;
        // When this root lacks the path the loop goes on, since another root may have the same
        // name.
        Transform* t = rest.empty() ? go->transform() : go->transform()->Find(rest);
        if (t && searchable(t->gameObject())) {
          found = t->gameObject();
          return;
        }
      }
    });
    return found;
  }
  forEachLiveScene([&](Scene& s) {
    if (found) return;
    for (auto& go : s.objects()) {
      if (go->name() == name && searchable(go.get())) {
        found = go.get();
        return;
      }
    }
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  forEachLiveScene([&](Scene& s) {
    if (found) return;
    for (auto& go : s.objects()) {
      if (go->tag() == tag && searchable(go.get())) {
        found = go.get();
        return;
      }
    }
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> all;
  forEachLiveScene([&](Scene& s) {
    for (auto& go : s.objects())
      if (go->tag() == tag && searchable(go.get())) all.push_back(go.get());
  });
  return all;
}

Component* FindObjectOfTypeImpl(GameObject::ComponentTest test, bool includeInactive) {
  Component* found = nullptr;
  forEachLiveScene([&](Scene& s) {
    if (found) return;
    for (auto& go : s.objects()) {
      // Only the object's activity counts here: a disabled component on an active object is still
      // found.
      if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (Component* c = go->findComponent(test)) {
        found = c;
        return;
      }
    }
  });
  return found;
}

void FindObjectsOfTypeImpl(GameObject::ComponentTest test, bool includeInactive, std::vector<Component*>& out) {
  forEachLiveScene([&](Scene& s) {
    for (auto& go : s.objects()) {
      if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
      go->collect(test, out);
    }
  });
}

void Destroy(Object* object, float delay) {
  if (object) World::current().scheduleDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
  if (object) World::current().destroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  }
  if (!go) return;
  World& w = World::current();
  // The whole tree moves, even when the argument is a child or a component deep inside it.
  GameObject* root = go->transform()->root()->gameObject();
  if (root->scene() != &w.dontDestroyOnLoadScene()) w.moveToScene(root, w.dontDestroyOnLoadScene());
}

// ---- Instantiate ----

namespace {

GameObject* cloneTree(World& w, const GameObject* src, Scene& scene, Transform* parentCopy,
                      std::unordered_map<const Object*, Object*>& mapping) {
  GameObject* dst = GameObject::CreateIn(scene, src->name());
  dst->setTag(src->tag());
  dst->setLayer(src->layer());
  if (!src->activeSelf()) dst->SetActive(false);
  mapping[src] = dst;
  const auto& comps = src->components();
  for (size_t i = 0; i < comps.size(); ++i) {
    const Component* c = comps[i].get();
    if (c->destroyed()) continue;
    // The flag marks slot 0, the transform, which dst already has from CreateIn.
    Component* copy = w.cloneComponent(*c, dst, i == 0);
    if (copy) mapping[c] = copy;
  }
  // dst->transform() is read after the component loop, because copying slot 0 may have replaced
  // the first transform.
  if (parentCopy) dst->transform()->SetParent(parentCopy, false);
  for (Transform* child : src->transform()->children()) cloneTree(w, child->gameObject(), scene, dst->transform(), mapping);
  return dst;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the object to instantiate is null");
    return nullptr;
  }
  World& w = World::current();
  Scene& scene = parent ? *parent->gameObject()->scene() : *w.sceneForNewObject();
  std::unordered_map<const Object*, Object*> mapping;
  std::vector<detail::RefBase*> refs;
  GameObject* copy = nullptr;
  {
    auto hold = w.suspendLifecycle();
    // This is the address of a local, so it goes back to null as soon as the copying ends.
    detail::t_clonedRefs = &refs;
    copy = cloneTree(w, original, scene, nullptr, mapping);
    detail::t_clonedRefs = nullptr;
    // Refs into the original tree now point at the matching copies.
    for (detail::RefBase* r : refs) {
      // A ref to something outside the tree is not in mapping and stays as it was: in a copied
      // door, a ref to its handle moves to the new handle, while one to the player still points at
      // the player.
      auto it = mapping.find(r->object);
      if (it != mapping.end()) r->rebind(it->second);
    }
    copy->setName(original->name() + "(Clone)");
    Transform* t = copy->transform();
    const Transform* ot = original->transform();
    t->setLocalPosition(ot->localPosition());
    t->setLocalRotation(ot->localRotation());
    t->setLocalScale(ot->localScale());
    if (parent) t->SetParent(parent, false);
  }
  // Runs once the block has released the hold, with name, refs, local values and parent all set,
  // so that Awake finds a finished copy.
  w.refreshHierarchy(copy);
  return copy;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  if (!original) return Instantiate(original, parent);
  World& w = World::current();
  GameObject* copy = nullptr;
  {
    // Place the copy before its components wake, as they may read it.
    auto hold = w.suspendLifecycle();
    // The inner call does its own refresh while this hold still stands, so another one follows
    // after the block.
    copy = Instantiate(original, parent);
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
  }
  if (copy) w.refreshHierarchy(copy);
  return copy;
}

}  // namespace engine
