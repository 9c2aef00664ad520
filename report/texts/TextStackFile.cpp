/*
 * Reads the maker's and the user's items into one list, repairs or imports where needed, and
 * writes the user's part back. Load takes the maker's file first, then the user's; damage there
 * leads to Recover, which may start the reading over from the backup. The user's texts stay on
 * disk, known by Position and Size, until LoadItemText fetches them. Save builds the new file in
 * memory and then replaces the old one. It relies on userFileRead_ for permission, on
 * UserIndexOffset for the place to append at and on FullRewrite to start anew.
 */
#include "TextStackFile.h"

#include "LegacyTextStack.h"
#include "TextStackFormat.h"

#include "core/classes/KXBasic.h"
#include "core/system/KXFiles.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXDocumentShell.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <optional>
#include <vector>

namespace {

// The file's bytes; none when it cannot be read.
std::optional<AnsiString> ReadFileBytes(const AnsiString& path) {
  // An empty file still gives a value, an empty string; only a stream error gives none.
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

// The program's message window while the older generation's texts are converted.
class TLegacyImportNotice {
 public:
  // Shown on construction and hidden on destruction, so the window also goes away when the import
  // returns early or throws.
  TLegacyImportNotice() {
    if (TKXDocumentShell* shell = GetDocumentShell()) shell->ShowMessageWindow("Importuje se seznam textů ..."_cp);
  }
  ~TLegacyImportNotice() {
    if (TKXDocumentShell* shell = GetDocumentShell()) shell->HideMessageWindow();
  }
  // A copy would hide the window when it dies, while the import is still running.
  TLegacyImportNotice(const TLegacyImportNotice&) = delete;
  TLegacyImportNotice& operator=(const TLegacyImportNotice&) = delete;
};

AnsiString LegacyFontName() {
  return Globals && Globals->CEFonts ? AnsiString("Times New Roman CE") : AnsiString("Times New Roman");
}

}  // namespace

TTextStackFile::TTextStackFile(AnsiString programFolder, AnsiString userFolder)
    : programFolder_(std::move(programFolder)), userFolder_(std::move(userFolder)) {}

void TTextStackFile::Load() {
  // After an unreadable maker's file userFileRead_ is not set by this pass, and Save would not
  // store the converted items, so the import is not offered.
  if (LoadStackFiles()) ImportLegacyTextStack();
}

bool TTextStackFile::LoadStackFiles() {
  const AnsiString makerFile = programFolder_ + "kxzasobnik.dat";
  // An installation without the maker's snippets still keeps the user's.
  if (FileExist(makerFile.c_str())) {
    const std::optional<AnsiString> maker = ReadFileBytes(makerFile);
    if (!maker) return false;
    try {
      // When the reading throws, the assignment does not happen and MakerIndexOffset keeps its
      // former value. The exception for a newer version is not caught here and leaves Load.
      MakerIndexOffset = ReadMakerStack(*maker, items_).IndexOffset;
    } catch (const EReadError&) {
      // The shipped file ends early: the snippets read so far stay.
    }
  }
  // Five bytes are the version byte and the four-byte index offset, the earliest place an index
  // can have. It is set again on each pass, since Recover may call this method a second time.
  UserIndexOffset = 5;
  LoadUserFile();
  return true;
}

void TTextStackFile::LoadUserFile() {
  const AnsiString path = UserFile("zasobnik.dat");
  if (!FileExist(path.c_str())) {
    // A missing file counts as read, otherwise the first save could not create it.
    userFileRead_ = true;
    return;
  }
  const std::optional<AnsiString> bytes = ReadFileBytes(path);
  // The flag stays clear here, which keeps Save from replacing a file whose items are not in the
  // list.
  if (!bytes) return;
  try {
    // Items go straight into the list as they are read, so those before the damage are still there
    // when the handler runs.
    UserIndexOffset = ReadUserStack(*bytes, GetTimeStamp(), items_).IndexOffset;
    userFileRead_ = true;
  } catch (const std::exception&) {
    // Must come before Recover, which renames the file that LoadItemText would read.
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
      // The block is checked before the stream is created, so a bad one leaves the item's Text
      // null.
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
  // Frees the name for the rename; an earlier damaged file is given up for the new one.
  RemoveIfThere(setAside);
  KXRenameFile(damaged, setAside, true);
  if (FileExist(backup.c_str())) {
    Inform("Soubor se zásobníkem textů obsahuje chybná data.\nBude otevřen soubor se záložní kopií.\nKontaktujte prosím firmu Corvina-Ard."_cp);
    // Once renamed, the backup is gone from its old name, so if it proves damaged too, the next
    // Recover takes the branch below instead of repeating this one.
    KXRenameFile(backup, damaged, true);
    // Drops the maker's items as well, because LoadStackFiles reads both files again and would
    // double them.
    items_.clear();
    LoadStackFiles();
    return;
  }
  Inform("Soubor se zásobníkem textů obsahuje chybná data.\nKontaktujte prosím firmu Corvina-Ard."_cp);
  // The damaged file is set aside: the items read from it are written anew at the next save.
  userFileRead_ = true;
  FullRewrite = true;
}

void TTextStackFile::ImportLegacyTextStack() {
  const AnsiString legacy = UserFile("txr.gcl");
  if (!FileExist(legacy.c_str())) return;
  if (ShowMessageBox("Byl nalezen soubor programu TXR2000 se zásobníkem textů.\n Chcete jej převést do programu Taxaro?"_cp,
                     "Informace", MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return;
  // Created after the question, so the window appears only when the user agreed to convert.
  const TLegacyImportNotice notice;
  std::vector<TLegacyText> texts;
  try {
    const std::optional<AnsiString> bytes = ReadFileBytes(legacy);
    if (!bytes) throw EReadError("Stream read error");
    if (!HasLegacySignature(*bytes)) {
      ShowMessageBox("Soubor se zásobníkem textů je poškozen"_cp, "Chyba", MB_ICONERROR);
      return;
    }
    texts = ReadLegacyTextStack(*bytes);
  } catch (const EReadError& failure) {
    // Nothing of a damaged file is taken: it stays, and the next start offers it again.
    ShowMessageBox(failure.Message(), "Chyba", MB_ICONERROR);
    return;
  }
  const AnsiString font = LegacyFontName();
  // A text of unknown kind is reported but still gives its items, with the name and an empty text.
  for (const TLegacyText& text : texts) {
    if (text.Kind == TLegacyBlockKind::Unknown)
      ShowMessageBox("Nalezen neznámý formát"_cp, "Chyba", MB_ICONERROR);
    const AnsiString rtf = text.Kind == TLegacyBlockKind::Unknown ? AnsiString() : ConvertLegacyText(text, font);
    // An item owns its stream, so a text listed for three contexts becomes three items with a copy
    // each.
    for (std::uint16_t context : text.Contexts) {
      TPolozkaZasobniku item;
      item.Name = text.Name;
      item.Text = std::make_unique<TMemoryStream>();
      item.Text->WriteBuffer(rtf.data(), rtf.size());
      item.Text->SetPosition(0);
      item.Position = 0;
      item.Size = std::uint32_t(rtf.size());
      item.Context = context;
      item.TimeStamp = std::int32_t(GetTimeStamp());
      // The text has no place in the user's file yet; this mark makes Save write its block and set
      // the Position, 0 until then.
      item.Modified = true;
      item.UserItem = true;
      AddItem(std::move(item));
    }
  }
  // Reached only after the items are in the list. Moving the file away keeps the next Load from
  // offering it again.
  const AnsiString converted = UserFile("txr_gcl.bak");
  RemoveIfThere(converted);
  KXRenameFile(legacy, converted, true);
}

void TTextStackFile::LoadItemText(int index) {
  TPolozkaZasobniku& item = GetItem(index);
  const AnsiString path = UserFile("zasobnik.dat");
  // A maker's item is left alone because its Position counts within the maker's file, not this
  // one.
  if (item.Text || !item.UserItem || !FileExist(path.c_str())) return;
  const std::optional<AnsiString> bytes = ReadFileBytes(path);
  try {
    if (!bytes) throw EReadError("Stream read error");
    // A newer version only brings a warning; the block is still looked up by the item's Position
    // and Size.
    if (!bytes->empty() && std::uint8_t((*bytes)[0]) > kTextStackVersion)
      ShowMessageBox("Soubor se zásobníkem textů obsahuje chybná data\n nebo se jendá o novou verzi"_cp, "Chyba!",
                     MB_ICONWARNING);
    const std::string_view block = StackTextBlock(*bytes, item.Position, item.Size);
    auto text = std::make_unique<TMemoryStream>();
    text->WriteBuffer(block.data(), block.size());
    text->SetPosition(0);
    // The item gets the stream only when it is filled, so after a failure Text is still null and a
    // later call tries again.
    item.Text = std::move(text);
  } catch (const EReadError&) {
    ShowMessageBox("Soubor se zásobníkem textů obsahuje chybná data"_cp, "Chyba!", MB_ICONWARNING);
  }
}

void TTextStackFile::Save() {
  // Without a completed read the list may lack the user's items, and writing it would lose them.
  if (!userFileRead_) return;
  const AnsiString path = UserFile("zasobnik.dat");
  const AnsiString backup = UserFile("zasobnik.bak");
  // The backup is renewed before the check for changes, so even a save that writes nothing
  // refreshes it.
  RemoveIfThere(backup);
  const bool exists = FileExist(path.c_str());
  if (exists) KXCopyFile(path.c_str(), backup.c_str(), true);
  // Pointers into the item list: nothing may be added to or removed from it until the end of this
  // method.
  std::vector<TPolozkaZasobniku*> userItems;
  bool changed = FullRewrite;
  for (int i = 0; i < Count(); ++i) {
    TPolozkaZasobniku& item = GetItem(i);
    if (!item.UserItem) continue;
    changed = changed || item.Modified;
    userItems.push_back(&item);
  }
  if (!changed) return;
  // No old bytes, whether from a rebuild, a missing file or a failed read, means the file is made
  // anew.
  const std::optional<AnsiString> old = exists && !FullRewrite ? ReadFileBytes(path) : std::nullopt;
  const bool append = old && CanAppendUserStack(*old, UserIndexOffset, userItems);
  // A written block needs its text in memory: every block when the file is made anew.
  for (int i = 0; i < Count(); ++i) {
    const TPolozkaZasobniku& item = GetItem(i);
    // Must precede the building of the bytes, which gives the items new Positions that do not fit
    // the file still on disk. When appending, unchanged items keep their blocks and are not
    // loaded.
    if (item.UserItem && !item.Text && (item.Modified || !append)) LoadItemText(i);
  }
  // Both builders change Position and Size through the pointers before anything is on disk, so the
  // old places are kept for a failed write.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> before;
  for (const TPolozkaZasobniku* item : userItems) before.emplace_back(item->Position, item->Size);
  std::uint32_t indexOffset = 0;
  const AnsiString bytes =
      append ? AppendUserStack(*old, UserIndexOffset, userItems, indexOffset) : WriteUserStack(userItems, indexOffset);
  try {
    SaveFileReplacing(path, bytes);
  } catch (const std::exception& failure) {
    // The items keep the places of the file that is still there.
    for (std::size_t i = 0; i < userItems.size(); ++i) std::tie(userItems[i]->Position, userItems[i]->Size) = before[i];
    ShowMessageBox(failure.what(), "Chyba", MB_ICONWARNING);
    return;
  }
  // The marks are cleared only after the file was replaced; after a failure they stand, and the
  // next save tries again.
  UserIndexOffset = indexOffset;
  FullRewrite = false;
  for (TPolozkaZasobniku* item : userItems) item->Modified = false;
}

bool TTextStackFile::ImportFromFile(const AnsiString& path) {
  if (!FileExist(path.c_str())) {
    Inform("Soubor se zásobníkem textů neexistuje.\n"_cp);
    return false;
  }
  const std::optional<AnsiString> bytes = ReadFileBytes(path);
  if (!bytes) {
    Inform("Soubor se zásobníkem textů nelze otevřít.\nPravděpodobně je otevřen v jiném programu.\n"_cp);
    return false;
  }
  // A list of its own lets the items read before the damage be added after the exception. They
  // arrive marked as modified, so the next save writes them.
  std::vector<TPolozkaZasobniku> read;
  bool damaged = false;
  try {
    ReadImportedStack(*bytes, read);
  } catch (const EReadError&) {
    damaged = true;
  }
  for (TPolozkaZasobniku& item : read) AddItem(std::move(item));
  if (damaged)
    Inform("Soubor se zásobníkem textů obsahuje chybná data.\nZkuste vyhledat záložní kopii, případně poté kontaktujte firmu Corvina-Ard."_cp);
  return !damaged;
}
