/*
 * Each constructor, the copying one included, draws a fresh id and life cell, so copies share
 * neither.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Ref.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), cell_(std::make_shared<detail::ObjectCell>()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { cell_->alive = false; }

}  // namespace engine
