#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

// The file dialog of the recapitulation frames: one request for choosing a file to read or a
// path to write to. The program shows Qt's dialog, which asks before an existing file is
// overwritten unless the request says otherwise; tests install their own.
struct TRecapFileRequest {
  bool Save = false;
  bool ConfirmOverwrite = true;
  AnsiString Title;
  AnsiString FileName;
  AnsiString DefaultExt;
  // "description|pattern|description|pattern...", patterns matched whatever their case.
  AnsiString Filter;
};

// The chosen path; empty when the user cancelled.
using TRecapFileDialog = std::function<AnsiString(const TRecapFileRequest& request)>;

// Installs a dialog (an empty one restores the program's) and answers the one it replaces.
TRecapFileDialog SetRecapFileDialog(TRecapFileDialog dialog);
AnsiString RunRecapFileDialog(const TRecapFileRequest& request);
