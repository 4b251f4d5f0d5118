#pragma once
// The error record of the web-service client: what failed, as a code and a
// message. Transport failures carry code -1 and the transport's text.
#include <string>

struct OrvError {
  std::string Message;
  int Code = 0;
};
