/*
 * Turns the bytes of a stack file into items and back. The layout is a version byte, a four-byte
 * offset of the index, the text blocks, and the index with the item count and one entry per item.
 * The readers follow the offset to the index and append to the caller's list as they go, so a read
 * error leaves the earlier items there. The writers must put the blocks first, because PutBlock
 * sets the Position and Size that PutIndex then records. Context keys of older or imported files
 * are translated while reading.
 */
#include "TextStackFormat.h"

#include "StackBytes.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

// The sum is taken in 64 bits: position 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits
// and seem to lie inside. An empty block at the very end of the file passes.
bool BlockInside(std::size_t fileSize, std::uint32_t position, std::uint32_t size) {
  return position <= fileSize && std::uint64_t(position) + size <= fileSize;
}

// The final key of a version-1 key from 32768 up; 0xFFFFFFFF for one that has none.
std::uint32_t VersionOneKey(std::uint16_t key) {
  static constexpr std::pair<std::uint16_t, std::uint16_t> kKeys[] = {
      {32809, 25}, {32824, 18}, {32825, 20}, {32826, 19}, {32827, 19}, {32828, 19},
      {32829, 3},  {32830, 3},  {33323, 9},  {33324, 12}, {33325, 13}, {33379, 1},
      {33381, 2},  {33422, 17}, {33432, 16}, {33444, 15}, {33464, 14}, {34358, 20},
  };
  for (const auto& [old, final] : kKeys)
    if (old == key) return final;
  return 0xFFFFFFFF;
}

void PutByte(AnsiString& out, std::uint8_t value) { out.push_back(char(value)); }
// Low byte first: 0x0102 is written as 02 01.
void PutWord(AnsiString& out, std::uint16_t value) {
  for (int i = 0; i < 2; ++i) PutByte(out, std::uint8_t(value >> (8 * i)));
}
void PutDword(AnsiString& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) PutByte(out, std::uint8_t(value >> (8 * i)));
}
void PutText(AnsiString& out, const AnsiString& text) {
  // The length has one byte, so a text of 300 characters is stored as its first 255; length and
  // characters must be cut alike.
  const std::size_t length = std::min<std::size_t>(text.size(), 255);
  PutByte(out, std::uint8_t(length));
  out.append(text, 0, length);
}

}  // namespace

// To be applied once per key: 3 becomes 5, and a second pass would turn that 5 into 9. Keys
// outside the table and the two ranges, such as 111, come back unchanged.
std::uint16_t ConvertOldContextKey(std::uint16_t key) {
  static constexpr std::pair<std::uint16_t, std::uint16_t> kKeys[] = {
      {3, 5},   {4, 8},   {5, 9},   {6, 10},  {7, 11},  {8, 12},  {9, 13},  {10, 14}, {11, 15},
      {12, 16}, {13, 17}, {14, 18}, {15, 19}, {16, 20}, {17, 3},  {18, 25},
  };
  for (const auto& [old, converted] : kKeys)
    if (old == key) return converted;
  if ((key >= 100 && key <= 105) || (key >= 108 && key <= 110)) return 150;
  if (key == 106 || key == 107) return 151;
  return key;
}

// Reads versions 1 up to the current one. The texts are not taken, only their places, and bad
// entries are passed over.
TTextStackIndex ReadUserStack(std::string_view bytes, std::uint32_t loadTime, std::vector<TPolozkaZasobniku>& items) {
  TStackBytes file(bytes);
  TTextStackIndex index;
  index.Version = file.Byte();
  if (index.Version < 1 || index.Version > kTextStackVersion)
    throw EKXException("Soubor se zásobníkem textů obsahuje chybná data nebo se jendá o novou verzi"_cp);
  index.IndexOffset = file.Dword();
  file.Seek(index.IndexOffset);
  const std::uint32_t count = file.Dword();
  for (std::uint32_t i = 0; i < count; ++i) {
    TPolozkaZasobniku item;
    item.Name = file.Text();
    // Wider than the stored 16 bits, so that 0xFFFFFFFF can mean "no key" without clashing with a
    // real one.
    std::uint32_t key = 0;
    // True when the key is already a final one and must not go through ConvertOldContextKey.
    bool converted = index.Version == kTextStackVersion;
    if (index.Version <= 2) {
      key = file.Word();
      item.Position = file.Dword();
      item.Size = file.Dword();
      item.TimeStamp = index.Version == 1 ? -1 : std::int32_t(loadTime);
      if (index.Version == 1 && key >= 32768) {
        // The table gives final keys: 32829 becomes 3 and must stay 3, while ConvertOldContextKey
        // would make it 5.
        key = VersionOneKey(std::uint16_t(key));
        converted = true;
      }
    } else {
      item.Shortcut = file.Text();
      key = file.Word();
      item.Position = file.Dword();
      item.Size = file.Dword();
      item.TimeStamp = std::int32_t(file.Dword());
      // The byte is read before the version is compared, because an older file has it too and the
      // next entry starts behind it.
      item.Default = file.Byte() != 0 && index.Version == kTextStackVersion;
    }
    // Dropped only after its fields were read, so the following entry is still read from the right
    // place.
    if (key == 0xFFFFFFFF || !BlockInside(file.Size(), item.Position, item.Size)) continue;
    item.Context = converted ? std::uint16_t(key) : ConvertOldContextKey(std::uint16_t(key));
    item.UserItem = true;
    items.push_back(std::move(item));
  }
  return index;
}

