#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

// A kind of document the program opens: its header, extension and open-dialog filter.
struct TKXDocumentType {
  AnsiString Header;
  AnsiString Extension;
  AnsiString Filter;

  void Assign(const TKXDocumentType& source) { *this = source; }
};

// Nothing fills it: documents are opened by their extension (TKXAppStatus::OpenDocument).
using TKXDocumentTypeCollection = std::vector<TKXDocumentType>;
