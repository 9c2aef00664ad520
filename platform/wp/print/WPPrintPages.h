#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class QPagedPaintDevice;
class TWPPaginator;

enum TWPPrintRange : std::uint8_t { wprAllPages, wprPageList };
enum TWPPrintSides : std::uint8_t { wpsAll, wpsEven, wpsOdd };

// Which pages of a text a print job takes.
struct TWPPrintParameters {
  TWPPrintRange Range = wprAllPages;
  // Page numbers and ranges separated by commas or semicolons, as "1-3, 5" or "7-"; other
  // characters and pages beyond the text are ignored.
  AnsiString PageList;
  TWPPrintSides Sides = wpsAll;
};

// The page indexes (from 0) a job prints, in page order and each once.
std::vector<int> SelectPages(const TWPPrintParameters& parameters, int pageCount);

// Sets the device's page to the text's page without margins and draws the pages on it, one
// device page each; false when the device cannot be painted on (a file that cannot be
// written) or no page was chosen.
bool PrintPages(const TWPPaginator& paginator, QPagedPaintDevice& device, const std::vector<int>& pageIndexes);
