/*
 * Routes calls made by Java class and member name to C++ handlers, and turns a missing handler, an
 * exception or an answer of the wrong type into a logged error and a typed default. A call is
 * recorded if recording is on, its class is looked up under the lock, and the handler then runs
 * with no bridge lock held, so handlers may call the bridge again. Installers are kept in a list
 * outside the bridge because they can be added before it exists; building or resetting the bridge
 * runs them.
 */
#include "engine/platform/JavaBridge.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/PlatformStandIns.h"

namespace engine {

namespace {

// The mutex and the list live inside functions so that they are built on first use. Registrars run
// during static initialisation, where the order between source files is not fixed.
std::mutex& InstallersMutex() {
  static std::mutex m;
  return m;
}

std::vector<JavaBridge::Installer>& Installers() {
  static std::vector<JavaBridge::Installer> list;
  return list;
}

// Null until the bridge has taken its first copy of the installers. The constant initialiser sets
// it before any registrar can run.
std::atomic<JavaBridge*> g_bridge{nullptr};

JavaValue DefaultOf(JavaType type) {
  switch (type) {
    case JavaType::Void: return JavaValue();
    case JavaType::Bool: return JavaValue(false);
    case JavaType::Int: return JavaValue(0);
    // The width matters: a plain 0 would select the int constructor and give a value of type Int.
    case JavaType::Long: return JavaValue(std::int64_t{0});
    case JavaType::String: return JavaValue(std::string());
    case JavaType::Object: return JavaValue(AndroidJavaObject());
  }
  return JavaValue();
}

// Builds the text for log lines, with argument values as Describe shows them, such as
// Shop.buy("gem", 2, 5L).
std::string Signature(std::string_view cls, std::string_view method, const JavaArgs& args) {
  std::string s(cls);
  s += '.';
  s += method;
  s += '(';
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) s += ", ";
    s += args[i].Describe();
  }
  s += ')';
  return s;
}

// Checks a stand-in's answer against the type the caller asked for.
JavaAnswer Checked(JavaValue answer, JavaType expected, std::string_view what) {
  // A caller asking for Void accepts any answer. Otherwise the types must be equal, with no
  // widening: a handler returning a 32-bit 7 where Long is expected yields 0 and ok = false.
  if (expected == JavaType::Void || answer.type() == expected) return {std::move(answer), true};
  std::string line = "JavaBridge: ";
  line += what;
  line += " answered ";
  line += JavaTypeName(answer.type());
  line += " where ";
  line += JavaTypeName(expected);
  line += " was expected";
  Debug::LogError(line);
  return {DefaultOf(expected), false};
}

// Runs a handler so that no exception gets past the bridge. Both catch branches fall through to
// the default answer with ok = false.
template <class Fn>
JavaAnswer Guarded(Fn&& fn, JavaType expected, const std::string& what) {
  try {
    return Checked(fn(), expected, what);
  } catch (const std::exception& e) {
    Debug::LogError("JavaBridge: " + what + " failed: " + e.what());
  } catch (...) {
    Debug::LogError("JavaBridge: " + what + " failed");
  }
  return {DefaultOf(expected), false};
}

}  // namespace

const char* JavaTypeName(JavaType type) {
  switch (type) {
    case JavaType::Void: return "void";
    case JavaType::Bool: return "boolean";
    case JavaType::Int: return "int";
    case JavaType::Long: return "long";
    case JavaType::String: return "String";
    case JavaType::Object: return "Object";
  }
  return "?";
}

// ---- values ----------------------------------------------------------------

bool JavaValue::AsBool(bool fallback) const {
  // The getters match the stored type exactly and never convert, so AsLong on a value holding an
  // Int gives the fallback.
  const bool* p = std::get_if<bool>(&v_);
  return p ? *p : fallback;
}

std::int32_t JavaValue::AsInt(std::int32_t fallback) const {
  const std::int32_t* p = std::get_if<std::int32_t>(&v_);
  return p ? *p : fallback;
}

std::int64_t JavaValue::AsLong(std::int64_t fallback) const {
  const std::int64_t* p = std::get_if<std::int64_t>(&v_);
  return p ? *p : fallback;
}

