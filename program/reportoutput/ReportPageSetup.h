#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TWPDocument;
class TWPHeaderFooters;

// A4 portrait in twips, the page of every generated report.
inline constexpr int kReportPageWidth = 11906;
inline constexpr int kReportPageHeight = 16838;

// The text that a header or footer holds in place of the appraisal number.
inline constexpr const char* kReviewNumberPlaceholder = "<CISLO_POSUDKU>";

// Gives a report A4 portrait with the margins of the "Page" options (centimetres) and ","
// as the decimal tab character.
void SetUpReportPage(TWPDocument& report, TKXDataObject& pageOptions);

// The headers and footers of the "Page" options as a report prints them, each with the
// appraisal number in place of every placeholder: the first-page texts on the first page,
// the others on the even and the odd pages; empty texts are left out.
void AssignReportHeaderFooters(TWPHeaderFooters& headerFooters, TKXDataObject& pageOptions, const AnsiString& reviewNumber);

// The RTF with every placeholder replaced by the number, in the attributes found there.
AnsiString ReplaceReviewNumber(const AnsiString& rtf, const AnsiString& reviewNumber);
