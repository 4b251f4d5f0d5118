/*
 * Collects triangles into one vertex array and one index array, and cuts the indices into runs
 * with the same texture and clip. The setters only store state; batchForNext compares it with the
 * last batch when geometry arrives, so a change undone before the next shape starts no batch.
 */
#include "engine/render/gl/UiDrawList.h"

namespace engine {

namespace {
bool sameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void UiDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  texture_ = nullptr;
  clipped_ = false;
  clip_ = Rect{};
}

void UiDrawList::SetClip(bool clipped, const Rect& clip) {
  clipped_ = clipped;
  clip_ = clipped ? clip : Rect{};
}

// Only the last batch is a candidate, which keeps the drawing order. The reference holds until
// another batch is pushed.
UiBatch& UiDrawList::batchForNext() {
  if (!batches_.empty()) {
    UiBatch& last = batches_.back();
    const bool sameClip = last.clipped == clipped_ && (!clipped_ || sameRect(last.clip, clip_));
    if (last.texture == texture_ && sameClip) return last;
  }
  UiBatch b;
  b.texture = texture_;
  b.clipped = clipped_;
  b.clip = clip_;
  b.firstIndex = static_cast<uint32_t>(indices_.size());
  batches_.push_back(b);
  return batches_.back();
}

void UiDrawList::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  UiBatch& batch = batchForNext();
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  vertices_.push_back(d);
  // With base 4 the two triangles are 4, 5, 6 and 4, 6, 7.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  batch.indexCount += 6;
}

void UiDrawList::AddFan(const UiVertex* vertices, int count) {
  // Leaving before batchForNext avoids an empty batch.
  if (count < 3) return;
  UiBatch& batch = batchForNext();
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  // Five vertices give 0-1-2, 0-2-3 and 0-3-4: 3 * (5 - 2) = 9 indices.
  for (int i = 1; i + 1 < count; ++i)
    indices_.insert(indices_.end(), {base, base + static_cast<uint32_t>(i), base + static_cast<uint32_t>(i + 1)});
  batch.indexCount += static_cast<uint32_t>(3 * (count - 2));
}

}  // namespace engine
