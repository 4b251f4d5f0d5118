/*
 * Reads and writes nested key=value text in a single pass over its characters, with a depth
 * counter in place of recursion. Parse and ParseArray open one level per call: what lies deeper
 * comes back as text, to be passed to either of them again. The list-of-maps forms chain the
 * simpler ones, ParseArray into Parse and Serialize into SerializeArray. Neither direction calls
 * Encode or Decode, so escaping stays with the caller.
 */
#include "game/race/MedaSON.h"

namespace {

// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty: it would match at every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

}  // namespace

// "a=1,b=[c=2]" gives a -> "1" and b -> "c=2": the inner '=' is met at depth 1 and is plain text
// there.
MedaSON::Map MedaSON::Parse(std::string_view text) {
  Map map;
  int depth = 0;
  std::string key;
  std::string value;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '=' && depth == 0) {
      // A key with nothing behind it still exists.
      map[value];
      key = std::move(value);
      value.clear();
    } else if (c == ',' && depth == 0) {
      // The key is empty here after a bracketed value, which its closing bracket has already
      // stored, so the comma does not store it twice.
      if (!key.empty()) map[key] = value;
      key.clear();
      value.clear();
    } else if (c == '[') {
      ++depth;
      if (depth >= 2) value += c;
    } else if (c == ']') {
      --depth;
      if (depth == 0) {
        map[key] = value;
        key.clear();
        value.clear();
      } else {
        value += c;
      }
    } else {
      value += c;
      // The last entry has no comma behind it, so the final character stores it.
      if (i + 1 == text.size() && !key.empty()) map[key] = value;
    }
  }
  return map;
}

// Takes the list without its outer brackets, as Parse returns it: "[a],[b]" gives "a" and "b",
// while "[[a],[b]]" gives the single item "[a],[b]".
std::vector<std::string> MedaSON::ParseArray(std::string_view text) {
  std::vector<std::string> list;
  int depth = 0;
  std::string item;
  for (const char c : text) {
    if (c == ',' && depth == 0) continue;
    if (c == '[') {
      ++depth;
      if (depth >= 2) item += c;
    } else if (c == ']') {
      --depth;
      if (depth == 0) {
        list.push_back(std::move(item));
        item.clear();
      } else {
        item += c;
      }
    } else {
      item += c;
    }
  }
  return list;
}

std::vector<MedaSON::Map> MedaSON::ParseArrayMap(std::string_view text) {
  std::vector<Map> maps;
  for (const std::string& item : ParseArray(text)) maps.push_back(Parse(item));
  return maps;
}

std::string MedaSON::SerializeKeyValue(std::string_view key, std::string_view value) {
  std::string entry(key);
  entry += '=';
  entry += value;
  return entry;
}

std::string MedaSON::Serialize(const Map& map) {
  std::string text;
  for (const auto& [key, value] : map) {
    if (!text.empty()) text += ',';
    text += SerializeKeyValue(key, value);
  }
  return text;
}

std::string MedaSON::SerializeArray(const std::vector<std::string>& list) {
  std::string text = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    text += Encapsulate(list[i]);
  }
  text += ']';
  return text;
}

std::string MedaSON::SerializeArrayMap(const std::vector<Map>& list) {
  std::vector<std::string> items;
  items.reserve(list.size());
  for (const Map& map : list) items.push_back(Serialize(map));
  return SerializeArray(items);
}

std::string MedaSON::Encapsulate(const Map& map) { return Encapsulate(Serialize(map)); }

std::string MedaSON::Encapsulate(std::string_view text) {
  std::string wrapped = "[";
  wrapped += text;
  wrapped += ']';
  return wrapped;
}

// "a=[b]" becomes "a%061%091b%093". No escape holds any of the four characters, so the order of
// the replacements does not matter.
std::string MedaSON::Encode(std::string_view text) {
  std::string out(text);
  out = ReplaceAll(std::move(out), "[", "%091");
  out = ReplaceAll(std::move(out), "]", "%093");
  out = ReplaceAll(std::move(out), ",", "%044");
  return ReplaceAll(std::move(out), "=", "%061");
}

std::string MedaSON::Decode(std::string_view text) {
  std::string out(text);
  out = ReplaceAll(std::move(out), "%091", "[");
  out = ReplaceAll(std::move(out), "%093", "]");
  out = ReplaceAll(std::move(out), "%044", ",");
  return ReplaceAll(std::move(out), "%061", "=");
}
