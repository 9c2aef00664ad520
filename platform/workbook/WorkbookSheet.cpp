/*
 * Reads one named sheet of a workbook into typed cells and, if asked, turns them into the driver's
 * text. The file's bytes are loaded first, then their opening signature picks the XLSX path here
 * or XlsSheetCells for XLS. For XLSX the workbook part and its relations lead from the sheet's
 * name to its XML, and each cell is typed with the help of the shared strings and the cell styles.
 * Inner steps raise exceptions; the outer functions turn them into a result code and a Czech
 * message, and make the text only from a successful reading.
 */
#include "platform/workbook/WorkbookSheet.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/workbook/WorkbookCells.h"
#include "platform/workbook/XlsDocument.h"
#include "platform/workbook/XlsxDocument.h"
#include "platform/zip/ZipReader.h"

#include <libxml/tree.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// The parts of an .xlsx file, by their names in the archive.
class XlsxPackage {
 public:
  explicit XlsxPackage(std::string bytes) : zip_(std::move(bytes)) {
    // emplace keeps the first entry of a name, so a later duplicate in the archive is ignored.
    for (int i = 0; i < zip_.EntryCount(); ++i) entries_.emplace(zip_.EntryName(i), i);
  }

  std::optional<std::string> Part(const std::string& name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return std::nullopt;
    return zip_.Extract(entry->second, kWorkbookMaxPartSize);
  }

 private:
  TZipReader zip_;
  std::map<std::string, int> entries_;
};

// The archive path of the named sheet's part; nothing when the workbook has no such sheet.
std::optional<std::string> XlsxSheetPart(const XlsxPackage& package, const std::string& sheetName) {
  const std::optional<std::string> workbook = package.Part("xl/workbook.xml");
  const std::optional<std::string> relations = package.Part("xl/_rels/workbook.xml.rels");
  if (!workbook || !relations) throw EWorkbookError("Soubor není sešit XLSX."_cp);
  std::string relationId;
  const TXlsxDocument book(*workbook);
  // The name is compared exactly, case included, and the first match with a relation id wins. The
  // id is then looked up among the relations, since the workbook part itself does not say where
  // the sheet's XML lies.
  for (xmlNode* sheets : XlsxChildren(book.Root(), "sheets"))
    for (xmlNode* sheet : XlsxChildren(sheets, "sheet"))
      if (relationId.empty() && XlsxAttribute(sheet, "name") == sheetName) relationId = XlsxAttribute(sheet, "id");
  if (relationId.empty()) return std::nullopt;
  const TXlsxDocument links(*relations);
  for (xmlNode* relation : XlsxChildren(links.Root(), "Relationship")) {
    if (XlsxAttribute(relation, "Id") != relationId) continue;
    const std::string target = XlsxAttribute(relation, "Target");
    // A target with a leading slash counts from the archive's root, another from the folder xl:
    // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml".
    return target.starts_with('/') ? target.substr(1) : "xl/" + target;
  }
  return std::nullopt;
}

// The texts of a string item: its own text, or the texts of its runs (phonetic hints left out).
std::string XlsxStringItem(const xmlNode* item) {
  std::string text;
  for (xmlNode* plain : XlsxChildren(item, "t")) text += XlsxText(plain);
  for (xmlNode* run : XlsxChildren(item, "r"))
    for (xmlNode* plain : XlsxChildren(run, "t")) text += XlsxText(plain);
  return text;
}

// Cells refer to these texts by position, so an item without text must still take its place in the
// list. A workbook without the part gives an empty list, and fails later only if a cell does refer
// to a shared text.
std::vector<std::string> XlsxSharedStrings(const XlsxPackage& package) {
  std::vector<std::string> strings;
  const std::optional<std::string> part = package.Part("xl/sharedStrings.xml");
  if (!part) return strings;
  const TXlsxDocument document(*part);
  for (xmlNode* item : XlsxChildren(document.Root(), "si")) {
    if (strings.size() >= kWorkbookMaxCells) throw EWorkbookError("Sešit má příliš mnoho textů."_cp);
    strings.push_back(XlsxStringItem(item));
  }
  return strings;
}

