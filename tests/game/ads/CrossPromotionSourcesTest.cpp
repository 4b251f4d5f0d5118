// The ad record's derived names and the proxy's two sources.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/crosspromotion/CrossPromotionAd.h"
#include "game/ads/crosspromotion/QzoAdsCrossPromotionProxy.h"

namespace {

// The package is the text after "?id=" up to the first space. Later parameters are not cut off, so
// "com.example.app&hl=en" comes back whole. No marker gives an empty name, and a marker with
// nothing between it and the space is passed over for the next one, which is how the last row
// yields "second".
TEST(CrossPromotionAdNames, PackageAndPictureNamesFollowTheirPatterns) {
  struct Case {
    std::string url, package;
  } packages[] = {
      {"https://store.example/details?id=com.example.app", "com.example.app"},
      {"https://store.example/details?id=com.example.app&hl=en", "com.example.app&hl=en"},
      {"https://store.example/details?id=com.a b", "com.a"},
      {"https://store.example/details", ""},
      {"https://x/?id= ?id=second", "second"},
  };
  for (const auto& c : packages) EXPECT_EQ(CrossPromotionAd::PackageFromUrl(c.url), c.package) << c.url;

  // The picture name is the last part of the path with the query removed, so "a.jpeg?x=1" becomes
  // "a.jpeg". A name with no extension, or with one that is not accepted such as ".bmp", gives an
  // empty string.
  struct Pic {
    std::string url, name;
  } pictures[] = {
      {"https://img.example/pictures/app-l.png", "app-l.png"},
      {"https://img.example/a.png", "a.png"},
      {"https://img.example/a.jpeg?x=1", "a.jpeg"},
      {"https://img.example/photo.gif", "photo.gif"},
      {"https://img.example/picture.bmp", ""},
      {"https://img.example/noext", ""},
  };
  for (const auto& c : pictures) EXPECT_EQ(CrossPromotionAd::ImageFileNameFromUrl(c.url), c.name) << c.url;
}

// A good scheme is not enough: the address with "; rm -rf" begins with https and is still refused.
// The last one has 18 characters before its 2100 x's, so 2118 in all, which is over the limit of
// 2048.
TEST(CrossPromotionAdNames, OnlyHttpAddressesOfAtMostTwoKilobytes) {
  EXPECT_TRUE(CrossPromotionAd::IsWebAddress("https://a.example/x"));
  EXPECT_TRUE(CrossPromotionAd::IsWebAddress("http://a.example/x"));
  EXPECT_FALSE(CrossPromotionAd::IsWebAddress("mailto:a@b.example"));
  EXPECT_FALSE(CrossPromotionAd::IsWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(CrossPromotionAd::IsWebAddress("https://a.example/x; rm -rf"));
  EXPECT_FALSE(CrossPromotionAd::IsWebAddress("https://a.example/" + std::string(2100, 'x')));
}

// A line is a count and then that many pairs of store address and picture address, each field
// ended by "#". Too few pairs for the count, or a count that is not a number, is an error and
// gives no ads at all. Pairs beyond the count are ignored, and a pair with a refused address is
// left out without an error.
TEST(CrossPromotionSources, TheAdLineTable) {
  struct Case {
    std::string line;
    size_t ads;
    bool error;
  } cases[] = {
      {"0#", 0, false},
      {"2#http://u1/?id=a#http://i1/a.png#", 0, true},
      {"1#http://u1/?id=a#http://i1/a.png#http://u2/?id=b#http://i2/b.png#", 1, false},
      {"2#http://u1/?id=a#http://i1/a.png#http://u2/?id=b#http://i2/b.png#", 2, false},
      {"-1#", 0, false},
      {"two#http://u1/?id=a#http://i1/a.png#", 0, true},
      {"1#javascript:alert(1)#http://i1/a.png#", 0, false},
  };
  for (const auto& c : cases) {
    std::string error;
    auto ads = QzoAdsCrossPromotionProxy::ParseAdsLine(c.line, AdType::Bubble, error);
    EXPECT_EQ(ads.size(), c.ads) << c.line;
    EXPECT_EQ(!error.empty(), c.error) << c.line;
    for (const auto& ad : ads) EXPECT_EQ(ad->adType(), AdType::Bubble);
  }
  std::string error;
  auto ads = QzoAdsCrossPromotionProxy::ParseAdsLine(
      "2#http://u1/?id=a#http://i1/a.png#http://u2/?id=b#http://i2/b.png#", AdType::Banner, error);
  // An ASSERT, because the next lines index the second ad and must not run on a shorter list.
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[1]->destinationPackage(), "b");
  EXPECT_EQ(ads[1]->imageFileName(), "b.png");
}

TEST(CrossPromotionSources, AtMostTwentyAdsFromEachSource) {
  std::string line = "25#";
  // The parser looks the list up under this exact spelling, and a document without that key is an
  // error in the interstitial table below.
  std::string list = R"({"insterstitials":[)";
  for (int i = 0; i < 25; ++i) {
    line += "http://u/?id=p" + std::to_string(i) + "#http://i/p.png#";
    list += std::string(i ? "," : "") + R"({"url":"http://u/?id=p","imageUrl":"http://i/p.png"})";
  }
  list += "]}";
  std::string error;
  // The line announces 25 ads and carries 25 pairs, so only the cap can bring the result down to
  // 20.
  EXPECT_EQ(QzoAdsCrossPromotionProxy::ParseAdsLine(line, AdType::Bubble, error).size(), 20u);
  EXPECT_EQ(QzoAdsCrossPromotionProxy::ParseInterstitialList(list, error).size(), 20u);
  // Well-formed JSON with 71680 bytes of padding. Its list is empty anyway, so the error text is
  // what shows the refusal.
  const std::string huge = R"({"insterstitials":[],"pad":")" + std::string(70 * 1024, 'x') + "\"}";
  EXPECT_TRUE(QzoAdsCrossPromotionProxy::ParseInterstitialList(huge, error).empty());
  EXPECT_FALSE(error.empty());
}

// Broken JSON and a missing list are errors. An entry with a refused address, like the ftp one, is
// only left out.
TEST(CrossPromotionSources, TheInterstitialList) {
  struct Case {
    std::string json;
    size_t ads;
    bool error;
  } cases[] = {
      {R"({"insterstitials":[{"url":"https://s/?id=g","imageUrl":"https://i/img/game-l.png"}]})", 1, false},
      {R"({"insterstitials":[{"url":"https://s/?id=g")", 0, true},
      {R"({"others":[]})", 0, true},
      {R"({"insterstitials":[{"url":"ftp://s/?id=g","imageUrl":"https://i/g.png"}]})", 0, false},
  };
  for (const auto& c : cases) {
    std::string error;
    auto ads = QzoAdsCrossPromotionProxy::ParseInterstitialList(c.json, error);
    EXPECT_EQ(ads.size(), c.ads) << c.json;
    EXPECT_EQ(!error.empty(), c.error) << c.json;
    for (const auto& ad : ads) {
      EXPECT_EQ(ad->adType(), AdType::Interstitial);
      // One fixed name is enough here, since only the first row yields an ad.
      EXPECT_EQ(ad->imageFileName(), "game-l.png");
    }
  }
}

}  // namespace
