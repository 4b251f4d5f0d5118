#include "engine/app/Runner.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
  // Authored files are read from the source tree when no installed copy is
  // found next to the executable.
  engine::Resources::SetSourceAssetsDirectory(REDLINE_SOURCE_ASSETS);
  return engine::RunGame(argc, argv);
}
