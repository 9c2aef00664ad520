/*
 * Writes and reads code book files and holds a loaded one in memory. Writing lays out a version
 * byte, the row count and the rows, masks them all and appends a check value over the masked
 * bytes. Loading goes the other way: check value, unmasking, version, rows. The parsed rows then
 * become a TBookCodeTable, whose pointers lead into texts it owns. A change of layout has to be
 * made on both sides.
 */
#include "services/banks/BookCodeFile.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

// The first byte of the body; a file with another value is turned down before its rows are read.
constexpr std::uint8_t kBookCodeVersion = 1;
// No text of a code book comes near this; a longer length is a damaged file.
constexpr std::int32_t kBookCodeLongestText = 1 << 20;

// Writes four bytes, lowest first, whatever the machine's own order: 258 becomes 02 01 00 00.
void AppendBookCodeInt(AnsiString& out, std::int32_t value) {
  const auto bits = std::uint32_t(value);
  for (int shift = 0; shift < 32; shift += 8) out += char((bits >> shift) & 0xFF);
}

// The length goes first, so a text may hold any byte and an empty one takes just four bytes.
void AppendBookCodeText(AnsiString& out, const AnsiString& text) {
  AppendBookCodeInt(out, std::int32_t(text.size()));
  out += text;
}

// Reads the unscrambled body, every count and length checked against what is left.
class TBookCodeReader {
 public:
  explicit TBookCodeReader(std::string_view body) : body_(body) {}

  std::optional<std::int32_t> Int() {
    if (body_.size() < 4) return std::nullopt;
    std::uint32_t value = 0;
    // The lowest byte comes first in the file, so the loop starts at the last one: 02 01 00 00
    // gives 258.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(body_[std::size_t(i)]);
    body_.remove_prefix(4);
    return std::int32_t(value);
  }
  std::optional<AnsiString> Text() {
    const std::optional<std::int32_t> length = Int();
    // The sign is tested before the cast to size_t, which would turn a negative length into a huge
    // one.
    if (!length || *length < 0 || *length > kBookCodeLongestText || std::size_t(*length) > body_.size())
      return std::nullopt;
    AnsiString text(body_.substr(0, std::size_t(*length)));
    body_.remove_prefix(std::size_t(*length));
    return text;
  }

 private:
  std::string_view body_;
};

