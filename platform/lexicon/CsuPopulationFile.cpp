/*
 * Reads a CSV file of population counts into rows of municipality code, date and count.
 * IsCsuPopulationFile looks only at the header, while ReadCsuPopulationFile loads the whole file
 * and hands it to one CsuPopulationReader. The reader goes line by line: the first non-empty line
 * fixes the column positions and the field count, and the later ones are checked against them.
 * Rows outside the wanted figure, code list and sex are passed over. The first fault found stops
 * the reading with an ELexikonFileError, so no partial result is given.
 */
#include "CsuPopulationFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "LexikonFields.h"
#include "LexikonFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

namespace fields = lexikon_fields;

// Every municipality of the country over a quarter of a century, by sex: some forty megabytes,
// growing by a year's figures every year.
constexpr std::size_t kMaxFileSize = 256 * 1024 * 1024;
constexpr std::size_t kMaxColumns = 64;
// A header line that does not end within these bytes makes IsCsuPopulationFile answer false.
constexpr std::size_t kMaxHeaderBytes = 4096;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Population with permanent or long-term residence; the code list of municipalities.
constexpr std::string_view kStaproObyvatele = "2406";
constexpr std::string_view kCiselnikObci = "43";

// The columns read, in the order of CsuColumn.
const char* const kColumns[] = {"hodnota", "stapro_kod", "pohlavi_kod", "vuzemi_cis", "vuzemi_kod", "casref_do"};
// Each value is an index into kColumns and into at_, so a new column must take the same place in
// both lists.
enum CsuColumn { kHodnota, kStaproKod, kPohlaviKod, kVuzemiCis, kVuzemiKod, kCasrefDo };

// Where each column read stands in the header's fields; nothing when one is missing.
std::optional<std::vector<std::size_t>> ColumnsOf(const std::vector<std::string>& header) {
  std::vector<std::size_t> at;
  for (const char* column : kColumns) {
    std::size_t found = 0;
    while (found < header.size() && header[found] != column) ++found;
    if (found == header.size()) return std::nullopt;
    at.push_back(found);
  }
  return at;
}

std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Serves a single Read, since the line count, header and rows are kept in members and not reset.
// path_ is a reference, so the caller's string must outlive the reader.
class CsuPopulationReader {
 public:
  explicit CsuPopulationReader(const AnsiString& path) : path_(path) {}

  std::vector<CsuPopulationRow> Read(std::string_view text);

 private:
  [[noreturn]] void Damaged(const AnsiString& reason) const {
    throw ELexikonFileError(FileName() + " je poškozen na řádku "_cp + std::to_string(line_) + ": " + reason + ".");
  }
  AnsiString FileName() const { return "Soubor s počty obyvatel \""_cp + path_ + "\""; }
  void Header(std::string_view line);
  void Row(std::string_view line, bool cutShort);

  const AnsiString& path_;
  std::size_t line_ = 0;
  std::size_t width_ = 0;
  std::vector<std::size_t> at_;
  std::set<std::pair<DWORD, std::string>> given_;
  std::vector<CsuPopulationRow> rows_;
};

std::vector<CsuPopulationRow> CsuPopulationReader::Read(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    // Lines are split before the fields are, so a quoted field cannot hold a line break.
    const auto end = text.find('\n');
    const std::string_view line = WithoutLineEnd(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before empty lines are skipped, so the number in a message matches the file.
    ++line_;
    if (line.empty()) continue;
    if (at_.empty()) {
      Header(line);
    } else {
      Row(line, end == std::string_view::npos);
    }
  }
  if (at_.empty()) {
    line_ = 1;
    Damaged("chybí záhlaví"_cp);
  }
  return std::move(rows_);
}

void CsuPopulationReader::Header(std::string_view line) {
  const auto header = fields::SplitCsv(line, ',', kMaxColumns);
  if (!header) Damaged("chybně oddělená pole záhlaví"_cp);
  for (const char* column : kColumns)
    if (std::find(header->begin(), header->end(), column) == header->end())
      Damaged(AnsiString("v záhlaví chybí sloupec "_cp) + column);
  width_ = header->size();
  // The loop above has found every column or thrown, so ColumnsOf cannot come back empty here.
  at_ = *ColumnsOf(*header);
}

void CsuPopulationReader::Row(std::string_view line, bool cutShort) {
  const auto row = fields::SplitCsv(line, ',', kMaxColumns);
  AnsiString fault;
  if (!row) {
    fault = "chybně oddělená pole"_cp;
  } else if (row->size() != width_) {
    fault = "chybný počet polí (má být "_cp + std::to_string(width_) + ", je "_cp + std::to_string(row->size()) + ")";
  }
  if (!fault.empty()) {
    // A fault of shape in a last line without a line end is reported as a file cut short; such a
    // line that splits well is read like the others.
    if (cutShort) throw ELexikonFileError(CutShortMessage(FileName(), line_, fault));
    Damaged(fault);
  }
  const auto field = [&](CsuColumn column) -> std::string_view { return (*row)[at_[column]]; };
  // The field count has been checked for these rows too, but their code, date and figure are not
  // looked at.
  if (!field(kPohlaviKod).empty() || field(kStaproKod) != kStaproObyvatele || field(kVuzemiCis) != kCiselnikObci)
    return;
  const auto obec = fields::Number(field(kVuzemiKod), fields::kMaxCode);
  if (!obec || *obec == 0) Damaged("chybný kód obce "_cp + fields::Echo(field(kVuzemiKod)));
  if (!fields::Date(field(kCasrefDo))) Damaged("chybné datum "_cp + fields::Echo(field(kCasrefDo)));
  // The office leaves a figure it may not publish empty: that population is not known.
  if (field(kHodnota).empty()) return;
  const auto pocet = fields::Number(field(kHodnota), fields::kMaxPocet);
  if (!pocet) Damaged("chybný počet obyvatel "_cp + fields::Echo(field(kHodnota)));
  CsuPopulationRow population{static_cast<DWORD>(*obec), std::string(field(kCasrefDo)), static_cast<DWORD>(*pocet)};
  // Rows with an empty figure have returned before this, so one of them and a row with a count for
  // the same municipality and date do not clash.
  if (!given_.insert({population.obec, population.datum}).second)
    Damaged("počet obyvatel obce "_cp + std::to_string(population.obec) + " k datu "_cp + population.datum +
            " je uveden podruhé"_cp);
  rows_.push_back(std::move(population));
}

}  // namespace

bool IsCsuPopulationFile(const AnsiString& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  std::string head(kMaxHeaderBytes, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  // A file that cannot be opened leaves no bytes, hence no line end, and the answer is false.
  head.resize(std::size_t(in.gcount()));
  std::string_view line = head;
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  const auto end = line.find('\n');
  if (end == std::string_view::npos) return false;
  const auto header = fields::SplitCsv(WithoutLineEnd(line.substr(0, end)), ',', kMaxColumns);
  return header && ColumnsOf(*header);
}

std::vector<CsuPopulationRow> ReadCsuPopulationFile(const AnsiString& path) {
  const std::string bytes = ReadLexikonBytes(path, kMaxFileSize);
  // The reader works on views into bytes, which lives until the rows are returned; each row holds
  // its own copy of the date.
  return CsuPopulationReader(path).Read(bytes);
}
