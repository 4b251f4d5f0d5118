#pragma once
// One request's parameters in the order they were sent: those of the query
// first, then those of a form body. The order matters because "icc" hashes
// the values in it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace challengeserver {

class RequestParams {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  // Decodes "a=1&b=2" texts ('+' as a space, %XX escapes). Refuses with code
  // 1 a name sent twice (the signed values and the used ones could then
  // differ) and a name or value that is not UTF-8.
  static RequestParams Parse(std::string_view query, std::string_view form);

  const Fields& fields() const { return fields_; }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const std::string* Find(std::string_view name) const;

  // "" when absent.
  std::string Text(std::string_view name) const;
  // The value; code 1 when absent or empty.
  const std::string& Required(std::string_view name) const;
  // An id by the invite-link rule; code 1 when absent or not such an id.
  const std::string& Id(std::string_view name) const;
  std::optional<std::string> OptionalId(std::string_view name) const;
  // A decimal integer in [min, max]; `fallback` when absent; code 1 when
  // malformed or out of range.
  int64_t Integer(std::string_view name, int64_t fallback, int64_t min, int64_t max) const;

 private:
  Fields fields_;
};

}  // namespace challengeserver
