/*
 * Works out where a downloaded deed is stored: a file name from the proceeding number, the
 * appraisal's own folder, and a path not yet taken.
 */
#include "identification/listing/DeedDownloadFile.h"

#include "document/common/FileNameText.h"
#include "platform/rtl/files/DurableFile.h"
#include "platform/rtl/files/NativePath.h"

#include <string>

AnsiString DeedPdfName(const AnsiString& proceedingNumber) {
  AnsiString number = proceedingNumber;
  SanitizeFileNameChars(number);
  const AnsiString bare = BareFileName(number, "");
  // An empty result tells the caller that the number gives no usable name; "." and ".." would mean
  // folders.
  if (bare.empty() || bare == "." || bare == "..") return {};
  return bare + ".pdf";
}

AnsiString DeedPdfFolder(const AnsiString& appraisalFile) {
  const std::string::size_type slash = appraisalFile.find_last_of("/\\");
  if (slash == std::string::npos) return "./";
  // The separator is kept, since FreeDeedPdfPath joins folder and name directly.
  return appraisalFile.substr(0, slash + 1);
}

AnsiString FreeDeedPdfPath(const AnsiString& folder, const AnsiString& name) {
  // Cuts ".pdf", so the name must end in it. If "V-1.pdf" is taken, "V-1 (2).pdf" is tried next.
  const AnsiString stem = name.substr(0, name.size() - 4);
  AnsiString path = folder + name;
  for (int copy = 2; filesys::NameTaken(NativePath(path)); ++copy) path = folder + stem + " (" + std::to_string(copy) + ").pdf";
  return path;
}
