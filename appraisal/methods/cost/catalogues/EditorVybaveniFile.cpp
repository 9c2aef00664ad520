/*
 * Loads and saves the equipment lists as two binary files, one for the maker's items and one for
 * the user's own and remembered items. A file holds a version byte, a length-prefixed header text
 * and then one block per category, each a 16-bit count followed by that many records. Loading
 * hands each record to its list as it is read, while saving builds the whole file in memory before
 * it touches the disk. The two failure flags link the directions: Load sets them, and Save uses
 * them to keep an unreadable file under another name.
 */
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"

#include "core/data/KXDataClassObject.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <functional>
#include <memory>

namespace {

constexpr std::uint8_t kEquipmentFileVersion = 4;
// Files up to this version lack the garage and outbuilding blocks.
constexpr std::uint8_t kEquipmentFourBlockVersion = 2;
constexpr std::uint32_t kEquipmentHeaderLimit = 199;
constexpr const char* kEquipmentHeader = "Editor vybaveni pro Taxaro";
constexpr const char* kEquipmentLoadCaption = "Chyba při načítání souboru:"_cp;

// Takes an item read from a file's category block.
using EquipmentItemTaker = std::function<void(std::size_t block, std::unique_ptr<TKXDataClassObject> item)>;

// Bytes that are not read stay 0, so a shorter number is zero-extended: with size 2, the bytes 2C
// 01 give 300. The size must not exceed 4.
std::uint32_t ReadEquipmentNumber(TStream& stream, std::size_t size) {
  std::uint8_t bytes[4] = {};
  stream.ReadBuffer(bytes, size);
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
         std::uint32_t(bytes[3]) << 24;
}

// The low byte goes first, so a size below 4 drops the high bytes; the value must fit the size.
void WriteEquipmentNumber(TStream& stream, std::uint32_t value, std::size_t size) {
  const std::uint8_t bytes[4] = {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
                                 std::uint8_t(value >> 24)};
  stream.WriteBuffer(bytes, size);
}

// Every block is read through the record's stream form, whatever the file's version: the
// record's own version tells how it converts. Each item is handed over as soon as it is read.
void ReadEquipmentBlocks(TStream& stream, const AnsiString& fileName, const EquipmentItemTaker& take) {
  const AnsiString damaged = "Soubor editoru vybavení "_cp + fileName + " obsahuje chybná data"_cp;
  const std::uint8_t version = std::uint8_t(ReadEquipmentNumber(stream, 1));
  if (version > kEquipmentFileVersion) throw EKXException(damaged + " nebo se jedná o novou verzi"_cp);
  const std::uint32_t headerLength = ReadEquipmentNumber(stream, 4);
  // The length comes from the file, so it is bounded before memory is set aside for it.
  if (headerLength > kEquipmentHeaderLimit) throw EKXException(damaged);
  AnsiString header(headerLength, '\0');
  stream.ReadBuffer(header.data(), headerLength);
  if (header != kEquipmentHeader) throw EKXException(damaged);
  // Version 2 gives four blocks and version 3 gives six; for the older files the last two lists
  // receive nothing.
  const std::size_t blockCount = version > kEquipmentFourBlockVersion ? kEditorCategoryCount : kEditorCategoryCount - 2;
  for (std::size_t block = 0; block < blockCount; ++block) {
    const std::uint16_t count = std::uint16_t(ReadEquipmentNumber(stream, 2));
    for (std::uint16_t i = 0; i < count; ++i) {
      auto item = std::make_unique<TKXDataClassObject>(&DC_EDITOR_ITEM);
      item->Read(&stream);
      // Checked after Read and before take, so a record of another class never reaches a list.
      if (item->GetDataClass() != &DC_EDITOR_ITEM) throw EKXException(damaged);
      take(block, std::move(item));
    }
  }
}

void WarnEquipmentLoad(const char* text) { ShowMessageBox(text, kEquipmentLoadCaption, MB_ICONWARNING); }

// Relies on a three-letter extension with its dot: "EVYB_USR.DAT" becomes "EVYB_USR.bak".
AnsiString EquipmentBackupName(const TKXString& path) {
  const AnsiString name(path);
  return name.substr(0, name.size() - 4) + ".bak";
}

}  // namespace

