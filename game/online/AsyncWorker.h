#pragma once
// The blocking fetch of the internet probe, run on a pool thread.
#include <cstddef>
#include <string>

class AsyncWorker {
 public:
  // The identifier of the structured-data vocabulary's web-page type; the
  // probed page carries it within its first characters.
  static constexpr const char* kMarker = "schema.org/WebPage";
  static constexpr size_t kPrefixLength = 80;
  // Each fetch gives up after this long, so probes cannot pile up.
  static constexpr double kTransferSeconds = 5.0;

  // True when the page's first characters carry the marker.
  bool DoWork(const std::string& url) const;
  // GET following redirects: for a final status 200 to 298, the first 80
  // characters of the body padded with NUL to 80; "" on any failure.
  std::string GetHtmlFromUri(const std::string& resource) const;
};
