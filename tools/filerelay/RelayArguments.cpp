/*
 * Turns the words of a filerelay command line into RelayArguments, or into a reason why they
 * cannot be used. One pass takes each option with its value and collects the other words, which
 * may stand anywhere among the options; the command, its two files and the host are checked after
 * it. When the result is false, parsed may already be partly filled.
 */
#include "RelayArguments.h"

#include "filerelay/FileRelay.h"

#include <charconv>

namespace {

bool ReadRelayNumber(const std::string& text, int& number, int least, int most) {
  // from_chars accepts no leading blank or plus sign, and the check of end refuses "22x". The
  // number is stored before its range is checked: 70000 as a port gives false but stays in number.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
}

}  // namespace

bool ParseRelayArguments(const std::vector<std::string>& arguments, RelayArguments& parsed, std::string& why) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == "--host" || argument == "--port" || argument == "--user" || argument == "--host-key-sha256" ||
        argument == "--timeout") {
      if (at + 1 == arguments.size()) {
        why = argument + " needs a value";
        return false;
      }
      // The value is taken whatever it looks like, so "--host --port" makes "--port" the host. An
      // option given twice keeps its last value.
      const std::string& value = arguments[++at];
      if (argument == "--host") parsed.host = value;
      if (argument == "--user") parsed.user = value;
      // An empty pin, as from a script's unset variable, would fall back to the recorded key unsaid.
      if (argument == "--host-key-sha256" && value.empty()) {
        why = "--host-key-sha256: the host key's SHA-256 is empty; give the key's 43 characters, as \"ssh-keygen -l\" "
              "prints them after \"SHA256:\", or leave the option out to accept the key recorded at the first "
              "connection";
        return false;
      }
      if (argument == "--host-key-sha256") parsed.hostKeySha256 = value;
      if (argument == "--port" && !ReadRelayNumber(value, parsed.port, 0, 65535)) {
        why = "the port \"" + value + "\" is not a number from 0 to 65535";
        return false;
      }
      if (argument == "--timeout" && !ReadRelayNumber(value, parsed.timeoutSeconds, 1, FILERELAY_LONGEST_SERVER_TIMEOUT)) {
        why = "the time-out \"" + value + "\" is not a number of seconds from 1 to " +
              std::to_string(FILERELAY_LONGEST_SERVER_TIMEOUT);
        return false;
      }
    } else if (argument.rfind("--", 0) == 0) {
      why = "unknown option " + argument;
      return false;
    } else {
      words.push_back(argument);
    }
  }
  if (words.size() != 3 || (words[0] != "upload" && words[0] != "download")) {
    why = "say upload LOCAL REMOTE or download REMOTE LOCAL";
    return false;
  }
  parsed.upload = words[0] == "upload";
  // The source comes first on the command line, so the local file is the second word of an upload
  // and the third of a download.
  parsed.localFile = parsed.upload ? words[1] : words[2];
  parsed.remoteFile = parsed.upload ? words[2] : words[1];
  if (parsed.host.empty()) {
    why = "--host is missing";
    return false;
  }
  return true;
}
