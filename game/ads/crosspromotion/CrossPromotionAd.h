#pragma once
// One promoted app shown in one kind of cross-promotion view: its store page,
// its picture's address and, once downloaded, the picture. The store package
// and the picture's file name are derived from the two addresses when the
// ad is made; the click report sends both.
//
// Ads are shared (std::shared_ptr) between the proxy's list, the manager's
// list and the view that shows one; nobody copies them.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/ads/crosspromotion/AdType.h"

class CrossPromotionAd;
using CrossPromotionAdPtr = std::shared_ptr<CrossPromotionAd>;

// Called when a picture download ends, successful or not.
using OnImageDownloaded = std::function<void(const CrossPromotionAdPtr& ad)>;

class CrossPromotionAd : public std::enable_shared_from_this<CrossPromotionAd> {
 public:
  // Limits on what the ad sources may hand us: an address longer than this
  // is refused, and a picture larger in bytes or pixels is not shown.
  static constexpr size_t kMaxAddressBytes = 2048;
  static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;
  static constexpr int kMaxPictureSide = 2048;

  CrossPromotionAd() = default;
  CrossPromotionAd(std::string url, std::string imageUrl, AdType adType, int crossPromotionMode);

  static CrossPromotionAdPtr Make(std::string url, std::string imageUrl, AdType adType, int crossPromotionMode = 0) {
    return std::make_shared<CrossPromotionAd>(std::move(url), std::move(imageUrl), adType, crossPromotionMode);
  }

  const engine::SpritePtr& image() const { return m_Image; }
  const std::string& url() const { return m_Url; }
  const std::string& imageUrl() const { return m_ImageUrl; }
  bool isAvailable() const { return m_IsAvailable; }
  int crossPromotionMode() const { return m_CrossPromotionMode; }
  void setCrossPromotionMode(int mode) { m_CrossPromotionMode = mode; }
  AdType adType() const { return m_AdType; }
  const std::string& imageFileName() const { return m_ImageFileName; }
  const std::string& destinationPackage() const { return m_DestinationPackage; }
  bool isShowed() const { return m_IsShowed; }
  void setIsShowed(bool showed) { m_IsShowed = showed; }

  // The picture download, as a routine for its runner to start: one GET of
  // imageUrl; a picture that decodes (and keeps within the limits above)
  // becomes the ad's sprite and makes the ad available. In every case the
  // callback, if any, gets this ad at the end.
  engine::Routine DownloadImage(OnImageDownloaded callback);

  // Everything after the first "?id=" up to the first blank ("" without one).
  static std::string PackageFromUrl(std::string_view url);
  // The first file name with a jpg, jpeg, gif or png ending that follows a
  // '/' in the address ("" without one).
  static std::string ImageFileNameFromUrl(std::string_view imageUrl);
  // An http or https address of at most kMaxAddressBytes, without blanks or
  // control characters: the only addresses the library fetches or opens.
  static bool IsWebAddress(std::string_view url);

  // For tests and the download: gives the ad its picture.
  void SetImage(engine::SpritePtr sprite);

 private:
  static engine::Routine Download(CrossPromotionAdPtr ad, OnImageDownloaded callback);

  engine::SpritePtr m_Image;
  std::string m_Url;
  std::string m_ImageUrl;
  bool m_IsAvailable = false;
  int m_CrossPromotionMode = 0;
  AdType m_AdType = AdType::Banner;
  std::string m_ImageFileName;
  std::string m_DestinationPackage;
  bool m_IsShowed = false;
};