std::string JavaValue::AsString(std::string fallback) const {
  const std::string* p = std::get_if<std::string>(&v_);
  return p ? *p : fallback;
}

AndroidJavaObject JavaValue::AsObject() const {
  const AndroidJavaObject* p = std::get_if<AndroidJavaObject>(&v_);
  return p ? *p : AndroidJavaObject();
}

std::string JavaValue::Describe() const {
  // type() is the variant's index cast to JavaType, so the enum's order and the variant's
  // alternatives must change together.
  switch (type()) {
    case JavaType::Void: return "void";
    case JavaType::Bool: return AsBool() ? "true" : "false";
    case JavaType::Int: return std::to_string(AsInt());
    case JavaType::Long: return std::to_string(AsLong()) + "L";
    case JavaType::String: return "\"" + AsString() + "\"";
    case JavaType::Object: {
      AndroidJavaObject o = AsObject();
      return o.isNull() ? "null" : o.className() + "@object";
    }
  }
  return "?";
}

// A null state makes a null handle even though the class name is set, because isNull looks at the
// state alone.
AndroidJavaObject AndroidJavaObject::Wrap(std::string className, std::shared_ptr<JavaObjectState> state) {
  AndroidJavaObject o;
  o.className_ = std::move(className);
  o.state_ = std::move(state);
  return o;
}

// ---- bridge ----------------------------------------------------------------

JavaBridge& JavaBridge::Instance() {
  static JavaBridge bridge;
  return bridge;
}

JavaBridge::JavaBridge() { InstallStandIns(); }

void JavaBridge::InstallStandIns() {
  InstallPlatformStandIns(*this);
  std::vector<Installer> installers;
  {
    // Published under the installers' lock: a registrar added from here on
    // installs itself, one added before is in the copy; none is missed.
    std::lock_guard<std::mutex> lock(InstallersMutex());
    installers = Installers();
    g_bridge.store(this);
  }
  // Runs from the copy, after the lock is released, so an installer may itself call AddInstaller
  // without locking the same mutex twice.
  for (auto& install : installers) install(*this);
}

void JavaBridge::AddInstaller(Installer installer) {
  JavaBridge* bridge = nullptr;
  {
    std::lock_guard<std::mutex> lock(InstallersMutex());
    // Kept even when the installer also runs at once below, because Reset needs it again.
    Installers().push_back(installer);
    bridge = g_bridge.load();
  }
  // A registrar that runs after the bridge exists installs at once.
  if (bridge) installer(*bridge);
}

void JavaBridge::Reset() {
  {
    // The lock must end before InstallStandIns, since RegisterClass takes the same non-recursive
    // mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.clear();
    recording_ = false;
    calls_.clear();
  }
  InstallStandIns();
}

void JavaBridge::RegisterClass(JavaStandInClass cls) {
  // The name is copied first because `cls` is moved from on the next line.
  std::string name = cls.name;
  // A registered class is const and replaced as a whole, so a call that already holds the old one
  // can go on reading it without the lock.
  auto shared = std::make_shared<const JavaStandInClass>(std::move(cls));
  std::lock_guard<std::mutex> lock(mutex_);
  classes_[std::move(name)] = std::move(shared);
}

void JavaBridge::UnregisterClass(std::string_view className) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The map's transparent comparison lets find take a string_view without building a string;
  // erasing then goes by iterator.
  auto it = classes_.find(className);
  if (it != classes_.end()) classes_.erase(it);
}

bool JavaBridge::HasClass(std::string_view className) const { return Find(className) != nullptr; }

// Hands out shared ownership, so the class stays alive after the lock is released, even if it is
// unregistered meanwhile.
std::shared_ptr<const JavaStandInClass> JavaBridge::Find(std::string_view className) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second;
}

void JavaBridge::Record(JavaCall call) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (recording_) calls_.push_back(std::move(call));
}

