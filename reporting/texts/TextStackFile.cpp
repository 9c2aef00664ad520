#include "TextStackFile.h"

#include "TextStackFormat.h"

#include "core/classes/KXBasic.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <optional>
#include <vector>

namespace {

// The file's bytes; none when it cannot be read.
std::optional<AnsiString> ReadFileBytes(const AnsiString& path) {
  try {
    TMemoryStream file;
    file.LoadFromFile(path);
    return file.Bytes();
  } catch (const EStreamError&) {
    return std::nullopt;
  }
}

// A file that is not there, or cannot be removed, is left to the next step to report.
void RemoveIfThere(const AnsiString& path) {
  try {
    RemoveFile(path.c_str());
  } catch (const std::exception&) {
  }
}

void Inform(const char* text) { ShowMessageBox(text, "Informace."_cp, MB_ICONWARNING); }

}  // namespace

TTextStackFile::TTextStackFile(AnsiString programFolder, AnsiString userFolder)
    : programFolder_(std::move(programFolder)), userFolder_(std::move(userFolder)) {}

void TTextStackFile::Load() {
  const AnsiString makerFile = programFolder_ + "kxzasobnik.dat";
  // An installation without the maker's snippets still keeps the user's.
  if (FileExist(makerFile.c_str())) {
    const std::optional<AnsiString> maker = ReadFileBytes(makerFile);
    if (!maker) return;
    try {
      MakerIndexOffset = ReadMakerStack(*maker, items_).IndexOffset;
    } catch (const EReadError&) {
      // The shipped file ends early: the snippets read so far stay.
    }
  }
  UserIndexOffset = 5;
  LoadUserFile();
}

void TTextStackFile::LoadUserFile() {
  const AnsiString path = UserFile("zasobnik.dat");
  if (!FileExist(path.c_str())) {
    userFileRead_ = true;
    return;
  }
  const std::optional<AnsiString> bytes = ReadFileBytes(path);
  if (!bytes) return;
  try {
    UserIndexOffset = ReadUserStack(*bytes, GetTimeStamp(), items_).IndexOffset;
    userFileRead_ = true;
  } catch (const std::exception&) {
    TakeTextsOfReadItems(*bytes);
    Recover();
  }
}

// The damaged file is set aside: the snippets read from it before the damage take their texts
// along, which could no longer be read on demand.
void TTextStackFile::TakeTextsOfReadItems(std::string_view bytes) {
  for (TPolozkaZasobniku& item : items_) {
    if (!item.UserItem || item.Text) continue;
    try {
      const std::string_view block = StackTextBlock(bytes, item.Position, item.Size);
      item.Text = std::make_unique<TMemoryStream>();
      item.Text->WriteBuffer(block.data(), block.size());
      item.Text->SetPosition(0);
    } catch (const EReadError&) {
      // Such an entry was dropped while reading.
    }
  }
}

void TTextStackFile::Recover() {
  const AnsiString damaged = UserFile("zasobnik.dat");
  const AnsiString setAside = UserFile("zasobnik.err");
  const AnsiString backup = UserFile("zasobnik.bak");
  RemoveIfThere(setAside);
  KXRenameFile(damaged, setAside, true);
  if (FileExist(backup.c_str())) {
    Inform("Soubor se zásobníkem textů obsahuje chybná data.\nBude otevřen soubor se záložní kopií.\nKontaktujte prosím firmu Corvina-Ard."_cp);
    KXRenameFile(backup, damaged, true);
    items_.clear();
    Load();
    return;
  }
  Inform("Soubor se zásobníkem textů obsahuje chybná data.\nKontaktujte prosím firmu Corvina-Ard."_cp);
  // The damaged file is set aside: the items read from it are written anew at the next save.
  userFileRead_ = true;
  FullRewrite = true;
}

