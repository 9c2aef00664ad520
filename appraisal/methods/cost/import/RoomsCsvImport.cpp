/*
 * Reads room lines from CSV and turns them into room records, for a single floor and for the
 * floors import as well. FindCsvRoomCode maps the first field to a table entry, ParseCsvRoomFields
 * reads the rest of the line into a TCsvRoom, and NewCsvRoomLine builds the record from it.
 * ApplyRoomsCsv tests the capacity of the floor's list before changing it. Decimal settings are
 * passed along because they serve both to read the numbers and to write the area's expression
 * text.
 */
#include "appraisal/methods/cost/import/RoomsCsvImport.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>
#include <iterator>
#include <memory>

namespace {

// For plain rooms the id and the extended id are equal; space codes pair an id from 100 up with a
// separate space type, as KANP does with 101 and 1000. Ids must fit a byte. The lookup returns the
// first match, so a spelling may occur once.
constexpr TCsvRoomCode kCsvRoomCodes[] = {
    {"HM", "hm", 0, 0, 1.0, false},           {"ZKOS", "zkos", 2, 2, 1.0, false},
    {"GAL", "gal", 3, 3, 0.5, false},         {"SCHS", "schs", 4, 4, 1.0, false},
    {"SCHO", "scho", 5, 5, 0.0, false},       {"KSTU", "kstu", 6, 6, 1.0, false},
    {"KSTM", "kstm", 7, 7, 0.5, false},       {"BLK", "blk", 8, 8, 0.5, false},
    {"TRS", "trs", 26, 26, 0.5, false},       {"ZM", "zm", 9, 9, 1.0, false},
    {"PB", "pb", 10, 10, 0.0, false},         {"MSN", "msn", 11, 11, 0.0, false},
    {"GAR", "gar", 24, 24, 0.0, false},       {"NPHM", "nphm", 12, 12, 1.0, false},
    {"NPZKOS", "npzkos", 14, 14, 1.0, false}, {"NPGAL", "npgal", 15, 15, 0.5, false},
    {"NPSCHS", "npschs", 16, 16, 1.0, false}, {"NPSCHO", "npscho", 17, 17, 0.0, false},
    {"NPKSTU", "npkstu", 18, 18, 1.0, false}, {"NPKSTM", "npkstm", 19, 19, 0.5, false},
    {"NPBLK", "npblk", 20, 20, 0.5, false},   {"NPTRS", "nptrs", 27, 27, 0.5, false},
    {"NPZM", "npzm", 21, 21, 1.0, false},     {"NPPB", "nppb", 22, 22, 0.0, false},
    {"NPMSN", "npmsn", 23, 23, 0.0, false},   {"NPGAR", "npgar", 25, 25, 0.0, false},
    {"OBYTP", "obytp", 100, 1300, 1.0, true}, {"KANP", "kanp", 101, 1000, 1.0, true},
    {"SKLAP", "sklap", 102, 1200, 1.0, true}, {"PROP", "prop", 103, 1900, 1.0, true},
    {"VYROP", "vyrop", 104, 1400, 1.0, true}, {"OSTP", "ostp", 105, 1600, 1.0, true},
    {"NEPP", "nepp", 106, 9900, 1.0, true},
};

constexpr const char* kCsvRoomAreaWord = "plocha jednotky";

// The area and the part under a sloped ceiling: both trimmed; an empty field is no value.
TCsvImportNumber ReadCsvRoomNumber(TCsvImportFields& fields, int lineIndex, const TFormatSettings& settings,
                                   double& value, std::vector<AnsiString>& messages) {
  const TCsvImportNumber read = ReadCsvImportNumber(TrimCsvImportField(fields.Next()), settings, value);
  // The invalid state is passed on after the message, so the caller decides whether the room
  // survives: a bad area drops it, a bad ceiling part does not.
  if (read == TCsvImportNumber::invalid) messages.push_back(CsvImportFieldMessage(lineIndex, kCsvRoomAreaWord));
  return read;
}

}  // namespace

const TCsvRoomCode* FindCsvRoomCode(const AnsiString& field) {
  // The result points into the constant table, so a TCsvRoom can keep it for as long as the
  // program runs.
  for (const TCsvRoomCode& code : kCsvRoomCodes)
    if (field == code.upper || field == code.lower) return &code;
  return nullptr;
}

