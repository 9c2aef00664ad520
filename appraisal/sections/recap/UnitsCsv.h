#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

class TKXDataObject;
class TStream;

// The units overview ("Prehled jednotek") exchanged with a spreadsheet as a CSV file: code page
// 1250, lines ended by CR LF, fields separated by ";", numbers with the user's decimal
// separator and "NAN" for an empty number. The header line names 18 fields; every flat, then
// every non-residential unit, then every garage place follows on a line of its own. A text
// holding ";", a quote or a line break is written in quotes (a quote doubled), so that it
// cannot shift the fields, and read back the same way.
//
// The import updates the purchase price and the two usual prices (fields 16 to 18) of the
// units the file names by kind letter, building, unit number and floor, line by line. The
// file is outside input: every field is checked, and the first faulty one ends the import
// with a message that names its line; the lines before it stay applied.

// The header line, without its CR LF.
const AnsiString& UnitsCsvHeader();
// The largest file and the longest field the import reads.
inline constexpr std::size_t kUnitsCsvMaxSize = 16u << 20;
inline constexpr std::size_t kUnitsCsvMaxField = 1000;

// Each writes the field, then the terminator (";" or CR LF).
void WriteCsvTextField(TStream& stream, const AnsiString& text, const char* terminator);
void WriteCsvIntField(TStream& stream, int value, const char* terminator);
void WriteCsvNumberField(TStream& stream, double value, int decimals, const char* terminator);

// The rest of a line as the fields are taken off its front; ended once its last field is taken.
struct TCsvRest {
  std::string_view text;
  bool ended = false;
};
// What taking a field found.
enum class TCsvField : std::uint8_t { read, missing, tooLong, badQuotes, notANumber };

// Each takes the next field off the front of the rest: the text before the next ";" (or the
// whole rest for the last field), or a quoted text up to its closing quote. The number forms
// hand back the field's text for a message.
TCsvField ReadCsvTextField(TCsvRest& rest, AnsiString& field);
TCsvField ReadCsvIntField(TCsvRest& rest, int& value, AnsiString& text);
// With the user's decimal separator; "NAN" reads as an empty value (NaN).
TCsvField ReadCsvNumberField(TCsvRest& rest, double& value, AnsiString& text);

// The units of an overview by their keys, looked up once per line of a file.
class TOverviewUnits {
 public:
  explicit TOverviewUnits(TKXDataObject& overview);
  // The first unit of the letter's list ("B" flats, "N" non-residential units, "G" garage
  // places) with exactly this building, unit number and floor; null when there is none.
  TKXDataObject* FindOverviewUnit(const AnsiString& letter, const AnsiString& building, const AnsiString& number,
                                  int floor) const;

 private:
  std::map<std::tuple<char, AnsiString, AnsiString, int>, TKXDataObject*> units_;
};

// The whole file.
void WriteUnitsCsv(TStream& stream, TKXDataObject& overview);
// Updates the units the file names in file order; at the first faulty line it stops: false
// with a Czech message that names the line.
bool ImportUnitsCsv(std::string_view bytes, TKXDataObject& overview, AnsiString& message);
// Reads the file first, refusing one above kUnitsCsvMaxSize; a file that cannot be read
// raises the platform's file error.
bool ImportUnitsCsvFile(const AnsiString& path, TKXDataObject& overview, AnsiString& message);
// Writes the file through a temporary file beside it, so a failed export leaves an existing
// file as it was; raises the platform's file error.
void ExportUnitsCsvFile(const AnsiString& path, TKXDataObject& overview);