void TEditorVybaveni::Load(const TKXString& programFolder, const TKXString& userFolder) {
  // A missing maker's file counts as a failed load, whereas a missing user's file is normal. The
  // lists are not emptied here, so a second Load without Clear adds the items again.
  makerFileFailed_ = !LoadFile(programFolder + "EVYB_OWN.DAT", true);
  const TKXString userFile = userFolder + "EVYB_USR.DAT";
  userFileFailed_ = FileExist(userFile) && !LoadFile(userFile, false);
}

// The items read before a failure stay in the catalogue.
bool TEditorVybaveni::LoadFile(const TKXString& path, bool makerFile) {
  const char* generic = "Soubory editoru vybavení se nepodařilo korektně načíst."_cp;
  const EquipmentItemTaker take = [this, makerFile](std::size_t block, std::unique_ptr<TKXDataClassObject> item) {
    // The type stored in the maker's file is overridden; in the user's file it must survive, as it
    // tells own items from remembered ones.
    if (makerFile) item->SetByte("Typ", kEditorMakerItem);
    lists_[block].Insert(item.release());
  };
  try {
    TMemoryStream file;
    file.LoadFromFile(AnsiString(path));
    ReadEquipmentBlocks(file, makerFile ? "EVYB_OWN.DAT" : "EVYB_USR.DAT", take);
  } catch (const EKXException&) {
    WarnEquipmentLoad(makerFile ? generic : "Chyba ...");
    return false;
  } catch (const std::exception&) {
    WarnEquipmentLoad(generic);
    return false;
  }
  return true;
}

void TEditorVybaveni::Save(const TKXString& programFolder, const TKXString& userFolder, bool makerMode) {
  // A flag is cleared only by a successful save, so after a failed one the next save tries again
  // to keep the old file. Outside the editing mode the maker's flag is left alone.
  if (makerMode && SaveFile(programFolder + "EVYB_OWN.DAT", true, makerFileFailed_)) makerFileFailed_ = false;
  if (SaveFile(userFolder + "EVYB_USR.DAT", false, userFileFailed_)) userFileFailed_ = false;
}

// A file that could not be read is kept as ".bak" before the new one takes its name.
bool TEditorVybaveni::SaveFile(const TKXString& path, bool makerFile, bool loadFailed) const {
  TMemoryStream bytes;
  WriteEquipmentNumber(bytes, kEquipmentFileVersion, 1);
  WriteEquipmentNumber(bytes, std::uint32_t(std::char_traits<char>::length(kEquipmentHeader)), 4);
  bytes.WriteBuffer(kEquipmentHeader, std::char_traits<char>::length(kEquipmentHeader));
  std::size_t total = 0;
  for (const TKXList& list : lists_) {
    std::vector<TKXDataClassObject*> written;
    for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
      auto* item = static_cast<TKXDataClassObject*>(list.GetItem(i));
      // Type 0 goes to the maker's file, types 1 and 2 to the user's.
      if ((item->GetByte("Typ") == kEditorMakerItem) == makerFile) written.push_back(item);
    }
    // An empty list still writes its count of 0, because the reader tells categories apart by
    // block position alone.
    WriteEquipmentNumber(bytes, std::uint32_t(written.size()), 2);
    for (TKXDataClassObject* item : written) item->Write(&bytes);
    total += written.size();
  }
  // A user who never had an item of his own gets no file: reading none gives the same.
  if (!makerFile && total == 0 && !FileExist(path)) return true;
  try {
    // The throw comes before the write, so the damaged file stays untouched when it cannot be
    // renamed. If the rename works but the write fails, the next save finds no file at the path
    // and leaves the backup as it is.
    if (loadFailed && FileExist(path) && !KXRenameFile(AnsiString(path), EquipmentBackupName(path), true))
      throw EKXException("Poškozený soubor "_cp + AnsiString(path) + " se nepodařilo uschovat jako "_cp +
                         EquipmentBackupName(path) + ", zůstává beze změny."_cp);
    SaveFileReplacing(AnsiString(path), bytes.Bytes());
    return true;
  } catch (const std::exception& failure) {
    ShowMessageBox(failure.what(), "Chyba", MB_ICONWARNING);
    return false;
  }
}
