#pragma once
// Managers found in the loaded scenes on first use and found again once the
// cached one has been destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The cached component while its object lives, else the first active one in
// the loaded scenes (which may be none; searched again next time).
template <class T> T* FindCached(engine::Ref<engine::Component>& cache) {
  if (T* cached = dynamic_cast<T*>(cache.get()); cached && !cached->destroyed()) return cached;
  T* found = engine::FindObjectOfType<T>();
  cache = found;
  return found;
}
