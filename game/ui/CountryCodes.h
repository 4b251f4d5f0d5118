#pragma once
// One row of the country table: the name shown to the player and the code,
// in the form the device reports it ("ES") and the flags are named.
#include <string>

class CountryCodes {
 public:
  CountryCodes() = default;
  CountryCodes(std::string name, std::string code) : _countryName(std::move(name)), _countryCode(std::move(code)) {}

  const std::string& CountryName() const { return _countryName; }
  void setCountryName(std::string name) { _countryName = std::move(name); }
  const std::string& CountryCode() const { return _countryCode; }
  void setCountryCode(std::string code) { _countryCode = std::move(code); }

 private:
  std::string _countryName;
  std::string _countryCode;
};
