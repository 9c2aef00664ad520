/*
 * Fills a method's list of offered parcels from the title deeds and moves lines between that list
 * and the valued one. BuildAuxiliaryParcels empties "Pozemky tmp" and then walks either the future
 * or the current deeds, leaving out parcels that IsParcelInLandMethod finds already valued. The
 * deed parcel's "Index", copied into each line, is what ties a line to its parcel in that test.
 * Moving a line hands the object itself from one list to the other, so a parcel is in one of the
 * two at a time.
 */
#include "appraisal/methods/land/ValuedParcelChoice.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>

namespace {

// Recognises the method by the address of its data class, which keeps the lists of other land
// methods out of the search. Null gives false.
bool IsLandComparisonData(const TKXDataObject* data) {
  const auto* record = dynamic_cast<const TKXDataClassObject*>(data);
  return record && record->GetDataClass() == &DC_POZEMKY_PM;
}

// The sum of the owners' shares, as a fraction starting at 0/1.
TKXFraction DeedOwnersShare(TKXDataObject& deed) {
  // Adds exact fractions: owners with 1/2 and 1/4 give 3/4. A deed without owners stays at 0/1,
  // which ParcelShare later reads as 1, since a zero numerator counts as 1 there.
  TKXFraction share(0, 1, true);
  ForEachRecord(deed.GetList("Vlastnici"), [&](TKXDataObject* owner) {
    share = share + TKXFraction(std::int64_t(owner->GetQword("Podil 1")), std::int64_t(owner->GetQword("Podil 2")), true);
  });
  return share;
}

// "st. " for a building parcel, the stem and "/" with the subdivision when there is one.
AnsiString DeedParcelNumber(TKXDataObject& parcel) {
  // Stem 123 with subdivision 4 gives "st. 123/4" for numbering code 0 and "123/4" for other
  // codes; without a subdivision the slash is left out too.
  AnsiString text = parcel.GetDword("CislovaniCode") == 0 ? "st. " : "";
  text += AnsiString(parcel.GetString("PCKmen"));
  const AnsiString subdivision = parcel.GetString("PCPoddeleni");
  if (!subdivision.empty()) text += "/" + subdivision;
  return text;
}

void AppendAuxiliaryLine(TKXDataObject& method, TKXDataObject& deed, TKXDataObject& parcel, std::uint64_t numerator,
                         std::uint64_t denominator, const AnsiString& number) {
  auto line = std::make_unique<TKXDataClassObject>(&DC_POZEMEK);
  // IsParcelInLandMethod compares this value, so without it the parcel would be offered again
  // after being moved to "Pozemky".
  line->SetDword("Index", parcel.GetDword("Index"));
  line->SetDword("CislovaniCode", parcel.GetDword("CislovaniCode"));
  line->SetString("Nazev", parcel.GetString("DruhPozemku"));
  line->SetString("Parcelni cislo.Kmen", parcel.GetString("PCKmen"));
  line->SetString("Parcelni cislo.PozDíl"_cp, parcel.GetString("PCPoddeleni"));
  line->SetBool("StavbaJeSoucast", parcel.GetBool("StavbaJeSoucasti"));
  line->SetString("Parcelni cislo.PC", number);
  const std::uint32_t area = parcel.GetDword("Vymera");
  // An empty area is a special integer value and must be caught before the conversion, or it would
  // turn into an ordinary number.
  line->SetDouble("Rozloha", is_NaN(area) ? 0.0 : double(area));
  line->SetDword("KU", deed.GetDword("KU"));
  line->SetString("Katastralni uzemi", deed.GetString("KU TXT"));
  line->SetQword("SPodil 1", numerator);
  line->SetQword("SPodil 2", denominator);
  // The list takes over the line, which is why the pointer is released.
  method.GetList("Pozemky tmp")->Insert(line.release());
}

void AuxiliaryFromFutureDeeds(TKXDataObject& method, TKXDataObject& deeds, const LandMethodDataList& methods) {
  TKXList* lvs = deeds.GetList("Listy vlastnictvi BS");
  ForEachRecord(lvs, [&](TKXDataObject* deed) {
    ForEachRecord(deed->GetList("Pozemky"), [&](TKXDataObject* parcel) {
      // Skips parcels that are not in use, those flagged "FCDelItem", and those a land comparison
      // already values.
      if (!parcel->GetBool("IsUsed") || parcel->GetBool("FCDelItem") ||
          IsParcelInLandMethod(methods, parcel->GetDword("Index")))
        return;
      AppendAuxiliaryLine(method, *deed, *parcel, parcel->GetQword("Podil 1"), parcel->GetQword("Podil 2"),
                          ParcelLabelFc(lvs, *parcel, false, false));
    });
  });
}

void AuxiliaryFromCurrentDeeds(TKXDataObject& method, TKXDataObject& deeds, const LandMethodDataList& methods) {
  const bool firstOnly = deeds.GetByte("LV mode") == 0;
  TKXList* lvs = deeds.GetList("Listy vlastnictvi");
  // With "LV mode" 0 the loop ends after position 0, whatever that item is. A missing list ends it
  // at once.
  for (std::uint16_t i = 0; lvs && i < lvs->GetCount() && !(firstOnly && i > 0); ++i) {
    auto* deed = dynamic_cast<TKXDataObject*>(lvs->GetItem(i));
    if (!deed) continue;
    // Worked out once for each deed, because all its parcels get the same share, unlike the future
    // deeds, where the parcel has its own.
    const TKXFraction share = DeedOwnersShare(*deed);
    ForEachRecord(deed->GetList("Pozemky"), [&](TKXDataObject* parcel) {
      if (!parcel->GetBool("IsUsed") || IsParcelInLandMethod(methods, parcel->GetDword("Index"))) return;
      AppendAuxiliaryLine(method, *deed, *parcel, std::uint64_t(share.GetNumerator()),
                          std::uint64_t(share.GetDenominator()), DeedParcelNumber(*parcel));
    });
  }
}

// Checks both lists and the position before extracting, so a refused move changes nothing. The
// false result is also what ends the loops that move every line.
bool MoveParcelLine(TKXDataObject& method, const char* from, const char* to, std::uint16_t position) {
  TKXList* source = method.GetList(from);
  TKXList* target = method.GetList(to);
  if (!source || !target || position >= source->GetCount()) return false;
  target->Insert(source->Extract(position));
  return true;
}

}  // namespace

