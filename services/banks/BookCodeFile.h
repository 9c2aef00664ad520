#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

// The bank's code books ("BookCodes/*.dat", see docs/book-codes.md): a scrambled body of rows
// with a 16-bit check value at its end. The mask and the check value's generator and start are
// the program's own; the files the program reads are made with the same ones.
inline constexpr std::uint8_t kBookCodeMask = 0x5A;
inline constexpr std::uint16_t kBookCodeGenerator = 0x1021;
inline constexpr std::uint16_t kBookCodeInitial = 0xFFFF;

// The check value of the bytes: a 16-bit register from the initial value, each byte's bits
// shifted in from the least significant up, the generator added whenever bit 15 leaves.
std::uint16_t BookCodesCrc(std::string_view bytes, std::uint16_t generator, std::uint16_t initial);

// One row as a file holds it; an empty text is stored as none.
struct BookCodeRow {
  std::int32_t code = 0;
  AnsiString codeText;
  AnsiString name;
  AnsiString third;
  AnsiString fourth;
};

// A code book in memory: its rows and the end row, which the choice controls take as they are,
// with the texts they point to.
class TBookCodeTable {
 public:
  explicit TBookCodeTable(const std::vector<BookCodeRow>& rows);
  TBookCodeTable(const TBookCodeTable&) = delete;
  TBookCodeTable& operator=(const TBookCodeTable&) = delete;

  const BookCodeItem* Rows() const { return rows_.data(); }
  // The rows before the end row.
  std::size_t Count() const { return rows_.size() - 1; }

 private:
  const char* Keep(const AnsiString& text);

  std::deque<AnsiString> texts_;
  std::vector<BookCodeItem> rows_;
};

// The file's bytes for the rows, as the program reads them.
AnsiString BookCodeFileBytes(const std::vector<BookCodeRow>& rows);

// Reads a code book: null for a missing file (said nowhere) and for a file that fails its
// check, has another version or ends before its rows do (each said in a message box with the
// file's name). withNotStated puts the row "NAN" / "neuvedeno" before the file's rows, with the
// code of the first of them.
std::unique_ptr<TBookCodeTable> LoadBookCodes(const AnsiString& path, bool withNotStated);
