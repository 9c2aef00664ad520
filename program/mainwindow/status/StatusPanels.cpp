/*
 * Turns the fitted summary into an ordered list of panel texts and widths. StatusPanelSpecs
 * settles the special cases first, adds the editor's panels, walks the row table, whose entries
 * say how a member is read, formatted and labelled, and ends with the combined area panel. The
 * building class selects the label; the value comes from slot 0 and, for a summary with two
 * states, a second panel shows slot 1. A NaN leaves the text empty, but the panel keeps its place
 * and width.
 */
#include "StatusPanels.h"

#include "program/reportoutput/StatusSummary.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cstdint>
#include <string>

namespace {

// Currency has no decimals and brings its own " Kč"; the fixed formats have 0 or 2 decimals and
// take their unit from the row.
enum class Format { Currency, Fixed0, Fixed2 };

using Value = double (*)(const TStatusSummary& summary, int which);

// A member's panel; labels and second labels by building class (null: no second panel in
// that class).
struct PanelRow {
  // The number under which the summary is asked whether the member is shown.
  int member;
  const char* label[3];
  const char* second[3];
  // Gets slot 0 or 1 for a two-state member; the rows of single-valued members ignore the
  // argument.
  Value value;
  Format format;
  int baseWidth;
  const char* unit;
};

// The row order is the panel order, not the member numbers: 14 comes first and 0 third. The
// lambdas capture nothing, so they convert to plain function pointers. An empty second list leaves
// null labels, hence one panel whatever the class.
const PanelRow kRows[] = {
    {14, {"JC = ", "JC = ", "JC = "}, {}, [](const TStatusSummary& s, int) { return s.JC; }, Format::Currency, 80, ""},
    {15, {"JM = ", "JM = ", "JM = "}, {}, [](const TStatusSummary& s, int) { return s.JM; }, Format::Fixed0, 66, ""},
    {0, {"ZC = ", "ZC = ", "ZC = "}, {}, [](const TStatusSummary& s, int) { return s.ZC; }, Format::Currency, 80, ""},
    {16, {"Rozest. = ", "Rozest. = ", "Rozest. = "}, {}, [](const TStatusSummary& s, int) { return s.Rozest; },
     Format::Fixed2, 120, " %"},
    {1, {"ZCU = ", "ZCU = ", "ZCU = "}, {}, [](const TStatusSummary& s, int) { return s.ZCU; }, Format::Currency, 90, ""},
    {2, {"OP = ", "OP = ", "OP = "}, {}, [](const TStatusSummary& s, int) { return s.JM; }, Format::Fixed0, 66, " m3"},
    {17, {"VH stav. = ", "VH BS = ", "VH SS = "}, {"VH stav. BS = ", "VH stav. BS = ", "VH BS = "},
     [](const TStatusSummary& s, int w) { return s.VH[w]; }, Format::Currency, 110, ""},
    {18, {"VH poz. = ", "VH poz. BS = ", "VH poz. = "}, {}, [](const TStatusSummary& s, int) { return s.VHpoz; },
     Format::Currency, 110, ""},
    {19, {"VH celk. = ", "VH celk. BS = ", "VH celk. SS = "}, {"VH celk. BS = ", "VH celk. BS = ", "VH celk. BS = "},
     [](const TStatusSummary& s, int w) { return s.VHcelk[w]; }, Format::Currency, 110, ""},
    {20, {"PH = ", "PH BS = ", "PH SS = "}, {"PH BS= ", "PH BS= ", "PH BS = "},
     [](const TStatusSummary& s, int w) { return s.PH[w]; }, Format::Currency, 110, ""},
    {21, {"Výnos = "_cp, "Výnos BS = "_cp, "Výnos SS = "_cp}, {"Výnos BS = "_cp, "Výnos BS = "_cp, "Výnos BS = "_cp},
     [](const TStatusSummary& s, int w) { return s.Vynos[w]; }, Format::Currency, 110, ""},
    {22, {"<OCS> = ", "<OCS> BS = ", "<OCS> SS = "}, {nullptr, nullptr, "<OCS> BS = "},
     [](const TStatusSummary& s, int w) { return s.OCS[w]; }, Format::Currency, 110, ""},
    {23, {"ZP = ", "ZP = ", "ZP = "}, {}, [](const TStatusSummary& s, int) { return s.ZP; }, Format::Fixed0, 110, " m2"},
    {24, {"UP = ", "UP = ", "UP = "}, {}, [](const TStatusSummary& s, int) { return s.UP; }, Format::Fixed0, 110, " m2"},
    {25, {"Příj. = "_cp, "Příj. = "_cp, "Příj. = "_cp}, {}, [](const TStatusSummary& s, int) { return s.Prij; },
     Format::Currency, 110, ""},
    {26, {"Nákl. = "_cp, "Nákl. = "_cp, "Nákl. = "_cp}, {}, [](const TStatusSummary& s, int) { return s.Nakl; },
     Format::Currency, 110, ""},
    {27, {"Zisk = ", "Zisk = ", "Zisk = "}, {}, [](const TStatusSummary& s, int) { return s.Zisk; }, Format::Currency, 110,
     ""},
    {28, {"Kap. = ", "Kap. = ", "Kap. = "}, {}, [](const TStatusSummary& s, int) { return s.Kap; }, Format::Fixed2, 110, "%"},
    {30, {"Hodnota poz. = ", "Hodnota poz. SS = ", "Hodnota poz. SS = "}, {nullptr, "Hodnota poz. BS = ", "Hodnota poz. BS = "},
     [](const TStatusSummary& s, int w) { return s.HodnotaPoz[w]; }, Format::Currency, 110, ""},
    {31, {"Plocha = ", "Plocha = ", "Plocha = "}, {}, [](const TStatusSummary& s, int) { return s.Plocha; }, Format::Fixed0,
     110, " m2"},
    {4, {"OL = ", "OL = ", "OL = "}, {}, [](const TStatusSummary& s, int) { return s.OL; }, Format::Fixed2, 70, " %"},
    {3, {"OA = ", "OA = ", "OA = "}, {}, [](const TStatusSummary& s, int) { return s.OL; }, Format::Fixed2, 70, " %"},
    {13, {"AM = ", "AM = ", "AM = "}, {}, [](const TStatusSummary& s, int) { return s.OL; }, Format::Fixed2, 70, " %"},
    {5, {"CC = ", "CC = ", "CC = "}, {}, [](const TStatusSummary& s, int) { return s.CC; }, Format::Currency, 110, ""},
    {6, {"Repro. = ", "Repro. BS = ", "Repro. SS = "}, {"Repro. BS = ", "Repro. BS = ", "Repro. BS = "},
     [](const TStatusSummary& s, int w) { return s.Repro[w]; }, Format::Currency, 110, ""},
    {7, {"Roz. = ", "Roz. = ", "Roz. = "}, {}, [](const TStatusSummary& s, int) { return s.Roz; }, Format::Fixed2, 70, " %"},
};

TKXString Formatted(double value, Format format) {
  switch (format) {
    case Format::Currency: return TKXString(FloatToStrF(value, ffNumber, 12, 0)) + " Kč"_cp;
    case Format::Fixed0: return TKXString(FloatToStrF(value, ffFixed, 6, 0));
    case Format::Fixed2: return TKXString(FloatToStrF(value, ffFixed, 5, 2));
  }
  // Reached only by a value outside the enumeration.
  return TKXString();
}

const char* ShortDocumentType(int documentType) {
  switch (documentType) {
    case 2: return "OC";
    case 3: return "TH";
    default: return "NHZP";
  }
}

// With document type 2, "<OCS> BS = " becomes "OC BS = "; a label without the marker is used as it
// is.
TKXString WithDocumentType(const char* label, int documentType) {
  std::string text(label);
  const std::string marker = "<OCS>";
  if (const std::size_t at = text.find(marker); at != std::string::npos)
    text.replace(at, marker.size(), ShortDocumentType(documentType));
  return TKXString(text.c_str());
}

// The label and the value with its unit; empty when the value is.
TKXString PanelText(const char* label, double value, Format format, const char* unit, int documentType) {
  if (is_NaN(value)) return TKXString();
  return WithDocumentType(label, documentType) + Formatted(value, format) + unit;
}

void AddRow(std::vector<StatusPanelSpec>& panels, const PanelRow& row, const TStatusSummary& summary, int extra,
            int buildingClass, int documentType) {
  // The class has to be 1 to 3, as it indexes the label arrays with no further test;
  // StatusPanelSpecs sees to that.
  const int index = buildingClass - 1;
  // Member 7 is narrower in class 3: with an extra of 12 it gets 72, in the other classes 82.
  const int width = (row.member == 7 && buildingClass == 3 ? 60 : row.baseWidth) + extra;
  panels.push_back({PanelText(row.label[index], row.value(summary, 0), row.format, row.unit, documentType), width});
  // Both conditions are needed: "<OCS>", for one, has a second label in class 3 alone, and a null
  // label must not reach PanelText.
  if (summary.twoStates && row.second[index])
    panels.push_back({PanelText(row.second[index], row.value(summary, 1), row.format, row.unit, documentType), width});
}

TKXString ZapPText(const TStatusSummary& summary) {
  // ZapP decides whether there is any text; a missing ZapUP leaves its number blank while the
  // units stay.
  if (is_NaN(summary.ZapP)) return TKXString();
  TKXString text("ZapP / UP = ");
  text += Formatted(summary.ZapP, Format::Fixed2) + " m2 / ";
  if (!is_NaN(summary.ZapUP)) text += Formatted(summary.ZapUP, Format::Fixed2);
  return text + " m2";
}

}  // namespace

