#include "platform/rtl/system/BrowserSandbox.h"

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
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
  if (chromiumFlags) return Words(chromiumFlags);
  const auto mark = std::find_if(arguments.begin(), arguments.end(), IsEngineArgsMark);
  if (mark == arguments.end()) return {};
  return {mark + 1, arguments.end()};
}

bool BrowserEngineRefusesRoot(bool root, const char* disableSandbox, const char* chromiumFlags,
                              const std::vector<std::string>& arguments) {
  if (!root || disableSandbox) return false;
  const std::vector<std::string> switches = BrowserEngineSwitches(chromiumFlags, arguments);
  return std::find(switches.begin(), switches.end(), "--no-sandbox") == switches.end();
}

bool BrowserEngineRefusesThisProcess() {
  return BrowserEngineRefusesRoot(::getuid() == 0 || ::geteuid() == 0, std::getenv("QTWEBENGINE_DISABLE_SANDBOX"),
                                  std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"), ProgramArguments());
}