bool IsParcelInLandMethod(const LandMethodDataList& methods, std::uint32_t index) {
  for (TKXDataObject* data : methods) {
    if (!IsLandComparisonData(data)) continue;
    bool found = false;
    // Looks at "Pozemky" and not at "Pozemky tmp", so a parcel merely offered in another method
    // can still be offered here. The flag stays set once a line matches.
    ForEachRecord(data->GetList("Pozemky"), [&](TKXDataObject* line) { found = found || line->GetDword("Index") == index; });
    if (found) return true;
  }
  return false;
}

TKXDataObject* PreviousLandMethodData(const LandMethodDataList& methods, const TKXDataObject* current) {
  TKXDataObject* previous = nullptr;
  for (TKXDataObject* data : methods) {
    // The comparison comes before previous is updated, so the result is the entry before current
    // and never current itself.
    if (data == current) return previous;
    previous = data;
  }
  return nullptr;
}

bool ParcelsFromFutureDeeds(const TBankSending* sendRow, TKXDataObject& root) {
  return UsesLvIdentificationMode(sendRow, root) || root.GetBool("Listy vlastnictvi.IsZmenyVKN");
}

void BuildAuxiliaryParcels(TKXDataObject& method, TKXDataObject& deeds, bool fromFutureDeeds,
                           const LandMethodDataList& methods) {
  // Lines already moved to "Pozemky" are untouched. They are kept out of the new offer only if
  // methods includes this method's own data.
  method.GetList("Pozemky tmp")->Clear(true);
  if (fromFutureDeeds)
    AuxiliaryFromFutureDeeds(method, deeds, methods);
  else
    AuxiliaryFromCurrentDeeds(method, deeds, methods);
}

bool MoveParcelToMethod(TKXDataObject& method, std::uint16_t position) {
  return MoveParcelLine(method, "Pozemky tmp", "Pozemky", position);
}

bool MoveParcelToAuxiliary(TKXDataObject& method, std::uint16_t position) {
  return MoveParcelLine(method, "Pozemky", "Pozemky tmp", position);
}

void MoveAllParcelsToMethod(TKXDataObject& method) {
  // Taking position 0 each time keeps the order, as the next line moves up: A, B, C arrive as A,
  // B, C. An empty source returns false and stops the loop.
  while (MoveParcelToMethod(method, 0)) {
  }
}

void MoveAllParcelsToAuxiliary(TKXDataObject& method) {
  while (MoveParcelToAuxiliary(method, 0)) {
  }
}
