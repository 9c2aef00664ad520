/*
 * Releases the held file, builds the whole body in memory and only then replaces the file. A
 * failure on the way reopens the file if it was held before, and rethrows. Success tries to reopen
 * it in either case.
 */
#include "KXDocument.h"

#include "DocumentFileSaving.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

void TKXDocument::WriteToFile(const TKXString& name) {
  if (!name.IsEmpty()) fileName_ = name;
  if (fileName_.IsEmpty()) return;
  const bool held = fileStream_ != nullptr;
  fileStream_.reset();
  try {
    TDocumentReplacement replacement(fileName_, keepBackup_);
    TMemoryStream image;
    BuildDocumentImage(*this, image, fileName_);
    replacement.Prepare();
    ReplaceDocumentFile(fileName_, image.Memory(), std::size_t(image.GetSize()));
  } catch (...) {
    // The last good file is still in place and still the document's: hold it again.
    if (held) ReopenAfterWrite();
    throw;
  }
  written_ = true;
  autoSaveStream_.reset();
  ReopenAfterWrite();
  // Comes after the reopening because the check reads through GetFileStream.
  if (!CheckCRC())
    throw EKXException(
        "Došlo k chybě při ukládání dokumentu. Soubor dokumentu se nepodařilo korektně uložit.\r\n"
        "Chyba: Chybný kontrolní součet (CRC)"_cp);
}
