// --trace-audio: one line on standard output for every sound started,
//
//   audio object=<name> clip=<name> loop=<0|1> volume=<v> pitch=<p>
//
// with the object of the source, the clip's name and what the sound started
// with (volume and pitch with two decimals). Printed under --quiet too.
#include <cstdio>
#include <string>

#include "engine/app/Runner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/format/NumberFormat.h"

using namespace engine;

namespace content {
namespace {

std::string AudioLine(const AudioStart& start) {
  const GameObject* go = start.source ? start.source->gameObject() : nullptr;
  std::string line = "audio object=" + (go ? go->name() : std::string("?"));
  line += " clip=" + (start.clip ? start.clip->name() : std::string("?"));
  line += std::string(" loop=") + (start.loop ? "1" : "0");
  line += " volume=" + FormatInvariant(start.volume, "F2");
  line += " pitch=" + FormatInvariant(start.pitch, "F2");
  return line;
}

const bool registered = [] {
  RunnerExtensions::AddOption({"--trace-audio", false, "print a line for every sound started"});
  RunnerExtensions::OnWorldCreated([](World&, const RunOptions& options) {
    if (!ExtraOption(options, "--trace-audio")) return;
    AudioSystem::SetStartObserver([](const AudioStart& start) {
      std::fprintf(stdout, "%s\n", AudioLine(start).c_str());
      std::fflush(stdout);
    });
  });
  return true;
}();

}  // namespace
}  // namespace content
