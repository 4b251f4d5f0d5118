/*
 * Serves three kinds of resource by path. Templates come from a process-wide registry of builders,
 * and their built objects are kept per World; texts are read from disk on each call; pictures go
 * through one process-wide cache where registered sprites come first. The registry, the picture
 * cache and the log-once memory each have their own mutex. The picture mutex is held during file
 * lookups and decoding, while the registry mutex is released before a builder runs.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/AssetsFolder.h"

namespace engine {
namespace {

constexpr std::string_view kTextExtensions[] = {".txt", ".xml", ".json", ".csv", ".bytes"};
constexpr std::string_view kPictureExtensions[] = {".png"};

// ---- "log once" memory, shared by every kind of lookup ----

struct LoggedOnce {
  std::mutex mutex;
  std::set<std::string, std::less<>> keys;
};

LoggedOnce& loggedOnce() {
  static LoggedOnce l;
  return l;
}

// insert reports whether the key was new, so the test and the marking are one step under the lock.
// Callers prefix the key with the kind of lookup, so a missing text and a missing picture at the
// same path are both reported.
bool FirstReport(std::string key) {
  LoggedOnce& l = loggedOnce();
  std::lock_guard lock(l.mutex);
  return l.keys.insert(std::move(key)).second;
}

std::string_view LastPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view TrimSlashes(std::string_view folder) {
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  return folder;
}

// The character after the folder must be a slash: "Props/Crate" is under "Props", but
// "PropsOld/Crate" and "Props" itself are not. An empty folder matches every path.
bool IsUnder(std::string_view path, std::string_view folder) {
  if (folder.empty()) return true;
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// An empty file gives an empty string; nullopt means that opening or reading failed.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// ---- templates ----

struct TemplateEntry {
  std::string path;
  Resources::Builder builder;
};

// Function-local so content code may register from static initialisers in
// any translation unit.
struct TemplateRegistry {
  std::mutex mutex;
  std::vector<TemplateEntry> entries;
};

TemplateRegistry& registry() {
  static TemplateRegistry r;
  return r;
}

// Answers a copy of the builder, so the caller can run it after the lock is released and the
// builder may itself load or register templates. An unknown path gives an empty function, which
// tests as false.
Resources::Builder FindBuilder(std::string_view path) {
  TemplateRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  for (const auto& e : r.entries)
    if (e.path == path) return e.builder;
  return {};
}

// The templates built in one World; goes with it.
struct TemplateStore {
  std::map<std::string, Ref<GameObject>, std::less<>> built;
  // Paths whose builder is running now; Load uses them to notice a template that needs itself.
  std::set<std::string, std::less<>> building;
};

// ---- pictures ----

struct PictureCache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> registered;
  // The map sorts by path, so the order of registration is kept separately for LoadAllSprites.
  std::vector<std::string> registrationOrder;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  std::shared_ptr<Texture2D> placeholderTexture;
  std::shared_ptr<Sprite> placeholderSprite;

  // Both placeholders are made together and once. Failed loads are recognised by comparing
  // pointers with them, so replacing them later would make old cache entries look like real
  // pictures.
  void MakePlaceholders() {
    if (placeholderTexture) return;
    placeholderTexture = Texture2D::Create(8, 8, "placeholder");
    placeholderTexture->Fill(Color(1.0f, 0.0f, 1.0f, 1.0f));
    placeholderTexture->Apply();
    placeholderSprite = Sprite::Create(placeholderTexture, Rect(0.0f, 0.0f, 8.0f, 8.0f), Vector2(0.5f, 0.5f));
    placeholderSprite->setName("placeholder");
  }

  // Caller holds the mutex and has checked the path.
  std::shared_ptr<Texture2D> Texture(std::string_view path) {
    MakePlaceholders();
    // A registered sprite answers with its own texture; one without a texture falls through to the
    // cache and the disk.
    if (auto it = registered.find(path); it != registered.end() && it->second->texture()) return it->second->texture();
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    std::shared_ptr<Texture2D> result = placeholderTexture;
    std::optional<std::filesystem::path> file = AssetsFolder::Find(path, kPictureExtensions);
    if (!file) {
      if (FirstReport("picture:" + std::string(path)))
        Debug::LogWarning("Resources: no picture at \"" + std::string(path) + "\", using the placeholder");
    } else if (std::optional<std::string> bytes = ReadFile(*file); !bytes) {
      if (FirstReport("picture:" + std::string(path)))
        Debug::LogError("Resources: cannot read the picture \"" + std::string(path) + "\"");
    } else {
      auto texture = std::make_shared<Texture2D>();
      std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
      if (texture->LoadImage(data)) {
        texture->setName(std::string(LastPart(path)));
        result = texture;
      } else if (FirstReport("picture:" + std::string(path))) {
        Debug::LogError("Resources: the picture \"" + std::string(path) + "\" cannot be decoded, using the placeholder");
      }
    }
    // Failures are cached as well, as the placeholder, so a missing picture is not searched for on
    // each call. UnloadUnusedAssets removes such entries, which allows another try.
    textures.emplace(std::string(path), result);
    return result;
  }

  // Needs the mutex held and the path checked, as Texture does. Registered sprites are looked up
  // before the cache, so one registered after a picture was loaded from disk still wins.
  std::shared_ptr<Sprite> SpriteAt(std::string_view path) {
    MakePlaceholders();
    if (auto it = registered.find(path); it != registered.end()) return it->second;
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    std::shared_ptr<Texture2D> texture = Texture(path);
    std::shared_ptr<Sprite> sprite = placeholderSprite;
    // A failed texture gets the shared placeholder sprite rather than a new sprite around the
    // placeholder texture, so UnloadUnusedAssets can recognise it by pointer.
    if (texture != placeholderTexture) {
      Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
      sprite = Sprite::Create(texture, whole, Vector2(0.5f, 0.5f));
      sprite->setName(std::string(LastPart(path)));
    }
    sprites.emplace(std::string(path), sprite);
    return sprite;
  }
};

PictureCache& pictures() {
  static PictureCache c;
  return c;
}

}  // namespace

// ---------------------------------------------------------------- templates

bool Resources::RegisterTemplate(std::string path, Builder builder) {
  TemplateRegistry& r = registry();
  bool replaced = false;
  {
    std::lock_guard lock(r.mutex);
    for (auto& e : r.entries) {
      if (e.path == path) {
        e.builder = std::move(builder);
        replaced = true;
        break;
      }
    }
    // `path` is copied, not moved, because the message below still needs it. That message is
    // logged after the lock is released.
    if (!replaced) r.entries.push_back({path, std::move(builder)});
  }
  if (replaced) Debug::LogWarning("Resources: template \"" + path + "\" registered again; the new builder replaces the old");
  return true;
}

// A path registered with an empty function answers false, in line with Load, which treats it as
// not registered.
bool Resources::IsRegistered(std::string_view path) { return static_cast<bool>(FindBuilder(path)); }

GameObject* Resources::Load(std::string_view path) {
  Builder builder = FindBuilder(path);
  if (!builder) {
    if (FirstReport("template:" + std::string(path)))
      Debug::LogError("Resources.Load: no template registered at \"" + std::string(path) + "\"");
    return nullptr;
  }
  World& world = World::current();
  TemplateStore& store = world.GetService<TemplateStore>();
  if (auto it = store.built.find(path); it != store.built.end()) {
    // A template that was destroyed is built again instead of being handed out.
    GameObject* existing = it->second.get();
    if (existing && !existing->destroyed()) return existing;
  }
  // If the builder of A loads B and the builder of B loads A, the inner Load of A ends here with
  // nullptr instead of recursing without end. `built` cannot catch this, as it is filled only
  // after the builder returns.
  if (store.building.contains(path)) {
    Debug::LogError("Resources.Load: template \"" + std::string(path) + "\" needs itself while it is being built");
    return nullptr;
  }
  std::string key(path);
  store.building.insert(key);
  GameObject* root = nullptr;
  {
    // Children made with GameObject::Create start in the live scene before
    // they are parented under the root; no notice may reach them meanwhile.
    auto hold = world.suspendLifecycle();
    root = GameObject::CreateIn(world.templateScene(), std::string(LastPart(path)));
    // The builder may call Load for other paths. Those nested calls use the same store, each with
    // its own key in `building`.
    builder(*root);
  }
  store.building.erase(key);
  store.built[key] = root;
  return root;
}

std::vector<GameObject*> Resources::LoadAll(std::string_view folder) {
  folder = TrimSlashes(folder);
  std::vector<std::string> paths;
  {
    // The paths are copied first because Load locks the same mutex, which is not recursive.
    // Templates that come back as nullptr are left out of the result.
    TemplateRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto& e : r.entries)
      if (IsUnder(e.path, folder)) paths.push_back(e.path);
  }
  std::vector<GameObject*> found;
  for (const auto& p : paths)
    if (GameObject* go = Load(p)) found.push_back(go);
  return found;
}

// -------------------------------------------------------------- text assets

void Resources::SetAssetsDirectory(const std::filesystem::path& folder) { AssetsFolder::Set(folder); }

void Resources::SetSourceAssetsDirectory(const std::filesystem::path& folder) {
  AssetsFolder::SetSourceFallback(folder);
}

std::filesystem::path Resources::AssetsDirectory() { return AssetsFolder::Get(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!AssetsFolder::CheckPath(path, "Resources.LoadText")) return std::nullopt;
  std::optional<std::filesystem::path> file = AssetsFolder::Find(path, kTextExtensions);
  if (!file) {
    if (FirstReport("text:" + std::string(path)))
      Debug::LogWarning("Resources.LoadText: no text asset \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  // Nothing is cached, so a file changed on disk shows its new text on the next call.
  std::optional<std::string> text = ReadFile(*file);
  if (!text) Debug::LogError("Resources.LoadText: cannot read \"" + std::string(path) + "\"");
  return text;
}

std::vector<std::string> Resources::ListTexts(std::string_view folder) {
  // "Language/" becomes "Language", and "/" becomes the empty path, which stands for the whole
  // assets folder and is accepted below.
  folder = TrimSlashes(folder);
  if (!AssetsFolder::CheckPath(folder, "Resources.ListTexts", true)) return {};
  return AssetsFolder::List(folder, kTextExtensions);
}

// ----------------------------------------------------- sprites and textures

bool Resources::RegisterSprite(std::string path, std::shared_ptr<Sprite> sprite) {
  if (!sprite) {
    Debug::LogError("Resources.RegisterSprite: no sprite given for \"" + path + "\"");
    return false;
  }
  PictureCache& c = pictures();
  std::lock_guard lock(c.mutex);
  // This must come before the assignment, since operator[] would create the key. A path registered
  // again keeps its first place in the order and only its sprite changes.
  if (!c.registered.contains(path)) c.registrationOrder.push_back(path);
  c.registered[path] = std::move(sprite);
  return true;
}

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
  PictureCache& c = pictures();
  // Locked before the path check because MakePlaceholders also needs the mutex. A refused path
  // gets the placeholder without entering the cache.
  std::lock_guard lock(c.mutex);
  if (!AssetsFolder::CheckPath(path, "Resources.LoadTexture")) {
    c.MakePlaceholders();
    return c.placeholderTexture;
  }
  return c.Texture(path);
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  PictureCache& c = pictures();
  std::lock_guard lock(c.mutex);
  if (!AssetsFolder::CheckPath(path, "Resources.LoadSprite")) {
    c.MakePlaceholders();
    return c.placeholderSprite;
  }
  return c.SpriteAt(path);
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view folder) {
  folder = TrimSlashes(folder);
  std::vector<std::shared_ptr<Sprite>> found;
  if (!AssetsFolder::CheckPath(folder, "Resources.LoadAllSprites", true)) return found;
  PictureCache& c = pictures();
  std::lock_guard lock(c.mutex);
  for (const auto& path : c.registrationOrder)
    if (IsUnder(path, folder)) found.push_back(c.registered[path]);
  for (const auto& name : AssetsFolder::List(folder, kPictureExtensions)) {
    // List answers names relative to the folder, so the full path is put together again: folder
    // "Ui" and name "Icons/Gold" give "Ui/Icons/Gold", the key the cache uses.
    std::string path = folder.empty() ? name : std::string(folder) + "/" + name;
    // Registered sprites were added by the loop above, so a picture file at the same path would
    // bring them in twice.
    if (c.registered.contains(path)) continue;
    found.push_back(c.SpriteAt(path));
  }
  return found;
}

std::shared_ptr<Texture2D> Resources::PlaceholderTexture() {
  PictureCache& c = pictures();
  std::lock_guard lock(c.mutex);
  c.MakePlaceholders();
  return c.placeholderTexture;
}

std::shared_ptr<Sprite> Resources::PlaceholderSprite() {
  PictureCache& c = pictures();
  std::lock_guard lock(c.mutex);
  c.MakePlaceholders();
  return c.placeholderSprite;
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
  PictureCache& c = pictures();
  {
    std::lock_guard lock(c.mutex);
    // Sprites first: a dropped sprite releases its hold on its texture.
    // Entries for missing pictures go too, so a picture added since is found.
    std::erase_if(c.sprites, [&](const auto& kv) {
      // A count of 1 means that only this map holds the sprite. Loads copy pointers out under the
      // same mutex, so the count cannot rise from here meanwhile. The placeholder has other
      // holders, hence its own test.
      return kv.second == c.placeholderSprite || kv.second.use_count() == 1;
    });
    // A texture used only by a cached sprite counts 2, one for this map and one for the sprite. It
    // drops to 1 once that sprite is erased above, and so goes in the same call.
    std::erase_if(c.textures, [&](const auto& kv) {
      return kv.second == c.placeholderTexture || kv.second.use_count() == 1;
    });
  }
  auto op = std::make_shared<AsyncOperation>();
  // The work is already done, so the operation is returned in its completed state.
  op->complete();
  return op;
}

void Resources::ResetForTests() {
  {
    PictureCache& c = pictures();
    std::lock_guard lock(c.mutex);
    // The placeholders stay, so pointers to them taken before the reset still compare equal
    // afterwards.
    c.textures.clear();
    c.sprites.clear();
  }
  {
    // The picture lock has ended by now, so the two mutexes are not held together here.
    LoggedOnce& l = loggedOnce();
    std::lock_guard lock(l.mutex);
    l.keys.clear();
  }
  AssetsFolder::ResetForTests();
}

}  // namespace engine
