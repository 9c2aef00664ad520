/*
 * Takes the equipment switch out of the command line, strips the quotes from what is left and
 * tells by the extension whether that path is a package.
 */
#include "StartupCommandLine.h"

#include "core/system/KXPath.h"

#include <string>

namespace {

constexpr char kEditOwnEquipment[] = "EDIT_EVYB_OWN";

bool IsQuoted(const std::string& text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

}  // namespace

StartupCommandLine ParseStartupCommandLine(const TKXString& commandLine) {
  StartupCommandLine parsed;
  std::string text(commandLine.c_str());
  // The switch is no part of a path: it is taken out before the path is read.
  for (std::size_t at = text.find(kEditOwnEquipment); at != std::string::npos; at = text.find(kEditOwnEquipment)) {
    parsed.EditOwnEquipment = true;
    // sizeof counts the closing zero as well: 14 - 1 = 13 characters to erase.
    text.erase(at, sizeof kEditOwnEquipment - 1);
  }
  if (parsed.EditOwnEquipment) {
    // The removed switch can leave spaces at either end, and they would hide the quotes from
    // IsQuoted.
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  }
  while (IsQuoted(text)) text = text.substr(1, text.size() - 2);
  // A single quote is too short for IsQuoted, so the loop above leaves it.
  if (text == "\"") text.clear();
  parsed.Path = TKXString(text.c_str());
  TKXString extension = GetExtension(parsed.Path);
  // Makes "xde" and "XDE" count alike.
  extension.ToUpper();
  parsed.IsPackage = !parsed.Path.IsEmpty() && extension == "XDE";
  return parsed;
}
