/*
 * Splits a request's query and form into decoded name and value pairs and reads typed values from
 * them. Parse puts both sources into one list in which a name occurs once and all text is UTF-8,
 * so the readers need not check either. Find is the base of the other readers, which add defaults,
 * the id rule or a number range and refuse what doesn't fit.
 */
#include "server/RequestParams.h"

#include <charconv>

#include <httplib.h>

#include "server/Protocol.h"

namespace challengeserver {
namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

void AddFields(std::string_view text, RequestParams::Fields& out) {
  size_t from = 0;
  // The `<=` with `from = end + 1` lets the last part end the loop; empty parts, as in "a=1&&b=2",
  // are skipped.
  while (from <= text.size()) {
    size_t end = text.find('&', from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(from, end - from);
    from = end + 1;
    if (part.empty()) continue;
    size_t equals = part.find('=');
    // Decoding comes after splitting, so an escaped '&' or '=' stays inside its value. Without '='
    // the whole part is the name and the value is empty.
    std::string name = httplib::detail::decode_url(std::string(part.substr(0, equals)), true);
    std::string value = equals == std::string_view::npos
                            ? std::string()
                            : httplib::detail::decode_url(std::string(part.substr(equals + 1)), true);
    if (!IsUtf8(name)) Refuse(kBadParameter, "a parameter name is not UTF-8");
    // Query and form share `out`, so a name sent once in each is refused too.
    for (const auto& [seen, unused] : out)
      if (seen == name) Refuse(kBadParameter, Quoted(name) + " was sent twice");
    if (!IsUtf8(value)) Refuse(kBadParameter, Quoted(name) + " is not UTF-8");
    out.emplace_back(std::move(name), std::move(value));
  }
}

}  // namespace

RequestParams RequestParams::Parse(std::string_view query, std::string_view form) {
  RequestParams params;
  AddFields(query, params.fields_);
  AddFields(form, params.fields_);
  return params;
}

const std::string* RequestParams::Find(std::string_view name) const {
  for (const auto& [key, value] : fields_)
    if (key == name) return &value;
  return nullptr;
}

std::string RequestParams::Text(std::string_view name) const {
  const std::string* value = Find(name);
  return value ? *value : std::string();
}

const std::string& RequestParams::Required(std::string_view name) const {
  const std::string* value = Find(name);
  if (value == nullptr || value->empty()) Refuse(kBadParameter, "missing " + Quoted(name));
  return *value;
}

const std::string& RequestParams::Id(std::string_view name) const {
  const std::string& value = Required(name);
  if (!IsValidId(value)) Refuse(kBadParameter, Quoted(name) + " is not a valid id");
  return value;
}

std::optional<std::string> RequestParams::OptionalId(std::string_view name) const {
  const std::string* value = Find(name);
  if (value == nullptr || value->empty()) return std::nullopt;
  // Absent or empty is fine, but a value that is present must pass the id rule.
  return Id(name);
}

int64_t RequestParams::Integer(std::string_view name, int64_t fallback, int64_t min, int64_t max) const {
  const std::string* value = Find(name);
  if (value == nullptr || value->empty()) return fallback;
  int64_t number = 0;
  const char* end = value->data() + value->size();
  auto [ptr, ec] = std::from_chars(value->data(), end, number);
  // from_chars stops at the first character that doesn't fit, so "12x" is caught by `ptr != end`.
  // The fallback above is returned without a range check.
  if (ec != std::errc() || ptr != end || number < min || number > max)
    Refuse(kBadParameter,
           Quoted(name) + " is not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return number;
}

}  // namespace challengeserver
