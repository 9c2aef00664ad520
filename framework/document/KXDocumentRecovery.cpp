#include "KXDocument.h"

#include "KXDocumentShell.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/DurableFileStream.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>

namespace {

// The stored file name decides where the restored document's next save writes: it is taken
// over only when the user agrees; an unattended answer declines.
bool ConfirmStoredFileName(const TKXString& storedName) {
  if (storedName.IsEmpty()) return false;
  TKXString question("Obnovovaný dokument byl naposledy uložen do souboru\r\n"_cp);
  question += storedName;
  question += "\r\nMá se dokument i nadále ukládat do tohoto souboru?"_cp;
  return ShowMessageBox(AnsiString(question), "Upozornění"_cp,
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL) == IDYES;
}

std::unique_ptr<TKXDocument> CreateNamedDocument(TStream& file) {
  TKXString className;
  className.Read(&file);
  std::unique_ptr<TKXBasic> object = TKXClass::CreateChecked(className, TKXClass(TKXDocument::class_desc));
  return std::unique_ptr<TKXDocument>(static_cast<TKXDocument*>(object.release()));
}

}  // namespace

void TKXDocument::WriteRecoveryHeader(TStream* stream) {
  GetName().Write(stream);
  fileName_.Write(stream);
}

// The body is streamed into a file beside the target, not into memory (this write serves the
// emergency save when memory runs out), and only the complete file replaces the target: a
// failure leaves the previous recovery file whole.
void TKXDocument::WriteToFileWH(const TKXString& path) {
  TDurableFileStream file{AnsiString(path)};
  WriteRecoveryHeader(&file);
  Write(&file);
  file.Commit();
}

TKXDocument* LoadDocumentFile(const TKXString& path) {
  auto file = std::make_unique<TFileStream>(AnsiString(path), fmOpenReadWrite | fmShareDenyWrite);
  std::unique_ptr<TKXDocument> document;
  try {
    document = CreateNamedDocument(*file);
    TKXString storedName;
    storedName.Read(file.get());
    document->fileStream_ = std::move(file);
    document->Read(document->fileStream_.get());
    document->fileStream_.reset();
    if (ConfirmStoredFileName(storedName)) document->fileName_ = storedName;
    document->window_ = document->CreateDocumentWindow();
  } catch (...) {
    return nullptr;
  }
  if (!document->window_) return nullptr;
  TKXDocument* restored = document.release();
  restored->RegisterAndShowWindow();
  return restored;
}
