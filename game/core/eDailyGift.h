#pragma once
// The five days of the daily gift's cycle. Stored in the preferences
// ("DailyGiftIndex"), so the numbers never change.
enum class eDailyGift : int {
  day1 = 0,
  day2 = 1,
  day3 = 2,
  day4 = 3,
  day5 = 4,
};

inline constexpr int kDailyGiftDays = 5;
