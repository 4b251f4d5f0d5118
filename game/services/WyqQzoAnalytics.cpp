/*
 * Forwards analytics events to one Java object and can echo them to the log. Instance() builds the
 * bridge on first use, and the constructor fetches the current activity and has the plugin create
 * its object, so both must be reachable by then. After that the methods hold no state of their
 * own: they pass their arguments on in order, and DebugLine decides whether the text is written.
 */
#include "game/services/WyqQzoAnalytics.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/Main.h"

using namespace engine;

namespace {
// A function-local static is made on first call, so the slot is ready whatever the order in which
// other statics are initialised.
std::unique_ptr<WyqQzoAnalytics>& Slot() {
  static std::unique_ptr<WyqQzoAnalytics> s_instance;
  return s_instance;
}
}  // namespace

WyqQzoAnalytics& WyqQzoAnalytics::Instance() {
  auto& slot = Slot();
  // The constructor is private, which std::make_unique could not reach, so the object is made with
  // new inside a member.
  if (!slot) slot.reset(new WyqQzoAnalytics());
  return *slot;
}

// Looks at the slot directly, since going through Instance() would create the very object being
// asked about.
bool WyqQzoAnalytics::Created() { return Slot() != nullptr; }

// Destroys the object, so references taken from Instance() earlier dangle. The next Instance()
// builds a new one and reads the debug switch again.
void WyqQzoAnalytics::ResetForTests() { Slot().reset(); }

// Read once: without a Main at this moment the debug lines stay off for this object's life, even
// if Main appears later.
WyqQzoAnalytics::WyqQzoAnalytics() : _debug(Main::Instance() && Main::Instance()->DebugTools()) {
  AndroidJavaObject activity =
      AndroidJavaClass(JavaBridge::kPlayerClass).GetStatic<AndroidJavaObject>(JavaBridge::kCurrentActivityField);
  // The class wrapper is a member with its own initialiser, so it is ready before this body runs.
  analyticsInstance = analyticsClass.CallStatic<AndroidJavaObject>("createAnalyticsInstance", activity);
}

// Callers build the whole text before this test, so its cost is paid even with debug off.
void WyqQzoAnalytics::DebugLine(const std::string& line) const {
  if (_debug) Debug::Log(line);
}

void WyqQzoAnalytics::ItemBuy(const std::string& item, int amount, const std::string& price) {
  // The quoted name selects the Java method, so renaming the C++ method must not change it. The
  // amount goes as a number and the price as text.
  analyticsInstance.Call("ItemBuy", item, amount, price);
  DebugLine("WyqAnalytics ItemBuy - item: " + item + " amount: " + std::to_string(amount) + " price: " + price);
}

void WyqQzoAnalytics::ItemSpend(const std::string& item, int amount) {
  analyticsInstance.Call("ItemSpend", item, amount);
  DebugLine("WyqAnalytics ItemSpend - item: " + item + " amount: " + std::to_string(amount));
}

void WyqQzoAnalytics::ItemWin(const std::string& item, int amount) {
  analyticsInstance.Call("ItemWin", item, amount);
  DebugLine("WyqAnalytics ItemWin - item: " + item + " amount: " + std::to_string(amount));
}

void WyqQzoAnalytics::ItemEquip(const std::string& item) {
  analyticsInstance.Call("ItemEquip", item);
  DebugLine("WyqAnalytics ItemEquip - item: " + item);
}

void WyqQzoAnalytics::LevelStart(const std::string& level) {
  analyticsInstance.Call("LevelStart", level);
  DebugLine("WyqAnalytics LevelStart - level: " + level);
}

void WyqQzoAnalytics::LevelDie(const std::string& level) {
  analyticsInstance.Call("LevelDie", level);
  DebugLine("WyqAnalytics LevelDie - level: " + level);
}

// Both arguments are strings, so swapping them would still compile; the level goes first.
void WyqQzoAnalytics::LevelRevive(const std::string& level, const std::string& reviveType) {
  analyticsInstance.Call("LevelRevive", level, reviveType);
}

void WyqQzoAnalytics::LevelComplete(const std::string& level) {
  analyticsInstance.Call("LevelComplete", level);
  DebugLine("WyqAnalytics LevelComplete - level: " + level);
}

