/*
 * Holds compile-time constants only, so nothing here has state or needs an order of calls. Other
 * code reads them through the struct's name: BikeConfiguration and Configuration, for instance,
 * take preference names and the default paint from it. The preference and file names also identify
 * data already stored on the player's device, so changing such a text cuts the link to that data.
 */
#pragma once
// The game's fixed constants: units, road layout, upgrade and reward
// figures, file names, quest ids, speed thresholds, push types, preference
// key names and object tags. Figures that the remote properties can change
// are only the defaults here; readers pass them as their fallback.
#include "game/core/eBike.h"

// Needs no object. A static constexpr member is implicitly inline since C++17, so the header can
// be included in many places without a definition elsewhere.
struct Common {
  // Units.
  static constexpr float KPHtoMS = 0.2777778f;
  // The way back from KPHtoMS: 150 km/h is about 41.67 m/s, and 41.67 * 3.6 is about 150 again.
  // KPHtoMS is rounded, so a round trip should not be compared for equality.
  static constexpr float MStoKPH = 3.6f;

  // Upgrades: a level L multiplies the base values by cCoeficienteUpgrade * L + 1.
  static constexpr float cCoeficienteUpgrade = 0.1f;
  // At this level the factor is 0.1 * 3 + 1 = 1.3, so a base value of 100 becomes 130; level 0
  // leaves it at 100.
  static constexpr int cMaxUpgrade = 3;

  // Road.
  static constexpr float cLargoRoad = 200.0f;  // length of one road module, m
  static constexpr float PosicionInicial = 50.0f;
  static constexpr float AnchoRoad = 10.0f;
  static constexpr int CantidadCarriles = 4;
  static constexpr float VelocidadMinimaKPH = 20.0f;

  // Paint channels.
  static constexpr float MaxColorValue = 0.7f;
  // These two limits clamp nothing on their own: SetCarColorRGB stores the channels as they come.
  // MaxColorValue is also the fallback that GetCarColorRGB and CloudSaveKeys use for a bike with
  // no stored paint.
  static constexpr float MinColorValue = 0.0f;

  static constexpr float NitroRecarga = 0.1f;
  static constexpr float cTimeToTimeOut = 15.0f;  // seconds

  // Files, relative to the persistent data folder.
  static constexpr const char* cSaveFile = "/SavedGames/carDrivingData.txt";
  // Starts with a slash, so it can be appended directly to a folder path that does not end in one.
  static constexpr const char* cEncSaveFile = "/SavedGames/carDrivingEncData.txt";
  static constexpr const char* cSaveGhostFolder = "/";
  // The {0} is a slot for the code that builds the name to fill; appending text to the constant
  // leaves it in place.
  static constexpr const char* cSaveGhostFile = "ghostData{0}.txt";

  // Quest ids.
  static constexpr const char* IDQuest_checkpoint_5 = "checkpoint_5";
  // Begins with the whole of checkpoint_5, so the ids must be compared in full and not by prefix.
  static constexpr const char* IDQuest_checkpoint_5_night = "checkpoint_5_night";
  static constexpr const char* IDQuest_drive_100_km = "drive_100_km";
  static constexpr const char* IDQuest_drive_60_seconds_reverse = "drive_60_seconds_reverse";
  static constexpr const char* IDQuest_hi_speed_drive = "hi_speed_drive";
  static constexpr const char* IDQuest_make_30_checkpoints = "make_30_checkpoints";
  static constexpr const char* IDQuest_make_30_reverse_overtakes = "make_30_reverse_overtakes";
  static constexpr const char* IDQuest_make_50_overtakes = "make_50_overtakes";
  static constexpr const char* IDQuest_win_10_night_races = "win_10_night_races";
  static constexpr const char* IDQuest_win_10_races = "win_10_races";

  // Speed thresholds, km/h.
  static constexpr float Achievement_ExtremeDieVel = 150.0f;
  // AchievementsManager tests its own kFastOvertakeKph, also 150, so a change here alone does not
  // move the limit of that achievement.
  static constexpr float Achievement_FirstOvertakeMinVel = 150.0f;
  // Lower than the quest limit below: 120 km/h is above this one but still under
  // Quest_OvertakeMinVel.
  static constexpr float Score_OvertakeMinVel = 100.0f;
  static constexpr float Score_HighSpeedMinVel = 120.0f;
  static constexpr float Quest_OvertakeMinVel = 150.0f;
  static constexpr float Quest_BadDirectionOvertakeMinVel = 150.0f;
  static constexpr float Quest_HighSpeedMinVel = 200.0f;
  static constexpr float Quest_BadDirectionHighSpeedMinVel = 200.0f;

