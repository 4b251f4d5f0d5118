/*
 * Maps property names to small integer ids and stores global shader values by id in the current
 * RenderScene. The name overloads go through PropertyToID first, then share the id version's code.
 * The id table is a process-wide static, so ids outlive any one scene while the values do not.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderScene.h"

namespace engine {

namespace {
// ids and names are two directions of one mapping and must change together under the mutex.
struct PropertyNames {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names{""};  // index 0 is "no property"
};
PropertyNames& table() {
  static PropertyNames t;
  return t;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
  PropertyNames& t = table();
  std::lock_guard lock(t.mutex);
  std::string key(name);
  if (auto it = t.ids.find(key); it != t.ids.end()) return it->second;
  // The id is the index the name is about to take, so it has to be read before push_back. With the
  // placeholder at index 0, the first name gets 1 and the second gets 2.
  const int id = static_cast<int>(t.names.size());
  t.names.push_back(key);
  t.ids.emplace(std::move(key), id);
  return id;
}

// Returns a copy, since a reference into names could dangle once another thread adds a name and
// the vector grows.
std::string Shader::IDToName(int id) {
  PropertyNames& t = table();
  std::lock_guard lock(t.mutex);
  if (id <= 0 || id >= static_cast<int>(t.names.size())) return {};
  return t.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalVector(int id, const Vector4& value) { RenderScene::Get().globalVectors()[id] = value; }
void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
  SetGlobalVector(PropertyToID(name), value);
}

Vector4 Shader::GetGlobalVector(int id) {
  auto& globals = RenderScene::Get().globalVectors();
  // Looking up with find() rather than operator[] keeps a read from adding an entry for an unset
  // id.
  auto it = globals.find(id);
  return it == globals.end() ? Vector4::zero() : it->second;
}
Vector4 Shader::GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }

void Shader::SetGlobalFloat(int id, float value) { RenderScene::Get().globalFloats()[id] = value; }
void Shader::SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }

float Shader::GetGlobalFloat(int id) {
  auto& globals = RenderScene::Get().globalFloats();
  auto it = globals.find(id);
  return it == globals.end() ? 0.0f : it->second;
}
float Shader::GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }

// The channels go in unconverted as x, y, z, w, so GetGlobalVector on the same id sees them, and
// setting either kind replaces the other.
void Shader::SetGlobalColor(int id, const Color& c) { SetGlobalVector(id, Vector4{c.r, c.g, c.b, c.a}); }
void Shader::SetGlobalColor(std::string_view name, const Color& c) { SetGlobalColor(PropertyToID(name), c); }

Color Shader::GetGlobalColor(int id) {
  const Vector4 v = GetGlobalVector(id);
  return {v.x, v.y, v.z, v.w};
}
Color Shader::GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }

}  // namespace engine
