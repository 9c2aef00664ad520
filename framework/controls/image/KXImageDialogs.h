#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <vector>

// The windows that the picture panel asks the user through: choosing a picture file to open
// or a path to save to, and choosing one of several scanners. Tests install their own.
struct TImageFileRequest {
  bool Save = false;
  // The proposed name (saving) and the filter with its default extension.
  AnsiString FileName;
  AnsiString Filter;
  AnsiString Extension;
};

// The chosen path; empty when the user cancelled.
using TImageFileDialog = std::function<AnsiString(const TImageFileRequest& request)>;
// The index of the chosen scanner; -1 when none was chosen.
using TScannerChooser = std::function<int(const std::vector<AnsiString>& scanners)>;

// Install a hook (an empty one restores the program's window); each answers the one it replaces.
TImageFileDialog SetImageFileDialog(TImageFileDialog dialog);
TScannerChooser SetScannerChooser(TScannerChooser chooser);

AnsiString RunImageFileDialog(const TImageFileRequest& request);
int ChooseScanner(const std::vector<AnsiString>& scanners);