// "BC12" into its 1-based column and row; false for anything else or beyond the format.
bool ParseXlsxCellReference(const std::string& reference, std::uint32_t& column, std::uint32_t& row) {
  std::size_t i = 0;
  column = 0;
  while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z') {
    // Letters are digits from 1 to 26 without a zero: "BC" is 2 * 26 + 3 = 55. The limit is
    // checked after each letter, so a long run of letters is refused before the number can
    // overflow.
    column = column * 26 + std::uint32_t(reference[i] - 'A' + 1);
    if (column > TWorkbookCells::kMaxColumn) return false;
    ++i;
  }
  // Letters alone or digits alone are no reference; both halves must be there.
  if (i == 0 || i == reference.size()) return false;
  row = 0;
  for (; i < reference.size(); ++i) {
    if (reference[i] < '0' || reference[i] > '9') return false;
    row = row * 10 + std::uint32_t(reference[i] - '0');
    if (row > TWorkbookCells::kMaxRow) return false;
  }
  return row > 0;
}

// What a number format shows of a number: the number itself, or a date, a time or both.
TWorkbookCellKind NumberFormatKind(std::string code) {
  // Quoted texts, escaped characters and bracketed parts (colours, conditions, locales) show no
  // part of the value; an elapsed time "[h]" does.
  std::string shown;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      const std::size_t close = code.find('"', i + 1);
      // i is left on the closing mark and the loop's own step passes it; without a closing mark
      // the rest of the code is skipped.
      i = close == std::string::npos ? code.size() : close;
    } else if (c == '\\') {
      ++i;
    } else if (c == '[') {
      const std::size_t close = code.find(']', i + 1);
      const std::string inside = code.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      if (!inside.empty() && (inside[0] == 'h' || inside[0] == 'H' || inside[0] == 'm' || inside[0] == 'M' ||
                              inside[0] == 's' || inside[0] == 'S'))
        shown += inside;
      i = close == std::string::npos ? code.size() : close;
    } else {
      shown += char(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  // The letter m means months or minutes, so alone it counts as a date only when no hour or second
  // is shown: "h:mm" is a time, "mmm" a date, and "d.m.yyyy h:mm" both.
  const bool time = shown.find_first_of("hs") != std::string::npos;
  const bool date = shown.find_first_of("dy") != std::string::npos || (!time && shown.find('m') != std::string::npos);
  if (date && time) return TWorkbookCellKind::DateTime;
  if (date) return TWorkbookCellKind::Date;
  if (time) return TWorkbookCellKind::Time;
  return TWorkbookCellKind::Decimal;
}

// The built-in number formats that show dates and times.
TWorkbookCellKind BuiltInFormatKind(int id) {
  if (id >= 14 && id <= 17) return TWorkbookCellKind::Date;
  if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return TWorkbookCellKind::Time;
  if (id == 22) return TWorkbookCellKind::DateTime;
  // Other ids, the -1 of an unreadable one included, count as plain numbers.
  return TWorkbookCellKind::Decimal;
}

// The whole text must be a number: "12" gives 12, while an empty text, "12x" or a value too big
// for int gives -1. An absent attribute can thus be passed straight in, and -1 matches no style
// index.
int XlsxInteger(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// What each cell style shows of a number, by the style's index.
std::vector<TWorkbookCellKind> XlsxStyleKinds(const XlsxPackage& package) {
  std::vector<TWorkbookCellKind> kinds;
  const std::optional<std::string> part = package.Part("xl/styles.xml");
  if (!part) return kinds;
  const TXlsxDocument styles(*part);
  // The workbook's own formats are gathered before the styles are read, because they are asked
  // first and the built-in meaning of an id is only the fallback.
  std::map<int, TWorkbookCellKind> custom;
  for (xmlNode* formats : XlsxChildren(styles.Root(), "numFmts"))
    for (xmlNode* format : XlsxChildren(formats, "numFmt"))
      custom[XlsxInteger(XlsxAttribute(format, "numFmtId"))] = NumberFormatKind(XlsxAttribute(format, "formatCode"));
  for (xmlNode* xfs : XlsxChildren(styles.Root(), "cellXfs"))
    for (xmlNode* xf : XlsxChildren(xfs, "xf")) {
      if (kinds.size() >= kWorkbookMaxCells) throw EWorkbookError("Sešit má příliš mnoho stylů."_cp);
      const int id = XlsxInteger(XlsxAttribute(xf, "numFmtId"));
      const auto found = custom.find(id);
      // A cell names its style by position in this list, so each xf adds exactly one entry, even
      // when its format is unknown.
      kinds.push_back(found != custom.end() ? found->second : BuiltInFormatKind(id));
    }
  return kinds;
}

// A number cell: a date or time by its style, else a whole or a decimal number.
TWorkbookCell XlsxNumber(const std::string& value, TWorkbookCellKind styleKind) {
  double number = 0;
  // The sheet's XML writes numbers with a decimal point whatever the user's settings, hence the
  // invariant format. A text that is no finite number yields an empty cell, not an error.
  if (!TryStrToFloat(value, number, TFormatSettings::Invariant()) || !std::isfinite(number)) return {};
  if (styleKind != TWorkbookCellKind::Decimal) return {styleKind, {}, number};
  // From 2 to the 53rd power on, a double can no longer tell neighbouring whole numbers apart, so
  // such values stay Decimal. 12 becomes Whole, 12.5 Decimal.
  const bool whole = std::floor(number) == number && std::fabs(number) < 9007199254740992.0;
  return {whole ? TWorkbookCellKind::Whole : TWorkbookCellKind::Decimal, {}, number};
}

// One cell as the driver typed it.
TWorkbookCell XlsxCell(const xmlNode* cell, const std::vector<std::string>& strings,
                       const std::vector<TWorkbookCellKind>& styleKinds) {
  const std::string type = XlsxAttribute(cell, "t");
  const std::vector<xmlNode*> values = XlsxChildren(cell, "v");
  const std::string value = values.empty() ? std::string() : XlsxText(values.front());
  // The value is a zero-based index into the shared strings: with three texts 2 is the last valid
  // one, and 3, an empty value or trailing characters are refused.
  if (type == "s") {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    if (error != std::errc() || end != value.data() + value.size() || index >= strings.size())
      throw EWorkbookError("Sešit odkazuje na text, který neobsahuje."_cp);
    return {TWorkbookCellKind::Text, strings[index], 0};
  }
  if (type == "inlineStr") {
    const std::vector<xmlNode*> inline_ = XlsxChildren(cell, "is");
    return {TWorkbookCellKind::Text, inline_.empty() ? std::string() : XlsxStringItem(inline_.front()), 0};
  }
  if (type == "str") return {TWorkbookCellKind::Text, value, 0};
  if (type == "b") return {TWorkbookCellKind::Logical, {}, value == "1" ? 1.0 : 0.0};
  // Error values and cells without a value become empty cells, which Set counts but does not
  // store.
  if (type == "e" || value.empty()) return {};
  // A cell with no style, or with one outside the list, is treated as a plain number.
  const int style = XlsxInteger(XlsxAttribute(cell, "s"));
  const TWorkbookCellKind styleKind =
      style >= 0 && std::size_t(style) < styleKinds.size() ? styleKinds[std::size_t(style)] : TWorkbookCellKind::Decimal;
  return XlsxNumber(value, styleKind);
}

TWorkbookCells XlsxSheetCells(const std::string& sheetXml, const std::vector<std::string>& strings,
                              const std::vector<TWorkbookCellKind>& styleKinds) {
  const TXlsxDocument document(sheetXml);
  // Rows and cells without a reference follow the previous.
  TWorkbookCells cells;
  for (xmlNode* data : XlsxChildren(document.Root(), "sheetData")) {
    // Both counters hold the last place used, so 0 makes the first row or cell without a reference
    // number 1.
    std::uint32_t rowNumber = 0;
    for (xmlNode* row : XlsxChildren(data, "row")) {
      const std::string r = XlsxAttribute(row, "r");
      std::uint32_t parsedRow = rowNumber + 1;
      if (!r.empty()) {
        std::uint32_t column = 0;
        // The "A" in front makes the row number a full cell reference, so "7" is parsed as "A7"
        // with the same limits as a cell's; the column is not used.
        if (!ParseXlsxCellReference("A" + r, column, parsedRow)) throw EWorkbookError("Sešit je poškozený."_cp);
      }
      rowNumber = parsedRow;
      std::uint32_t columnNumber = 0;
      for (xmlNode* cell : XlsxChildren(row, "c")) {
        // These are the defaults when the cell has no reference: after C5 the next one goes to D5.
        // A reference replaces both, but its row holds for that cell alone, while its column moves
        // the counter on.
        std::uint32_t column = columnNumber + 1, cellRow = rowNumber;
        const std::string reference = XlsxAttribute(cell, "r");
        if (!reference.empty() && !ParseXlsxCellReference(reference, column, cellRow))
          throw EWorkbookError("Sešit je poškozený."_cp);
        columnNumber = column;
        // Set also refuses a counted place that has run past the last row or column. If two filled
        // cells name the same place, the later one stays.
        cells.Set(cellRow, column, XlsxCell(cell, strings, styleKinds));
      }
    }
  }
  return cells;
}

// The named sheet of an .xlsx workbook; nothing when it has no such sheet.
std::optional<TWorkbookCells> XlsxWorkbookSheetCells(std::string bytes, const std::string& sheet) {
  const XlsxPackage package(std::move(bytes));
  const std::optional<std::string> part = XlsxSheetPart(package, sheet);
  // A sheet listed in the workbook whose part is not in the archive is answered like a sheet that
  // does not exist.
  const std::optional<std::string> sheetXml = part ? package.Part(*part) : std::nullopt;
  if (!sheetXml) return std::nullopt;
  return XlsxSheetCells(*sheetXml, XlsxSharedStrings(package), XlsxStyleKinds(package));
}

AnsiString WorkbookSheetMessage(const AnsiString& path, const AnsiString& sheet) {
  return "List "_cp + sheet + " sešitu "_cp + path + " se nepodařilo otevřít."_cp;
}

}  // namespace

int WorkbookBytesCells(std::string bytes, const AnsiString& path, const AnsiString& sheet, TWorkbookCells& cells,
                       AnsiString& message) {
  // Cleared first and filled only after a complete reading, so a failure leaves no cells of an
  // earlier or half-read sheet.
  cells = TWorkbookCells();
  try {
    std::optional<TWorkbookCells> read;
    // The content decides, not the file's extension: an XLSX workbook is a ZIP archive and begins
    // with the mark of its first entry. The sheet's name is converted to UTF-8, as the names in
    // the workbook are compared in it.
    if (bytes.starts_with("PK\x03\x04"))
      read = XlsxWorkbookSheetCells(std::move(bytes), cp1250::ToUtf8(sheet));
    else if (bytes.starts_with(kXlsSignature))
      read = XlsSheetCells(bytes, cp1250::ToUtf8(sheet));
    else
      throw EWorkbookError("Soubor není sešit XLSX ani XLS."_cp);
    // No value here means the file was read but lacks the sheet; damage arrives as an exception
    // below.
    if (!read) {
      message = WorkbookSheetMessage(path, sheet) + " Sešit takový list nemá."_cp;
      return kWorkbookSheetNotOpened;
    }
    cells = std::move(*read);
    return kWorkbookConverted;
  } catch (const Exception& failure) {
    message = WorkbookSheetMessage(path, sheet) + " " + failure.Message();
    return kWorkbookSheetNotOpened;
  }
}

int WorkbookSheetCells(const AnsiString& path, const AnsiString& sheet, TWorkbookCells& cells, AnsiString& message) {
  std::string bytes;
  try {
    TFileStream file(path, fmOpenRead | fmShareDenyNone);
    const std::int64_t size = file.GetSize();
    // The size is checked before memory is taken for the bytes.
    if (size < 0 || std::uint64_t(size) > kWorkbookMaxFileSize) {
      message = WorkbookSheetMessage(path, sheet) + " Soubor je větší než 32 MB."_cp;
      return kWorkbookSheetNotOpened;
    }
    bytes.resize(std::size_t(size));
    // An empty file skips the read and is refused afterwards, as it carries neither signature.
    if (size > 0) file.ReadBuffer(bytes.data(), bytes.size());
  } catch (const EFOpenError&) {
    message = "Soubor "_cp + path + " nenalezen."_cp;
    return kWorkbookNotFound;
  }
  return WorkbookBytesCells(std::move(bytes), path, sheet, cells, message);
}

namespace {

// The driver's text of the cells a reading gave.
int WorkbookCellsToText(int result, const TWorkbookCells& cells, const AnsiString& path, const AnsiString& sheet,
                        const TFormatSettings& format, AnsiString& text, AnsiString& message) {
  // A failed reading keeps its own code and message, and the caller gets an empty text instead of
  // an old one.
  text.clear();
  if (result != kWorkbookConverted) return result;
  try {
    // The text has a size limit of its own, so cells that were read well can still end in a
    // failure here, with text left empty.
    text = WorkbookDriverText(cells, format);
    return kWorkbookConverted;
  } catch (const Exception& failure) {
    message = WorkbookSheetMessage(path, sheet) + " " + failure.Message();
    return kWorkbookSheetNotOpened;
  }
}

}  // namespace

int WorkbookBytesToText(std::string bytes, const AnsiString& path, const AnsiString& sheet,
                        const TFormatSettings& format, AnsiString& text, AnsiString& message) {
  TWorkbookCells cells;
  const int result = WorkbookBytesCells(std::move(bytes), path, sheet, cells, message);
  return WorkbookCellsToText(result, cells, path, sheet, format, text, message);
}

// Differs from WorkbookBytesToText only in loading the file first, so a missing file's code can
// also come back.
int WorkbookSheetToText(const AnsiString& path, const AnsiString& sheet, const TFormatSettings& format,
                        AnsiString& text, AnsiString& message) {
  TWorkbookCells cells;
  const int result = WorkbookSheetCells(path, sheet, cells, message);
  return WorkbookCellsToText(result, cells, path, sheet, format, text, message);
}
