/*
 * Lists the cells of one sheet of an .xls workbook that hold logical values. It rebuilds the
 * workbook stream in memory: the header leads to the sector table, the table to the directory, and
 * the directory entry to a chain of ordinary or mini sectors. It then walks the stream's records
 * twice, first from the start for the sheet's offset, then from that offset for the cells. A
 * failure at one of these steps ends in an empty set, not an exception.
 */
#include "platform/workbook/XlsLogicals.h"

#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kEof = 0x000A;

// Little-endian numbers at an offset; nothing beyond the bytes.
template <typename Value>
std::optional<Value> ReadAt(std::string_view bytes, std::size_t at) {
  // The first test must come before the subtraction, which would wrap around for an offset beyond
  // the end.
  if (at > bytes.size() || bytes.size() - at < sizeof(Value)) return std::nullopt;
  Value value{};
  for (std::size_t i = 0; i < sizeof(Value); ++i)
    value |= Value(Value(static_cast<unsigned char>(bytes[at + i])) << (8 * i));
  return value;
}

// The compound file's streams, as far as the workbook stream needs them.
class CompoundFile {
 public:
  explicit CompoundFile(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::string> WorkbookStream() {
    // The header fills 512 bytes, and this check lets the header reads below and in ReadFat be
    // dereferenced unchecked: the last one, 0x4C + 4 * 108, ends exactly at byte 512.
    if (bytes_.size() < 512) return std::nullopt;
    const auto shift = ReadAt<std::uint16_t>(bytes_, 0x1E);
    const auto miniShift = ReadAt<std::uint16_t>(bytes_, 0x20);
    // Shift 9 gives sectors of 512 bytes and 12 gives 4096; mini shift 6 gives the 64 bytes passed
    // to Chain for mini sectors.
    if (!shift || (*shift != 9 && *shift != 12) || !miniShift || *miniShift != 6) return std::nullopt;
    sectorSize_ = std::size_t(1) << *shift;
    if (!ReadFat()) return std::nullopt;
    const std::string directory = Chain(*ReadAt<std::uint32_t>(bytes_, 0x30), sectorSize_, fat_, false);
    if (directory.size() < 128) return std::nullopt;
    const std::uint32_t cutoff = *ReadAt<std::uint32_t>(bytes_, 0x38);
    // The first directory entry is the root, and its start sector begins the mini stream that
    // holds the small streams.
    const std::uint32_t rootStart = *ReadAt<std::uint32_t>(directory, 0x74);
    for (std::size_t entry = 0; entry + 128 <= directory.size(); entry += 128) {
      const std::string_view record = std::string_view(directory).substr(entry, 128);
      if (record[0x42] != 2 || !NamedWorkbook(record)) continue;
      const std::uint32_t start = *ReadAt<std::uint32_t>(record, 0x74);
      const std::uint32_t size = *ReadAt<std::uint32_t>(record, 0x78);
      std::string stream;
      // A stream shorter than the cutoff lies in 64-byte pieces of the mini stream, linked by a
      // table of its own; the table and the mini stream themselves are ordinary chains.
      if (size < cutoff) {
        const std::string miniFatBytes = Chain(*ReadAt<std::uint32_t>(bytes_, 0x3C), sectorSize_, fat_, false);
        std::vector<std::uint32_t> miniFat;
        for (std::size_t at = 0; at + 4 <= miniFatBytes.size(); at += 4) miniFat.push_back(*ReadAt<std::uint32_t>(miniFatBytes, at));
        const std::string miniStream = Chain(rootStart, sectorSize_, fat_, false);
        stream = Chain(start, 64, miniFat, true, miniStream);
      } else {
        stream = Chain(start, sectorSize_, fat_, false);
      }
      // Chain returns what it gathered when a chain breaks off, so a short result is refused here.
      // A full one is cut to its size: 5000 bytes come as ten sectors of 512, and the last 120
      // bytes are padding.
      if (stream.size() < size) return std::nullopt;
      stream.resize(size);
      return stream;
    }
    return std::nullopt;
  }

 private:
  // The sector's bytes in the file; empty beyond it.
  std::string_view Sector(std::uint32_t index) const {
    // The header takes the place of one sector, so with 512-byte sectors sector 0 starts at 512
    // and sector 3 at 2048.
    const std::size_t at = (std::size_t(index) + 1) * sectorSize_;
    if (index >= 0xFFFFFFFA || at > bytes_.size() || bytes_.size() - at < sectorSize_) return {};
    return bytes_.substr(at, sectorSize_);
  }

  bool ReadFat() {
    const std::uint32_t fatSectors = *ReadAt<std::uint32_t>(bytes_, 0x2C);
    const std::size_t sectorsInFile = bytes_.size() / sectorSize_;
    // A table cannot have more sectors than the file, which also bounds the memory taken below.
    if (fatSectors > sectorsInFile) return false;
    std::vector<std::uint32_t> fatIndex;
    // The header has room for the first 109 table sectors; a larger file lists the rest in extra
    // sectors chained from 0x44.
    for (std::size_t i = 0; i < 109 && fatIndex.size() < fatSectors; ++i)
      fatIndex.push_back(*ReadAt<std::uint32_t>(bytes_, 0x4C + 4 * i));
    std::uint32_t difat = *ReadAt<std::uint32_t>(bytes_, 0x44);
    for (std::size_t hops = 0; fatIndex.size() < fatSectors && hops <= sectorsInFile; ++hops) {
      const std::string_view sector = Sector(difat);
      if (sector.empty()) return false;
      // The last four bytes of such a sector link to the next one, so a 512-byte sector lists 127
      // numbers, not 128.
      for (std::size_t at = 0; at + 4 < sectorSize_ && fatIndex.size() < fatSectors; at += 4)
        fatIndex.push_back(*ReadAt<std::uint32_t>(sector, at));
      difat = *ReadAt<std::uint32_t>(sector, sectorSize_ - 4);
    }
    for (std::uint32_t index : fatIndex) {
      const std::string_view sector = Sector(index);
      if (sector.empty()) return false;
      for (std::size_t at = 0; at < sectorSize_; at += 4) fat_.push_back(*ReadAt<std::uint32_t>(sector, at));
    }
    return true;
  }

  // The bytes of a chain of sectors of the given size: from the file, or from the mini stream.
  std::string Chain(std::uint32_t start, std::size_t size, const std::vector<std::uint32_t>& table, bool mini,
                    std::string_view miniStream = {}) const {
    std::string stream;
    std::uint32_t sector = start;
    // A chain never visits more sectors than its table has: a loop ends there.
    for (std::size_t hops = 0; sector != kEndOfChain && hops <= table.size(); ++hops) {
      std::string_view bytes;
      if (mini) {
        const std::size_t at = std::size_t(sector) * size;
        if (at < miniStream.size() && miniStream.size() - at >= size) bytes = miniStream.substr(at, size);
      } else {
        bytes = Sector(sector);
      }
      // A sector outside the data or the table ends the chain before its bytes are added.
      if (bytes.empty() || sector >= table.size()) break;
      stream.append(bytes);
      sector = table[sector];
    }
    return stream;
  }

  static bool NamedWorkbook(std::string_view record) {
    // The length counts bytes of UTF-16, not characters, and the loop also stops at the 64 bytes
    // the name field has.
    const std::uint16_t length = *ReadAt<std::uint16_t>(record, 0x40);
    std::string name;
    for (std::size_t at = 0; at + 2 <= length && at + 2 <= 0x40; at += 2) {
      const std::uint16_t c = *ReadAt<std::uint16_t>(record, at);
      if (c == 0) break;
      name += c < 0x80 ? char(c) : '?';
    }
    return name == "Workbook";
  }

  std::string_view bytes_;
  std::size_t sectorSize_ = 512;
  std::vector<std::uint32_t> fat_;
};

// Three bytes are enough because callers pass 16-bit units. U+0160, for example, becomes 0xC5
// 0xA0.
void AppendUtf8(std::string& text, std::uint32_t c) {
  if (c < 0x80) {
    text += char(c);
  } else if (c < 0x800) {
    text += char(0xC0 | (c >> 6));
    text += char(0x80 | (c & 0x3F));
  } else {
    text += char(0xE0 | (c >> 12));
    text += char(0x80 | ((c >> 6) & 0x3F));
    text += char(0x80 | (c & 0x3F));
  }
}

// A BOUNDSHEET record's sheet name in UTF-8 (characters outside the basic plane as they come).
std::string SheetName(std::string_view data) {
  std::string name;
  // The record holds the sheet's offset in bytes 0 to 3, the character count in byte 6 and the
  // flags in byte 7, whose lowest bit tells two-byte characters from one-byte ones.
  const auto count = ReadAt<std::uint8_t>(data, 6);
  const auto flags = ReadAt<std::uint8_t>(data, 7);
  if (!count || !flags) return name;
  const bool wide = (*flags & 1) != 0;
  for (std::size_t i = 0; i < *count; ++i) {
    const auto c = wide ? ReadAt<std::uint16_t>(data, 8 + 2 * i) : std::optional<std::uint16_t>(ReadAt<std::uint8_t>(data, 8 + i).value_or(0));
    if (!c) break;
    AppendUtf8(name, *c);
  }
  return name;
}

// The records from the offset up to the first end of a substream: each type with its data.
template <typename Visit>
void WalkRecords(std::string_view stream, std::size_t at, Visit visit) {
  while (at <= stream.size() && stream.size() - at >= 4) {
    const std::uint16_t type = *ReadAt<std::uint16_t>(stream, at);
    const std::uint16_t length = *ReadAt<std::uint16_t>(stream, at + 2);
    // A record that claims more bytes than remain ends the walk, so visitors get complete data.
    // Each step moves on by at least the 4 header bytes, so the walk ends.
    if (stream.size() - at - 4 < length) return;
    if (type == kEof) return;
    visit(type, stream.substr(at + 4, length));
    at += 4 + std::size_t(length);
  }
}

}  // namespace

