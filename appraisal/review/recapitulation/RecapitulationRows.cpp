/*
 * Empties and refills the recapitulation's row lists, handing the old rows back as copies the
 * caller owns.
 */
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include "core/data/KXDataClassObject.h"

TRecapRows TakeRows(TKXDataObject& recapitulation, const char* list) {
  TRecapRows rows;
  TKXList* present = recapitulation.GetList(list);
  ForEachRow(present, [&](TKXDataObject& row) {
    if (auto* record = dynamic_cast<TKXDataClassObject*>(&row)) rows.push_back(std::make_unique<TKXDataClassObject>(record));
  });
  // Clearing comes last, since the copies are made from the rows still in the list.
  if (present) present->Clear(true);
  return rows;
}

TKXDataObject& AppendRow(TKXDataObject& recapitulation, const char* list) {
  auto* row = new TKXDataClassObject(recapitulation.GetListClass(list));
  recapitulation.GetList(list)->Insert(row);
  return *row;
}
