#pragma once

#include "core/text/KXString.h"

// The document that the command line of a first start names.
struct StartupCommandLine {
  // "EDIT_EVYB_OWN" stood anywhere in it: the maker edits the built-in equipment catalogue.
  bool EditOwnEquipment = false;
  // The command line without its enclosing double quotes, the switch included; empty for none.
  TKXString Path;
  // The path names a signed data package (extension "XDE" in any letter case).
  bool IsPackage = false;
};

StartupCommandLine ParseStartupCommandLine(const TKXString& commandLine);