// Uses one entry layout for the versions it accepts and takes the context keys as stored. The
// texts are copied at once, since LoadItemText does not fetch them for these items.
TTextStackIndex ReadMakerStack(std::string_view bytes, std::vector<TPolozkaZasobniku>& items) {
  TStackBytes file(bytes);
  TTextStackIndex index;
  index.Version = file.Byte();
  if (index.Version > kTextStackVersion)
    throw EKXException("Soubor KXZasobnik se zásobníkem textů obsahuje chybná data nebo se jedná o novou verzi"_cp);
  index.IndexOffset = file.Dword();
  file.Seek(index.IndexOffset);
  const std::uint32_t count = file.Dword();
  for (std::uint32_t i = 0; i < count; ++i) {
    TPolozkaZasobniku item;
    item.Name = file.Text();
    item.Shortcut = file.Text();
    item.Context = file.Word();
    item.Position = file.Dword();
    item.Size = file.Dword();
    item.TimeStamp = std::int32_t(file.Dword());
    item.Default = file.Byte() != 0;
    item.UserItem = false;
    if (!BlockInside(file.Size(), item.Position, item.Size)) continue;
    item.Text = std::make_unique<TMemoryStream>();
    item.Text->WriteBuffer(bytes.data() + item.Position, item.Size);
    item.Text->SetPosition(0);
    items.push_back(std::move(item));
  }
  return index;
}

// The answer is a view into the given bytes, not a copy, so the caller must keep them alive while
// using it.
std::string_view StackTextBlock(std::string_view bytes, std::uint32_t position, std::uint32_t size) {
  if (!BlockInside(bytes.size(), position, size)) throw EReadError("Stream read error");
  return bytes.substr(position, size);
}

namespace {

void PutBlock(AnsiString& out, TPolozkaZasobniku& item) {
  // The length so far is the offset at which the text will start. An item without a stream gets an
  // empty block.
  item.Position = std::uint32_t(out.size());
  const AnsiString text = item.Text ? item.Text->Bytes() : AnsiString();
  item.Size = std::uint32_t(text.size());
  out += text;
}

// The index behind what out holds, and its offset at offset 1.
void PutIndex(AnsiString& out, const std::vector<TPolozkaZasobniku*>& items, std::uint32_t& indexOffset) {
  indexOffset = std::uint32_t(out.size());
  PutDword(out, std::uint32_t(items.size()));
  for (const TPolozkaZasobniku* item : items) {
    PutText(out, item->Name);
    PutText(out, item->Shortcut);
    PutWord(out, item->Context);
    PutDword(out, item->Position);
    PutDword(out, item->Size);
    PutDword(out, std::uint32_t(item->TimeStamp));
    PutByte(out, item->Default ? 1 : 0);
  }
  // Fills in the offset behind the version byte; out must already hold the five header bytes.
  for (int i = 0; i < 4; ++i) out[std::size_t(1 + i)] = char(std::uint8_t(indexOffset >> (8 * i)));
}

}  // namespace

// Texts of 10 and 20 bytes get the positions 5 and 15, and the index starts at 35. The list is
// copied, but its pointers are the caller's, so the caller's items receive the new places.
AnsiString WriteUserStack(std::vector<TPolozkaZasobniku*> items, std::uint32_t& indexOffset) {
  AnsiString out;
  PutByte(out, kTextStackVersion);
  // Holds the place of the index offset, which is known only once the blocks are written.
  PutDword(out, 0);
  for (TPolozkaZasobniku* item : items) PutBlock(out, *item);
  PutIndex(out, items, indexOffset);
  return out;
}

