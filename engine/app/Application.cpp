/*
 * Answers application-wide questions by forwarding to the current world, the data directory and
 * the settings, and holds the headless and focus flags for the whole process.
 */
#include "engine/app/Application.h"

#include "engine/config/DataDir.h"
#include "engine/config/Settings.h"
#include "engine/core/World.h"

namespace engine {
namespace {
bool g_headless = true;
bool g_focused = true;
}  // namespace

void Application::Quit() {
  // Without a current world the request is dropped, not remembered.
  if (World* w = World::currentOrNull()) w->RequestQuit();
}

std::string Application::persistentDataPath() { return DataDir::Get().string(); }
bool Application::isHeadless() { return g_headless; }
void Application::setHeadless(bool headless) { g_headless = headless; }
bool Application::isFocused() { return g_focused; }
void Application::setFocused(bool focused) { g_focused = focused; }
std::string Application::identifier() { return Settings::Instance().GetString("package_id", "com.redline.motoracer"); }
std::string Application::version() { return REDLINE_VERSION; }

}  // namespace engine
