#pragma once

#include "appraisal/methods/cost/import/CsvImportReader.h"

#include <cstdint>
#include <optional>
#include <vector>

class TKXDataObject;

// The unit overview of a developer project (DC_PREHLED_JEDNOTEK) read from the unit-list
// template: one unit per line with fifteen fields, its kind ("B" flat, "N" non-residential
// unit, "G" garage) choosing the list it goes to.

enum class TCsvUnitKind : unsigned char { flat, nonResidential, garage, none };

// The number fields in the order of the file.
enum TCsvUnitValue : unsigned char {
  cuvArea,
  cuvBalcony,
  cuvCellar,
  cuvGarden,
  cuvMonthlyRent,
  cuvAnnualRent,
  cuvPurchasePrice,
  cuvPriceWithoutVat,
  cuvPriceWithVat,
  cuvValueCount
};

struct TCsvUnit {
  TCsvUnitKind kind = TCsvUnitKind::none;
  AnsiString number;    // "Cislo"
  AnsiString building;  // "Objekt"
  AnsiString category;  // "Kategorie"
  AnsiString garageOf;  // "GarazBytu"
  std::optional<std::int8_t> floor;
  // Empty where the field was invalid (the row keeps its initial value); an empty field is 0.
  std::optional<double> values[cuvValueCount];
};

struct TCsvUnitsFile {
  // Every line read, those of no valid kind too: each takes an index.
  std::vector<TCsvUnit> units;
  std::vector<AnsiString> messages;
};
// Every line after the header, empty ones too.
TCsvUnitsFile ParseUnitListCsv(const std::vector<AnsiString>& lines, char decimalSeparator);

// Adds the units to the overview's lists, first clearing the three lists when asked, then links
// every garage to the unit it belongs to. Refuses a record that is no unit overview and a file
// that the lists cannot hold: false with the message, the overview unchanged.
bool ApplyUnitListCsv(TKXDataObject& overview, const TCsvUnitsFile& file, bool clearFirst, AnsiString& message);

// Each garage with a unit number gets as "Ref jednotka" the "Idx jednotka" of the flat or
// non-residential unit of that number (the last one when several match); one without gets 0.
void LinkCsvGarages(TKXDataObject& overview);
