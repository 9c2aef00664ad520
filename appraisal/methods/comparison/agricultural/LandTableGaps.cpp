/*
 * Explains which parcels of a method have no row in the tables they are priced from. It walks the
 * parcels in list order, asks the price list, the HRRE table or the forest table according to the
 * use, and joins the parcel's name to the text of the gap. An empty text from a row check means
 * nothing to report, both for a row that was found and for data still to be filled in.
 */
#include "appraisal/methods/comparison/agricultural/LandTableGaps.h"

#include <string>

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"
#include "appraisal/methods/comparison/agricultural/ForestPrices.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "platform/rtl/text/Cp1250Literal.h"

const char* const kHrreNotFound = "HRRE nenalezena.";
const char* const kForestRowNotFound = "Cena lesního pozemku nenalezena."_cp;

namespace {

AnsiString LandGapParcelName(TKXDataObject& parcel, int position) {
  const AnsiString number = ParcelNumberText(parcel);
  return "Pozemek "_cp + (number.empty() ? AnsiString("č. "_cp) + std::to_string(position) : number);
}

// The parcel's code, or none when it is not filled in.
bool LandGapSoilCode(TKXDataObject& parcel, std::int32_t& code) {
  const std::uint32_t stored = parcel.GetDword("BPEJ");
  // Both the empty value and 0 count as a code that is not filled in.
  if (stored == kEmptyDword || stored == 0) return false;
  code = std::int32_t(stored);
  return true;
}

// What a soil-priced parcel lacks, empty when its rows are there or its code is not filled in;
// notes when the price list lacks the code.
AnsiString LandGapSoilRow(const AgriculturalLandContext& context, TKXDataObject& parcel, bool hrre,
                          bool& priceListGap) {
  std::int32_t code = 0;
  if (!LandGapSoilCode(parcel, code)) return {};
  double price = 0;
  // Without a price lookup in the context, a filled-in code counts as not listed.
  const bool listed = context.officialPrice && context.officialPrice(code, price);
  const AnsiString looked = " (BPEJ " + std::to_string(code) + "): ";
  if (!listed) {
    // The price list is checked first and ends the search, so a parcel missing from both tables
    // gets one text, the one about the list. The flag is only ever raised, and so carries over to
    // the end of the walk.
    priceListGap = true;
    return looked + kSoilCodeNotFound;
  }
  if (hrre && !HrreTableHolds(code)) return looked + kHrreNotFound;
  return {};
}

AnsiString LandGapForestRow(TKXDataObject& parcel) {
  const std::uint8_t species = parcel.GetByte("Druh");
  const std::uint16_t age = parcel.GetWord("Stari");
  const std::uint8_t siteClass = parcel.GetByte("Bonita");
  // ForestPriceRowFound also answers false for invalid input, so ForestRowExpected is needed to
  // tell unfinished data from a real gap.
  if (!ForestRowExpected(species, age, siteClass) || ForestPriceRowFound(species, age, siteClass)) return {};
  // The text shows the age as entered, not the ten-year row looked up: age 47 reads "47 let"
  // although the row for 40 is missing.
  return AnsiString(" (") + ForestSpeciesName(species) + ", " + std::to_string(age) + " let, bonita "_cp +
         std::to_string(siteClass) + "): " + kForestRowNotFound;
}

}  // namespace

std::vector<AnsiString> MissingLandTableRows(const AgriculturalLandContext& context, TKXDataObject& data,
                                             LandTableUse use) {
  std::vector<AnsiString> missing;
  if (use == LandTableUse::None) return missing;
  int position = 0;
  bool priceListGap = false;
  ForEachRecord(data.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    // Counted for parcels without a gap too, so the number shown is the parcel's place in the
    // list: a gap in the third parcel alone still says 3.
    ++position;
    const AnsiString gap = use == LandTableUse::Forest
                               ? LandGapForestRow(*parcel)
                               : LandGapSoilRow(context, *parcel, use == LandTableUse::SoilHrre, priceListGap);
    if (!gap.empty()) missing.push_back(LandGapParcelName(*parcel, position) + gap);
  });
  // Added at most once, however many codes were missing, and dropped when the note is empty.
  if (const AnsiString note = SoilPriceListGapNote(); priceListGap && !note.empty()) missing.push_back(note);
  return missing;
}
