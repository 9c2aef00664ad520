#pragma once

#include <cstdint>

class TKXDataObject;
class TKXList;

// The rules of the valued parcels' sheet of the land valuation by comparison, without the
// sheet: the prices a row gets while the user types, splitting a parcel into two parts and
// joining them again, which cells may be edited and the check of a typed unit price.

// The sheet's columns; the share spans the numerator, the "/" and the denominator.
enum ParcelColumn : int {
  kParcelKindColumn = 0,
  kParcelNumberColumn = 1,
  kParcelAreaColumn = 2,
  kParcelBuiltUpColumn = 3,
  kParcelShareFlagColumn = 4,
  kParcelAccessColumn = 5,
  kParcelShareNumeratorColumn = 6,
  kParcelShareSlashColumn = 7,
  kParcelShareDenominatorColumn = 8,
  kParcelUnitPriceColumn = 9,
  kParcelPriceColumn = 10,
  kParcelFutureUnitPriceColumn = 11,
  kParcelFuturePriceColumn = 12,
  kParcelCadastralAreaColumn = 13,
  kParcelSplitColumn = 14,
};

// "KindOfPart" of a parcel line.
enum ParcelPart : std::uint8_t { kWholeParcel = 0, kFirstParcelPart = 1, kFurtherParcelPart = 2 };

// A cell's state as the sheet asks for it.
enum class LandCellState : std::uint8_t { Editable = 0, ReadOnly = 1, Hidden = 2 };

// A split gives the first part at most this area (m²), the rest goes to the part below.
inline constexpr double kSplitFirstPartArea = 1000.0;

// The share "SPodil 1" / "SPodil 2" as a number; an empty or zero numerator or denominator
// counts as 1.
double ParcelShare(TKXDataObject& parcel);

// The prices of the line after the user changed the column; next is the line below (null at
// the end), which the first part of a split parcel keeps in step.
void ParcelRowChanged(TKXDataObject& parcel, TKXDataObject* next, int column);

// Splits the whole parcel at the position into a first and a further part, or joins a first
// part with the part below it again; other lines are left alone. True when the list changed.
bool SplitOrJoinParcel(TKXList& parcels, std::uint16_t position);

// The text of the split cell and the caption of its button for the kind of part; null on a
// further part, which has no button.
const char* ParcelSplitCellText(std::uint8_t kindOfPart);
const char* ParcelSplitButtonCaption(std::uint8_t kindOfPart);

// What the frame's setup decided about the parcel sheet.
struct ParcelSheetView {
  bool builtUpShown;
  bool currentPricesShown;
  bool futurePricesShown;
  // "Listy vlastnictvi.LV mode" is 2.
  bool cadastralAreaHidden;
  // UsesLvIdentificationMode of the appraisal.
  bool lvIdentificationMode;
  // The property is of type 83 or 85 with a part ("Titulni strana.Druh casti" not 0).
  bool propertyWithParts;
};

LandCellState ParcelCellState(const ParcelSheetView& view, TKXDataObject& parcel, int column);

// The outcome of the check of a typed unit price; message is null when accepted silently.
struct ParcelUnitPriceCheck {
  bool accepted;
  const char* message;
};

// Refuses an empty unit price and warns of one below 100 Kč/m² (below 1 Kč/m² for the
// property group of land); an access parcel is not checked.
ParcelUnitPriceCheck CheckParcelUnitPrice(double unitPrice, std::uint32_t propertyGroup, bool accessParcel);

// The method's item that holds the preset unit price of the land-kind code; null for a code
// without one (its unit price is 0).
const char* PresetUnitPriceItem(std::uint32_t landKindCode);

// Gives every parcel line the preset unit price of its land kind.
void ApplyPresetUnitPrices(TKXDataObject& method);

// The seven preset unit prices of the land kinds.
inline constexpr const char* kPresetUnitPriceItems[] = {"JC orna", "JC travni porost", "JC vinice", "JC chmelnice",
                                                        "JC sady",  "JC lesy",          "JC ostatni"};
void CopyPresetUnitPrices(TKXDataObject& from, TKXDataObject& to);

// Clearing the manual unit price gives "UJC" the unadjusted average "PJC".
void ManualUnitPriceCleared(TKXDataObject& method);
