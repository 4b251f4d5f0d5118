/*
 * Opens the default sound output through OpenAL and closes it again in reverse order. Open fills
 * the object step by step, and an early return lets the unique_ptr destroy a half-built one, so
 * the destructor has to accept null for the context. The library messages are set up before the
 * first OpenAL call.
 */
#include "engine/audio/al/OpenALDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A message longer than 511 characters is cut to fit the buffer, and a null file or function name
// is written as "?".
void AlsaMessage(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Debug::Log(std::string("ALSA: ") + text + " (" + (file ? file : "?") + ":" + std::to_string(line) + ", " +
             (function ? function : "?") + ")");
}

// Before OpenAL's first call: it reads its log level once, when it starts.
void QuietAudioLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    snd_lib_error_set_handler(AlsaMessage);
  });
}

}  // namespace

OpenALDevice::~OpenALDevice() {
  if (context_) {
    // A context should not be destroyed while current. If another context has been made current
    // since, it is left in place.
    if (alcGetCurrentContext() == static_cast<ALCcontext*>(context_)) alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  // Closing flushes what the device still holds (the wave writer finishes
  // its file here).
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

std::unique_ptr<OpenALDevice> OpenALDevice::Open(std::string& error) {
  QuietAudioLibraries();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no audio output device opens";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<OpenALDevice> d(new OpenALDevice());
  d->device_ = device;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    error = "the audio device gives no context";
    return nullptr;
  }
  d->context_ = context;
  if (!alcMakeContextCurrent(context)) {
    error = "the audio context cannot be made current";
    return nullptr;
  }
  if (const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER)) d->name_ = name;
  return d;
}

}  // namespace engine
