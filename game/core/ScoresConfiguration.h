#pragma once
// The player's all-time score (sum of every race's score) and best race
// score, read from the preferences on every call.
class ScoresConfiguration {
 public:
  int getScore() const;
  // Adds one race's score to the all-time sum.
  void reportScore(int score);
  float getHighScore() const;
  // The race controller decides when a race beats the best score.
  void setHighScore(float value);
};
