#pragma once

#include "appraisal/methods/cost/import/CsvImportReader.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;

// The room lines of a floor ("Jednotky", DC_JEDNOTKA) read from the rooms template: a room code,
// the area, the name and, for rooms with a sloped ceiling, the part under 1.3 m.

// One code of the file, in its upper-case and lower-case spelling.
struct TCsvRoomCode {
  const char* upper;
  const char* lower;
  std::uint8_t id;      // "Typ_vymery"
  std::uint32_t exId;   // "Typ_vymery_ex": the id itself, or for a space code the space type
  double coefficient;
  bool space;           // whose type text comes from the space types
};

// The code spelt exactly as the field holds it (no trimming, upper or lower case only); null
// for any other text.
const TCsvRoomCode* FindCsvRoomCode(const AnsiString& field);

struct TCsvRoom {
  const TCsvRoomCode* code = nullptr;
  AnsiString name;
  double area = 0;
  double underLowCeiling;  // NaN when not given
};

// The rest of a room line after its code: false when it makes no room (an empty or invalid
// area); every invalid number adds its message.
bool ParseCsvRoomFields(const TCsvRoomCode& code, TCsvImportFields& fields, int lineIndex,
                        const TFormatSettings& settings, TCsvRoom& room, std::vector<AnsiString>& messages);

struct TCsvRoomsFile {
  std::vector<TCsvRoom> rooms;
  std::vector<AnsiString> messages;
};
// The lines after the header; empty spreadsheet rows and lines without a code are skipped.
TCsvRoomsFile ParseRoomsCsv(const std::vector<AnsiString>& lines, char decimalSeparator);

// Where a room's type text comes from: the table of its code, or the rooms' table alone (in
// which the space types have no text, so those rows keep the default text).
enum class TCsvRoomTexts : unsigned char { byCode, roomTable };

// The room line of a read room, as a new DC_JEDNOTKA.
TKXDataObject* NewCsvRoomLine(const TCsvRoom& room, TCsvRoomTexts texts, const TFormatSettings& settings);

// Whether a list, cleared first or not, can take that many more rows; otherwise the message
// that refuses the file.
bool CsvImportListHasRoom(const TKXList* list, bool clearFirst, std::size_t added, AnsiString& message);

// Puts the rooms at the end of the floor's "Jednotky", first clearing it when asked. Refuses
// a file whose rooms the list cannot hold: false with the message, the floor unchanged.
bool ApplyRoomsCsv(TKXDataObject& floor, const TCsvRoomsFile& file, bool clearFirst, char decimalSeparator,
                   AnsiString& message);
