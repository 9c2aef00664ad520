#include "platform/rtl/system/BrowserSandbox.h"

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The words of the flags variable as Qt splits them: at spaces only; a double quote is dropped
// and holds the spaces up to the next one within the word.
std::vector<std::string> FlagWords(const char* text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char* c = text; *c; ++c) {
    if (*c == ' ' && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    if (*c == '"')
      quoted = !quoted;
    else
      word += *c;
    inWord = true;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string TrimmedAscii(const std::string& word) {
  static const char* const blanks = " \t\n\v\f\r";
  const std::size_t first = word.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return word.substr(first, word.find_last_not_of(blanks) - first + 1);
}

// The names of the switches among the words as the engine reads them: each word trimmed, a bare
// "--" ends the switches (every word after it is a plain argument however it begins), a switch
// begins with "--" or "-" and its name runs up to an "=" that starts its value.
std::vector<std::string> SwitchNames(const std::vector<std::string>& words) {
  std::vector<std::string> names;
  for (const std::string& given : words) {
    const std::string word = TrimmedAscii(given);
    if (word == "--") break;
    const std::size_t prefix = word.starts_with("--") ? 2 : word.starts_with("-") ? 1 : 0;
    if (prefix == 0 || prefix == word.size()) continue;
    const std::size_t value = word.find('=');
    names.push_back(word.substr(prefix, value == std::string::npos ? std::string::npos : value - prefix));
  }
  return names;
}

bool IsEngineArgsMark(const std::string& argument) {
  static const std::string mark = "--webengineargs";
  return argument.size() == mark.size() &&
         std::equal(argument.begin(), argument.end(), mark.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::vector<std::string> ProgramArguments() {
  std::vector<std::string> arguments;
  if (QCoreApplication::instance())
    for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdString());
  return arguments;
}

}  // namespace

std::vector<std::string> BrowserEngineSwitches(const char* chromiumFlags, const std::vector<std::string>& arguments) {
  if (chromiumFlags) return SwitchNames(FlagWords(chromiumFlags));
  const auto mark = std::find_if(arguments.begin(), arguments.end(), IsEngineArgsMark);
  if (mark == arguments.end()) return {};
  return SwitchNames({mark + 1, arguments.end()});
}

bool BrowserEngineRefusesRoot(bool root, const char* disableSandbox, const char* chromiumFlags,
                              const std::vector<std::string>& arguments) {
  if (!root || disableSandbox) return false;
  const std::vector<std::string> switches = BrowserEngineSwitches(chromiumFlags, arguments);
  return std::find(switches.begin(), switches.end(), "no-sandbox") == switches.end();
}

bool BrowserEngineRefusesThisProcess() {
  return BrowserEngineRefusesRoot(::getuid() == 0 || ::geteuid() == 0, std::getenv("QTWEBENGINE_DISABLE_SANDBOX"),
                                  std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"), ProgramArguments());
}