std::set<std::pair<std::uint32_t, std::uint32_t>> XlsLogicalCells(std::string_view bytes, const std::string& sheet) {
  std::set<std::pair<std::uint32_t, std::uint32_t>> places;
  CompoundFile file(bytes);
  const std::optional<std::string> stream = file.WorkbookStream();
  if (!stream) return places;
  std::optional<std::uint32_t> sheetStart;
  WalkRecords(*stream, 0, [&](std::uint16_t type, std::string_view data) {
    // The first sheet of that name wins. Its offset counts from the start of the stream, and one
    // beyond the end makes the second walk visit nothing.
    if (type == kBoundSheet && !sheetStart && SheetName(data) == sheet) sheetStart = ReadAt<std::uint32_t>(data, 0);
  });
  if (!sheetStart) return places;
  WalkRecords(*stream, *sheetStart, [&](std::uint16_t type, std::string_view data) {
    // Byte 7 tells an error value from a logical one, and only zero, a logical value, is kept. The
    // size check covers the row and column reads below.
    if (type != kBoolErr || data.size() < 8 || data[7] != 0) return;
    // Records count rows and columns from 0: row 0, column 2 is stored as (1, 3).
    places.emplace(std::uint32_t(*ReadAt<std::uint16_t>(data, 0)) + 1, std::uint32_t(*ReadAt<std::uint16_t>(data, 2)) + 1);
  });
  return places;
}
