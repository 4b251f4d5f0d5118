#pragma once
// Managers found in the loaded scenes on first use and found again once the
// cached one has been destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The cached component while its object lives, else the first active one in
// the loaded scenes (which may be none; searched again next time). The cache
// may hold the type itself or a base (Component) when only its name is known.
template <class T, class Stored = engine::Component> T* FindCached(engine::Ref<Stored>& cache) {
  if (T* cached = dynamic_cast<T*>(cache.get()); cached && !cached->destroyed()) return cached;
  T* found = engine::FindObjectOfType<T>();
  cache = found;
  return found;
}
