#include "appraisal/identification/texts/ItemLabels.h"

#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabelParts.h"
#include "platform/rtl/text/Cp1250Literal.h"

using namespace itemlabels;

namespace {

// One deed record standing for a unit's deed with the building and the land on other deeds.
bool HasSeparateBuildingAndLandNumbers(TKXDataObject* identification) {
  return identification && titledeed::OnlyFirstDeedCounts(*identification) && identification->GetByte("LV form type") == 1;
}

AnsiString NumberOrNone(const AnsiString& number) { return number.empty() ? AnsiString("bez čísla"_cp) : number; }

AnsiString LvNumberFor(TKXDataObject* identification, TKXDataObject& lv, const char* separateKey) {
  return NumberOrNone(Text(lv, HasSeparateBuildingAndLandNumbers(identification) ? separateKey : "Nazev"));
}

// A number nobody typed is left out of a list of numbers, with its separator: the title page
// would otherwise print "List vlastnictví , 4321".
void AppendKnownNumber(AnsiString& text, const AnsiString& number) {
  AppendWithSeparator(text, text.empty() ? "" : ", ", number);
}

// The deed's number, then its building's and its land's numbers where given and not yet named.
AnsiString SeparateNumbers(TKXDataObject& lv) {
  const AnsiString number = Text(lv, "Nazev");
  const AnsiString building = Text(lv, "LVStavba");
  const AnsiString land = Text(lv, "LVPozemek");
  AnsiString text = number;
  if (building != number) AppendKnownNumber(text, building);
  if (land != number && land != building) AppendKnownNumber(text, land);
  return text;
}

}  // namespace

AnsiString BuildingLvNumber(TKXDataObject* identification, TKXDataObject& lv) {
  return LvNumberFor(identification, lv, "LVStavba");
}

AnsiString ParcelLvNumber(TKXDataObject* identification, TKXDataObject& lv) {
  return LvNumberFor(identification, lv, "LVPozemek");
}

AnsiString UnitLvNumber(TKXDataObject& lv) { return NumberOrNone(Text(lv, "Nazev")); }

AnsiString LvNumbersText(TKXDataObject* identification) {
  if (!identification) return AnsiString();
  const bool separate = identification->GetByte("LV form type") == 1;
  AnsiString text;
  for (TKXDataObject* lv : titledeed::CurrentDeedsInUse(*identification))
    AppendKnownNumber(text, separate ? SeparateNumbers(*lv) : Text(*lv, "Nazev"));
  return text;
}