void TTextStackFile::LoadItemText(int index) {
  TPolozkaZasobniku& item = GetItem(index);
  const AnsiString path = UserFile("zasobnik.dat");
  if (item.Text || !item.UserItem || !FileExist(path.c_str())) return;
  const std::optional<AnsiString> bytes = ReadFileBytes(path);
  try {
    if (!bytes) throw EReadError("Stream read error");
    if (!bytes->empty() && std::uint8_t((*bytes)[0]) > kTextStackVersion)
      ShowMessageBox("Soubor se zásobníkem textů obsahuje chybná data\n nebo se jendá o novou verzi"_cp, "Chyba!",
                     MB_ICONWARNING);
    const std::string_view block = StackTextBlock(*bytes, item.Position, item.Size);
    auto text = std::make_unique<TMemoryStream>();
    text->WriteBuffer(block.data(), block.size());
    text->SetPosition(0);
    item.Text = std::move(text);
  } catch (const EReadError&) {
    ShowMessageBox("Soubor se zásobníkem textů obsahuje chybná data"_cp, "Chyba!", MB_ICONWARNING);
  }
}

void TTextStackFile::Save() {
  if (!userFileRead_) return;
  const AnsiString path = UserFile("zasobnik.dat");
  const AnsiString backup = UserFile("zasobnik.bak");
  RemoveIfThere(backup);
  if (FileExist(path.c_str())) KXCopyFile(path.c_str(), backup.c_str(), true);
  std::vector<TPolozkaZasobniku*> userItems;
  bool changed = FullRewrite;
  for (int i = 0; i < Count(); ++i) {
    TPolozkaZasobniku& item = GetItem(i);
    if (!item.UserItem) continue;
    changed = changed || item.Modified;
    userItems.push_back(&item);
  }
  if (!changed) return;
  // The file is written whole: every text it keeps must be in memory first.
  for (int i = 0; i < Count(); ++i)
    if (GetItem(i).UserItem && !GetItem(i).Text) LoadItemText(i);
  std::uint32_t indexOffset = 0;
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> before = [&] {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places;
    for (const TPolozkaZasobniku* item : userItems) places.emplace_back(item->Position, item->Size);
    return places;
  }();
  const AnsiString bytes = WriteUserStack(userItems, indexOffset);
  try {
    SaveFileReplacing(path, bytes);
  } catch (const std::exception& failure) {
    // The items keep the places of the file that is still there.
    for (std::size_t i = 0; i < userItems.size(); ++i) std::tie(userItems[i]->Position, userItems[i]->Size) = before[i];
    ShowMessageBox(failure.what(), "Chyba", MB_ICONWARNING);
    return;
  }
  UserIndexOffset = indexOffset;
  FullRewrite = false;
  for (TPolozkaZasobniku* item : userItems) item->Modified = false;
}

void TTextStackFile::ImportFromFile(const AnsiString& path) {
  if (!FileExist(path.c_str())) return Inform("Soubor se zásobníkem textů neexistuje.\n"_cp);
  const std::optional<AnsiString> bytes = ReadFileBytes(path);
  if (!bytes) return Inform("Soubor se zásobníkem textů nelze otevřít.\nPravděpodobně je otevřen v jiném programu.\n"_cp);
  std::vector<TPolozkaZasobniku> read;
  bool damaged = bytes->empty() || (std::uint8_t((*bytes)[0]) != 3 && std::uint8_t((*bytes)[0]) != 4);
  const bool version3 = !damaged && std::uint8_t((*bytes)[0]) == 3;
  if (!damaged) {
    try {
      ReadUserStack(*bytes, GetTimeStamp(), read);
    } catch (const std::exception&) {
      damaged = true;
    }
  }
  for (TPolozkaZasobniku& item : read) {
    try {
      const std::string_view block = StackTextBlock(*bytes, item.Position, item.Size);
      item.Text = std::make_unique<TMemoryStream>();
      item.Text->WriteBuffer(block.data(), block.size());
      item.Text->SetPosition(0);
    } catch (const EReadError&) {
      damaged = true;
      break;
    }
    // An older file's keys mean nothing to this program: its items belong to no context.
    item.Context = version3 ? 0xFFFF : MapImportedContextKey(item.Context);
    if (version3) item.Default = false;
    item.UserItem = true;
    item.Modified = true;
    AddItem(std::move(item));
  }
  if (damaged)
    Inform("Soubor se zásobníkem textů obsahuje chybná data.\nZkuste vyhledat záložní kopii, případně poté kontaktujte firmu Corvina-Ard."_cp);
}
