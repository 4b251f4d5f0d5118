#pragma once
// The game's consent facade. The ads plugin asks for and keeps the player's
// consent; the game reads the flag, lets the player withdraw it from the
// options screen, and then forgets what it holds about the player. A plain
// object made on first use. Main thread only.
#include <functional>
#include <string>

class GDPRManager {
 public:
  static GDPRManager& Instance();

  bool GetIsConsentAccepted();
  void SaveConsentAccepted(bool value);

  // Asks on "UiGDPRConcent" whether to withdraw consent. No changes nothing.
  // Yes, under the loading overlay: the player's data is cleared and the
  // plugin stores false; then a build with debug tools closes the app, and
  // any other build goes back to the main menu, the player now a guest.
  void ShowConsentPromp();

  // Forgets the player's name (the next read draws a guest name), switches
  // analytics off and signs out of the games service, then calls `callback`.
  void ClearUserData(const std::function<void()>& callback);

  // Removes the record of the player with social id `fbid` from the web
  // service through the challenge facade, and answers whether nothing is
  // left there: true at once when no web-service id is stored or `fbid` is
  // empty; false when the sign-in fails (the record stays); otherwise the
  // removal's own answer.
  void ClearWebServiceData(const std::string& fbid, std::function<void(bool)> callback);

 private:
  GDPRManager() = default;
  void OnRevoked();
};
