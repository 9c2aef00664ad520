#pragma once

#include "appraisal/methods/cost/import/RoomsCsvImport.h"

#include <vector>

class TKXDataObject;

// The floor lines of a building record ("Podlazi", DC_PODLAZI_VECNA), each with its rooms, read
// from the floors template: a line "PODLAZI" (or "podlazi", "Podlazi") opens a floor with its
// name, type, height and built-up area; the room lines below it are its rooms.

struct TCsvFloor {
  AnsiString name;
  std::uint8_t type = 0;  // 0 above ground, 1 attic, 2 underground
  double height = 0;
  double builtUpArea;  // NaN when not given
  std::vector<TCsvRoom> rooms;
};

struct TCsvFloorsFile {
  std::vector<TCsvFloor> floors;
  std::vector<AnsiString> messages;
};
// The lines after the header; everything before the first floor line is skipped.
TCsvFloorsFile ParseFloorsCsv(const std::vector<AnsiString>& lines, char decimalSeparator);

// Puts the floors at the end of the record's "Podlazi", first clearing it when asked, numbered
// ("Idx") on from the largest number of the floors kept, so that no imported floor merges
// into a kept storey. Refuses a file that the lists or the numbering cannot hold: false with
// the message, the record unchanged.
bool ApplyFloorsCsv(TKXDataObject& building, const TCsvFloorsFile& file, bool clearFirst, char decimalSeparator,
                    AnsiString& message);
