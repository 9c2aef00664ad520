#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TCOMILexikonT;
class TKXDataObject;
class TKXString;

// The rules of the title-deed sheets: one sheet per list of a deed ("Vlastnici", "Stavby",
// "Jednotky", "Pozemky", "Prava stavby"). Columns are numbered from 0 as the sheets show them.
// "identification" is the DC_LISTY_VLASTNICTVI record holding the deed; null while the page has
// not set it, and then numbering gives 0 and whatever needs the other deeds is skipped.
enum class DeedSheet : std::uint8_t { owners, buildings, units, parcels, buildingRights };

// A new line's item: "Index" from the identification's "Last LV ID" (0 without one).
void NumberNewSheetItem(TKXDataObject* identification, TKXDataObject& item);

// A new building or unit gets the part of the deed's municipality whose name is the deed's
// cadastral area, else the municipality's first part; without parts, and on a deed still at the
// placeholder place, it stays as it is.
void PresetTownPart(TKXDataObject& item, TKXDataObject& deed, TCOMILexikonT& lexikon);

// Drops the links ("Vazby") that name a deleted building, parcel or building right.
void UnlinkDeletedSheetItem(TKXDataObject* identification, DeedSheet sheet, TKXDataObject& item);

// The buildings a unit may stand in: every building of the deeds in use, "Index" and
// "Vinohrady, č.p. 12, LV 45"; no "Neuvedeno" row. Empty without an identification.
ChoiceTable UnitBuildingChoices(TKXDataObject* identification);

// A cell's editor for the item of the line: 0 editable, 1 shown disabled, 2 hidden.
std::uint8_t SheetCellState(DeedSheet sheet, TKXDataObject& item, int column);

// The check of an entered value; value points at a const char text, or for the owners'
// shares (columns 4 and 6) and the units' shares (3 and 5) at a std::int64_t. Columns
// without a check accept anything.
bool ValidateSheetField(DeedSheet sheet, int column, const void* value, TKXString& message);

// What a data change must also do beyond the item itself.
struct SheetChangeEffect {
  // The deed and the page are no longer verified.
  bool deedUnverified = false;
  // The sheet paints its lines again.
  bool refresh = false;
  // A building's number ("CPAll") could not be read whole: the message for the user (empty for
  // an empty token) goes in a box with caption "Chyba", error icon unless warning.
  bool failed = false;
  AnsiString message;
  bool warning = false;
};

// The item of the line changed in that column: clears what identified it in the cadastre,
// fills the texts that follow from the choice, rebuilds the building parts and passes a
// building's part of town to its units. townParts and unitBuildings are the choice tables the
// sheets last offered (null: not built yet).
SheetChangeEffect SheetItemChanged(DeedSheet sheet, TKXDataObject* identification, TKXDataObject& item, int column,
                                   const ChoiceTable* townParts, const ChoiceTable* unitBuildings);

// Units of a building whose identity changed: in every deed, each unit in that building loses
// its verified mark and takes the building's part of town.
void UpdateUnitsOfBuilding(TKXDataObject& identification, std::uint32_t buildingIndex, const TKXString& townPart);

// Before a unit is verified: the verified buildings of the deeds in use that the unit stands in
// ("StavbaIdx") give it their cadastre identifier ("IdStavba").
void TakeVerifiedBuildingId(TKXDataObject& identification, TKXDataObject& unit);

// The text of the last column's button: empty for a manual item, "Ověřeno" (parcels:
// "Nahlížení do KN") for a verified one, else "Ověřit v KN".
AnsiString SheetVerifyButtonText(DeedSheet sheet, TKXDataObject& item);

// Sets "IsUsed" of every item of a deed's list ("Použít ..." and "Zrušit ...").
void SetAllUsed(TKXDataObject& deed, const char* list, bool used);
