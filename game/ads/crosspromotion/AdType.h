#pragma once
// The kind of view a cross-promotion ad belongs to.

enum class AdType : int { Banner = 0, Bubble = 1, Interstitial = 2 };

// "Banner", "Bubble", "Interstitial"; "Unknown" outside 0..2.
inline const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Bubble: return "Bubble";
    case AdType::Interstitial: return "Interstitial";
  }
  return "Unknown";
}
