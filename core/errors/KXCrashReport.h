#pragma once

#include <string>

// The report of a fault that ends the program: the exception report's text, written to
// standard error and appended to a log file. It is written from inside the signal handler,
// so it is best effort and holds only what can be gathered without allocating.

// "taxaro-crash-<user id>.log" in the system's temporary folder.
std::string DefaultCrashLogPath();

// Installs the fault handler with the report as its callback. An empty path, or one too long
// to keep, writes to standard error only. False when the handler could not be installed
// fully.
bool InstallCrashReport(const std::string& logPath = DefaultCrashLogPath());
