/*
 * Makes a PDF name from a proceeding number and cuts an appraisal's path down to its folder, which
 * keeps its last separator so that the name can be appended directly.
 */
#include "appraisal/identification/listing/DeedDownloadFile.h"

#include "appraisal/document/common/FileNameText.h"

#include <string>

AnsiString DeedPdfName(const AnsiString& proceedingNumber) {
  AnsiString number = proceedingNumber;
  SanitizeFileNameChars(number);
  const AnsiString bare = BareFileName(number, "");
  // These names would mean a folder.
  if (bare.empty() || bare == "." || bare == "..") return {};
  return bare + ".pdf";
}

AnsiString DeedPdfFolder(const AnsiString& appraisalFile) {
  const std::string::size_type slash = appraisalFile.find_last_of("/\\");
  if (slash == std::string::npos) return "./";
  return appraisalFile.substr(0, slash + 1);
}
