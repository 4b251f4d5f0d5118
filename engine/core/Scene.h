#pragma once
// A loaded scene owns its objects in creation order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  // Objects of a live scene receive lifecycle notices; a template store and a
  // scene that is still being built do not.
  bool live() const { return live_ && !building_; }

  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const;
  // Every object, roots and children, in creation order; objects destroyed
  // this frame are still listed (destroyed() tells) until the frame ends.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class World;
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  bool live_ = true;
  bool building_ = false;
  bool dontDestroyOnLoad_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