bool ParseCsvRoomFields(const TCsvRoomCode& code, TCsvImportFields& fields, int lineIndex,
                        const TFormatSettings& settings, TCsvRoom& room, std::vector<AnsiString>& messages) {
  // Resets the whole room first, so nothing from an earlier line remains; the ceiling part starts
  // as NaN, meaning not given.
  room = TCsvRoom{&code, {}, 0, KX_NaN};
  // The area stands before the name in the line. An empty one ends the room silently, an invalid
  // one with its message.
  if (ReadCsvRoomNumber(fields, lineIndex, settings, room.area, messages) != TCsvImportNumber::valid) return false;
  room.name = TrimCsvImportField(fields.Next());
  // The extra field is read for sloped ceiling types alone; for other rooms, whatever follows the
  // name is ignored. A missing or invalid value leaves NaN and keeps the room.
  if (IsSlopedCeilingType(code.id)) {
    double under = 0;
    if (ReadCsvRoomNumber(fields, lineIndex, settings, under, messages) == TCsvImportNumber::valid)
      room.underLowCeiling = under;
  }
  return true;
}

TCsvRoomsFile ParseRoomsCsv(const std::vector<AnsiString>& lines, char decimalSeparator) {
  const TFormatSettings settings = CsvImportNumberSettings(decimalSeparator);
  TCsvRoomsFile file;
  for (std::size_t index = kCsvImportFirstLine; index < lines.size(); ++index) {
    if (IsCsvImportEmptyRow(lines[index])) continue;
    TCsvImportFields fields(lines[index]);
    // Takes the code off the line, so the fields start at the area when ParseCsvRoomFields
    // continues. A line with an unknown code is skipped without a message.
    const TCsvRoomCode* code = FindCsvRoomCode(fields.Next());
    TCsvRoom room;
    if (code && ParseCsvRoomFields(*code, fields, int(index), settings, room, file.messages))
      file.rooms.push_back(room);
  }
  return file;
}

TKXDataObject* NewCsvRoomLine(const TCsvRoom& room, TCsvRoomTexts texts, const TFormatSettings& settings) {
  auto line = std::make_unique<TKXDataClassObject>(&DC_JEDNOTKA);
  // The room must have come through ParseCsvRoomFields: a default TCsvRoom has a null code, which
  // is dereferenced here.
  const TCsvRoomCode& code = *room.code;
  line->SetString("Nazev", room.name);
  line->SetByte("Typ_vymery", code.id);
  line->SetDword("Typ_vymery_ex", code.exId);
  // The space table is used when the caller asks for texts by code and the code is a space code;
  // every other case uses the rooms' table. If the extended id is not found there, the type text
  // is not set.
  const SelItem* table = texts == TCsvRoomTexts::byCode && code.space ? SpaceAreaTypeChoices() : RoomAreaTypeChoices();
  if (const SelItem* text = FindSelItem(code.exId, table); text && text->text) line->SetString("Typ_vymery_txt", text->text);
  line->SetDouble("Koeficient", code.coefficient);
  line->SetDouble("Plocha Nad", room.area);
  const bool sloped = IsSlopedCeilingType(code.id);
  if (sloped) line->SetDouble("Plocha Pod", room.underLowCeiling);
  line->SetExpression("Plocha", TKXExpression(FloatToStr(room.area, settings)));
  // A sloped room of 20 with 5 under the low ceiling gives 15. If that part was not given, its NaN
  // carries through the subtraction. The coefficient is stored separately and not multiplied in
  // here.
  line->SetDouble("Prepoctena_plocha", sloped ? room.area - room.underLowCeiling : room.area);
  return line.release();
}

bool CsvImportListHasRoom(const TKXList* list, bool clearFirst, std::size_t added, AnsiString& message) {
  // Rows about to be cleared do not count, so a full list can still be replaced.
  const std::size_t kept = list && !clearFirst ? list->GetCount() : 0;
  // The strict comparison keeps the total at kMaxCount - 1 or less, the figure the message names.
  // A null list is refused too, so callers may use the list after a true result.
  if (list && kept + added < TKXList::kMaxCount) return true;
  message = list ? "Soubor obsahuje více řádků, než seznam pojme (nejvýše "_cp + IntToStr(TKXList::kMaxCount - 1) +
                       "). Nic nebylo načteno."_cp
                 : AnsiString("Záznam nemá seznam, do kterého by bylo možné řádky načíst."_cp);
  return false;
}

bool ApplyRoomsCsv(TKXDataObject& floor, const TCsvRoomsFile& file, bool clearFirst, char decimalSeparator,
                   AnsiString& message) {
  TKXList* rooms = floor.GetList("Jednotky");
  if (!CsvImportListHasRoom(rooms, clearFirst, file.rooms.size(), message)) return false;
  // Runs after the capacity check, so a refused file leaves the old rooms in place.
  if (clearFirst) rooms->Clear(true);
  const TFormatSettings settings = CsvImportNumberSettings(decimalSeparator);
  for (const TCsvRoom& room : file.rooms) rooms->Insert(NewCsvRoomLine(room, TCsvRoomTexts::byCode, settings));
  return true;
}
