#pragma once
// A screen listener: told the name of every screen the screen manager opens
// (after it exists, is named and sits under the canvas) and of every screen
// it removes (after its destruction was requested; it leaves at frame end).
#include <string>

class IUiListener {
 public:
  virtual ~IUiListener() = default;
  virtual void onUiAdded(std::string pValue) = 0;
  virtual void onUiRemove(std::string pValue) = 0;
};
