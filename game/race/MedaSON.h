#pragma once
// A small bracketed key=value text: "key=value,key=[nested],list=[[a],[b]]".
// Stateless; the MSon ghost format is written and read with it.
//
// Parse keeps a bracket depth: at depth 0 '=' ends a key and ',' an entry,
// the outermost brackets of a value are dropped and deeper ones kept, so a
// nested map or list comes back as the text between its brackets. A later
// entry with the same key replaces the earlier one. Nothing is trimmed or
// unescaped: names holding '[', ']', ',' or '=' must go through Encode.
#include <string>
#include <string_view>
#include <vector>

#include "game/online/webservice/OrderedTextMap.h"

class MedaSON {
 public:
  using Map = Orv::Util::OrderedTextMap;

  static Map Parse(std::string_view text);
  static std::vector<std::string> ParseArray(std::string_view text);
  static std::vector<Map> ParseArrayMap(std::string_view text);

  // Entries in insertion order, each "key=value", joined with ",".
  static std::string Serialize(const Map& map);
  static std::string SerializeKeyValue(std::string_view key, std::string_view value);
  // "[" + each item as "[item]" joined with "," + "]"; "[]" when empty.
  static std::string SerializeArray(const std::vector<std::string>& list);
  static std::string SerializeArrayMap(const std::vector<Map>& list);
  static std::string Encapsulate(const Map& map);
  static std::string Encapsulate(std::string_view text);

  // '[' -> "%091", ']' -> "%093", ',' -> "%044", '=' -> "%061", and back.
  static std::string Encode(std::string_view text);
  static std::string Decode(std::string_view text);
};
