/*
 * Works out prices, areas and cell states for the lines of the parcel sheet and gives each land
 * kind its preset unit price. A typed change enters through ParcelRowChanged, which picks the
 * dependent fields by column and, for the first part of a split parcel, also updates the line
 * below. SplitOrJoinParcel creates and dissolves such pairs. Both rely on the two parts being
 * neighbours in the list and on "KindOfPart" and "Rozloha celkem" set by the split. All values
 * live in the records themselves; nothing is kept here between calls.
 */
#include "appraisal/methods/land/ParcelRows.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <memory>

namespace {

// The property group of land, whose unit prices may be far below those of building land.
constexpr std::uint32_t kParcelLandGroup = 16;

// An empty area or unit price prices nothing.
double ParcelNumberOrZero(double value) { return std::isnan(value) ? 0.0 : value; }

// An empty or zero part of the share counts as 1.
std::uint64_t ParcelSharePart(std::uint64_t part) { return part == 0 || is_NaN(part) ? 1 : part; }

// Prices both states from one area and one share, and an empty factor gives 0 instead of spreading
// NaN. For example 500 m² at 200 with share 0.5 gives 50000.
void ParcelPrices(TKXDataObject& parcel, double share) {
  const double area = ParcelNumberOrZero(parcel.GetDouble("Rozloha"));
  parcel.SetDouble("Cena", area * ParcelNumberOrZero(parcel.GetDouble("Jednotkova cena")) * share);
  parcel.SetDouble("Cena B", area * ParcelNumberOrZero(parcel.GetDouble("Jednotkova cena B")) * share);
}

// The part below follows the first part's area: together they keep the whole parcel's area.
void ParcelAreaChanged(TKXDataObject& parcel, TKXDataObject* next) {
  const bool firstPart = parcel.GetByte("KindOfPart") == kFirstParcelPart;
  // Only a first part with a line below it shares out an area. On other lines the typed area
  // stands and just the prices follow.
  if (firstPart && next) {
    const double whole = ParcelNumberOrZero(parcel.GetDouble("Rozloha celkem"));
    const double area = ParcelNumberOrZero(parcel.GetDouble("Rozloha"));
    // The first part can't exceed the whole. With a whole of 1500, typing 600 leaves 900 below,
    // while typing 1800 is cut back to 1500 and leaves 0. An empty area counts as 0, so the line
    // below gets the whole.
    if (area >= whole) {
      parcel.SetDouble("Rozloha", whole);
      next->SetDouble("Rozloha", 0.0);
    } else {
      next->SetDouble("Rozloha", whole - area);
    }
  }
  ParcelPrices(parcel, 1.0);
  if (firstPart && next) ParcelPrices(*next, 1.0);
}

void ParcelShareChanged(TKXDataObject& parcel, TKXDataObject* next) {
  if (parcel.GetByte("KindOfPart") == kFirstParcelPart && next) {
    // The line below receives the normalised parts, so an empty or zero one arrives there as 1,
    // while the edited line keeps what was typed.
    next->SetQword("SPodil 1", ParcelSharePart(parcel.GetQword("SPodil 1")));
    next->SetQword("SPodil 2", ParcelSharePart(parcel.GetQword("SPodil 2")));
  }
  ParcelPrices(parcel, ParcelShare(parcel));
}

// Gives null past the end of the list and also for an item that is no data object, so callers need
// a single test.
TKXDataObject* ParcelLineAt(TKXList& parcels, std::uint16_t position) {
  return position < parcels.GetCount() ? dynamic_cast<TKXDataObject*>(parcels.GetItem(position)) : nullptr;
}

void SplitParcel(TKXList& parcels, std::uint16_t position, TKXDataClassObject& line) {
  // The second part is built from the line before any field of the line changes.
  auto part = std::make_unique<TKXDataClassObject>(&line);
  const double area = ParcelNumberOrZero(line.GetDouble("Rozloha"));
  line.SetByte("KindOfPart", kFirstParcelPart);
  // The undivided area has to be kept here: ParcelAreaChanged shares it out and JoinParcel
  // restores it.
  line.SetDouble("Rozloha celkem", area);
  // An area of 2500 becomes 1000 and 1500; one of 600 stays whole in the first part and leaves 0
  // for the second.
  line.SetDouble("Rozloha", area > kSplitFirstPartArea ? kSplitFirstPartArea : area);
  part->SetDouble("Rozloha", area > kSplitFirstPartArea ? area - kSplitFirstPartArea : 0.0);
  part->SetByte("KindOfPart", kFurtherParcelPart);
  // The further part shows neither name nor number, so these are blanked after it was built from
  // the line.
  part->SetString("Nazev", "");
  for (const char* number :
       {"Parcelni cislo.Kmen", "Parcelni cislo.PozDíl"_cp, "Parcelni cislo.Poz", "Parcelni cislo.Díl"_cp})
    part->SetString(number, "");
  // The part must sit directly below the first one, because joining looks for it at position + 1.
  // The list takes over the object.
  parcels.Insert(part.release(), std::uint16_t(position + 1));
}

// Restores the area from "Rozloha celkem" instead of adding the parts up. The line below is taken
// to be the further part without a look at its kind, so nothing may be inserted between the two.
void JoinParcel(TKXList& parcels, std::uint16_t position, TKXDataObject& line) {
  line.SetByte("KindOfPart", kWholeParcel);
  line.SetDouble("Rozloha", line.GetDouble("Rozloha celkem"));
  if (TKXDataObject* part = ParcelLineAt(parcels, std::uint16_t(position + 1))) parcels.Remove(part);
}

}  // namespace

