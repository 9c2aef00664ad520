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
  // The SHA-256 of the one host key to accept instead of the known-hosts file; empty: not given
  // (an empty value given is refused).
  std::string hostKeySha256;
  // How long the transfer waits for the server, in seconds; 0: the control's default.
  int timeoutSeconds = 0;
};

inline constexpr const char* kRelayUsage =
    "usage: filerelay [--host HOST] [--port PORT] [--user USER] [--host-key-sha256 KEY] [--timeout SECONDS]\n"
    "                 upload LOCAL REMOTE | download REMOTE LOCAL\n"
    "The password comes from FILERELAY_PASSWORD or, without it, the first line of standard input.\n"
    "--host-key-sha256 accepts only the server whose key has this SHA-256 (43 characters, as \"ssh-keygen -l\"\n"
    "prints it after \"SHA256:\") instead of the key recorded at the first connection.\n"
    "--timeout is the longest wait for the server (60 seconds unless given).\n";

// The arguments after the program's name; false with the reason when they are not usable. There
// is no option for the password: a command line is visible to every user of the machine.
bool ParseRelayArguments(const std::vector<std::string>& arguments, RelayArguments& parsed, std::string& why);
