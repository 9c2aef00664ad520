/*
 * Builds price catalogue files in memory as byte strings, with numbers stored low byte first. Both
 * formats point to later parts by absolute offsets, so the sizes are added up before the offsets
 * are written. The size sums and the writers describe the same bytes twice: a field added to one
 * must be added to the other. The patch functions then overwrite single numbers in a finished
 * file, at offsets that RtsNamesEndOffset or UrsLayout gives.
 */
#include "PriceCatalogueWriter.h"

namespace {

void AppendWord(std::string& out, std::uint16_t value) {
  out += char(value & 0xFF);
  out += char(value >> 8);
}

void AppendDword(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += char((value >> shift) & 0xFF);
}

void AppendUrsText(std::string& out, const std::string& text) {
  AppendDword(out, std::uint32_t(text.size()));
  out += text;
}

// "Datový soubor RTS Brno" in code page 1250 (ý is 0xFD), then 0x1A and 0x00.
const std::string kRtsSignature = std::string("Datov\xFD soubor RTS Brno") + '\x1A' + '\0';
// 33 characters and the 0x1A make up the 34 that WriteUrsFile stores in front.
const std::string kUrsSignature = std::string("Datovy soubor s cenami firmy URS.") + '\x1A';

// Signature, version, title length, title, object count and three dwords: 49 for the title
// "Katalog".
std::size_t RtsRecordsStart(const SyntheticRtsFile& file) { return 24 + 2 + 2 + file.title.size() + 2 + 12; }

// Text length, text and its zero, level, ten prices of 4 bytes, three words: 52 with an empty
// jkso.
std::size_t RtsRecordSize(const SyntheticRtsObject& object) { return 4 + object.jkso.size() + 1 + 1 + 40 + 6; }

// The last 4 bytes are the data offset, which UrsLayout finds again as position - 4.
std::size_t UrsEntrySize(const SyntheticUrsObject& object) {
  return 4 + object.code.size() + 2 + 1 + 1 + 4 + 4 + object.name.size() + 4;
}

// zrn and the four amounts take 20, the measures 6, six quantities 24 and 59 prices 236.
std::size_t UrsDataSize(const SyntheticUrsObject& object) { return 4 + object.description.size() + 20 + 6 + 24 + 236; }

}  // namespace

// column must be 0 to 9; column 3 fills entries 3, 13 and so on up to 583.
std::array<std::uint16_t, 590> RtsShareTable(std::uint8_t column, std::uint16_t share) {
  std::array<std::uint16_t, 590> table{};
  for (std::size_t element = 0; element < 59; ++element) table[element * 10 + column] = share;
  return table;
}

// The second of the three dwords after the object count: 41 for the title "Katalog".
std::size_t RtsNamesEndOffset(const SyntheticRtsFile& file) { return 24 + 2 + 2 + file.title.size() + 2 + 4; }

std::string WriteRtsFile(const SyntheticRtsFile& file) {
  std::size_t namesEnd = RtsRecordsStart(file);
  for (const SyntheticRtsObject& object : file.objects) namesEnd += RtsRecordSize(object) + object.name.size() + 1;
  std::string out = kRtsSignature;
  AppendWord(out, file.version);
  AppendWord(out, std::uint16_t(file.title.size()));
  out += file.title;
  AppendWord(out, std::uint16_t(file.objects.size()));
  AppendDword(out, 0);
  AppendDword(out, std::uint32_t(namesEnd));
  AppendDword(out, 0);
  for (const SyntheticRtsObject& object : file.objects) {
    // The stored length includes the closing zero, so an empty jkso gives 1.
    AppendDword(out, std::uint32_t(object.jkso.size() + 1));
    out += object.jkso;
    out += '\0';
    out += char(object.level);
    for (std::uint32_t price : object.prices) AppendDword(out, price);
    AppendWord(out, object.unit);
    AppendWord(out, object.shareTable);
    AppendWord(out, object.nameGroup);
  }
  for (const SyntheticRtsObject& object : file.objects) {
    out += object.name;
    out += '\0';
  }
  AppendWord(out, std::uint16_t(file.shareTables.size()));
  for (const auto& table : file.shareTables)
    for (std::uint16_t share : table) AppendWord(out, share);
  // Counts groups, not names: 18 names give 2, so the names must come in multiples of nine.
  AppendWord(out, std::uint16_t(file.columnNames.size() / 9));
  for (const std::string& name : file.columnNames) {
    out += name;
    out += '\0';
  }
  return out;
}

// With the title "Katalog", one default object and no units, the item count is at 51, the
// directory field at 55, the first entry at 63, its data offset field at 80, the unit count at 84
// and the data at 88.
UrsFileLayout UrsLayout(const SyntheticUrsFile& file) {
  UrsFileLayout layout;
  const std::size_t header = 4 + 34 + 2 + 4 + file.title.size();
  layout.itemCount = header;
  layout.directoryOffset = header + 4;
  std::size_t position = header + 12;
  for (const SyntheticUrsObject& object : file.objects) {
    position += UrsEntrySize(object);
    layout.dataOffsetFields.push_back(position - 4);
  }
  layout.unitCount = position;
  position += 4;
  for (const std::string& unit : file.units) position += 4 + unit.size();
  for (const SyntheticUrsObject& object : file.objects) {
    layout.data.push_back(position);
    position += UrsDataSize(object);
  }
  return layout;
}

std::string WriteUrsFile(const SyntheticUrsFile& file) {
  const UrsFileLayout layout = UrsLayout(file);
  std::string out;
  AppendDword(out, 34);
  out += kUrsSignature;
  AppendWord(out, file.version);
  AppendUrsText(out, file.title);
  AppendDword(out, std::uint32_t(file.objects.size()));
  // The first entry begins 8 bytes on, past this dword and the zero after it.
  AppendDword(out, std::uint32_t(layout.directoryOffset + 8));
  AppendDword(out, 0);
  for (std::size_t i = 0; i < file.objects.size(); ++i) {
    const SyntheticUrsObject& object = file.objects[i];
    AppendUrsText(out, object.code);
    AppendWord(out, object.jkso1);
    out += char(object.jkso2);
    out += char(object.jkso3);
    AppendDword(out, object.jkso4);
    AppendUrsText(out, object.name);
    AppendDword(out, std::uint32_t(layout.data[i]));
  }
  AppendDword(out, std::uint32_t(file.units.size()));
  for (const std::string& unit : file.units) AppendUrsText(out, unit);
  for (const SyntheticUrsObject& object : file.objects) {
    AppendUrsText(out, object.description);
    AppendDword(out, object.zrn);
    for (std::uint32_t amount : object.hsvPsvMonHzs) AppendDword(out, amount);
    for (std::uint8_t measure : object.measures) out += char(measure);
    for (std::uint32_t quantity : object.quantities) AppendDword(out, quantity);
    for (std::uint32_t price : object.prices) AppendDword(out, price);
  }
  return out;
}

// bytes must reach to offset + 4 at least; its length stays, so the other offsets still hold.
void PatchDword(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

void PatchWord(std::string& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = char(value & 0xFF);
  bytes[offset + 1] = char(value >> 8);
}