int StatusBuildingClass(std::uint32_t buildingState) {
  if (buildingState == 2) return 2;
  if (buildingState == 4 || buildingState == 5) return 3;
  return 1;
}

// The class whose members can take two panels gets the smaller size.
int StatusFontSize(int buildingClass) { return buildingClass == 3 ? 8 : 9; }

std::vector<StatusPanelSpec> StatusPanelSpecs(const TStatusSummary& summary, int clientWidth, int usedWidth,
                                              int buildingClass, int documentType) {
  std::vector<StatusPanelSpec> panels;
  // Has to come before the division by count below.
  if (summary.count == 0) return panels;
  // An unknown class falls back to 1, which keeps the label index within 0 to 2.
  if (buildingClass < 1 || buildingClass > 3) buildingClass = 1;
  // With a client width of 1000, 640 used and a count of 6, the share is 60; a remainder is
  // dropped. The result is cut to 16 bits, so usedWidth must not exceed clientWidth.
  const int extra = std::uint16_t((clientWidth - usedWidth) / summary.count);
  // Member 5 alone has its own layout: an empty panel fills the width before a fixed 140 for CC.
  // Zero counts as no value here, whereas in the row table just NaN does.
  if (summary.count == 1 && summary.IsShown(5)) {
    const bool valued = !is_NaN(summary.CC) && summary.CC != 0;
    panels.push_back({TKXString(), clientWidth - 140});
    panels.push_back({valued ? TKXString("CC = ") + Formatted(summary.CC, Format::Currency) : TKXString(), 140});
    return panels;
  }
  // The editor's panels go by being requested, not shown. The two switches keep fixed widths; the
  // page panel takes the extra share.
  if (summary.IsRequested(kPageLayoutMember)) panels.push_back({TKXString("PageLayout"), 56, true});
  if (summary.IsRequested(kFieldViewMember)) panels.push_back({TKXString("DisplayFieds"), 76, true});
  if (summary.IsRequested(kPageMember)) panels.push_back({TKXString("Stránka 1/1"_cp), 140 + extra});
  for (const PanelRow& row : kRows)
    if (summary.IsShown(row.member)) AddRow(panels, row, summary, extra, buildingClass, documentType);
  // Stands outside the table because it joins two values, which a row cannot describe.
  if (summary.IsShown(8)) panels.push_back({ZapPText(summary), 140 + extra});
  return panels;
}