double ParcelShare(TKXDataObject& parcel) {
  // Both parts are turned into double before dividing, so 1/4 gives 0.25 and not 0. With an empty
  // denominator 3 gives 3.
  return double(ParcelSharePart(parcel.GetQword("SPodil 1"))) / double(ParcelSharePart(parcel.GetQword("SPodil 2")));
}

void ParcelRowChanged(TKXDataObject& parcel, TKXDataObject* next, int column) {
  switch (column) {
    case kParcelAreaColumn:
      ParcelAreaChanged(parcel, next);
      break;
    case kParcelShareFlagColumn:
      // The further part can't edit its own share flag, so it takes over the one of the first
      // part.
      if (parcel.GetByte("KindOfPart") == kFirstParcelPart && next) next->SetBool("SPodil", parcel.GetBool("SPodil"));
      break;
    case kParcelShareNumeratorColumn:
    case kParcelShareDenominatorColumn:
      ParcelShareChanged(parcel, next);
      break;
    case kParcelUnitPriceColumn:
      // Refreshes the current state's price alone; the future unit price column does the same for
      // "Cena B".
      parcel.SetDouble("Cena", ParcelNumberOrZero(parcel.GetDouble("Rozloha")) *
                                   ParcelNumberOrZero(parcel.GetDouble("Jednotkova cena")) * ParcelShare(parcel));
      break;
    case kParcelFutureUnitPriceColumn:
      parcel.SetDouble("Cena B", ParcelNumberOrZero(parcel.GetDouble("Rozloha")) *
                                     ParcelNumberOrZero(parcel.GetDouble("Jednotkova cena B")) * ParcelShare(parcel));
      break;
    default:
      break;
  }
}

bool SplitOrJoinParcel(TKXList& parcels, std::uint16_t position) {
  // The split needs the data class object to build the second part from. A position past the end
  // gives null here and so false.
  auto* line = dynamic_cast<TKXDataClassObject*>(ParcelLineAt(parcels, position));
  if (!line) return false;
  switch (line->GetByte("KindOfPart")) {
    case kWholeParcel:
      SplitParcel(parcels, position, *line);
      return true;
    case kFirstParcelPart:
      JoinParcel(parcels, position, *line);
      return true;
    default:
      return false;
  }
}

const char* ParcelSplitCellText(std::uint8_t kindOfPart) {
  if (kindOfPart == kWholeParcel) return "Rozdělit pozemek"_cp;
  return kindOfPart == kFirstParcelPart ? "Spojit pozemky" : nullptr;
}

const char* ParcelSplitButtonCaption(std::uint8_t kindOfPart) {
  if (kindOfPart == kWholeParcel) return "Rozdělit pozemky"_cp;
  return kindOfPart == kFirstParcelPart ? "Spojit pozemky" : nullptr;
}

