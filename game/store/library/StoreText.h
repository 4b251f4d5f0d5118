#pragma once
// The text forms the store keeps its values in, shared by the preferences,
// the JSON file and the cloud-save image. Numbers are written in the
// invariant form with "." and read back with "." or "," (older saves were
// written with the device's decimal comma). Whole numbers are written with
// every digit, never in exponent form, so a large coin balance comes back
// exactly.
#include <optional>
#include <string>
#include <string_view>

#include "game/store/library/OrderedTextMap.h"

// Sub-key to value text ("Stock", "Equipped", ...).
using StoreTextMap = OrderedTextMap<std::string>;

struct StoreText {
  static constexpr const char* kStock = "Stock";
  static constexpr const char* kEquipped = "Equipped";
  static constexpr const char* kExtraData = "extradata";

  // The largest stock the store holds: every whole number up to 2^53 is a
  // double exactly, so no coin is lost on the way to text and back.
  static constexpr double kMaxStock = 9007199254740992.0;

  // Whole values up to 2^53 as plain digits; fractions in the shortest text
  // that reads back to the same double.
  static std::string FormatStock(double stock);
  // None for text that is not a finite number.
  static std::optional<double> ParseStock(std::string_view text);

  // "True" or "False".
  static std::string FormatFlag(bool flag);
  // "true"/"false" in any case, surrounding blanks ignored; none otherwise.
  static std::optional<bool> ParseFlag(std::string_view text);

  // Why `text` is not a value the store can take for `subKey`, or "" when
  // it is: a stock reads as a number from 0 to kMaxStock, "Equipped" as a
  // flag, "extradata" as a JSON object. An empty text (the field is left as
  // it is) and other sub-keys (ignored by the products) are always taken.
  static std::string ValueProblem(std::string_view subKey, std::string_view text);
};
