#include "RelayArguments.h"

#include <charconv>

namespace {

bool ReadRelayPort(const std::string& text, int& port) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

}  // namespace

bool ParseRelayArguments(const std::vector<std::string>& arguments, RelayArguments& parsed, std::string& why) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == "--host" || argument == "--port" || argument == "--user" || argument == "--host-key-sha256") {
      if (at + 1 == arguments.size()) {
        why = argument + " needs a value";
        return false;
      }
      const std::string& value = arguments[++at];
      if (argument == "--host") parsed.host = value;
      if (argument == "--user") parsed.user = value;
      if (argument == "--host-key-sha256") parsed.hostKeySha256 = value;
      if (argument == "--port" && !ReadRelayPort(value, parsed.port)) {
        why = "the port \"" + value + "\" is not a number from 0 to 65535";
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
  parsed.localFile = parsed.upload ? words[1] : words[2];
  parsed.remoteFile = parsed.upload ? words[2] : words[1];
  if (parsed.host.empty()) {
    why = "--host is missing";
    return false;
  }
  return true;
}