void WyqQzoAnalytics::EnterScreen(const std::string& screenName) {
  analyticsInstance.Call("EnterScreen", screenName);
  DebugLine("WyqAnalytics EnterScreen - screenName: " + screenName);
}

void WyqQzoAnalytics::ButtonPress(const std::string& button) {
  analyticsInstance.Call("ButtonPress", button);
  DebugLine("WyqAnalytics ButtonPress - button " + button);
}

void WyqQzoAnalytics::BackButtonPress() {
  analyticsInstance.Call("BackButtonPress");
  DebugLine("WyqAnalytics BackButtonPress");
}

void WyqQzoAnalytics::SetGPSSpender(int value) {
  // This spelling is the Java method's name; the log line below starts with a small letter and is
  // only text.
  analyticsInstance.Call("SetGPSSpender", value);
  DebugLine("WyqAnalytics setGPSSpender - value: " + std::to_string(value));
}

void WyqQzoAnalytics::SetSendLog(bool value) {
  analyticsInstance.Call("SetSendLog", value);
  // Java receives the bool itself; the words True and False are only for the log.
  DebugLine(std::string("WyqAnalytics setSendLog - value: ") + (value ? "True" : "False"));
}

void WyqQzoAnalytics::SetCountry(const std::string& value) {
  analyticsInstance.Call("SetCountry", value);
  DebugLine("WyqAnalytics SetCountry - value: " + value);
}

void WyqQzoAnalytics::SetIdUser(const std::string& id) {
  analyticsInstance.Call("SetIdUser", id);
  DebugLine("WyqAnalytics SetIdUser - Id: " + id);
}

void WyqQzoAnalytics::SetExperimentId(const std::string& id) {
  analyticsInstance.Call("SetExperimentId", id);
  DebugLine("WyqAnalytics setExperimentId - Id: " + id);
}

void WyqQzoAnalytics::CheckIfPostedLastSession() {
  analyticsInstance.Call("CheckIfPostedLastSession");
  DebugLine("WyqAnalytics CheckIfPostedLastSession");
}

void WyqQzoAnalytics::StartSession(const std::string& userId) {
  analyticsInstance.Call("StartSession", userId);
  DebugLine("WyqAnalytics StartSession - UserId: " + userId);
}

// Only tells the Java object. The bridge keeps that object, so later calls still reach it.
void WyqQzoAnalytics::EndSession() {
  analyticsInstance.Call("EndSession");
  DebugLine("WyqAnalytics EndSession");
}

// This class is no engine component, so the engine does not call this by itself; the code that
// owns the app's pause must forward it.
void WyqQzoAnalytics::OnPause() {
  analyticsInstance.Call("OnPause");
  DebugLine("WyqAnalytics OnPause");
}

void WyqQzoAnalytics::OnResume() {
  analyticsInstance.Call("OnResume");
  DebugLine("WyqAnalytics OnResume");
}

void WyqQzoAnalytics::RequestingRewarded(const std::string& placement) {
  analyticsInstance.Call("RequestingRewarded", placement);
  DebugLine("WyqAnalytics RequestingRewarded - placement: " + placement);
}

void WyqQzoAnalytics::RequestingInterstitial(const std::string& placement) {
  analyticsInstance.Call("RequestingInterstitial", placement);
  DebugLine("WyqAnalytics RequestingInterstitial - placement: " + placement);
}

// The company goes before the placement; both are strings, so the compiler would not catch a swap.
void WyqQzoAnalytics::ShowAdRewarded(const std::string& company, const std::string& placement) {
  analyticsInstance.Call("ShowAdRewarded", company, placement);
  DebugLine("WyqAnalytics ShowAdRewarded - company: " + company + " placement: " + placement);
}

void WyqQzoAnalytics::ShowAdInterstitial(const std::string& company, const std::string& placement) {
  analyticsInstance.Call("ShowAdInterstitial", company, placement);
  DebugLine("WyqAnalytics ShowAdInterstitial - company: " + company + " placement: " + placement);
}

// Carries neither company nor placement, so the call itself does not tell which ad closed.
void WyqQzoAnalytics::CloseAd() {
  analyticsInstance.Call("CloseAd");
  DebugLine("WyqAnalytics CloseAd");
}