LandCellState ParcelCellState(const ParcelSheetView& view, TKXDataObject& parcel, int column) {
  const std::uint8_t kind = parcel.GetByte("KindOfPart");
  const bool furtherPart = kind == kFurtherParcelPart;
  const bool partOfBuilding = view.propertyWithParts && parcel.GetBool("StavbaJeSoucast");
  const auto shownAs = [](bool shown, LandCellState state) { return shown ? state : LandCellState::Hidden; };
  // Tested before the switch so that it overrides the view's price flags. The range relies on the
  // four price columns being numbered without a gap, 9 to 12.
  if (partOfBuilding && column >= kParcelUnitPriceColumn && column <= kParcelFuturePriceColumn)
    return LandCellState::Hidden;
  switch (column) {
    case kParcelKindColumn:
    case kParcelNumberColumn:
      return LandCellState::ReadOnly;
    case kParcelAreaColumn:
      // A further part's area is the remainder of the first part's, and a whole parcel's area is
      // not typed here, which leaves the first part as the one to edit.
      return kind == kFirstParcelPart ? LandCellState::Editable : LandCellState::ReadOnly;
    case kParcelBuiltUpColumn:
      return shownAs(view.builtUpShown, LandCellState::Editable);
    case kParcelShareFlagColumn:
    case kParcelSplitColumn:
      return furtherPart ? LandCellState::Hidden : LandCellState::Editable;
    case kParcelShareNumeratorColumn:
    case kParcelShareDenominatorColumn:
      // The two share parts open for typing once the share flag is set; a further part gets them
      // from the line above.
      return parcel.GetBool("SPodil") && !furtherPart ? LandCellState::Editable : LandCellState::ReadOnly;
    case kParcelUnitPriceColumn:
      return shownAs(view.currentPricesShown, LandCellState::Editable);
    case kParcelPriceColumn:
      return shownAs(view.currentPricesShown, LandCellState::ReadOnly);
    case kParcelFutureUnitPriceColumn:
      return shownAs(view.futurePricesShown, LandCellState::Editable);
    case kParcelFuturePriceColumn:
      return shownAs(view.futurePricesShown, LandCellState::ReadOnly);
    case kParcelCadastralAreaColumn:
      return view.cadastralAreaHidden && !view.lvIdentificationMode ? LandCellState::Hidden : LandCellState::ReadOnly;
    default:
      return LandCellState::Editable;
  }
}

ParcelUnitPriceCheck CheckParcelUnitPrice(double unitPrice, std::uint32_t propertyGroup, bool accessParcel) {
  // Comes before the test for emptiness, so an access parcel passes even without a unit price.
  if (accessParcel) return {true, nullptr};
  if (std::isnan(unitPrice)) return {false, "Jednotková cena musí být zadána"_cp};
  const double lowest = propertyGroup == kParcelLandGroup ? 1.0 : 100.0;
  // A low price is accepted but carries a message: 80 warns where the limit is 100 and passes
  // silently for the land group, whose limit is 1.
  if (unitPrice < lowest)
    return {true,
            "Zadaná hodnota jednotkové ceny je pravděpodobně příliš nízká.\n\rPokud se jedná o přístupový pozemek, "
            "zaškrtněte sloupeček PP a kontrola na výši jednotkové ceny nebude aplikována."_cp};
  return {true, nullptr};
}

const char* PresetUnitPriceItem(std::uint32_t landKindCode) {
  switch (landKindCode) {
    case 0:
      return "JC orna";
    case 1:
      return "JC chmelnice";
    case 2:
      return "JC vinice";
    case 4:
      return "JC sady";
    case 5:
      return "JC travni porost";
    case 6:
      return "JC lesy";
    // Code 3 shares the item for other land with 7, 8 and 9.
    case 3:
    case 7:
    case 8:
    case 9:
      return "JC ostatni";
    default:
      return nullptr;
  }
}

void ApplyPresetUnitPrices(TKXDataObject& method) {
  ForEachRecord(method.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    const char* item = PresetUnitPriceItem(parcel->GetDword("DruhPozemkuCode"));
    // Overwrites whatever unit price the line had, and a land kind without a preset item gets 0.
    parcel->SetDouble("Jednotkova cena", item ? method.GetDouble(item) : 0.0);
  });
}

// An item not held as a double in the source is skipped, which leaves the target's own preset as
// it was.
void CopyPresetUnitPrices(TKXDataObject& from, TKXDataObject& to) {
  for (const char* item : kPresetUnitPriceItems)
    if (from.TestData(item) == dtDouble) to.SetDouble(item, from.GetDouble(item));
}

void ManualUnitPriceCleared(TKXDataObject& method) { method.SetDouble("UJC", method.GetDouble("PJC")); }
