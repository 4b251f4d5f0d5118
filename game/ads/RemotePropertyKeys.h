#pragma once
// Names of the ads plugin's remote properties. There is no central table of
// values: every reader passes its own default on each read (and two readers
// may pass different defaults for one name), so only the names live here.
#include <string>

struct RemotePropertyKeys {
  // Integer properties.
  static constexpr const char* kChallengeRandomPlayersCount = "challenge_random_players_count";
  static constexpr const char* kQuickmatchOpponents = "quickmatch_opponents";
  static constexpr const char* kDemoRaceMode = "demo_race_mode";
  static constexpr const char* kFirstPlayMode = "first_play_mode";
  static constexpr const char* kOldUiModeSelection = "old_ui_modeselection";
  static constexpr const char* kSpenderPushIapSeconds = "spender_push_iap_seconds";
  static constexpr const char* kReviveShowRewardedPlayedTimes = "revive_show_rewarded_playedtimes";
  static constexpr const char* kShowMultiplicadorCoins = "show_multiplicador_coins";
  static constexpr const char* kShowRewardedCoinsX2 = "show_rewarded_coins_x2";
  static constexpr const char* kPercentScoreCoinsOneWay = "PercentScoreCoinsOneWay";
  static constexpr const char* kPercentScoreCoinsTwoWay = "PercentScoreCoinsTwoWay";
  static constexpr const char* kPercentScoreCoinsRace = "PercentScoreCoinsRace";
  static constexpr const char* kCoinsWinBronze = "coins_win_bronze";
  static constexpr const char* kCoinsWinSilver = "coins_win_silver";
  static constexpr const char* kCoinsWinGold = "coins_win_gold";
  static constexpr const char* kRewardPercent = "reward_percent";
  static constexpr const char* kReward = "reward";
  static constexpr const char* kPackRewardedCoins = "PackRewardedCoins";
  static constexpr const char* kButtonRewardMenu = "button_reward_menu";
  static constexpr const char* kPackOneCoins = "PackOneCoins";
  static constexpr const char* kPackTwoCoins = "PackTwoCoins";
  static constexpr const char* kPackThreeCoins = "PackThreeCoins";
  static constexpr const char* kPackFourCoins = "PackFourCoins";
  static constexpr const char* kStarterPack1Coins = "StarterPack1_Coins";
  static constexpr const char* kStarterPack2Coins = "StarterPack2_Coins";
  static constexpr const char* kRevivesLivesPack = "RevivesLivesPack";
  static constexpr const char* kCustomPackPushSession = "custom_pack_push_session";
  static constexpr const char* kRewardedIndexCH = "RewardedIndexCH";
  static constexpr const char* kRewardedIndexNS = "RewardedIndexNS";
  static constexpr const char* kRewardedIndexLS = "RewardedIndexLS";
  static constexpr const char* kRewardedIndexHS = "RewardedIndexHS";
  static constexpr const char* kReviveUiTime = "ReviveUiTime";
  static constexpr const char* kAccelerometerCurveIndex = "accelerometer_curve_index";
  static constexpr const char* kAccelerometerFactor = "accelerometer_factor";
  static constexpr const char* kEnableRate = "enable_rate";
  static constexpr const char* kCrossPromotionRefreshRateBanner = "cross_promotion_refresh_rate_banner";
  static constexpr const char* kCrossPromotionAutoReset = "cross_promotion_auto_reset";
  static constexpr const char* kCrossPromoMode = "cross_promo_mode";
  static constexpr const char* kCrossPromoInterstialMode = "cross_promo_interstial_mode";
  static constexpr const char* kPolicyPositionInBubble = "policy_position_in_bubble";
  static constexpr const char* kCrossPromoExp = "cross_promo_exp";
  static constexpr const char* kCrosspromotionNumberInsterstitialToShow = "crosspromotion_number_insterstitial_to_show";

  // Text properties.
  static constexpr const char* kMarketUrl = "market_url";
  static constexpr const char* kUrlPrivacyPolicy = "url_privacy_policy";
  static constexpr const char* kDynamicLink = "dynamic_link";
  static constexpr const char* kExperimentId = "experiment_id";
  static constexpr const char* kCrossPromoEventUrl = "cross_promo_event_url";
  static constexpr const char* kCrosspromotionInsterstitialList = "crosspromotion_insterstitial_list";

  // The app store's details page of an app, and of this game (its package
  // identifier from the build's configuration): the rating prompt's default
  // of "market_url".
  static constexpr const char* kStoreDetailsPage = "https://play.google.com/store/apps/details?id=";
  static std::string GameStorePage();
  // The cross-promoted app whose page goes with the ads plugin's text share.
  static constexpr const char* kSharedAppStorePage =
      "https://play.google.com/store/apps/details?id=com.kyrel.trafficbikes";
};
