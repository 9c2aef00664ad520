/*
 * Covers the file side of a REV export: choosing the target, gathering entries in memory, writing
 * them out once, and reading the appraisal's own file while it is open. Failures of reading or
 * adding come back as false or nothing for the caller to report, while a failed save tells the
 * user itself.
 */
#include "services/banks/hs/RevArchive.h"

#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace {

// The error_code form does not throw when removal fails, and a file that is not there is no error,
// so this can be called at any stage of an export.
void RemoveRevArchiveFile(const AnsiString& path) {
  std::error_code error;
  std::filesystem::remove(NativePath(path), error);
}

}  // namespace

std::optional<AnsiString> ChooseRevArchivePath(TBankServices& services, const AnsiString& zipName) {
  TKXDataObject* folders = OptionGroup(ogAdresar);
  const AnsiString folder = folders ? AnsiString(folders->GetString("Adresar")) : AnsiString();
  // The same variable carries the suggested name into the dialog and the chosen path out of it.
  AnsiString path(TrimExtension(TKXString(zipName)));
  if (!services.ChooseSaveFileIn("Export odhadu pro systém REV"_cp, folder, "*.ZIP",
                                 "Archiv (*.zip)|*.zip|Všechny soubory (*.*)|*.*"_cp, path))
    return std::nullopt;
  RemoveRevArchiveFile(path);
  return path;
}

bool TRevArchive::AddFile(const AnsiString& path) {
  std::optional<std::string> bytes = ReadDeliveryFile(path);
  // The test of bytes comes first, so an unreadable file adds no entry.
  return bytes && Add(path, std::move(*bytes));
}

bool TRevArchive::Add(const AnsiString& name, std::string bytes) {
  try {
    // The writer reports a refused entry by throwing, which is turned into false here.
    writer_.Add(name, std::move(bytes));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TRevArchive::Save() {
  try {
    writer_.SaveTo(path_);
    return true;
  } catch (const std::exception& error) {
    // A write that broke off may have left part of a file, so it goes before the message waits for
    // the user.
    Discard();
    ShowMessageBox("Archiv pro systém REV nelze uložit do souboru "_cp + path_ + ".\r\n\r\n" + AnsiString(error.what()),
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
}

void TRevArchive::Discard() { RemoveRevArchiveFile(path_); }

std::optional<std::string> HeldAppraisalFileBytes(TKXReview& appraisal) {
  TFileStream* held = appraisal.GetFileStream();
  if (!held) {
    // The qualified call takes the base document's file name even where a derived class overrides
    // it.
    const TKXString path = appraisal.TKXDocument::GetFileName();
    if (path.IsEmpty()) return std::nullopt;
    return ReadDeliveryFile(AnsiString(path));
  }
  try {
    // Copying moves the position of the stream shared with the document, so it is noted first and
    // put back afterwards.
    const std::int64_t position = held->GetPosition();
    TMemoryStream copy;
    copy.LoadFromStream(*held);
    held->SetPosition(position);
    return std::string(copy.Memory(), std::size_t(copy.GetSize()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
