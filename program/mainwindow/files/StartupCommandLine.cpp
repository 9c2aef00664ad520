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
  // The switch stays in the text: the whole command line names the document to open.
  parsed.EditOwnEquipment = text.find(kEditOwnEquipment) != std::string::npos;
  while (IsQuoted(text)) text = text.substr(1, text.size() - 2);
  if (text == "\"") text.clear();
  parsed.Path = TKXString(text.c_str());
  TKXString extension = GetExtension(parsed.Path);
  extension.ToUpper();
  parsed.IsPackage = !parsed.Path.IsEmpty() && extension == "XDE";
  return parsed;
}
