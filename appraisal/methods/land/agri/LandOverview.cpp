/*
 * Builds the text lines of the land overviews: the object's name, its part where the document is
 * divided into parts, then one text for each method. Each method is checked before it is computed,
 * and the findings set the line's image. A line can be filled straight from the object's methods
 * or matched against a given set of columns.
 */
#include "appraisal/methods/land/agri/LandOverview.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/cost/CostRounding.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

namespace {

const LandOverviewList kLandOverviewLists[] = {
    {"KXDataSeq4", "SG_ORNA_PUDA", "Ocenění orné půdy"_cp},
    {"KXDataSeq5", "SG_TRAVNI_POROST", "Ocenění trvalých travních porostů"_cp},
    {"KXDataSeq6", "SG_VINICE", "Ocenění vinic"_cp},
    {"KXDataSeq7", "SG_CHMELNICE", "Ocenění chmelnic"_cp},
    {"KXDataSeq1", "SG_SADY", "Ocenění sadů včetně trvalých porostů"_cp},
    {"KXDataSeq2", "SG_LESY", "Ocenění lesů včetně lesních porostů"_cp},
    {"KXDataSeq3", "SG_OSTATNI_ZP", "Ocenění ostatních pozemků (cesty a vodní plochy)"_cp},
};

LandOverviewLine OverviewLineHead(TKXReview& document, TKXObject& object) {
  LandOverviewLine line;
  line.texts.emplace_back(object.GetData().GetString("Name").c_str());
  // The part's text is added only in a divided document, so the method texts start at position 2
  // there and at position 1 otherwise.
  if (document.HasPartDivision())
    line.texts.emplace_back(document.PartName(object.GetData().GetDword("Part index")).c_str());
  return line;
}

AnsiString OverviewMoney(double value) { return FloatToStrF(value, ffNumber, 15, 0) + " Kč"_cp; }

// The method's text after its check; the line takes the mark of what the check found.
AnsiString CheckedMethodText(TKXMethod& method, LandOverviewLine& line, bool roundToCrowns) {
  TKXConsistList findings;
  method.IsConsistent(findings);
  // A method with errors is not computed at all; it shows a fixed zero amount. Warnings only mark
  // the line and the value is still computed.
  if (findings.IsError()) {
    line.image = kOverviewErrorImage;
    return "0,00 Kč"_cp;
  }
  if (findings.IsWarning()) line.image = kOverviewWarningImage;
  // Compute wants an object to write to; only the returned value is used here.
  TKXDataClassObject throwAway;
  const double value = method.Compute(&throwAway);
  return OverviewMoney(roundToCrowns ? RoundByStep2(value) : value);
}

}  // namespace

std::span<const LandOverviewList> LandOverviewLists() { return kLandOverviewLists; }

LandOverviewLine FilledOverviewLine(TKXReview& document, TKXObject& object) {
  LandOverviewLine line = OverviewLineHead(document, object);
  for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
    TKXMethod* method = object.GetMethod(i);
    if (!method) continue;
    // A method that takes no part still adds a blank text, which keeps the following methods in
    // their places.
    line.texts.push_back(method->TakesPart() ? CheckedMethodText(*method, line, false) : AnsiString(" "));
  }
  return line;
}

LandOverviewLine RefreshedOverviewLine(TKXReview& document, TKXObject& object,
                                       std::span<TKXMethodDesc* const> columns) {
  LandOverviewLine line = OverviewLineHead(document, object);
  std::uint16_t next = 0;
  for (TKXMethodDesc* column : columns) {
    TKXMethod* method = next < object.MethodCount() ? object.GetMethod(next) : nullptr;
    // Both sequences are walked once, so the methods must follow the order of the columns. With
    // columns A, B, C and methods A, C, the second column gets "N/A Kč" and C still matches the
    // third. With methods C, A, only C would be shown. Descriptors are compared by address.
    if (method && method->GetDescriptor() == column) {
      line.texts.push_back(CheckedMethodText(*method, line, true));
      ++next;
    } else {
      line.texts.push_back("N/A Kč"_cp);
    }
  }
  return line;
}
