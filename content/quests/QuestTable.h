#pragma once
// The weekly quests, a table for the designer. Each quest opens on its
// start day at 00:00 for its hours (All: always open), and is met when its
// event has gathered its points; every goal adds its reports up except the
// checkpoint-group ones, which one report completes. Rewards are coins
// ("coin1:5000"). The icon of each quest is "Quests/<id>" (made by
// tools/placeholder_art); its title and description keys are those of the
// quest screen.
#include <array>
#include <string_view>

namespace content {

enum class QuestDay { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, All };

struct QuestRow {
  std::string_view id;
  std::string_view event;
  int points;
  bool incremental;
  QuestDay startDay;
  int hours;  // how long it stays open after its start day's midnight
  std::string_view reward;
  std::string_view titleKey;
  std::string_view descriptionKey;
};

using enum QuestDay;

inline constexpr std::array<QuestRow, 10> kQuestTable = {{
    // id                          event               points incr.  opens       hours  reward
    {"drive_100_km",               "drive",            100,   true,  Monday,     168,   "coin1:5000",  "txtQuestTitle1",  "txtQuest1"},
    {"make_50_overtakes",          "overtake",         50,    true,  Monday,     72,    "coin1:2500",  "txtQuestTitle2",  "txtQuest2"},
    {"make_30_reverse_overtakes",  "overtakewrongway", 30,    true,  Thursday,   72,    "coin1:3000",  "txtQuestTitle3",  "txtQuest3"},
    {"hi_speed_drive",             "driveseconds",     40,    true,  Tuesday,    48,    "coin1:2000",  "txtQuestTitle4",  "txtQuest4"},
    {"checkpoint_5",               "checkpointn5",     1,     false, Wednesday,  24,    "coin1:1500",  "txtQuestTitle5",  "txtQuest5"},
    {"checkpoint_5_night",         "checkpointnight",  1,     false, Saturday,   48,    "coin1:2500",  "txtQuestTitle6",  "txtQuest6"},
    {"make_30_checkpoints",        "checkpoint",       30,    true,  Friday,     72,    "coin1:3000",  "txtQuestTitle7",  "txtQuest7"},
    {"drive_60_seconds_reverse",   "wrongway",         60,    true,  Sunday,     24,    "coin1:2000",  "txtQuestTitle8",  "txtQuest8"},
    {"win_10_races",               "versus",           10,    true,  All,        0,     "coin1:10000", "txtQuestTitle9",  "txtQuest9"},
    {"win_10_night_races",         "versusnight",      10,    true,  Saturday,   48,    "coin1:6000",  "txtQuestTitle10", "txtQuest10"},
}};

}  // namespace content
