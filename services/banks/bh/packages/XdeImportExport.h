#pragma once

#include "services/banks/bh/packages/XdePackageReader.h"
#include "platform/rtl/system/Exception.h"

#include <functional>
#include <vector>

// Saving a received package's parts into the bank's archive folders. Every file is saved
// durably; a file of the same name is replaced only when the user agrees.

// Asked before a file of that name is replaced; false keeps it and ends the export.
using TXdeReplaceQuestion = std::function<bool(const AnsiString& path)>;

// The export ended because the user kept an existing file; nothing is reported.
class EXdeExportDeclined : public Exception {
 public:
  using Exception::Exception;
};

// The folder with a separator after it, when it has none; raises Exception for no folder, so
// that nothing is saved where the user did not choose.
AnsiString XdeFolderWithSeparator(const AnsiString& folder);

// Saves the PDF and its signature as "<package name>.pdf" and ".pdf.p7s" in the folder, and
// the ".pos" file with its signature when the package holds both. Returns the ".pos" file's
// path, or the PDF's when no ".pos" file was saved. Raises Exception when the package has no
// PDF or a file cannot be saved, EXdeExportDeclined when the user keeps a file.
AnsiString ExportXdePosAndPdf(const AnsiString& folder, const AnsiString& packagePath,
                              const TXdePackageEntries& entries, const TXdeReplaceQuestion& replace);

// For each contract number saves the PDF and the supervision XML as
// "EXTERNI/E<number>_<timestamp>.pdf" and ".xml" under the folder (the folder "EXTERNI" made
// when missing). Returns the last PDF's path; raises as above.
AnsiString ExportXdeXmlAndPdf(const AnsiString& folder, const std::vector<AnsiString>& contractNumbers,
                              const AnsiString& timestamp, const AnsiString& processor,
                              const TXdePackageEntries& entries, const TXdeReplaceQuestion& replace);