std::optional<std::vector<BookCodeRow>> ReadBookCodeRows(std::string_view body) {
  TBookCodeReader reader(body);
  const std::optional<std::int32_t> count = reader.Int();
  if (!count || *count < 0) return std::nullopt;
  std::vector<BookCodeRow> rows;
  // No space is reserved for the stated count, so an overlarge count in a damaged file ends at the
  // first row that is not there instead of claiming memory for it.
  for (std::int32_t i = 0; i < *count; ++i) {
    BookCodeRow row;
    const std::optional<std::int32_t> code = reader.Int();
    if (!code) return std::nullopt;
    row.code = *code;
    // The texts must be read in the order BookCodeFileBytes writes them, as nothing in the file
    // tells them apart.
    for (AnsiString* text : {&row.codeText, &row.name, &row.third, &row.fourth}) {
      std::optional<AnsiString> read = reader.Text();
      if (!read) return std::nullopt;
      *text = std::move(*read);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void ReportBookCodeFile(const char* message, const AnsiString& path) {
  const AnsiString name = std::filesystem::path(NativePath(path)).filename().string();
  ShowMessageBox(AnsiString(message) + FromNativePath(name), "Chyba!", MB_OK | MB_ICONERROR);
}

}  // namespace

std::uint16_t BookCodesCrc(std::string_view bytes, std::uint16_t generator, std::uint16_t initial) {
  std::uint16_t reg = initial;
  for (const char byte : bytes) {
    for (int bit = 0; bit < 8; ++bit) {
      const std::uint16_t in = (static_cast<unsigned char>(byte) >> bit) & 1u;
      // Bit 15 is noted before the shift drops it. From 0xFFFF a 0 bit gives 0xFFFE, and the carry
      // then makes it 0xEFDF with the generator 0x1021.
      const bool carry = reg & 0x8000u;
      reg = std::uint16_t((reg << 1) | in);
      if (carry) reg ^= generator;
    }
  }
  return reg;
}

TBookCodeTable::TBookCodeTable(const std::vector<BookCodeRow>& rows) {
  rows_.reserve(rows.size() + 1);
  for (const BookCodeRow& row : rows)
    rows_.push_back({std::uint32_t(row.code), Keep(row.codeText), Keep(row.name),
                     {Keep(row.third), Keep(row.fourth), nullptr}});
  // The end row carries only nulls; Count leaves it out, so it has to be there even for an empty
  // book.
  rows_.push_back({0, nullptr, nullptr, {nullptr, nullptr, nullptr}});
}

// The pointer stays good because a deque does not move its elements when it grows at the end; in a
// vector, short texts would move with their strings.
const char* TBookCodeTable::Keep(const AnsiString& text) {
  if (text.empty()) return nullptr;
  return texts_.emplace_back(text).c_str();
}

AnsiString BookCodeFileBytes(const std::vector<BookCodeRow>& rows) {
  AnsiString body(1, char(kBookCodeVersion));
  AppendBookCodeInt(body, std::int32_t(rows.size()));
  for (const BookCodeRow& row : rows) {
    AppendBookCodeInt(body, row.code);
    for (const AnsiString* text : {&row.codeText, &row.name, &row.third, &row.fourth}) AppendBookCodeText(body, *text);
  }
  for (char& byte : body) byte = char(static_cast<unsigned char>(byte) ^ kBookCodeMask);
  // Taken over the masked bytes, so the loader can test a file before it unmasks anything.
  const std::uint16_t check = BookCodesCrc(body, kBookCodeGenerator, kBookCodeInitial);
  body += char(check & 0xFF);
  body += char(check >> 8);
  return body;
}

std::unique_ptr<TBookCodeTable> LoadBookCodes(const AnsiString& path, bool withNotStated) {
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file) return nullptr;
  AnsiString bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Fewer than two bytes cannot hold the check value, and the subtraction below would wrap around.
  if (bytes.size() < 2) {
    ReportBookCodeFile("Souubor má chybný crc součet - "_cp, path);
    return nullptr;
  }
  const std::size_t bodySize = bytes.size() - 2;
  const std::uint16_t stored =
      std::uint16_t(static_cast<unsigned char>(bytes[bodySize]) | static_cast<unsigned char>(bytes[bodySize + 1]) << 8);
  if (BookCodesCrc(std::string_view(bytes).substr(0, bodySize), kBookCodeGenerator, kBookCodeInitial) != stored) {
    ReportBookCodeFile("Souubor má chybný crc součet - "_cp, path);
    return nullptr;
  }
  // This also changes the two check bytes, which were read into stored already and are outside the
  // body.
  for (char& byte : bytes) byte = char(static_cast<unsigned char>(byte) ^ kBookCodeMask);
  const std::string_view body = std::string_view(bytes).substr(0, bodySize);
  if (body.empty() || static_cast<unsigned char>(body[0]) != kBookCodeVersion) {
    ReportBookCodeFile("Souubor je v chybné verzi - "_cp, path);
    return nullptr;
  }
  std::optional<std::vector<BookCodeRow>> rows = ReadBookCodeRows(body.substr(1));
  if (!rows) {
    ReportBookCodeFile("Soubor číselníku je poškozený - "_cp, path);
    return nullptr;
  }
  if (withNotStated) {
    BookCodeRow notStated;
    // The code is copied before the insert, so a book starting with code 7 gets two rows of code
    // 7; an empty book gets 0.
    notStated.code = rows->empty() ? 0 : rows->front().code;
    notStated.codeText = "NAN";
    notStated.name = "neuvedeno";
    rows->insert(rows->begin(), notStated);
  }
  return std::make_unique<TBookCodeTable>(*rows);
}
