/*
 * Independent helpers for texts that become part of file names: one replaces separators in place,
 * one stamps the time, one reduces an outside name to a bare one.
 */
#include "appraisal/document/common/FileNameText.h"

#include "platform/rtl/system/Clock.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

std::uint32_t SanitizeFileNameChars(char* buffer, std::uint32_t length) {
  if (!buffer) return 0;
  for (std::uint32_t i = 0; i < length; ++i)
    if (buffer[i] == '/' || buffer[i] == '-') buffer[i] = '_';
  return length;
}

std::uint32_t SanitizeFileNameChars(AnsiString& text) {
  return SanitizeFileNameChars(text.data(), std::uint32_t(text.size()));
}

AnsiString TimestampString() {
  const std::time_t now = std::chrono::system_clock::to_time_t(rtl_clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0, so January 2024 arrives as 124 and 0. The zero
  // padding keeps the width fixed, so stamps sort as text in order of time.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return stamp;
}

AnsiString BareFileName(const AnsiString& outside, const AnsiString& fallback) {
  const std::size_t slash = outside.find_last_of("/\\");
  const std::string_view last = slash == AnsiString::npos ? std::string_view(outside)
                                                          : std::string_view(outside).substr(slash + 1);
  AnsiString bare;
  for (const char c : last) {
    // Where char is signed, an accented letter's byte would be negative, pass for a control
    // character and be dropped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::strchr("<>:\"|?*", c)) continue;
    // Tests the result, not the position in the input, so "?.a.jpg" becomes "a.jpg".
    if (bare.empty() && (c == '.' || c == ' ')) continue;
    bare += c;
  }
  while (!bare.empty() && (bare.back() == ' ' || bare.back() == '.')) bare.pop_back();
  return bare.empty() ? fallback : bare;
}
