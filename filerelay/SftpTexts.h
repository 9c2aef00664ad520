#pragma once

#include <ctime>
#include <string>
#include <vector>

// The pieces FileRelay's texts of remote files are made of.

inline std::string SftpQuoted(const std::string& path) { return "\"" + path + "\""; }

inline std::string SftpQuotedList(const std::vector<std::string>& paths) {
  std::string names;
  for (const std::string& path : paths) names += (names.empty() ? "" : ", ") + SftpQuoted(path);
  return names;
}

// A moment as "2026-12-18 07:00:00 UTC".
inline std::string SftpUtcTime(long long seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  ::gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// A number of seconds: "1 second", "5 seconds".
inline std::string SftpSeconds(long long seconds) {
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}
