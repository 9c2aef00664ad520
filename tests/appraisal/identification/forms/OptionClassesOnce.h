#pragma once

#include "appraisal/document/options/OptionGroups.h"

// The identification forms' test program starts without the options' classes; the pages read
// folders, logins and the owners' order from them. Declared once for the whole program, with a
// fresh options record.
inline void DeclareOptionClassesOnce() {
  static const bool declared = [] {
    FreeOptions();
    RegisterOptionClasses();
    return true;
  }();
  (void)declared;
}
