#include "engine/platform/BackendSdkMessaging.h"

#include <fstream>
#include <random>

#include "engine/config/DataDir.h"
#include "engine/core/Log.h"
#include "engine/platform/BackendSdkEventQueue.h"
#include "engine/platform/BackendSdkTypes.h"

namespace engine {

using backend_detail::CallEach;
using backend_detail::CallOne;
using backend_detail::RemoveById;

namespace {

std::string MakeToken() {
  static const char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string token;
  for (int i = 0; i < 64; ++i) token += kHex[device() % 16];
  return token;
}

void StoreToken(const std::filesystem::path& path, const std::string& token) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << token << '\n';
  if (!out) Debug::LogError("BackendSdk: cannot store the messaging token in " + path.string());
}

bool PlainToken(const std::string& s) {
  if (s.empty() || s.size() > 4096) return false;
  for (unsigned char c : s)
    if (c <= ' ' || c >= 0x7f) return false;
  return true;
}

}  // namespace

std::string BackendSdkMessaging::Token() {
  std::lock_guard lock(tokenMutex_);
  if (token_) return *token_;
  auto path = DataDir::PathFor(kTokenFile);
  std::string stored;
  if (std::ifstream in(path, std::ios::binary); in) std::getline(in, stored);
  if (!PlainToken(stored)) {
    stored = MakeToken();
    StoreToken(path, stored);
    Debug::Log("BackendSdk: new messaging token " + TokenTail(stored));
  }
  token_ = stored;
  return stored;
}

int BackendSdkMessaging::AddTokenReceived(TokenHandler handler) {
  std::lock_guard lock(events_.deliveryLock());
  int id = nextId_++;
  tokenHandlers_.emplace_back(id, std::move(handler));
  // The phone's SDK reports the token once registration is done; here the
  // new subscriber hears it on the event thread.
  events_.Post([this, id] { CallOne(tokenHandlers_, id, Token()); });
  return id;
}

void BackendSdkMessaging::RemoveTokenReceived(int id) {
  std::lock_guard lock(events_.deliveryLock());
  RemoveById(tokenHandlers_, id);
}

int BackendSdkMessaging::AddMessageReceived(MessageHandler handler) {
  std::lock_guard lock(events_.deliveryLock());
  int id = nextId_++;
  messageHandlers_.emplace_back(id, std::move(handler));
  return id;
}

void BackendSdkMessaging::RemoveMessageReceived(int id) {
  std::lock_guard lock(events_.deliveryLock());
  RemoveById(messageHandlers_, id);
}

void BackendSdkMessaging::InjectToken(std::string token) {
  {
    std::lock_guard lock(tokenMutex_);
    token_ = token;
    StoreToken(DataDir::PathFor(kTokenFile), token);
  }
  events_.Post([this, token] { CallEach(tokenHandlers_, token); });
}

void BackendSdkMessaging::InjectMessage(PushMessage message) {
  events_.Post([this, message = std::move(message)] { CallEach(messageHandlers_, message); });
}

void BackendSdkMessaging::ResetForTests() {
  {
    std::lock_guard lock(events_.deliveryLock());
    tokenHandlers_.clear();
    messageHandlers_.clear();
  }
  std::lock_guard lock(tokenMutex_);
  token_.reset();
}

}  // namespace engine
