/*
 * Decodes the ÚRS price files in two stages. ReadUrsFile checks the signature and version, then
 * jumps to the directory and reads the entries and the unit texts that follow them.
 * ReadUrsItemData later opens the same file again and reads one object's block at the dataOffset
 * kept in its entry. Counts and lengths from the file are compared with the bytes left before
 * memory is set aside for them.
 */
#include "appraisal/methods/cost/catalogues/CatalogueBytes.h"
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr std::uint32_t kUrsSignatureLength = 34;
constexpr std::uint16_t kUrsNewestVersion = 1;
// The smallest directory entry (empty texts) and unit text.
constexpr std::size_t kUrsSmallestEntry = 4 + 2 + 1 + 1 + 4 + 4 + 4;
constexpr std::size_t kUrsSmallestUnit = 4;
// An object's data after its description: five amounts, the measure codes and quantities,
// the element prices.
constexpr std::size_t kUrsFixedData = 5 * 4 + kUrsMeasureCount + kUrsMeasureCount * 4 + kUrsElementCount * 4;

std::string_view UrsSignature() {
  // 33 characters and the closing 0x1A make up the 34 bytes of kUrsSignatureLength; the two must
  // change together.
  static const AnsiString signature = AnsiString("Datovy soubor s cenami firmy URS.") + '\x1A';
  return signature;
}

AnsiString UrsDamagedMessage(const TKXString& fileName) {
  return "Datový soubor ÚRS "_cp + AnsiString(fileName) + " obsahuje chybná data."_cp;
}

// The reads follow the order of the fields in the file, and each one moves the reader on, so they
// cannot be rearranged.
TSmallURSData ReadUrsEntry(TCatalogueBytes& reader) {
  TSmallURSData entry;
  entry.code = reader.LengthText();
  entry.jkso1 = reader.Word();
  entry.jkso2 = reader.Byte();
  entry.jkso3 = reader.Byte();
  entry.jkso4 = reader.Dword();
  entry.name = reader.LengthText();
  entry.dataOffset = reader.Dword();
  return entry;
}

}  // namespace

TURSItem ReadUrsFile(std::string_view bytes, const TKXString& fileName) {
  TCatalogueBytes reader(bytes, UrsDamagedMessage(fileName));
  if (reader.Dword() != kUrsSignatureLength || reader.Take(kUrsSignatureLength) != UrsSignature()) reader.Damaged();
  TURSItem item;
  item.fileName = fileName;
  item.version = reader.Word();
  if (item.version > kUrsNewestVersion)
    throw EKXException("Datový soubor ÚRS "_cp + AnsiString(fileName) + " je novější verze, než program zná."_cp);
  item.title = reader.LengthText();
  item.itemCount = reader.Dword();
  item.directoryOffset = reader.Dword();
  item.secondOffset = reader.Dword();
  reader.Seek(item.directoryOffset);
  // An entry takes at least 20 bytes, so 100 remaining bytes allow at most 5 entries. Dividing
  // avoids the overflow that multiplying the count could cause.
  if (item.itemCount > reader.Remaining() / kUrsSmallestEntry) reader.Damaged();
  item.items.reserve(item.itemCount);
  for (std::uint32_t i = 0; i < item.itemCount; ++i) item.items.push_back(ReadUrsEntry(reader));
  // The unit block has no offset of its own: it starts where the last entry ended.
  item.unitCount = reader.Dword();
  if (item.unitCount > reader.Remaining() / kUrsSmallestUnit) reader.Damaged();
  item.units.reserve(item.unitCount);
  for (std::uint32_t i = 0; i < item.unitCount; ++i) item.units.push_back(reader.LengthText());
  return item;
}

std::optional<TTHUUrsItem> ReadUrsItemData(const TKXString& fileName, std::uint32_t offset) {
  try {
    TFileStream file(AnsiString(fileName), fmOpenRead);
    if (std::int64_t(offset) > file.GetSize()) return std::nullopt;
    file.SetPosition(offset);
    AnsiString length(4, '\0');
    file.ReadBuffer(length.data(), length.size());
    const std::uint32_t descriptionLength = TCatalogueBytes(length, UrsDamagedMessage(fileName)).Dword();
    // The first test keeps the subtraction from going negative. The fixed part takes 286 bytes, so
    // with 300 left a description of 20 is refused, since only 280 would follow it.
    if (descriptionLength > file.Remaining() || file.Remaining() - descriptionLength < std::int64_t(kUrsFixedData))
      return std::nullopt;
    AnsiString data(descriptionLength + kUrsFixedData, '\0');
    file.ReadBuffer(data.data(), data.size());
    TCatalogueBytes reader(data, UrsDamagedMessage(fileName));
    TTHUUrsItem item;
    item.description = AnsiString(reader.Take(descriptionLength));
    item.zrn = reader.Dword();
    item.hsv = reader.Dword();
    item.psv = reader.Dword();
    item.mon = reader.Dword();
    item.hzs = reader.Dword();
    for (std::uint8_t& measure : item.measures) measure = reader.Byte();
    for (std::uint32_t& quantity : item.quantities) quantity = reader.Dword();
    for (std::uint32_t& price : item.prices) price = reader.Dword();
    return item;
  } catch (const EStreamError&) {
    // Stream errors become an empty result, which GetItemData passes on as null; exceptions of
    // other types go through to the caller.
    return std::nullopt;
  }
}
