#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

// What the CSV import wizards ask of the desktop: a CSV file to read, and a template workbook
// opened with the program the desktop associates with it. The program shows Qt's dialog and
// asks the desktop; tests install their own.
struct TCSVWizardFileRequest {
  AnsiString Title;
  AnsiString DefaultExt;
  // "description|pattern", the pattern matched whatever its case.
  AnsiString Filter;
};

// The chosen path; empty when the user cancelled.
using TCSVWizardFileDialog = std::function<AnsiString(const TCSVWizardFileRequest& request)>;
// False when the desktop could not open the file.
using TCSVWizardWorkbookOpener = std::function<bool(const AnsiString& path)>;

// Each installs a hook (an empty one restores the program's) and answers the one it replaces.
TCSVWizardFileDialog SetCSVWizardFileDialog(TCSVWizardFileDialog dialog);
TCSVWizardWorkbookOpener SetCSVWizardWorkbookOpener(TCSVWizardWorkbookOpener opener);

AnsiString RunCSVWizardFileDialog(const TCSVWizardFileRequest& request);
bool OpenCSVWizardWorkbook(const AnsiString& path);
