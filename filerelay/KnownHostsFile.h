#pragma once

#include <cstddef>
#include <string>
#include <vector>

// FileRelay's own known-hosts file, "filerelay_known_hosts" in the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config, then "Taxaro"), made with its folder when missing and kept
// readable by the user alone. Throws when there is no such folder or it cannot be made.
std::string PrepareKnownHostsFile();

// What the known-hosts file held for a server whose key was to be recorded: nothing (the key is
// recorded now), the same key, or only other keys; the types of the keys it held, and whether one
// of them is of the offered key's type.
struct KnownHostRecording {
  enum Found { none, sameKey, otherKeys } found = none;
  std::vector<std::string> types;
  bool offeredTypeRecorded = false;
};

// Appends a new server's key, as its SSH key blob, to the known-hosts file under "[host]:port"
// (the plain host for port 22), so that servers on other ports of the host keep their own keys.
// A file that holds keys for the server already is left as it is: transfers that meet a new
// server at once each find it missing when their connections read the file, and the first to get
// here records it while the file is locked, so that the others find the key it recorded. Throws
// when the file cannot be locked within seconds, read or written.
KnownHostRecording RecordKnownHost(const std::string& file, const std::string& host, int port, const unsigned char* key,
                                   std::size_t length);

// The key types ("ssh-ed25519" ...) recorded for a server in the known-hosts file; none when
// the server is new.
std::vector<std::string> RecordedHostKeyTypes(const std::string& file, const std::string& host, int port);

// The SHA-256 of a key blob in Base64 without padding, as "ssh-keygen -l" prints it after "SHA256:".
std::string HostKeySha256(const unsigned char* key, std::size_t length);

// A key's SHA-256 as a user gives it to pin the key: HostKeySha256's 43 characters, after
// "SHA256:" in any case or alone; empty when the text is not one.
std::string ReadHostKeySha256(const std::string& text);
