#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <ctime>

// The regional settings' date and time patterns, beside the number separators of
// FormatSettings.h: the Czech ones unless set.
struct TDateTimeFormats {
  const char* ShortDate = "d.M.yyyy";
  const char* LongTime = "H:mm:ss";
};

// The process-wide patterns, set on the user-interface thread.
extern TDateTimeFormats DateTimeFormats;

// The broken-down time written by a pattern in Qt's date-pattern letters: "d" and "dd" the day,
// "M" and "MM" the month, "yy" and "yyyy" the year, "H" and "HH" the hour of the day, "m" and "mm"
// the minute, "s" and "ss" the second; text between single quotes is written as it stands.
AnsiString DateTimeText(const char* pattern, const std::tm& time);
