/*
 * Turns a methodology's comparison flags into the kinds offered for the property, and those kinds
 * into rows for a choice control. The flags are tested in a fixed order, which becomes the order
 * of the rows; the texts come from one table indexed by kind number.
 */
#include "appraisal/methods/comparison/market/ComparisonKinds.h"

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

// Rows are looked up by position, so row n must carry kind n.
const SelItem ComparisonKindItems[] = {
    PlainSelItem(0, "na základě započitatelné plochy"_cp),
    PlainSelItem(1, "na základě užitné plochy"_cp),
    PlainSelItem(2, "na základě obestavěného prostoru"_cp),
    PlainSelItem(3, "přímým porovnáním"_cp),
    PlainSelItem(4, "pouze slovně"_cp),
    kSelItemEndRow,
};

std::vector<SelItem> OfferedComparisonKinds::Choices() const {
  std::vector<SelItem> choices;
  for (const std::uint8_t kind : kinds) choices.push_back(ComparisonKindItems[kind]);
  choices.push_back(kSelItemEndRow);
  return choices;
}

OfferedComparisonKinds OfferComparisonKinds(const TBankComparison& rules, const AppraisalCodes& codes) {
  OfferedComparisonKinds offer;
  const bool unit = codes.subject == psUnit;
  auto offerKind = [&offer](std::uint8_t kind) {
    ++offer.offeringFlags;
    if (std::find(offer.kinds.begin(), offer.kinds.end(), kind) == offer.kinds.end()) offer.kinds.push_back(kind);
  };
  if (rules.byFloorArea) {
    // With the flag set, a unit gets kind 0, a non-unit in property group 4 also 0, and a non-unit
    // in group 2 gets 1.
    const bool usable = !unit && codes.propertyGroup != 1 && codes.propertyGroup != 4;
    offerKind(usable ? 1 : 0);
  }
  if (rules.byBuiltUpVolume) offerKind(2);
  if (rules.directComparison) offerKind(3);
  if (rules.verbalComparison) offerKind(kVerbalComparison);
  if (rules.verbalComparisonOfUnits && unit) offerKind(kVerbalComparison);
  return offer;
}
