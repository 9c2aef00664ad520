#pragma once

#include "platform/rtl/text/AnsiString.h"

// Why the options are being written, which decides whether a failure is told.
enum class TOptionsSaveOccasion {
  // The user confirmed a change of the options: a cause is told once, until it changes.
  Confirmed,
  // The program keeps the recently used files on the disk of its own accord: the user, who
  // asked for nothing to be saved, is not held up; the end of the program tells the cause.
  RecentFilesChanged,
  // The program ends: told whenever the options are still not on the disk.
  ProgramEnd,
};

// Which failures to write the options the user hears of in a run, each told by the text of
// its box, which names the cause.
class TOptionsSaveNotices {
 public:
  // The options are on the disk: a failure after this is news again.
  void Saved() { told_.clear(); }
  // Whether the box with this text is shown for a write that failed on the occasion.
  bool Tell(const AnsiString& text, TOptionsSaveOccasion occasion);

 private:
  // The last text shown since the options were last written; empty when none.
  AnsiString told_;
};
