/*
 * Builds query strings and form bodies with libcurl's escaper, and cuts URLs down for logging.
 * AppendQuery uses EncodeFields, which passes every name and value through UrlEscape, so the only
 * bare & and = in the encoded part are its own separators. Strings that libcurl allocates are
 * copied, then released with curl_free.
 */
#include "engine/net/UrlEncoding.h"

#include <curl/curl.h>

namespace engine {

std::string UrlEscape(std::string_view text) {
  // curl keeps exactly the unreserved characters and writes upper-case hex.
  // A length of 0 would make it read up to a NUL, so empty input stops here.
  if (text.empty()) return {};
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

std::string EncodeFields(const HttpFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each field writes at least "=", so a non-empty result means a field came before, even one
    // with an empty name.
    if (!out.empty()) out += '&';
    out += UrlEscape(name);
    out += '=';
    out += UrlEscape(value);
  }
  return out;
}

std::string AppendQuery(std::string_view url, const HttpFields& query) {
  if (query.empty()) return std::string(url);
  size_t hash = url.find('#');
  // Without a fragment, hash is npos and this takes the whole URL. "/p?a=1#top" with b=2 becomes
  // "/p?a=1&b=2#top".
  std::string_view base = url.substr(0, hash);
  std::string out(base);
  if (base.find('?') == std::string_view::npos) {
    out += '?';
  } else if (!base.ends_with('?') && !base.ends_with('&')) {
    out += '&';
  }
  out += EncodeFields(query);
  if (hash != std::string_view::npos) out += url.substr(hash);
  return out;
}

std::string UrlEndpoint(std::string_view url) {
  std::string result = "(unparsable url)";
  CURLU* parsed = curl_url();
  if (!parsed) return result;
  // curl needs a NUL-terminated string, which a string_view does not promise.
  std::string copy(url);
  if (curl_url_set(parsed, CURLUPART_URL, copy.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    char* path = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PATH, &path, 0) == CURLUE_OK) {
      result = std::string(scheme) + "://" + host + path;
    }
    // Freed even when a later part failed, since earlier ones may be allocated; curl_free accepts
    // null.
    curl_free(scheme);
    curl_free(host);
    curl_free(path);
  }
  curl_url_cleanup(parsed);
  return result;
}

}  // namespace engine
