#pragma once

#include <string>
#include <vector>

// What the command line of "filerelay" asks for.
struct RelayArguments {
  bool upload = true;
  std::string localFile;
  std::string remoteFile;
  std::string host;
  int port = 0;
  std::string user;
};

inline constexpr const char* kRelayUsage =
    "usage: filerelay [--host HOST] [--port PORT] [--user USER] upload LOCAL REMOTE\n"
    "       filerelay [--host HOST] [--port PORT] [--user USER] download REMOTE LOCAL\n"
    "The password comes from FILERELAY_PASSWORD or, without it, the first line of standard input.\n";

// The arguments after the program's name; false with the reason when they are not usable. There
// is no option for the password: a command line is visible to every user of the machine.
bool ParseRelayArguments(const std::vector<std::string>& arguments, RelayArguments& parsed, std::string& why);
