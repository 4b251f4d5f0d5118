#pragma once
// Named analytics events with up to four parameters, sent to the backend
// SDK's analytics while the manager is initialised; the collection switch
// follows Init and Disable (consent). Safe from any thread: the invite-link
// handlers send from the SDK's pool threads.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/BackendSdkAnalytics.h"

class FirebaseAnalyticsManager : public engine::MonoBehaviour {
 public:
  FirebaseAnalyticsManager() = default;
  FirebaseAnalyticsManager(const FirebaseAnalyticsManager& other) : MonoBehaviour(other) {}

  void Init();
  // Off for the rest of the run.
  void Disable();
  bool initialized() const { return _initialized; }

  void SendEvent(const std::string& name);
  void SendEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters);
  void SendEvent(const std::string& name, const std::string& parameter, const std::string& value);
  void SendEvent(const std::string& name, const std::string& parameter, float value);
  void SendEvent(const std::string& name, const std::string& name1, const std::string& text1,
                 const std::string& name2, const std::string& text2);
  void SendEvent(const std::string& name, const std::string& name1, const std::string& text1,
                 const std::string& name2, const std::string& text2, const std::string& name3,
                 std::int64_t integer3);
  void SendEvent(const std::string& name, const std::string& name1, const std::string& text1,
                 const std::string& name2, const std::string& text2, const std::string& name3,
                 const std::string& text3, const std::string& name4, std::int64_t integer4);

 private:
  std::atomic<bool> _initialized{false};
};
