/*
 * Builds one sentence about the appraised property from text fragments joined in a fixed order:
 * buildings or units, then the land's parcels, then the other structures. The codes read from the
 * root decide which fragments are used. The land valuations are chosen once and handed to both the
 * parcel and the structure step, so the two texts speak of the same valuations. The deeds' report
 * texts are refreshed before any fragment is built from the deeds.
 */
#include "services/banks/titlepages/PropertyDescription.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankPropertyTexts.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/OtherStructureEntries.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/texts/IdentificationReportTexts.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <vector>

namespace {

// The land valuations the sentence names: the first, and the further ones unless the group of
// properties is valued undivided.
std::vector<TKXDataObject*> DescribedLandValuations(TKXReview& review, const AppraisalCodes& codes) {
  // Land is taken with false even in the state class 3, while the buildings are then asked for
  // with true.
  std::vector<TKXDataObject*> land = SectionFirstMethodData(review, false, "SG_POZEMKY");
  // With three valuations, group 8 and "Druh casti" 0 keep one, and group 8 with "Druh casti" 1
  // keeps all three.
  const bool firstOnly = (codes.propertyGroup == 8 || codes.propertyGroup == 12) &&
                         review.GetRootData().GetByte("Titulni strana.Druh casti") == 0;
  // The size test matters for an empty list too: resize(1) would then add a null pointer, which
  // the loops over the land dereference.
  if (firstOnly && land.size() > 1) land.resize(1);
  return land;
}

AnsiString DescribedLandText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& land,
                             const AppraisalCodes& codes) {
  const bool landSubject = codes.subject == psLand;
  AnsiString text;
  for (TKXDataObject* valuation : land) {
    // The lead-in counts every entry, the labels only those that are no part of a parcel and are
    // found on the deeds.
    TKXList* rows = valuation->GetList("Pozemky");
    // A valuation without the list counts as zero entries.
    const AnsiString parcels = ParcelsWithLeadIn(rows ? rows->GetCount() : 0, landSubject,
                                                 LandValuationParcelLabels(deeds, *valuation));
    // For a land appraisal the valuations' texts follow each other with nothing put between them
    // here; for the other subjects AppendDescribedPart does the joining.
    if (landSubject)
      text += parcels;
    else
      AppendDescribedPart(text, parcels);
  }
  return text;
}

// The other structures the appraiser entered; a row nobody filled is no structure to name.
std::vector<TKXDataObject*> EnteredStructures(TKXDataObject& land, const AppraisalCodes& codes) {
  // In the state class 3 only the list's name changes; it is still read from the same land record.
  return EnteredOtherStructures(land.GetList(codes.stateClass == 3 ? "Ostatni stavby BS" : "Ostatni stavby"));
}

AnsiString DescribedStructuresText(const std::vector<TKXDataObject*>& land, const AppraisalCodes& codes) {
  AnsiString text;
  for (TKXDataObject* data : land) {
    const std::vector<TKXDataObject*> structures = EnteredStructures(*data, codes);
    // The lead-in is chosen for each valuation by itself: no structures give no text, and two
    // valuations with one structure each give the singular lead-in twice.
    if (structures.size() == 1) text += " a ostatní stavba "_cp;
    if (structures.size() > 1) text += " a ostatních staveb "_cp;
    for (std::size_t r = 0; r < structures.size(); ++r) {
      // The comma separates structures of one valuation only, as r starts again at 0 for the next.
      if (r > 0) text += ", ";
      text += AnsiString(structures[r]->GetString("Nazev")) +
              LabelledPart(" na pozemku p.č. "_cp, AnsiString(structures[r]->GetString("PC")));
    }
  }
  return text;
}

}  // namespace

AnsiString PropertyDescriptionText(TKXReview& review) {
  TKXDataObject& root = review.GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  const char* caption = PropertyTypeFullName(codes.propertyType);
  if (deeds) PrepareLvReportTexts(*deeds);
  const std::vector<TKXDataObject*> buildings = SectionFirstMethodData(review, codes.stateClass == 3, "SG_OBJEKTY");
  AnsiString parts;
  // A land appraisal enters neither this branch nor the unit's, so its parts begin with the
  // parcels.
  if (codes.subject == psBuilding || codes.subject == psComplex)
    parts += DescribedBuildingsText(deeds, buildings, codes);
  if (codes.subject == psUnit) parts += DescribedUnitsText(deeds, buildings, codes);
  const std::vector<TKXDataObject*> land = DescribedLandValuations(review, codes);
  parts += DescribedLandText(deeds, land, codes);
  parts += DescribedStructuresText(land, codes);
  // A property type without a long text has a null caption, which is passed on as an empty string.
  return DescriptionSentence(caption ? AnsiString(caption) : AnsiString(), parts, deeds);
}
