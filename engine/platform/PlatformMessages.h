#pragma once
// Messages from the platform's plugins to a scene object: object name,
// method name and one text argument, as the plugins address their answers.
// A message is queued (from any thread) and delivered on the main thread at
// the start of a later frame to every component of the first active object
// of that name that accepts the method (MonoBehaviour::AcceptMessage), with
// the text as a std::string argument. No receiver is required.
#include <string>
#include <string_view>

namespace engine {

class PlatformMessages {
 public:
  // Delivered at the start of the next frame.
  static void Send(std::string_view objectName, std::string_view method, std::string_view text);
  // Delivered at the start of the first frame at least `seconds` of unscaled
  // time after the message reaches the main thread (0: the next frame).
  static void SendAfter(float seconds, std::string_view objectName, std::string_view method,
                        std::string_view text);
  // Delivers at once on the calling (main) thread; answers whether an object
  // of that name was found. The queued forms end here.
  static bool Deliver(std::string_view objectName, std::string_view method, std::string_view text);
};

}  // namespace engine