  // Quest counts.
  static constexpr int Quest_CheckpointX = 5;
  static constexpr int Quest_NightCheckpointX = 5;

  // Rewards.
  static constexpr int RewardPercent = 200;
  static constexpr int RewardCant = 200;
  static constexpr int MultiplicadorCoins = 2;

  // Coin packs.
  static constexpr int PackOneCoins = 15000;
  static constexpr int PackTwoCoins = 66000;
  static constexpr int PackThreeCoins = 138000;
  static constexpr int PackFourCoins = 360000;
  static constexpr int PackRewardedCoins = 150;

  // Starter packs.
  static constexpr int StarterPack1_Bikes = 1;
  static constexpr int StarterPack1_Drivers = 1;
  static constexpr int StarterPack1_Coins = 25000;
  static constexpr int StarterPack2_Bikes = 2;
  static constexpr int StarterPack2_Drivers = 2;
  static constexpr int StarterPack2_Coins = 60000;

  // Revive.
  static constexpr int RevivesLivesPack = 150;
  static constexpr int ReviveLivesCost = 1;
  static constexpr int ReviveUiTime = 5;
  static constexpr int ReviveShowBuyTimes = 5;
  static constexpr int ReviveShowRewardedPlayedTimes = 1;

  // Offer timing, hours.
  static constexpr int StarterPackNextPushHours = 48;
  // In hours, while cTimeToTimeOut is in seconds: these 24 hours are 86400 s.
  static constexpr int StarterPackDurationHours = 24;
  static constexpr int PushIapNextHours = 12;

  // Push message types.
  static constexpr const char* NotificationStarterPack = "NotificationStarterPack";
  static constexpr const char* NotificationDailyGift = "NotificationDailyGift";
  static constexpr const char* NotificationInactivity = "NotificationInactivity";
  static constexpr const char* NotificationChallenged = "NotificationChallenged";
  static constexpr const char* NotificationChallengeFinished = "NotificationChallengeFinished";
  static constexpr const char* NotificationSoundName = "";

  // Preference key names.
  static constexpr const char* keyCar = "C";
  static constexpr const char* keyScoreDistance = "ScoreDistance";
  static constexpr const char* keyHighScore = "HighScore";
  static constexpr const char* keyScore = "Score";
  static constexpr const char* keyPlayedTime = "GPSPlayedTime";
  static constexpr const char* keyLastGGPSSave = "LastGPSSave";
  static constexpr const char* keyFreeColor = "FreeColor";
  static constexpr const char* keyFreeBike = "FreeBike";
  static constexpr const char* keyLives = "Lives";
  // The stored text is "keyFreeDriver" itself, unlike its neighbours, which leave out the "key".
  // It has to stay so, or credits already saved are no longer found.
  static constexpr const char* keyFreeDriver = "keyFreeDriver";
  static constexpr const char* keyDifficult = "Difficult";
  static constexpr const char* keyLanguague = "Languague";
  static constexpr const char* keyControls = "Controls";
  static constexpr const char* keyControlSide = "ControlSide";
  // A missing entry means that ads are on: GetAdsEnabled reads it with 1 as the fallback, and
  // CloudSaveKeys lists it with 1 too.
  static constexpr const char* keyAdsEnabled = "AdsEnabled";
  static constexpr const char* keyRated = "IsRatePushed";
  static constexpr const char* keyTutorialState = "LastTutorialState";
  static constexpr const char* keyDemoRacePlayed = "demo_race_played";
  // Followed by the story level's 0-based number.
  static constexpr const char* keyStoryLevelState = "story_mode_level_state";
  static constexpr const char* keyFilenameCloud = "FilenameSaved";

  // Object tags.
  static constexpr const char* tagPlayerCar = "PlayerCar";  // the player's bike
  static constexpr const char* tagMotoCollider = "MotoCollider";
  static constexpr const char* tagIACarCollider = "IACarCollider";

  // Multiplayer.
  static constexpr const char* MultiplayerNoName = "NoName";
  static constexpr int MaxGhostLocalTrafficSeeds = 10;
  static constexpr int MaxGhostChallengeTrafficSeeds = 100;
  static constexpr const char* DefaultCountry = "default";
  static constexpr eBike DemoBike = eBike::BmwR1200;
  static constexpr int QuickmatchOpponents = 3;
  static constexpr const char* FBPreviewImageUrl = "";
};
