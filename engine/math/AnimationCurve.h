#pragma once
// A float curve over time, authored as keys with tangents: input response,
// camera shakes, fades.
#include <initializer_list>
#include <vector>

namespace engine {

// A point on the curve. Tangents are slopes (value per unit time): inTangent
// shapes the segment arriving at the key, outTangent the one leaving it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (t0, v0) to (t1, v1): both tangents are its slope.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Eases out of v0 and into v1: both tangents are 0.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // The same value from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float value);

  // Value at time t: cubic Hermite between the keys around t. Before the
  // first key it answers the first key's value, after the last the last's;
  // one key is a constant and no keys answer 0. A non-finite tangent on
  // either side of a segment holds the segment's first value (a step).
  float Evaluate(float t) const;

  // Inserts in time order and answers the key's index, or -1 (and adds
  // nothing) when a key already sits at that time.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces key `index` and answers its new index, or -1 for a bad index.
  // If another key already sits at key.time, the old key's time is kept.
  int MoveKey(int index, const Keyframe& key);
  // Does nothing for a bad index.
  void RemoveKey(int index);

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Number of keys.
  int length() const { return static_cast<int>(keys_.size()); }
  // Time of the last key; 0 with no keys.
  float lastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
