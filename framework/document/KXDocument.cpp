/*
 * Supplies the plain base answers that subclasses override, and manages the kept-open file.
 * OpenForWriting is the one place here that acquires the stream, while OpenStream and
 * ReopenAfterWrite turn its failure into the read-only flag. CloseStream leaves that flag alone.
 */
#include "KXDocument.h"

#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

_class_description* TKXDocument::class_desc = nullptr;

void TKXDocument::RegisterClass() {
  class_desc = TKXClass::RegistryClass("TKXDocument", "TKXBasic", nullptr, nullptr);
}

TKXDocument::TKXDocument() = default;

// The auto-save image, its target and error report, and the change count also start fresh in the
// copy.
TKXDocument::TKXDocument(const TKXDocument& other)
    : TKXBasic(other),
      fileName_(other.fileName_),
      readOnly_(other.readOnly_),
      keepBackup_(other.keepBackup_),
      restored_(other.restored_),
      written_(other.written_),
      window_(other.window_) {}

TKXDocument::~TKXDocument() = default;

_class_description* TKXDocument::_get_class_desc() const { return class_desc; }

bool TKXDocument::CheckCRC() { return true; }
TKXString TKXDocument::GetFileName() { return fileName_; }
TKXString TKXDocument::GetExtension() { return TKXString(); }
TKXString TKXDocument::GetFilter() { return TKXString("Všechny soubory (*.*)|*.*"_cp); }
TKXString TKXDocument::GetTitle() { return TKXString("soubor"); }
TKXString TKXDocument::GetWindowCaption() { return fileName_; }

void TKXDocument::OpenStream() {
  if (fileName_.IsEmpty() || !FileExist(fileName_)) return;
  if (!OpenForWriting()) readOnly_ = true;
}

void TKXDocument::CloseStream() { fileStream_.reset(); }

bool TKXDocument::OpenForWriting() {
  try {
    // The new stream is built before the old one is released, so a file still held here would
    // clash with its own lock.
    fileStream_ = std::make_unique<TFileStream>(AnsiString(fileName_), fmOpenReadWrite | fmShareDenyWrite);
    return true;
  } catch (const Exception&) {
    fileStream_.reset();
    return false;
  }
}

void TKXDocument::ReopenAfterWrite() {
  // Unlike OpenStream, success here also clears an earlier read-only flag.
  readOnly_ = !OpenForWriting();
}

TKXString BackupFileName(const TKXString& path) { return ReplaceExtension(path, ".bak"); }
