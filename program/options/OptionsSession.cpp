/*
 * Edits the options on an owned copy: resets touch only the copy, Apply assigns it to the options
 * root, and Changed compares both in their stored form, byte by byte.
 */
#include "program/options/OptionsSession.h"

#include "program/options/OptionsPages.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "platform/rtl/files/Stream.h"

namespace {

AnsiString StoredBytesOfOptions(TKXDataObject& options) {
  TMemoryStream stream;
  options.Write(&stream);
  return stream.Bytes();
}

}  // namespace

TOptionsSession::TOptionsSession(TKXDataObject* workingCopy)
    : copy_(workingCopy ? workingCopy : CreateOptionsWorkingCopy()) {}

// Defined here because unique_ptr needs the complete type to delete the copy, and the header only
// declares it.
TOptionsSession::~TOptionsSession() = default;

TKXDataObject* TOptionsSession::Copy() const { return copy_.get(); }

void TOptionsSession::Apply() {
  OptionsRoot()->Assign(copy_.get());
}

bool TOptionsSession::Changed() const {
  return StoredBytesOfOptions(*copy_) != StoredBytesOfOptions(*OptionsRoot());
}

void TOptionsSession::ResetPage(int pageIndex) {
  const auto pages = OptionsPages();
  // Ignores indices outside the table and pages without a dataPath.
  if (pageIndex < 0 || std::size_t(pageIndex) >= pages.size() || !*pages[std::size_t(pageIndex)].dataPath) return;
  ResetOptionGroup(copy_.get(), pages[std::size_t(pageIndex)].resetGroup);
}

void TOptionsSession::ResetAll() { ResetOptionGroup(copy_.get(), ogOptions); }
