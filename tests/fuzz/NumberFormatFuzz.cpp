// libFuzzer target for the number and composite formatters. Their formats
// and patterns come from string tables, so any text may reach them with any
// value. Besides memory faults (the build adds AddressSanitizer), it checks
// that invariant fixed-point text always reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/format/NumberFormat.h"
#include "engine/format/StringFormat.h"

namespace {

using engine::Culture;

constexpr Culture kCultures[] = {Culture::Invariant, Culture::EnUS, Culture::EsES, Culture::PtBR,
                                 Culture::RuRU,      Culture::ItIT, Culture::FrFR, Culture::DeDE};

void Require(bool ok) {
  if (!ok) std::abort();
}

// Invariant "F" text of a finite value is plain digits and a point. (Near
// the largest double the 15-digit rounding can step past it, and that text
// rightly overflows when read.)
void CheckFixedReadsBack(double value, int decimals) {
  if (!std::isfinite(value) || std::fabs(value) > 1e300) return;
  std::string text = engine::FormatNumber(value, "F" + std::to_string(decimals));
  Require(engine::ParseDouble(text, false).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Unsupported formats are logged on every call: keep the fuzzer's output readable.
  static const bool silenced = [] {
    engine::Debug::AddSink([](const engine::LogLine&) {});
    engine::Debug::SetEchoToStderr(false);
    return true;
  }();
  (void)silenced;

  FuzzedDataProvider in(data, size);
  const Culture culture = in.PickValueInArray(kCultures);
  // Raw bits, so NaNs, infinities and subnormals come up too.
  const double d = std::bit_cast<double>(in.ConsumeIntegral<uint64_t>());
  const float f = std::bit_cast<float>(in.ConsumeIntegral<uint32_t>());
  const int64_t i = in.ConsumeIntegral<int64_t>();
  const int decimals = in.ConsumeIntegralInRange(0, 99);
  const std::string format = in.ConsumeRandomLengthString(8);
  const std::string text = in.ConsumeRemainingBytesAsString();

  Require(!engine::FormatNumber(d, format, culture).empty());
  Require(!engine::FormatNumber(f, format, culture).empty());
  Require(!engine::FormatNumber(i, format, culture).empty());
  Require(!engine::FormatGeneral15(d, culture).empty());
  Require(!engine::FormatGeneral7(f, culture).empty());
  engine::FormatWholeExact(d);
  CheckFixedReadsBack(d, decimals);
  CheckFixedReadsBack(static_cast<double>(f), decimals);

  // The remaining bytes as a pattern, and as stored number text.
  engine::Format(culture, text, {d, f, i, format});
  engine::ParseDouble(text);
  engine::ParseDouble(text, false);
  engine::ParseInt(text);
  engine::ParseInt64(text);
  return 0;
}
