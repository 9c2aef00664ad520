#include "appraisal/methods/cost/catalogues/CatalogueBytes.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

// "Datový soubor RTS Brno" in code page 1250, then 0x1A and 0x00.
constexpr std::size_t kRtsSignatureSize = 24;

std::string_view RtsSignature() {
  static const AnsiString signature = AnsiString("Datový soubor RTS Brno"_cp) + '\x1A' + '\0';
  return signature;
}

// The text up to its terminating zero, or the whole block when it has none.
AnsiString RtsTextOf(std::string_view block) { return AnsiString(block.substr(0, block.find('\0'))); }

// Splits a block of zero-terminated texts into exactly count texts; a last text may lack its
// zero at the block's end. A block that holds fewer texts is damaged.
std::vector<AnsiString> RtsSplitTexts(std::string_view block, std::size_t count, const TCatalogueBytes& reader) {
  std::vector<AnsiString> texts;
  if (count > block.size() + 1) reader.Damaged();
  texts.reserve(count);
  std::size_t position = 0;
  while (texts.size() < count) {
    if (position >= block.size()) reader.Damaged();
    const std::size_t end = std::min(block.find('\0', position), block.size());
    texts.emplace_back(block.substr(position, end - position));
    position = end + 1;
  }
  return texts;
}

TRTSRecord ReadRtsRecord(TCatalogueBytes& reader) {
  TRTSRecord record;
  record.jkso = RtsTextOf(reader.Take(reader.Dword()));
  record.level = reader.Byte();
  for (std::uint32_t& price : record.prices) price = reader.Dword();
  record.unit = std::uint8_t(reader.Word());
  // The files know units 0 to 3; any other code is read as no unit.
  if (record.unit > kRtsNoUnit) record.unit = kRtsNoUnit;
  record.shareTable = std::uint8_t(reader.Word());
  record.nameGroup = reader.Word();
  return record;
}

}  // namespace

TRTSItem ReadRtsFile(std::string_view bytes, const TKXString& fileName) {
  TCatalogueBytes reader(bytes, "Datový soubor RTS "_cp + AnsiString(fileName) + " obsahuje chybná data."_cp);
  if (reader.Take(kRtsSignatureSize) != RtsSignature()) reader.Damaged();
  TRTSItem item;
  item.fileName = fileName;
  item.version = reader.Word();
  item.title = AnsiString(reader.Take(reader.Word()));
  item.objectCount = reader.Word();
  reader.Dword();
  const std::uint32_t namesEnd = reader.Dword();
  reader.Dword();
  // The smallest record has an empty JKSO text: a length, a level, the prices and three words.
  constexpr std::size_t kSmallestRecord = 4 + 1 + 4 * kRtsPriceColumns + 3 * 2;
  if (item.objectCount > reader.Remaining() / kSmallestRecord) reader.Damaged();
  item.records.reserve(item.objectCount);
  for (std::uint16_t i = 0; i < item.objectCount; ++i) item.records.push_back(ReadRtsRecord(reader));
  if (namesEnd < reader.Position()) reader.Damaged();
  const std::vector<AnsiString> names =
      RtsSplitTexts(reader.Take(namesEnd - reader.Position()), item.objectCount, reader);
  for (std::uint16_t i = 0; i < item.objectCount; ++i) item.records[i].name = names[i];
  item.shareTableCount = reader.Word();
  constexpr std::size_t kShareTableBytes = kRtsElementCount * kRtsPriceColumns * 2;
  if (item.shareTableCount > reader.Remaining() / kShareTableBytes) reader.Damaged();
  item.shareTables.resize(item.shareTableCount);
  for (TRTSShareTable& table : item.shareTables)
    for (std::uint16_t& share : table) share = reader.Word();
  item.textGroupCount = reader.Word();
  item.columnNames = RtsSplitTexts(reader.Take(reader.Remaining()),
                                   std::size_t(item.textGroupCount) * kRtsNamedColumns, reader);
  return item;
}
