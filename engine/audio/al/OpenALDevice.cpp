#include "engine/audio/al/OpenALDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

OpenALDevice::~OpenALDevice() {
  if (context_) {
    if (alcGetCurrentContext() == static_cast<ALCcontext*>(context_)) alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  // Closing flushes what the device still holds (the wave writer finishes
  // its file here).
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

std::unique_ptr<OpenALDevice> OpenALDevice::Open(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no audio output device opens";
    return nullptr;
  }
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
