#pragma once
// SIGTERM, SIGINT and SIGHUP ask the frame loop to stop, so a run ended by
// the session, a terminal or a service manager shuts down as a closed window
// does (preferences saved, services stopped). A second signal while stopping
// ends the process at once, with the signal's default action.
//
// One instance at a time, on the main thread: it installs the handlers and
// puts back the previous ones when it goes.
namespace engine {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop, or 0.
  static int received();
};

}  // namespace engine
