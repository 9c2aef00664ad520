#pragma once

#include "platform/rtl/text/AnsiString.h"

// The rules of the PDF and Word pages that need no window: which files they take, and the name
// under which an embedded document is written out for another program.

enum class TDocumentPageType { Pdf, Word };

// Whether the file's extension, whatever its case, is one the page takes: "PDF" for a PDF page,
// "DOC" or "DOCX" for a Word page.
bool AcceptsDocumentFile(TDocumentPageType type, const AnsiString& path);

// The name the embedded copy is written under: the stored name's last part with every
// character a file name must not hold replaced, its extension forced to the page's (".pdf";
// ".docx" when the stored name ends so, ".doc" otherwise), so that a name taken from an
// appraisal neither leads out of the folder nor hands another program another type.
AnsiString DocumentCopyName(TDocumentPageType type, const AnsiString& storedName);
