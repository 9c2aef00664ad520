#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The program's version number, as printed into reports and compared when files of other
// versions are read. Text form: "3.2.1", "3.2.1 beta", "3.2.1.45", "3.2.1 beta.45".
class TTaxaroVersion {
 public:
  TTaxaroVersion();
  TTaxaroVersion(std::uint32_t major, std::uint32_t minor, std::uint32_t release, const char* suffix,
                 std::uint32_t build);

  // A major number of 0 marks a version that could not be read.
  bool IsInvalid() const { return Major == 0; }

  // The suffix takes no part in comparisons.
  bool operator==(const TTaxaroVersion& other) const;
  bool operator!=(const TTaxaroVersion& other) const { return !(*this == other); }
  bool operator<(const TTaxaroVersion& other) const;
  bool operator>(const TTaxaroVersion& other) const { return !(*this < other) && !(*this == other); }

  void FromString(const AnsiString& text);
  // Reads the characters first to last (1-based, inclusive). Never fails: a malformed part
  // reads as 0 and ends the reading.
  void FromString(const AnsiString& text, int first, int last);
  AnsiString ToString() const;

  std::uint32_t Major;
  std::uint32_t Minor;
  std::uint32_t Release;
  std::uint32_t Build;
  TKXString Suffix;
};

// The version of the running program: written into "TXA version" of every appraisal it
// prepares and compared with the versions the update information offers.
TTaxaroVersion RunningVersion();
const char* RunningProgramVersion();
// Replaces the running version (null: the program's own again), so that tests save files that
// do not change with each release; returns the one it replaces.
const char* SetRunningProgramVersion(const char* version);
