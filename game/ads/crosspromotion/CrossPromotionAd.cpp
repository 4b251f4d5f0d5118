/*
 * Derives an ad's package and picture file name from its two addresses, and turns a downloaded
 * picture into the sprite that makes the ad available. Both names are fixed at construction. The
 * download checks the address first, and its callback runs on success and failure alike.
 */
#include "game/ads/crosspromotion/CrossPromotionAd.h"

#include <array>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Texture2D.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"

using namespace engine;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The characters a picture's file name may hold before its extension.
bool IsNameChar(char c) {
  // A '/' is not accepted, so a run of name characters ends at the next path separator.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  constexpr std::string_view kOthers = "-._~:?#[]@!$%&'()*+,;=";
  return kOthers.find(c) != std::string_view::npos;
}

}  // namespace

// The names are read from the members because the parameters have been moved from. This relies on
// both addresses being declared before the names in the class.
CrossPromotionAd::CrossPromotionAd(std::string url, std::string imageUrl, AdType adType, int crossPromotionMode)
    : m_Url(std::move(url)),
      m_ImageUrl(std::move(imageUrl)),
      m_CrossPromotionMode(crossPromotionMode),
      m_AdType(adType),
      m_ImageFileName(ImageFileNameFromUrl(m_ImageUrl)),
      m_DestinationPackage(PackageFromUrl(m_Url)) {}

std::string CrossPromotionAd::PackageFromUrl(std::string_view url) {
  constexpr std::string_view kMarker = "?id=";
  // A marker with nothing after it is passed over: "a?id= b?id=app" gives "app".
  for (size_t at = url.find(kMarker); at != std::string_view::npos; at = url.find(kMarker, at + 1)) {
    const size_t from = at + kMarker.size();
    size_t to = from;
    while (to < url.size() && !IsBlank(url[to])) ++to;
    if (to > from) return std::string(url.substr(from, to - from));
  }
  return "";
}

std::string CrossPromotionAd::ImageFileNameFromUrl(std::string_view u) {
  // The leftmost start just after a '/', then the longest run of name
  // characters that is followed by any one character and an extension, as a
  // greedy pattern match would find it.
  static constexpr std::array<std::string_view, 4> kExtensions = {"jpg", "jpeg", "gif", "png"};
  const size_t n = u.size();
  for (size_t start = 1; start <= n; ++start) {
    if (u[start - 1] != '/') continue;
    size_t run = 0;
    while (start + run < n && IsNameChar(u[start + run])) ++run;
    // Tries the longest run first: "/a.png?v=b.jpg" yields "a.png?v=b.jpg", not "a.png". The
    // character before the extension need not be a dot. The bounds test also keeps substr from
    // throwing past the end.
    for (size_t k = run + 1; k-- > 0;) {
      const size_t any = start + k;
      if (any >= n || u[any] == '\n') continue;
      for (std::string_view ext : kExtensions)
        if (u.substr(any + 1, ext.size()) == ext) return std::string(u.substr(start, k + 1 + ext.size()));
    }
  }
  return "";
}

bool CrossPromotionAd::IsWebAddress(std::string_view url) {
  if (url.size() > kMaxAddressBytes) return false;
  if (!StartsWithIgnoreCaseAscii(url, "http://") && !StartsWithIgnoreCaseAscii(url, "https://")) return false;
  return UrlOpener::IsAllowed(url);
}

// A null sprite makes the ad unavailable again.
void CrossPromotionAd::SetImage(SpritePtr sprite) {
  m_Image = std::move(sprite);
  m_IsAvailable = m_Image != nullptr;
}

// The ad must already be owned by a shared_ptr, as Make ensures, or shared_from_this throws. The
// routine's own pointer keeps the ad alive across the wait.
Routine CrossPromotionAd::DownloadImage(OnImageDownloaded callback) { return Download(shared_from_this(), std::move(callback)); }

Routine CrossPromotionAd::Download(CrossPromotionAdPtr ad, OnImageDownloaded callback) {
  bool ok = false;
  if (!IsWebAddress(ad->m_ImageUrl)) {
    Debug::LogWarning("-- CrossPromotion -- picture address refused: not an http(s) address of at most 2 KB");
  } else {
    auto op = WebRequest::GetTexture(ad->m_ImageUrl)
                  .setMaxReplyBytes(kMaxPictureBytes)
                  .setMaxTextureSize(kMaxPictureSide)
                  .Send();
    co_await WaitFor(op);
    const WebResponse& reply = op->response();
    if (reply.ok() && reply.texture && reply.texture->width() > 0 && reply.texture->height() > 0) {
      const auto& texture = reply.texture;
      ad->SetImage(Sprite::Create(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                static_cast<float>(texture->height())),
                                  {0.5f, 0.5f}));
      ok = true;
    }
  }
  CrossPromotionTrace::Line("picture file=" + ad->m_ImageFileName + " ok=" + (ok ? "1" : "0"));
  // The callback gets no result flag, so it has to look at the ad; a failed download leaves an
  // earlier picture in place.
  if (callback) callback(ad);
}
