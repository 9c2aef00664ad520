/*
 * Decides how the property-state part of the findings looks and changes. The subject of the
 * appraisal picks the rows to show, a ticked box pushes out its neighbours in the same byte, and
 * the current state can be copied over the future one. The functions share no state: each works on
 * its arguments or on the findings record passed in. The list at the end feeds the choice of
 * position, grouped by start and end rows and closed by an end row.
 */
#include "appraisal/sections/findings/PropertyStateRules.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

TPropertyStateRows LayOutPropertyState(std::uint16_t subject, bool showFutureState) {
  TPropertyStateRows rows;
  rows.futureState = showFutureState;
  rows.landUse = subject == psLand;
  rows.use = subject != psLand;
  rows.shortUtilities = subject == psLand || subject == psUnit;
  // Exactly one utilities row shows: land and a unit get the short one, any other subject the long
  // one.
  rows.longUtilities = !rows.shortUtilities;
  return rows;
}

std::uint8_t ExclusiveBits(std::uint8_t value, std::uint8_t mask, int bit, bool checked) {
  // An empty byte counts as no box ticked; its marker value must not be read as set bits.
  if (is_NaN(value)) value = 0;
  const auto own = std::uint8_t(1u << bit);
  // Clears the row except the own bit: value 0x07, mask 0x3C and bit 4 checked give 0x03 here and
  // 0x13 in the end. Unchecking leaves the whole row clear.
  value = std::uint8_t(value & ~(mask & ~own));
  return checked ? std::uint8_t(value | own) : std::uint8_t(value & ~own);
}

void CopyCurrentStateToFuture(TKXDataObject& findings) {
  // Overwrites whatever the future state held. The getter and setter widths must match the item:
  // bytes for both uses, a double word for the utilities.
  findings.SetByte("Vyuziti pozemku BS", findings.GetByte("Vyuziti pozemku"));
  findings.SetByte("Druh vyuziti BS", findings.GetByte("Druh vyuziti"));
  findings.SetDword("Druh pripojky BS", findings.GetDword("Druh pripojky"));
}

namespace {

constexpr SelItem PropertyStateGroup(const char* caption) { return {kSelItemGroupStart, caption, nullptr, kSelItemNoImage}; }
constexpr SelItem kPropertyStateGroupEnd = {kSelItemGroupEnd, "", nullptr, kSelItemNoImage};

}  // namespace

// The groups' captions come before the item's text when the control shows the chosen value.
const SelItem PositionInMunicipalityItems[] = {
    PropertyStateGroup("Úzké centrum"_cp),
    PlainSelItem(11, "historická část"_cp),
    PlainSelItem(12, "jiný typ zástavby"_cp),
    kPropertyStateGroupEnd,
    PropertyStateGroup("Širší centrum"_cp),
    PlainSelItem(21, "bytové domy zděné"_cp),
    PlainSelItem(22, "sídlištní zástavba"_cp),
    PlainSelItem(23, "zástavba RD"_cp),
    PlainSelItem(24, "smíšená zástavba"_cp),
    PlainSelItem(25, "ostatní"_cp),
    kPropertyStateGroupEnd,
    PropertyStateGroup("Okrajová část"_cp),
    PlainSelItem(31, "bytové domy zděné"_cp),
    PlainSelItem(32, "sídlištní zástavba"_cp),
    PlainSelItem(33, "zástavba RD"_cp),
    PlainSelItem(34, "smíšená zástavba"_cp),
    PlainSelItem(35, "ostatní"_cp),
    PlainSelItem(36, "samota"),
    kPropertyStateGroupEnd,
    kSelItemEndRow,
};