JavaAnswer JavaBridge::TryCallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                     JavaType expected) {
  // Recorded before the lookup, so calls that fail for lack of a class or method appear in the
  // recording too.
  Record({std::string(className), std::string(method), args, true});
  auto cls = Find(className);
  if (!cls) {
    Debug::LogError("JavaBridge: no class " + std::string(className) + " for " + Signature(className, method, args));
    return {DefaultOf(expected), false};
  }
  auto it = cls->staticMethods.find(method);
  if (it == cls->staticMethods.end()) {
    Debug::LogError("JavaBridge: no static method " + Signature(className, method, args));
    return {DefaultOf(expected), false};
  }
  auto fn = it->second;  // the class may be replaced while the handler runs
  return Guarded([&] { return fn(args); }, expected, Signature(className, method, args));
}

JavaValue JavaBridge::GetStatic(std::string_view className, std::string_view field, JavaType expected) {
  // A field read is recorded like a static call, with the field's name as the method and no
  // arguments.
  Record({std::string(className), std::string(field), {}, true});
  auto cls = Find(className);
  if (!cls) {
    Debug::LogError("JavaBridge: no class " + std::string(className) + " for field " + std::string(field));
    return DefaultOf(expected);
  }
  auto it = cls->staticFields.find(field);
  if (it == cls->staticFields.end()) {
    Debug::LogError("JavaBridge: no static field " + std::string(className) + "." + std::string(field));
    return DefaultOf(expected);
  }
  auto fn = it->second;
  return Guarded([&] { return fn(); }, expected, std::string(className) + "." + std::string(field)).value;
}

JavaValue JavaBridge::Call(const AndroidJavaObject& self, std::string_view method, const JavaArgs& args,
                           JavaType expected) {
  // Tested before recording, so a call on a null object is logged but never recorded.
  if (self.isNull()) {
    Debug::LogError("JavaBridge: call of " + std::string(method) + " on a null object");
    return DefaultOf(expected);
  }
  Record({self.className(), std::string(method), args, false});
  // Handlers are found by class name at call time and are not stored in the object. An object made
  // before a Reset is therefore served by the class registered now.
  auto cls = Find(self.className());
  if (!cls) {
    Debug::LogError("JavaBridge: no class " + self.className() + " for " + Signature(self.className(), method, args));
    return DefaultOf(expected);
  }
  auto it = cls->instanceMethods.find(method);
  if (it == cls->instanceMethods.end()) {
    Debug::LogError("JavaBridge: no method " + Signature(self.className(), method, args));
    return DefaultOf(expected);
  }
  auto fn = it->second;
  return Guarded([&] { return fn(self, args); }, expected, Signature(self.className(), method, args)).value;
}

// Has its own try block instead of using Guarded, because a constructor handler returns object
// state and not a JavaValue.
AndroidJavaObject JavaBridge::NewObject(std::string_view className, const JavaArgs& args) {
  Record({std::string(className), "<init>", args, true});
  auto cls = Find(className);
  if (!cls || !cls->constructor) {
    Debug::LogError("JavaBridge: no constructor stand-in for " + Signature(className, "<init>", args));
    return AndroidJavaObject();
  }
  auto fn = cls->constructor;
  std::string what = Signature(className, "<init>", args);
  try {
    auto state = fn(args);
    // A handler may decline by returning null; the caller then gets a null object and nothing is
    // logged.
    if (!state) return AndroidJavaObject();
    return AndroidJavaObject::Wrap(std::string(className), std::move(state));
  } catch (const std::exception& e) {
    Debug::LogError("JavaBridge: " + what + " failed: " + e.what());
  } catch (...) {
    Debug::LogError("JavaBridge: " + what + " failed");
  }
  return AndroidJavaObject();
}

// Switching recording off keeps what was recorded; ClearRecordedCalls and Reset empty the list.
void JavaBridge::SetRecording(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  recording_ = on;
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on
// recording.
std::vector<JavaCall> JavaBridge::RecordedCalls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<JavaCall> JavaBridge::RecordedCalls(std::string_view className, std::string_view method) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<JavaCall> out;
  for (const auto& c : calls_) {
    // The class name must match exactly, while an empty method name lets through every call to
    // that class, including field reads and "<init>".
    if (c.className == className && (method.empty() || c.method == method)) out.push_back(c);
  }
  return out;
}

void JavaBridge::ClearRecordedCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
}

}  // namespace engine
