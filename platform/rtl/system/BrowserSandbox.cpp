#include "platform/rtl/system/BrowserSandbox.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace {

bool NamesNoSandbox(const std::string& flag) { return flag == "--no-sandbox"; }

bool FlagsNameNoSandbox(const char* flags) {
  if (!flags) return false;
  std::istringstream words(flags);
  for (std::string word; words >> word;)
    if (NamesNoSandbox(word)) return true;
  return false;
}

std::vector<std::string> ProgramArguments() {
  std::vector<std::string> arguments;
  if (QCoreApplication::instance())
    for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdString());
  return arguments;
}

}  // namespace

bool BrowserEngineRefusesRoot(bool root, const char* disableSandbox, const char* chromiumFlags,
                              const std::vector<std::string>& arguments) {
  if (!root || disableSandbox || FlagsNameNoSandbox(chromiumFlags)) return false;
  for (const std::string& argument : arguments)
    if (NamesNoSandbox(argument)) return false;
  return true;
}

bool BrowserEngineRefusesThisProcess() {
  return BrowserEngineRefusesRoot(::getuid() == 0 || ::geteuid() == 0, std::getenv("QTWEBENGINE_DISABLE_SANDBOX"),
                                  std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"), ProgramArguments());
}
