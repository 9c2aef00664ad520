#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The lines and fields of the CSV files that a spreadsheet saves from the room, floor and unit
// templates: code page 1250 (taken as it is), CR LF or LF line ends, ";" between fields and no
// quoting. The first three lines are the template's header. The file is outside input: it is
// read whole within a size limit before anything is changed, and every field is bounded by
// its line.

// The largest file the imports read and the index of the first line after the header.
inline constexpr std::size_t kCsvImportMaxBytes = 16u << 20;
inline constexpr int kCsvImportFirstLine = 3;

// Splits the bytes into lines at CR LF, LF or a lone CR; a final line end adds no empty line.
std::vector<AnsiString> SplitCsvImportLines(std::string_view bytes);

// Loads the file as lines, allowing others to read and write it meanwhile (a file still open
// in the spreadsheet program can be read). False with a Czech message when the file cannot
// be opened or read or is larger than kCsvImportMaxBytes.
bool LoadCsvImportFile(const AnsiString& path, std::vector<AnsiString>& lines, AnsiString& message);

// An empty spreadsheet row, saved as a run of separators.
bool IsCsvImportEmptyRow(const AnsiString& line);

// The fields of one line, taken off its front one after another.
class TCsvImportFields {
 public:
  explicit TCsvImportFields(std::string_view line) : rest_(line) {}
  // The text up to the next ";", which is taken off with it; with no ";" left, an empty
  // field and the rest stays as it is.
  AnsiString Next();
  // The same, except that with no ";" left the whole rest is the field (a line's last field).
  AnsiString Last();

 private:
  std::string_view rest_;
};

// The text without the blanks and control characters around it.
AnsiString TrimCsvImportField(const AnsiString& text);

// The settings with which the numbers of a file are read: the decimal separator given, no
// thousands separators.
inline TFormatSettings CsvImportNumberSettings(char decimalSeparator) { return {decimalSeparator, 0}; }

// What a number field held.
enum class TCsvImportNumber : unsigned char { empty, valid, invalid };
// A finite number with the settings' decimal separator; the text is used as it is.
TCsvImportNumber ReadCsvImportNumber(const AnsiString& text, const TFormatSettings& settings, double& value);
// The first character and the digits directly behind it as an integer ("2.NP" 2, "-1" -1,
// "12 NP" 12): false when that is no integer within the bounds.
bool ReadCsvImportLeadingInteger(const AnsiString& text, int lowest, int highest, int& value);

// "Na řádce " + index + " se nepodařilo načíst položku " + word + ". Položka neobsahuje platný
// číselný údaj.", all in code page 1250 (the word too).
AnsiString CsvImportFieldMessage(int lineIndex, const char* word);

// The messages one per line, as the closing box shows them.
AnsiString JoinCsvImportMessages(const std::vector<AnsiString>& messages);
