#pragma once
// The Java bridge. On the phone the game calls Java classes of the platform
// and of the maker's plugins by class and method name; here each such class
// is a C++ stand-in registered under its Java class name with handlers for
// its static methods, instance methods, static fields and constructor.
//
// Game code uses the handles: AndroidJavaClass for static calls and fields,
// AndroidJavaObject for instances. Both are defined here with the values they
// pass because the three only make sense together.
//
// A call to a class or method that has no stand-in, or an answer of the wrong
// type, logs one error and answers the asked type's default (nothing, false,
// 0, 0, "", a null object); it never throws. TryCallStatic also tells the
// caller that the call failed, for callers that wait for an answer the
// plugin would have sent.
//
// Stand-ins register either directly (JavaBridge::Instance().RegisterClass)
// or through a JavaStandInRegistrar at static-init time; registrars are run
// again by JavaBridge::Reset() so every test starts from fresh stand-ins.
// A registrar in a .cpp that nothing else references is dropped by the
// static-library link: keep it next to code the program uses.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class JavaType { Void, Bool, Int, Long, String, Object };

// Base of whatever a stand-in keeps for one Java object it made.
class JavaObjectState {
 public:
  virtual ~JavaObjectState() = default;
};

class JavaValue;
using JavaArgs = std::vector<JavaValue>;

// A handle of a Java object, or Java's null. Copies share the object.
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  // `new className(args...)` through the class's stand-in constructor; a
  // class without a constructor stand-in logs an error and gives null.
  template <class... A>
  explicit AndroidJavaObject(std::string_view className, const A&... args);

  // For stand-ins: wraps the state they made for an object of `className`.
  static AndroidJavaObject Wrap(std::string className, std::shared_ptr<JavaObjectState> state);

  bool isNull() const { return state_ == nullptr; }
  const std::string& className() const { return className_; }
  // The stand-in's own state, when it is of type T.
  template <class T> T* state() const { return dynamic_cast<T*>(state_.get()); }
  bool operator==(const AndroidJavaObject& other) const { return state_ == other.state_; }

  // Instance call: obj.Call("m", 1, "x") or obj.Call<bool>("m").
  template <class R = void, class... A>
  R Call(std::string_view method, const A&... args) const;

 private:
  std::string className_;
  std::shared_ptr<JavaObjectState> state_;
};

// One argument or answer of a Java call. Java's int is 32 bits, long 64.
class JavaValue {
 public:
  JavaValue() = default;  // nothing (a void answer)
  JavaValue(bool v) : v_(v) {}
  JavaValue(int v) : v_(static_cast<std::int32_t>(v)) {}
  JavaValue(long v) : v_(static_cast<std::int64_t>(v)) {}
  JavaValue(long long v) : v_(static_cast<std::int64_t>(v)) {}
  JavaValue(std::string v) : v_(std::move(v)) {}
  JavaValue(std::string_view v) : v_(std::string(v)) {}
  JavaValue(const char* v) : v_(std::string(v ? v : "")) {}
  JavaValue(AndroidJavaObject v) : v_(std::move(v)) {}

  JavaType type() const { return static_cast<JavaType>(v_.index()); }
  bool isVoid() const { return type() == JavaType::Void; }

  // The value when it has that type, else `fallback`.
  bool AsBool(bool fallback = false) const;
  std::int32_t AsInt(std::int32_t fallback = 0) const;
  std::int64_t AsLong(std::int64_t fallback = 0) const;
  std::string AsString(std::string fallback = {}) const;
  AndroidJavaObject AsObject() const;

  // Readable form for logs and test messages: 1, 2L, true, "text", null.
  std::string Describe() const;

  bool operator==(const JavaValue& other) const { return v_ == other.v_; }

 private:
  std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, AndroidJavaObject> v_;
};

const char* JavaTypeName(JavaType type);

// A call's answer, and whether the call was made: false when the class or
// method has no stand-in, the stand-in failed, or it answered another type
// than the one asked for (`value` is then that type's default).
struct JavaAnswer {
  JavaValue value;
  bool ok = false;
};

