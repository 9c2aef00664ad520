#include "platform/rtl/text/DateTimeText.h"

#include <cstring>
#include <string>

TDateTimeFormats DateTimeFormats;

namespace {

AnsiString DateTimeTextNumber(int value, std::size_t letters) {
  const std::string digits = std::to_string(value);
  return letters >= 2 && digits.size() < 2 ? "0" + digits : digits;
}

// The value a run of the letter stands for; -1 for a letter that is no field.
int DateTimeTextField(char letter, std::size_t letters, const std::tm& time) {
  switch (letter) {
    case 'd': return time.tm_mday;
    case 'M': return time.tm_mon + 1;
    case 'y': return letters >= 4 ? time.tm_year + 1900 : (time.tm_year + 1900) % 100;
    case 'H':
    case 'h': return time.tm_hour;
    case 'm': return time.tm_min;
    case 's': return time.tm_sec;
    default: return -1;
  }
}

}  // namespace

AnsiString DateTimeText(const char* pattern, const std::tm& time) {
  AnsiString text;
  const std::size_t length = std::strlen(pattern);
  for (std::size_t at = 0; at < length;) {
    const char letter = pattern[at];
    if (letter == '\'') {
      const char* close = std::strchr(pattern + at + 1, '\'');
      const std::size_t end = close ? std::size_t(close - pattern) : length;
      text.append(pattern + at + 1, end - at - 1);
      at = end + 1;
      continue;
    }
    std::size_t run = 1;
    while (at + run < length && pattern[at + run] == letter) ++run;
    const int value = DateTimeTextField(letter, run, time);
    if (value < 0) {
      text.append(pattern + at, run);
    } else {
      text += DateTimeTextNumber(value, letter == 'y' ? 2 : run);
    }
    at += run;
  }
  return text;
}
