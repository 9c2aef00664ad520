/*
 * Turns a semicolon-separated file into lines, fields and numbers for the imports, and words the
 * Czech messages for input that cannot be used. LoadCsvImportFile reads the bytes in one go and
 * passes them to SplitCsvImportLines; an import then takes a line apart with TCsvImportFields and
 * converts the field texts with the number readers. Unusable text is reported through the return
 * value, and the caller's output variable keeps what it held.
 */
#include "appraisal/methods/cost/import/CsvImportReader.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>
#include <cstdint>

namespace {

// A row with 24 separators in succession still counts as filled; the run of 25 may stand anywhere
// in the line.
constexpr std::size_t kCsvImportEmptyRowRun = 25;

// The shift turns the byte limit into megabytes (16u << 20 gives 16), so the text follows the
// constant.
AnsiString CsvImportTooLargeMessage() {
  return "Soubor je větší než "_cp + IntToStr(unsigned(kCsvImportMaxBytes >> 20)) + " MB a nelze jej načíst."_cp;
}

// Without the cast, code page 1250 letters above 127 would be negative where char is signed, and
// would be trimmed as blanks.
bool IsCsvImportBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::vector<AnsiString> SplitCsvImportLines(std::string_view bytes) {
  std::vector<AnsiString> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line: in
    // "a\r\nb" the next line starts at 3.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

bool LoadCsvImportFile(const AnsiString& path, std::vector<AnsiString>& lines, AnsiString& message) {
  try {
    TFileStream file(path, fmOpenRead | fmShareDenyNone);
    const std::int64_t size = file.GetSize();
    if (size < 0 || std::uint64_t(size) > kCsvImportMaxBytes) {
      message = CsvImportTooLargeMessage();
      return false;
    }
    AnsiString bytes(std::size_t(size), '\0');
    if (size > 0) file.ReadBuffer(bytes.data(), bytes.size());
    // Assigned after the whole read, so a failed load leaves the caller's lines as they were.
    lines = SplitCsvImportLines(bytes);
    return true;
  } catch (const EStreamError& error) {
    message = "Soubor "_cp + path + " nelze načíst."_cp + "\n" + error.Message();
    return false;
  }
}

bool IsCsvImportEmptyRow(const AnsiString& line) {
  return line.find(AnsiString(kCsvImportEmptyRowRun, ';')) != AnsiString::npos;
}

AnsiString TCsvImportFields::Next() {
  const std::size_t end = rest_.find(';');
  // For "a;b" the first call gives "a"; the second finds no separator and gives an empty field,
  // while "b" stays for Last().
  if (end == std::string_view::npos) return {};
  AnsiString field(rest_.substr(0, end));
  rest_.remove_prefix(end + 1);
  return field;
}

AnsiString TCsvImportFields::Last() {
  const std::size_t end = rest_.find(';');
  AnsiString field(rest_.substr(0, end));
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
  return field;
}

AnsiString TrimCsvImportField(const AnsiString& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsCsvImportBlank(text[first])) ++first;
  while (last > first && IsCsvImportBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

TCsvImportNumber ReadCsvImportNumber(const AnsiString& text, const TFormatSettings& settings, double& value) {
  // Trims just to detect an empty field; the conversion below gets the untrimmed text, so callers
  // that accept blanks trim first.
  if (TrimCsvImportField(text).empty()) return TCsvImportNumber::empty;
  double read = 0;
  if (!TryStrToFloat(text, read, settings) || !std::isfinite(read)) return TCsvImportNumber::invalid;
  value = read;
  return TCsvImportNumber::valid;
}

bool ReadCsvImportLeadingInteger(const AnsiString& text, int lowest, int highest, int& value) {
  if (text.empty()) return false;
  // The first character is taken unseen so that a sign can pass; TryStrToInt decides whether it
  // fits. "2.NP" stops at the point and yields "2".
  std::size_t end = 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  // Ten digits are beyond every bound the imports use; longer runs are no integer of theirs.
  if (end > 11) return false;
  int read = 0;
  if (!TryStrToInt(text.substr(0, end), read) || read < lowest || read > highest) return false;
  value = read;
  return true;
}

AnsiString CsvImportFieldMessage(int lineIndex, const char* word) {
  return "Na řádce "_cp + IntToStr(lineIndex) + " se nepodařilo načíst položku "_cp + word +
         ". Položka neobsahuje platný číselný údaj."_cp;
}

AnsiString JoinCsvImportMessages(const std::vector<AnsiString>& messages) {
  AnsiString joined;
  for (const AnsiString& message : messages) {
    if (!joined.empty()) joined += "\n";
    joined += message;
  }
  return joined;
}
