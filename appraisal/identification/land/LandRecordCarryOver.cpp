/*
 * Finds the earlier record by "Index", copies the appraiser's values into the rebuilt record and
 * works out its prices. In CarryOverLandRecord the order matters: share, unit prices and area are
 * settled first, because Price reads them from the record. SecondPart comes last, as it starts
 * from a copy of the finished first row.
 */
#include "appraisal/identification/land/LandRecordCarryOver.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Both rows of a split parcel have the same "Index", so without secondPart the one standing first
// in the list is returned. The first part therefore has to precede the second. A null list gives
// null.
TKXDataObject* FindByIndex(TKXList* records, std::uint32_t index, bool secondPart) {
  const std::uint16_t count = records ? records->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject* record = titledeed::RecordAt(records, i);
    if (record && record->GetDword("Index") == index && (!secondPart || record->GetByte("KindOfPart") == 2))
      return record;
  }
  return nullptr;
}

// The user's share survives when it was typed by hand; a zero denominator becomes 1.
void TakeShare(TKXDataObject& record, TKXDataObject& source) {
  record.SetBool("SPodil", source.GetBool("SPodil"));
  // Without the mark the record keeps the share it was built with.
  if (!source.GetBool("SPodil")) return;
  record.SetQword("SPodil 1", source.GetQword("SPodil 1"));
  const std::uint64_t denominator = source.GetQword("SPodil 2");
  record.SetQword("SPodil 2", denominator == 0 ? 1 : denominator);
}

void TakePrices(TKXDataObject& record, TKXDataObject& source) {
  record.SetDouble("Jednotkova cena", source.GetDouble("Jednotkova cena"));
  record.SetDouble("Jednotkova cena B", source.GetDouble("Jednotkova cena B"));
  TakeShare(record, source);
}

// "Cena" and "Cena B": unit price × area × share, rounded half up to whole crowns.
void Price(TKXDataObject& record) {
  const double area = record.GetDouble("Rozloha");
  const double s1 = double(record.GetQword("SPodil 1"));
  const double s2 = double(record.GetQword("SPodil 2"));
  // With an unknown area or a zero in the share both prices stay as they were; this also keeps the
  // division below from dividing by zero.
  if (is_NaN(area) || s1 == 0 || s2 == 0) return;
  const struct {
    const char* unitPrice;
    const char* price;
  } variants[] = {{"Jednotkova cena", "Cena"}, {"Jednotkova cena B", "Cena B"}};
  for (const auto& variant : variants) {
    const double unitPrice = record.GetDouble(variant.unitPrice);
    // A unit price of 5, an area of 101 and a share of 1/2 make 252.5, stored as 253. An unknown
    // unit price leaves its own price alone and does not stop the other.
    if (!is_NaN(unitPrice)) record.SetDouble(variant.price, RoundHalfUp(unitPrice * area * s1 / s2));
  }
}

std::unique_ptr<TKXDataClassObject> SecondPart(TKXDataObject& record, double rest, TKXList* earlier) {
  auto second = std::make_unique<TKXDataClassObject>(dynamic_cast<TKXDataClassObject*>(&record));
  second->SetByte("KindOfPart", 2);
  second->SetDouble("Rozloha", rest);
  // The name and number stay on the first row only.
  for (const char* text : {"Nazev", "Parcelni cislo.Kmen", "Parcelni cislo.PozDíl"_cp, "Parcelni cislo.Poz",
                           "Parcelni cislo.Díl"_cp})
    second->SetString(text, TKXString());
  // The second row has unit prices of its own, so they come from the earlier second row and the
  // price is worked out anew for the remaining area.
  if (TKXDataObject* previous = FindByIndex(earlier, record.GetDword("Index"), true)) {
    TakePrices(*second, *previous);
    Price(*second);
  }
  return second;
}

}  // namespace

std::unique_ptr<TKXDataClassObject> CopyLandRecordByIndex(TKXList* records, std::uint32_t index, bool secondPart) {
  auto* found = dynamic_cast<TKXDataClassObject*>(FindByIndex(records, index, secondPart));
  return found ? std::make_unique<TKXDataClassObject>(found) : nullptr;
}

std::unique_ptr<TKXDataClassObject> CarryOverLandRecord(TKXDataObject& record, TKXList* earlier) {
  // Read before anything changes: this is the area of the whole parcel.
  const double area = record.GetDouble("Rozloha");
  const std::unique_ptr<TKXDataClassObject> previous = CopyLandRecordByIndex(earlier, record.GetDword("Index"), false);
  if (!previous) return nullptr;
  TakePrices(record, *previous);
  record.SetBool("Zastaveno", previous->GetBool("Zastaveno"));
  record.SetBool("IsPristupovyPozemek", previous->GetBool("IsPristupovyPozemek"));
  const bool split = previous->GetByte("KindOfPart") == 1;
  double rest = 0;
  if (split) {
    record.SetByte("KindOfPart", 1);
    record.SetDouble("Rozloha celkem", area);
    const double firstArea = previous->GetDouble("Rozloha");
    // An earlier first part of 300 on a parcel of 1000 stays 300 and leaves 700 for the second
    // row. If the parcel now has only 200, the first row takes all 200 and the rest is 0.
    if (firstArea > area) {
      record.SetDouble("Rozloha", area);
    } else {
      record.SetDouble("Rozloha", firstArea);
      rest = area - firstArea;
    }
  }
  Price(record);
  return split ? SecondPart(record, rest, earlier) : nullptr;
}
