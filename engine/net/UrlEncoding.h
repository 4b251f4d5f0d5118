#pragma once
// Query strings and form bodies, and the safe form of a URL for logs.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Name/value pairs kept in the order given (query parameters, form fields,
// headers); duplicate names are allowed.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes the UTF-8 bytes of `text`, keeping only RFC 3986's
// unreserved characters (A-Z a-z 0-9 - . _ ~); a space becomes %20.
std::string UrlEscape(std::string_view text);

// "name=value&name=value", each part escaped, in order; empty values kept
// ("a=").
std::string EncodeFields(const HttpFields& fields);

// `url` with the encoded fields appended as its query (after any query it
// already has, before a fragment).
std::string AppendQuery(std::string_view url, const HttpFields& query);

// "scheme://host/path" of `url`: no user, port, query or fragment, which may
// carry secrets. For log lines.
std::string UrlEndpoint(std::string_view url);

}  // namespace engine
