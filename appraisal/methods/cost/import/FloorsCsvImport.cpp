/*
 * Reads floors with their rooms from CSV lines and appends them to a building record, in two
 * stages. ParseFloorsCsv fills a TCsvFloorsFile without touching the record: a floor line opens a
 * new entry, and the room lines after it, parsed by the rooms import, join the last entry.
 * ApplyFloorsCsv then checks list capacity and numbering for the whole file before it clears or
 * inserts anything, so a refusal leaves the record as it was.
 */
#include "appraisal/methods/cost/import/FloorsCsvImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// "Idx" is a byte whose largest value means "none".
constexpr int kCsvFloorLastIdx = 254;

// The type field truncated toward zero, kept as the byte "Typ" holds: its low eight bits.
std::uint8_t CsvFloorType(double value) {
  // The remainder is taken before the integer cast because a huge double would not fit an int64,
  // which is undefined behaviour. 2.9 gives 2, 258 gives 2 and -1 gives 255.
  return std::uint8_t(std::int64_t(std::fmod(std::trunc(value), 256.0)));
}

bool IsCsvFloorCode(const AnsiString& field) { return field == "PODLAZI" || field == "podlazi" || field == "Podlazi"; }

// A number field of a floor line: trimmed; an invalid one adds its message and reads as empty.
TCsvImportNumber ReadCsvFloorNumber(TCsvImportFields& fields, int lineIndex, const TFormatSettings& settings,
                                    const char* word, double& value, std::vector<AnsiString>& messages) {
  // Next() takes the field off even when its number is invalid, so the following fields keep their
  // places.
  const TCsvImportNumber read = ReadCsvImportNumber(TrimCsvImportField(fields.Next()), settings, value);
  if (read != TCsvImportNumber::invalid) return read;
  messages.push_back(CsvImportFieldMessage(lineIndex, word));
  return TCsvImportNumber::empty;
}

TCsvFloor ParseCsvFloorFields(TCsvImportFields& fields, int lineIndex, const TFormatSettings& settings,
                              std::vector<AnsiString>& messages) {
  TCsvFloor floor;
  // NaN marks an area that was not given, so that it stays distinct from an entered 0; type and
  // height have no such mark and stay 0.
  floor.builtUpArea = KX_NaN;
  floor.name = TrimCsvImportField(fields.Next());
  double type = 0;
  if (ReadCsvFloorNumber(fields, lineIndex, settings, "Typ podlaží"_cp, type, messages) == TCsvImportNumber::valid)
    floor.type = CsvFloorType(type);
  double height = 0;
  if (ReadCsvFloorNumber(fields, lineIndex, settings, "Výška podlaží"_cp, height, messages) == TCsvImportNumber::valid)
    floor.height = height;
  double area = 0;
  if (ReadCsvFloorNumber(fields, lineIndex, settings, "Zastavěná plocha"_cp, area, messages) ==
      TCsvImportNumber::valid)
    floor.builtUpArea = area;
  return floor;
}

int LastKeptFloorIdx(TKXList* floors) {
  int last = 0;
  ForEachRecord(floors, [&](TKXDataObject* floor) {
    const std::uint8_t idx = floor->GetByte("Idx");
    // An empty number is passed over: as the largest byte value it would otherwise win the maximum
    // and leave no number free.
    if (!is_NaN(idx)) last = std::max(last, int(idx));
  });
  return last;
}

// The caller takes ownership of the returned record; until release() the unique_ptr frees it if a
// step throws.
TKXDataObject* NewCsvFloorLine(const TCsvFloor& floor, int idx, const TFormatSettings& settings) {
  auto line = std::make_unique<TKXDataClassObject>(&DC_PODLAZI_VECNA);
  line->SetByte("Idx", std::uint8_t(idx));
  line->SetString("Nazev", floor.name);
  line->SetByte("Typ", floor.type);
  line->SetDouble("Vyska", floor.height);
  // The area is stored as expression text, written with the import's decimal separator; when not
  // given, the item is not set.
  if (!std::isnan(floor.builtUpArea)) line->SetExpression("Plocha", TKXExpression(FloatToStr(floor.builtUpArea, settings)));
  TKXList* rooms = line->GetList("Jednotky");
  for (const TCsvRoom& room : floor.rooms) rooms->Insert(NewCsvRoomLine(room, TCsvRoomTexts::roomTable, settings));
  return line.release();
}

}  // namespace

TCsvFloorsFile ParseFloorsCsv(const std::vector<AnsiString>& lines, char decimalSeparator) {
  const TFormatSettings settings = CsvImportNumberSettings(decimalSeparator);
  TCsvFloorsFile file;
  for (std::size_t index = kCsvImportFirstLine; index < lines.size(); ++index) {
    if (IsCsvImportEmptyRow(lines[index])) continue;
    TCsvImportFields fields(lines[index]);
    const AnsiString code = fields.Next();
    if (IsCsvFloorCode(code)) {
      file.floors.push_back(ParseCsvFloorFields(fields, int(index), settings, file.messages));
      continue;
    }
    // A room line ahead of the first floor has no owner and is dropped. The test stands before the
    // parsing, so such a line adds no message either.
    const TCsvRoomCode* roomCode = FindCsvRoomCode(code);
    TCsvRoom room;
    if (roomCode && !file.floors.empty() &&
        ParseCsvRoomFields(*roomCode, fields, int(index), settings, room, file.messages))
      file.floors.back().rooms.push_back(room);
  }
  return file;
}

bool ApplyFloorsCsv(TKXDataObject& building, const TCsvFloorsFile& file, bool clearFirst, char decimalSeparator,
                    AnsiString& message) {
  TKXList* floors = building.GetList("Podlazi");
  if (!CsvImportListHasRoom(floors, clearFirst, file.floors.size(), message)) return false;
  // Each floor's rooms go into a new record's list, so nothing is kept there and clearFirst is
  // passed as true; the building's list serves merely as a non-null argument.
  for (const TCsvFloor& floor : file.floors)
    if (!CsvImportListHasRoom(floors, true, floor.rooms.size(), message)) return false;
  const int first = clearFirst ? 1 : LastKeptFloorIdx(floors) + 1;
  // With 10 as the largest kept number, first is 11: 244 floors end at 254 and fit, while 245
  // would reach 255, the "none" value.
  if (first + int(file.floors.size()) - 1 > kCsvFloorLastIdx) {
    message = "Soubor obsahuje více podlaží, než lze v přehledu podlaží očíslovat (nejvýše "_cp +
              IntToStr(kCsvFloorLastIdx) + "). Nic nebylo načteno."_cp;
    return false;
  }
  // Clearing waits until every check has passed, since the old floors cannot be restored from
  // here.
  if (clearFirst) floors->Clear(true);
  const TFormatSettings settings = CsvImportNumberSettings(decimalSeparator);
  int idx = first;
  for (const TCsvFloor& floor : file.floors) floors->Insert(NewCsvFloorLine(floor, idx++, settings));
  return true;
}
