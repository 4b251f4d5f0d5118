/*
 * Expands numbered placeholders in one left-to-right pass over the pattern. Format copies plain
 * text, ParsePlaceholder splits the text between braces into an index and a number format, and
 * FormatOne writes the argument according to the type it holds. A fault in the pattern does not
 * stop the pass; the first one is remembered and logged at the end.
 */
#include "engine/format/StringFormat.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// The runtime refuses indexes from a million up; so do we.
constexpr size_t kMaxIndexDigits = 6;

// An empty format selects the default text, so "{0}" and "{0:}" print alike.
std::string FormatOne(const FormatArg& arg, std::string_view format, Culture culture) {
  struct Visitor {
    std::string_view format;
    Culture culture;
    std::string operator()(int32_t v) const {
      return format.empty() ? std::to_string(v) : FormatNumber(v, format, culture);
    }
    std::string operator()(int64_t v) const {
      return format.empty() ? std::to_string(v) : FormatNumber(v, format, culture);
    }
    std::string operator()(float v) const {
      return format.empty() ? FormatGeneral7(v, culture) : FormatNumber(v, format, culture);
    }
    std::string operator()(double v) const {
      return format.empty() ? FormatGeneral15(v, culture) : FormatNumber(v, format, culture);
    }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{format, culture}, arg.value());
}

// Parses "i" or "i:fmt" (the text between the braces).
bool ParsePlaceholder(std::string_view body, size_t& index, std::string_view& format) {
  // Without a colon, find gives npos and substr then takes the whole body as digits.
  size_t colon = body.find(':');
  std::string_view digits = body.substr(0, colon);
  if (digits.empty() || digits.size() > kMaxIndexDigits) return false;
  index = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    index = index * 10 + static_cast<size_t>(c - '0');
  }
  format = colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
  return true;
}

}  // namespace

std::string Format(Culture culture, std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  std::string problem;  // the first fault found; logged once for the call
  auto note = [&problem](std::string text) {
    if (problem.empty()) problem = std::move(text);
  };

  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        i += 2;
      } else {
        note("unmatched '}' at " + std::to_string(i));
        out += '}';
        ++i;
      }
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // Escapes are tested before placeholders, so "{{0}}" is written as the literal text {0}.
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // The first '}' closes the placeholder, so a number format cannot contain one; "{{{0}}}"
    // yields the argument inside single braces.
    size_t close = pattern.find('}', i + 1);
    size_t index = 0;
    std::string_view format;
    if (close == std::string_view::npos || !ParsePlaceholder(pattern.substr(i + 1, close - i - 1), index, format)) {
      // Copy just the brace and carry on, so later placeholders still work.
      note("malformed placeholder at " + std::to_string(i));
      // In "{x {0}" the body is "x {0", which is malformed; stepping over one brace lets the {0}
      // inside still expand.
      out += '{';
      ++i;
      continue;
    }
    if (index >= args.size()) {
      note("placeholder {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) +
           " given)");
      // The copy includes both braces, and the scan resumes after them.
      out.append(pattern, i, close - i + 1);
    } else {
      out += FormatOne(*(args.begin() + index), format, culture);
    }
    i = close + 1;
  }

  if (!problem.empty()) {
    Debug::LogError("Format: " + problem + " in \"" + std::string(pattern) + "\"");
  }
  return out;
}

}  // namespace engine
