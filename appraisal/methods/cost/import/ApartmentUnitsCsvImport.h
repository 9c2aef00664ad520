#pragma once

#include "appraisal/methods/cost/import/CsvImportReader.h"

#include <cstdint>
#include <optional>
#include <vector>

class TKXDataObject;

// The unit list of an apartment building (the overview's "Jednotky", rows of DC VECNA THU) read
// from its template: one unit per line with 26 fields, its coded properties looked up in the
// file's code lists and its floor areas made into three room rows of the unit.

// A code of a code list and the number it stores.
struct TCsvCode {
  const char* code;
  std::uint32_t number;
};
// A code list: its codes, ended by a null code, and its name in messages.
struct TCsvCodeList {
  const TCsvCode* codes;
  const char* name;
};

// The five code lists of the file.
struct CsvCodeLists {
  static const TCsvCodeList& Layout();       // "dispozice" -> "Typ bytu"
  static const TCsvCodeList& Heating();      // "vytápění" -> "Vytapeni"
  static const TCsvCodeList& Condition();    // "technický stav" -> "Technicky stav J"
  static const TCsvCodeList& Orientation();  // "Orientace"
  static const TCsvCodeList& ShareMethod();  // "Způsob určení spoluvlastnického podílu"
};

// The number of the field's code, compared trimmed and upper-cased (Czech letters too); -1 for
// an empty field, and -1 with its message for a text that is not in the list.
int LookupCsvCode(const AnsiString& field, const TCsvCodeList& list, int lineIndex, std::vector<AnsiString>& messages);

struct TCsvApartmentUnit {
  AnsiString entrance;     // "Cislo vchodu"
  AnsiString number;       // "Cislo jednotky"
  AnsiString description;  // plain text for "Popis jednotky"
  std::optional<std::uint32_t> floor;
  int layout = -1, heating = -1, condition = -1, orientation = -1, shareMethod = -1;
  double unitPrice = 0, purchasePrice = 0;
  std::optional<std::uint16_t> fullReconstruction, partialReconstruction;
  std::uint32_t reconstructedParts = 0;  // the bits of the parts' codes
  std::optional<double> areas[3];        // the unit, terraces and balconies, cellar
  std::optional<double> gardenArea, gardenPrice;
  AnsiString parking;  // the codes of field 20
  std::optional<std::uint16_t> parkingPlaces;
  std::optional<double> garagePrice;
  std::optional<std::uint16_t> age, remainingLife;
  std::optional<double> wear;
  std::optional<double> plannedCosts;
};

struct TCsvApartmentUnitsFile {
  std::vector<TCsvApartmentUnit> units;
  std::vector<AnsiString> messages;
};
// The lines after the header; empty spreadsheet rows are skipped.
TCsvApartmentUnitsFile ParseApartmentUnitsCsv(const std::vector<AnsiString>& lines, char decimalSeparator);

// The unit row of a read unit, as a new DC VECNA THU with its room rows.
TKXDataObject* NewCsvApartmentUnit(const TCsvApartmentUnit& unit, char decimalSeparator);

// Puts the units at the end of the overview's "Jednotky", first clearing it when asked. Refuses
// a file the list cannot hold: false with the message, the overview unchanged.
bool ApplyApartmentUnitsCsv(TKXDataObject& overview, const TCsvApartmentUnitsFile& file, bool clearFirst,
                            char decimalSeparator, AnsiString& message);