// The stand-in of one Java class. Build it with the chained adders and hand
// it to JavaBridge::RegisterClass. Overloads of one Java method share a
// handler, which tells them apart by the arguments it gets.
struct JavaStandInClass {
  using StaticMethod = std::function<JavaValue(const JavaArgs& args)>;
  using InstanceMethod = std::function<JavaValue(const AndroidJavaObject& self, const JavaArgs& args)>;
  using StaticField = std::function<JavaValue()>;
  using Constructor = std::function<std::shared_ptr<JavaObjectState>(const JavaArgs& args)>;

  explicit JavaStandInClass(std::string className) : name(std::move(className)) {}

  JavaStandInClass& Static(std::string method, StaticMethod fn) {
    staticMethods[std::move(method)] = std::move(fn);
    return *this;
  }
  JavaStandInClass& Method(std::string method, InstanceMethod fn) {
    instanceMethods[std::move(method)] = std::move(fn);
    return *this;
  }
  JavaStandInClass& Field(std::string field, StaticField fn) {
    staticFields[std::move(field)] = std::move(fn);
    return *this;
  }
  JavaStandInClass& Construct(Constructor fn) {
    constructor = std::move(fn);
    return *this;
  }

  std::string name;
  std::map<std::string, StaticMethod, std::less<>> staticMethods;
  std::map<std::string, InstanceMethod, std::less<>> instanceMethods;
  std::map<std::string, StaticField, std::less<>> staticFields;
  Constructor constructor;
};

// One call that reached the bridge, kept while recording is on (tests).
struct JavaCall {
  std::string className;
  std::string method;  // a field name for a static field read, "<init>" for a constructor
  JavaArgs args;
  bool isStatic = true;
};

class JavaBridge {
 public:
  // The engine's player class and its static field holding the current
  // activity, as plugins expect to find them.
  static constexpr const char* kPlayerClass = "com.redline.engine.RedlinePlayer";
  static constexpr const char* kCurrentActivityField = "currentActivity";

  static JavaBridge& Instance();

  // Adds a class, replacing any stand-in of the same name.
  void RegisterClass(JavaStandInClass cls);
  void UnregisterClass(std::string_view className);
  bool HasClass(std::string_view className) const;

  // Drops every class and runs the registrars again: fresh stand-ins.
  void Reset();

  // The calls themselves; `expected` is the answer type the caller asked for
  // (its default is answered on any failure).
  JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                       JavaType expected) {
    return TryCallStatic(className, method, args, expected).value;
  }
  JavaAnswer TryCallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                           JavaType expected);
  JavaValue GetStatic(std::string_view className, std::string_view field, JavaType expected);
  JavaValue Call(const AndroidJavaObject& self, std::string_view method, const JavaArgs& args,
                 JavaType expected);
  AndroidJavaObject NewObject(std::string_view className, const JavaArgs& args);

  // Recording of calls, for tests; off by default.
  void SetRecording(bool on);
  std::vector<JavaCall> RecordedCalls() const;
  // Recorded calls to one class and method (any method when empty).
  std::vector<JavaCall> RecordedCalls(std::string_view className, std::string_view method = {}) const;
  void ClearRecordedCalls();

  // Static-init registration; see the file comment.
  using Installer = std::function<void(JavaBridge&)>;
  static void AddInstaller(Installer installer);

 private:
  JavaBridge();
  JavaBridge(const JavaBridge&) = delete;
  JavaBridge& operator=(const JavaBridge&) = delete;

  // The engine's own stand-ins, then every registrar's.
  void InstallStandIns();
  std::shared_ptr<const JavaStandInClass> Find(std::string_view className) const;
  void Record(JavaCall call);

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const JavaStandInClass>, std::less<>> classes_;
  bool recording_ = false;
  std::vector<JavaCall> calls_;
};

// Registers a stand-in installer at static-init time:
//   static const engine::JavaStandInRegistrar reg([](engine::JavaBridge& b) { b.RegisterClass(...); });
struct JavaStandInRegistrar {
  explicit JavaStandInRegistrar(JavaBridge::Installer installer) {
    JavaBridge::AddInstaller(std::move(installer));
  }
};

