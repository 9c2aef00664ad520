#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace wp {

// A font that templates and texts name, and the family that lays it out with the same
// character widths and line heights.
struct TFontMapping {
  const char* Named;
  const char* MetricCompatible;
};

// The report fonts: Arial, Times New Roman, Courier New and Calibri, also under the names of
// their Central European character sets.
std::span<const TFontMapping> ReportFontMappings();

// Lays out each named font with its metric-compatible family, whichever family fontconfig
// prefers for the name on this machine, so that an appraisal breaks its pages alike
// everywhere. A named font whose compatible family is not installed keeps the machine's
// choice; the log says which family stands in. Answers the named fonts left to that choice.
// Needs the application object.
QStringList MapFonts(std::span<const TFontMapping> mappings);

// Maps the report fonts (once the application object exists, before any text is laid out):
// the program's start-up and the tests' start-ups call it, the editor's view and the
// paginator then lay out alike.
void MapReportFonts();

}  // namespace wp
