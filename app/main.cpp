#include "engine/app/Runner.h"

int main(int argc, char** argv) { return engine::RunGame(argc, argv); }
