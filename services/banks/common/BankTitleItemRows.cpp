/*
 * Builds the row table that describes one valued building on a bank's title page. The shape
 * decides whether the three label and share rows are present and how the two land rows are stored;
 * the order of the rows stays the same either way. A table has 19 rows, or 22 with the unit's
 * share, the end row included.
 */
#include "services/banks/common/BankTitleItemRows.h"

#include "core/data/KXDataItemRows.h"
#include "appraisal/document/cost/CostMethodRecords.h"

std::vector<DataItem> BankTitleItemRows(TBankTitleItemShape shape) {
  using kxrows::RunTime;
  std::vector<DataItem> rows{RunTime("Zahlavi", dtString)};
  if (shape.unitShare)
    rows.insert(rows.end(), {RunTime("CpCj", dtString), RunTime("SPodil 1", dtQword), RunTime("SPodil 2", dtQword)});
  // CreateBankTitleItemRecords makes "DS", "DB", "SS" and "BS" by these names, so a rename has to
  // be done in both places.
  rows.insert(rows.end(), {
                              RunTime("IsSS", dtBool),
                              RunTime("IsBS", dtBool),
                              RunTime("DS", dtDataObject, &DC_VECNA_THU),
                              RunTime("DB", dtDataObject, &DC_VECNA_THU),
                              RunTime("SS", dtDataObject, &DC_VECNA_THU_V),
                              RunTime("BS", dtDataObject, &DC_VECNA_THU_V),
                              RunTime("Dispozice txt", dtString),
                              RunTime("Dispozice BS txt", dtString),
                              RunTime("Podlazi jednotky", dtString),
                              RunTime("Orientace txt", dtString),
                              RunTime("Orientace BS txt", dtString),
                              RunTime("Vytapeni txt", dtString),
                              RunTime("Vytapeni BS txt", dtString),
                              RunTime("Konstrukce txt", dtString),
                              RunTime("Konstrukce BS txt", dtString),
                          });
  for (const char* name : {"Pozemek", "Rozestavenost"})
    rows.push_back(shape.savedLand ? kxrows::Saved(name, dtDouble) : RunTime(name, dtDouble));
  rows.push_back(kxrows::EndOfTable());
  return rows;
}