// A handle of a Java class: static calls and static fields.
class AndroidJavaClass {
 public:
  // No class yet (a field assigned later); calls on it log a missing class.
  AndroidJavaClass() = default;
  explicit AndroidJavaClass(std::string_view className) : className_(className) {}
  const std::string& className() const { return className_; }

  // Static call: cls.CallStatic("m", 1, 2) or cls.CallStatic<std::string>("m", "x").
  template <class R = void, class... A>
  R CallStatic(std::string_view method, const A&... args) const;

  // As CallStatic, telling whether the call was made: a bool for a void
  // call, else the answer or nullopt. cls.TryCallStatic("m", 1) or
  // cls.TryCallStatic<int>("m").
  template <class R = void, class... A>
  std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> TryCallStatic(std::string_view method,
                                                                              const A&... args) const;

  // Static field read: cls.GetStatic<AndroidJavaObject>("currentActivity").
  template <class R>
  R GetStatic(std::string_view field) const;

 private:
  std::string className_;
};

namespace java_detail {

template <class R> constexpr JavaType TypeOf() {
  if constexpr (std::is_void_v<R>) return JavaType::Void;
  else if constexpr (std::is_same_v<R, bool>) return JavaType::Bool;
  else if constexpr (std::is_same_v<R, std::int32_t>) return JavaType::Int;
  else if constexpr (std::is_same_v<R, std::int64_t> || std::is_same_v<R, long long>) return JavaType::Long;
  else if constexpr (std::is_same_v<R, std::string>) return JavaType::String;
  else if constexpr (std::is_same_v<R, AndroidJavaObject>) return JavaType::Object;
  else static_assert(!sizeof(R), "Java answers are void, bool, int, long, std::string or AndroidJavaObject");
}

template <class R> R Convert(const JavaValue& v) {
  if constexpr (std::is_void_v<R>) return;
  else if constexpr (std::is_same_v<R, bool>) return v.AsBool();
  else if constexpr (std::is_same_v<R, std::int32_t>) return v.AsInt();
  else if constexpr (std::is_same_v<R, std::int64_t> || std::is_same_v<R, long long>) return static_cast<R>(v.AsLong());
  else if constexpr (std::is_same_v<R, std::string>) return v.AsString();
  else return v.AsObject();
}

}  // namespace java_detail

template <class... A>
AndroidJavaObject::AndroidJavaObject(std::string_view className, const A&... args) {
  *this = JavaBridge::Instance().NewObject(className, JavaArgs{JavaValue(args)...});
}

template <class R, class... A>
R AndroidJavaObject::Call(std::string_view method, const A&... args) const {
  JavaValue v = JavaBridge::Instance().Call(*this, method, JavaArgs{JavaValue(args)...},
                                            java_detail::TypeOf<R>());
  return java_detail::Convert<R>(v);
}

template <class R, class... A>
R AndroidJavaClass::CallStatic(std::string_view method, const A&... args) const {
  JavaValue v = JavaBridge::Instance().CallStatic(className_, method, JavaArgs{JavaValue(args)...},
                                                  java_detail::TypeOf<R>());
  return java_detail::Convert<R>(v);
}

template <class R, class... A>
std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> AndroidJavaClass::TryCallStatic(
    std::string_view method, const A&... args) const {
  JavaAnswer a = JavaBridge::Instance().TryCallStatic(className_, method, JavaArgs{JavaValue(args)...},
                                                      java_detail::TypeOf<R>());
  if constexpr (std::is_void_v<R>) {
    return a.ok;
  } else {
    if (!a.ok) return std::nullopt;
    return java_detail::Convert<R>(a.value);
  }
}

template <class R>
R AndroidJavaClass::GetStatic(std::string_view field) const {
  JavaValue v = JavaBridge::Instance().GetStatic(className_, field, java_detail::TypeOf<R>());
  return java_detail::Convert<R>(v);
}

}  // namespace engine
