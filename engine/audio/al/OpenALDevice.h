#pragma once
// The sound output device and its OpenAL Soft context, current while the
// device is open. OpenAL Soft picks the output from its configuration (the
// file named by ALSOFT_CONF, else the system and user files): normally the
// sound server or card, or a wave file when configured with
// `drivers = wave` and `[wave] file = PATH`.
//
// The libraries' own messages stay off the terminal: OpenAL Soft's log is
// turned off unless the player set ALSOFT_LOGLEVEL, and ALSA's error
// messages (printed while OpenAL probes for a card) go to our log as
// ordinary lines.
#include <memory>
#include <string>

namespace engine {

class OpenALDevice {
 public:
  ~OpenALDevice();
  OpenALDevice(const OpenALDevice&) = delete;
  OpenALDevice& operator=(const OpenALDevice&) = delete;

  // Opens the default device and makes its context current; nullptr with
  // the reason in `error` when no device opens (no sound hardware).
  static std::unique_ptr<OpenALDevice> Open(std::string& error);

  const std::string& deviceName() const { return name_; }

 private:
  OpenALDevice() = default;
  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string name_;
};

}  // namespace engine
