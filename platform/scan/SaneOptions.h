#pragma once

#include <sane/sane.h>

#include <optional>
#include <string>

// The options of an open SANE device, found by their names.
class TSaneOptions {
 public:
  explicit TSaneOptions(SANE_Handle handle) : handle_(handle) {}

  // The option's number when the device has it active and settable.
  std::optional<SANE_Int> Find(const char* name) const;
  // Sets a number option (integer or fixed) as near the value as its constraint allows and
  // answers the value the device took; nothing when the device refused it.
  std::optional<double> SetNumber(SANE_Int option, double value) const;
  std::optional<double> GetNumber(SANE_Int option) const;
  // Sets a text option to the value when its list offers it; false otherwise.
  bool SetText(SANE_Int option, const char* value) const;
  std::string GetText(SANE_Int option) const;

 private:
  SANE_Handle handle_;
};
