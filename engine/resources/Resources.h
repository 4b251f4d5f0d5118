#pragma once
// Resources by path: object templates built by code, text assets read from
// the assets folder, and sprites and textures.
//
// Templates. Content code registers a builder per resource path
// ("Ui/Menu", "Props/Crate"), usually at static-initialisation time:
//
//   static const bool registered = engine::Resources::RegisterTemplate(
//       "Props/Crate", [](engine::GameObject& root) {
//         root.AddComponent<CrateBehaviour>();
//         engine::GameObject::Create("Lid", root.transform());
//       });
//
// Load(path) builds the template once per World, on first use, in the
// world's template scene, where nothing receives lifecycle notices; its
// components can be read without instantiating it. Instantiate(Load(path))
// makes a live copy. Builders put their objects under `root` (created with
// GameObject::Create(name, parent)); no notice runs while a builder runs.
// Built templates stay until their World ends (UnloadUnusedAssets keeps them:
// they are small and read again and again).
//
// Text assets: LoadText("Language/Configuration") reads
// <assets>/Language/Configuration with the first extension found of .txt,
// .xml, .json, .csv, .bytes. See AssetsFolder.h for where <assets> is.
//
// Pictures: LoadTexture/LoadSprite read <assets>/<path>.png, cached; sprites
// registered in code take precedence. A missing picture answers a shared
// placeholder (8x8 magenta, named "placeholder") and is logged once.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;
class Sprite;
class Texture2D;

class Resources {
 public:
  using Builder = std::function<void(GameObject& root)>;

  // ---- templates ----
  // Registering a path again replaces its builder (with a warning) and keeps
  // its place in the registration order. Answers true, for static
  // registration.
  static bool RegisterTemplate(std::string path, Builder builder);
  static bool IsRegistered(std::string_view path);
  // The template at `path`, built on first use in the current World; nullptr
  // (logged once per path) when nothing is registered there.
  static GameObject* Load(std::string_view path);
  // Every template under `folder` ("Props" answers "Props/..." and deeper),
  // in registration order.
  static std::vector<GameObject*> LoadAll(std::string_view folder);

  // ---- text assets ----
  // The assets folder used from now on (wins over the setting and the
  // executable's neighbourhood); tests point it at a temporary directory.
  static void SetAssetsDirectory(const std::filesystem::path& folder);
  // The source tree's assets folder, used when nothing else is found (the
  // app passes its compile-time location).
  static void SetSourceAssetsDirectory(const std::filesystem::path& folder);
  static std::filesystem::path AssetsDirectory();
  // The file's bytes; nullopt (logged once per path) when it is missing or the
  // path is refused.
  static std::optional<std::string> LoadText(std::string_view path);
  // Text assets under `folder`, recursively: names relative to the folder,
  // without extension, sorted.
  static std::vector<std::string> ListTexts(std::string_view folder);

  // ---- sprites and textures ----
  static bool RegisterSprite(std::string path, std::shared_ptr<Sprite> sprite);
  static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
  // A sprite of the whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // Registered sprites under `folder` (registration order), then pictures
  // under it in the assets folder (sorted by path).
  static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view folder);
  static std::shared_ptr<Texture2D> PlaceholderTexture();
  static std::shared_ptr<Sprite> PlaceholderSprite();

  // Drops cached textures and sprites that nobody else holds. Completes at
  // once. Templates and registered sprites stay.
  static AsyncOperationPtr UnloadUnusedAssets();

  // Forgets cached pictures, the "logged once" memory and the assets folder
  // settings; registrations stay.
  static void ResetForTests();
};

}  // namespace engine
