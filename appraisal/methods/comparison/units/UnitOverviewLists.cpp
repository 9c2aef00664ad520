/*
 * Reads the lists that both unit valuations share, turning a path into plain record pointers on
 * which the type and band lookups are built.
 */
#include "appraisal/methods/comparison/units/UnitOverviewLists.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

std::vector<TKXDataObject*> UnitListRecords(TKXDataObject& data, const char* path) {
  std::vector<TKXDataObject*> records;
  // A path that leads to no list ends here, so callers simply loop over nothing. The pointers
  // returned still belong to the list and are good only while its rows exist.
  if (data.TestData(path) != dtList) return records;
  TKXList* list = data.GetList(path);
  if (!list) return records;
  records.reserve(list->GetCount());
  for (std::uint16_t i = 0; i < list->GetCount(); ++i)
    if (auto* record = static_cast<TKXDataObject*>(list->GetItem(i)->GetInternalData())) records.push_back(record);
  return records;
}

TKXDataObject* UnitTypeOf(TKXDataObject& data, const char* typeList, const TKXDataObject& unit) {
  const std::uint16_t id = const_cast<TKXDataObject&>(unit).GetWord("Typ prostoru");
  for (TKXDataObject* type : UnitListRecords(data, typeList))
    if (type->GetWord("Id") == id) return type;
  return nullptr;
}

double BandCoefficient(TKXDataObject& data, const char* bandList, double value, double fallback) {
  double coefficient = fallback;
  // The upper bound is exclusive: with bands 0 to 50 and 50 to 80, a value of 50 falls in the
  // second.
  for (TKXDataObject* band : UnitListRecords(data, bandList))
    if (double(band->GetInt32("Od")) <= value && value < double(band->GetInt32("Do")))
      coefficient = band->GetDouble("Hodnota");
  return coefficient;
}

double ZeroIfEmpty(double value) { return is_NaN(value) ? 0 : value; }
