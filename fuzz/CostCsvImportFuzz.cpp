// The CSV files of the cost method's import wizards: rooms, floors, a developer project's unit
// list and an apartment building's unit list, chosen by the first byte. Every file is read
// into a fresh record: every row read is added (or, with a message, none), and every message
// names its line.
#include "FuzzInput.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/import/ApartmentUnitsCsvImport.h"
#include "appraisal/methods/cost/import/FloorsCsvImport.h"
#include "appraisal/methods/cost/import/RoomsCsvImport.h"
#include "appraisal/methods/cost/import/UnitListCsvImport.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <vector>

namespace costcsvimportfuzz {

// Calling rfind with position 0 tests only the start of the message, so a message that has the
// line prefix further in still counts as naming no line. A file without messages passes.
void CheckCostCsvMessages(const std::vector<AnsiString>& messages) {
  for (const AnsiString& message : messages)
    if (message.rfind("Na řádce "_cp, 0) != 0) Broken("a message that names no line");
}

// Compares the outcome of an apply step with the record it worked on. The added count is the whole
// size of the record's lists, so it equals the rows read only if the record was empty beforehand.
// A refusal must leave both a text and an untouched record; a text left beside a successful apply
// is not checked.
void CheckCostCsvApplied(bool applied, const AnsiString& refusal, std::size_t added, std::size_t read) {
  if (!applied && refusal.empty()) Broken("a refused file without a message");
  if (applied && added != read) Broken("rows read but not added");
  if (!applied && added != 0) Broken("a refused file changed the record");
}

std::size_t CostCsvCount(TKXDataObject& record, const char* list) { return record.GetList(list)->GetCount(); }

TAXARO_FUZZ_ENTRY(cost_csv_import) {
  std::string_view bytes = BytesOf(data, size);
  // Must come before the split into lines: it takes the first byte off the input, which would
  // otherwise become part of the first CSV line.
  const std::uint8_t selector = TakeSelector(bytes);
  const std::vector<AnsiString> lines = SplitCsvImportLines(bytes);
  // Starts empty and only one case runs per input, so any text found later comes from that case's
  // apply step.
  AnsiString refusal;
  // The remainder maps every byte value to an importer; 6, for example, gives 2, the unit list.
  switch (selector % 4) {
    case 0: {
      TKXDataClassObject floor(&DC_PODLAZI_VECNA);
      const TCsvRoomsFile file = ParseRoomsCsv(lines, ',');
      CheckCostCsvMessages(file.messages);
      const bool applied = ApplyRoomsCsv(floor, file, false, ',', refusal);
      CheckCostCsvApplied(applied, refusal, CostCsvCount(floor, "Jednotky"), file.rooms.size());
      break;
    }
    case 1: {
      TKXDataClassObject building(&DC_VECNA_THU);
      const TCsvFloorsFile file = ParseFloorsCsv(lines, ',');
      CheckCostCsvMessages(file.messages);
      const bool applied = ApplyFloorsCsv(building, file, false, ',', refusal);
      CheckCostCsvApplied(applied, refusal, CostCsvCount(building, "Podlazi"), file.floors.size());
      break;
    }
    case 2: {
      TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
      const TCsvUnitsFile file = ParseUnitListCsv(lines, '.');
      CheckCostCsvMessages(file.messages);
      // Units of kind none are expected in no list, so they are left out of the count. With five
      // units read, two of them none, the three lists together must hold three.
      std::size_t valid = 0;
      for (const TCsvUnit& unit : file.units) valid += unit.kind != TCsvUnitKind::none;
      const bool applied = ApplyUnitListCsv(overview, file, false, refusal);
      CheckCostCsvApplied(applied, refusal,
                          CostCsvCount(overview, "Byty") + CostCsvCount(overview, "Nebyty") +
                              CostCsvCount(overview, "Garaze"),
                          valid);
      break;
    }
    default: {
      // The same record class as in the case before, but the units go into a single list and each
      // one read counts, with no kind left out.
      TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
      const TCsvApartmentUnitsFile file = ParseApartmentUnitsCsv(lines, ',');
      CheckCostCsvMessages(file.messages);
      const bool applied = ApplyApartmentUnitsCsv(overview, file, false, ',', refusal);
      CheckCostCsvApplied(applied, refusal, CostCsvCount(overview, "Jednotky"), file.units.size());
      break;
    }
  }
  return 0;
}

}  // namespace costcsvimportfuzz