bool CanAppendUserStack(std::string_view old, std::uint32_t oldIndexOffset,
                        const std::vector<TPolozkaZasobniku*>& items) {
  // An offset below 5 would cut into the header, and one past the end would leave nothing to cut
  // at.
  if (oldIndexOffset < 5 || oldIndexOffset > old.size()) return false;
  return std::all_of(items.begin(), items.end(), [&](const TPolozkaZasobniku* item) {
    // An unchanged item keeps its old block, which must end before the old index because the bytes
    // from there on are replaced. A modified one gets a new block, so its old place does not
    // matter.
    return item->Modified || std::uint64_t(item->Position) + item->Size <= oldIndexOffset;
  });
}

// Keeps the old bytes up to the old index, adds the changed texts and then a complete new index.
// Former blocks of changed items stay in the file unreferenced until it is written anew.
AnsiString AppendUserStack(std::string_view old, std::uint32_t oldIndexOffset, std::vector<TPolozkaZasobniku*> items,
                           std::uint32_t& indexOffset) {
  AnsiString out(old.substr(0, oldIndexOffset));
  // The new index has the current layout, so a file of an older version must change its version
  // byte with it.
  out[0] = char(kTextStackVersion);
  for (TPolozkaZasobniku* item : items)
    if (item->Modified) PutBlock(out, *item);
  PutIndex(out, items, indexOffset);
  // Keeps the result from being shorter than the old file: 900 new bytes against 1000 old ones get
  // the last 100 old bytes behind them. Readers go by the offset and the count, so these are not
  // taken for entries.
  if (old.size() > out.size()) out.append(old.substr(out.size()));
  return out;
}

// The two ranges are tested before the groups: 7 gives 801 and 210 stays 210. Then 24 gives 202
// and 402 gives 710. A key listed nowhere gives 0, the global stack.
std::uint16_t MapImportedContextKey(std::uint16_t key) {
  struct KeyGroup {
    std::initializer_list<std::uint16_t> keys;
    std::uint16_t mapped;
  };
  static const KeyGroup groups[] = {
      {{100, 101, 102, 108, 109, 110, 112, 150}, 0},
      {{201, 207, 403, 501}, 801},
      {{111, 200, 400, 500}, 700},
      {{24, 202, 203, 406, 504}, 202},
      {{103, 104, 105, 401}, 105},
      {{106, 107, 151, 154, 206, 407, 503}, 903},
      {{152}, 152},
      {{153}, 153},
      {{205, 404, 502}, 205},
      {{402}, 710},
      {{408}, 905},
  };
  if (key >= 1 && key <= 23) return 801;
  if (key >= 208 && key <= 215) return key;
  for (const KeyGroup& group : groups)
    for (std::uint16_t listed : group.keys)
      if (listed == key) return group.mapped;
  return 0;
}

// A version it does not accept raises the same error as damage. Unlike ReadUserStack, it stops at
// the first text block outside the file instead of passing over it.
void ReadImportedStack(std::string_view bytes, std::vector<TPolozkaZasobniku>& items) {
  TStackBytes file(bytes);
  const std::uint8_t version = file.Byte();
  if (version != 3 && version != kTextStackVersion) throw EReadError("Stream read error");
  file.Seek(file.Dword());
  const std::uint32_t count = file.Dword();
  for (std::uint32_t i = 0; i < count; ++i) {
    TPolozkaZasobniku item;
    item.Name = file.Text();
    item.Shortcut = file.Text();
    const std::uint16_t key = file.Word();
    item.Position = file.Dword();
    item.Size = file.Dword();
    item.TimeStamp = std::int32_t(file.Dword());
    const bool isDefault = file.Byte() != 0;
    // An empty text placed beyond the end has nothing to read, so the entry is skipped without
    // ending the import.
    if (item.Size == 0 && item.Position > bytes.size()) continue;
    const std::string_view block = StackTextBlock(bytes, item.Position, item.Size);
    item.Text = std::make_unique<TMemoryStream>();
    item.Text->WriteBuffer(block.data(), block.size());
    item.Text->SetPosition(0);
    // The keys of an older file mean nothing to this program: its items belong to no context.
    item.Context = version == kTextStackVersion ? MapImportedContextKey(key) : 0xFFFF;
    item.Default = version == kTextStackVersion && isDefault;
    item.UserItem = true;
    // Position still counts within the imported file; the mark makes the next save write the text
    // and replace it.
    item.Modified = true;
    items.push_back(std::move(item));
  }
}
