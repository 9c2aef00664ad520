#include "KXDocument.h"

#include "DocumentFileSaving.h"

#include "core/errors/KXExceptionReport.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <exception>

namespace {

// The report of the failure being handled, in the form of a fault report. Only text is made
// here: the flush runs on the auto-save worker, which must not show anything.
TKXString DescribeCurrentFailure() {
  try {
    throw;
  } catch (const Exception& failure) {
    LanguageExceptionPointers pointers(failure);
    return FormatExceptionReport(pointers.Get());
  } catch (const std::exception& failure) {
    const Exception wrapped(failure.what());
    LanguageExceptionPointers pointers(wrapped);
    return FormatExceptionReport(pointers.Get());
  } catch (...) {
    const Exception wrapped("");
    LanguageExceptionPointers pointers(wrapped);
    return FormatExceptionReport(pointers.Get());
  }
}

}  // namespace

void TKXDocument::WriteToAutoSaveStream(const TKXString&) {
  autoSaveName_.Clear();
  autoSaveChangeCount_ = changeCount_;
  autoSaveStream_ = std::make_unique<TMemoryStream>();
  Write(autoSaveStream_.get());
  autoSaveStream_->SetPosition(0);
}

void TKXDocument::WriteToAutoSaveStreamWH(const TKXString& path) {
  autoSaveName_ = path;
  autoSaveChangeCount_ = changeCount_;
  autoSaveStream_ = std::make_unique<TMemoryStream>();
  WriteRecoveryHeader(autoSaveStream_.get());
  Write(autoSaveStream_.get());
  autoSaveStream_->SetPosition(0);
}

void TKXDocument::FlushAutoSaveStream() {
  if (!autoSaveStream_) return;
  const std::unique_ptr<TMemoryStream> image = std::move(autoSaveStream_);
  const char* data = image->Memory();
  const auto size = std::size_t(image->GetSize());
  autoSaveError_.Clear();
  if (!autoSaveName_.IsEmpty()) {
    // A recovery file: a failure leaves the previous one and is not reported. The document
    // itself is not saved by it, so it keeps asking to be saved when its window closes.
    try {
      ReplaceDocumentFile(autoSaveName_, data, size);
    } catch (...) {
    }
    return;
  }
  const bool held = fileStream_ != nullptr;
  fileStream_.reset();
  try {
    if (!fileName_.IsEmpty()) {
      PrepareDocumentReplacement(fileName_, keepBackup_);
      ReplaceDocumentFile(fileName_, data, size);
      // A change stored after the image was made is not in the file.
      if (changeCount_ == autoSaveChangeCount_) written_ = true;
    }
  } catch (...) {
    autoSaveError_ = DescribeCurrentFailure();
  }
  // Whether or not the write went through, the file in place is the document's.
  if (held) ReopenAfterWrite();
}

void TKXDocument::ShowAutoSaveError() {
  if (autoSaveError_.IsEmpty()) return;
  const AnsiString report(autoSaveError_);
  autoSaveError_.Clear();
  ShowMessageBox(report, "Nastala vyjímka"_cp, MB_TASKMODAL | MB_ICONERROR);
}
