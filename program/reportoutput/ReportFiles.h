#pragma once

#include "PdfDocumentInfo.h"

#include "platform/rtl/text/AnsiString.h"

class TWPDocument;
class TWPHeaderFooters;
class TWPRichText;

// Writes the pages of a text to a PDF file through the durable save, its pictures at the JPEG
// quality (1 to 100); raises Exception (or a file error) when it cannot be made or written.
void WriteReportPdf(const TWPDocument& report, const TWPHeaderFooters& headerFooters, const AnsiString& path,
                    const TPdfDocumentInfo& info, int jpegQuality);
// A text as RTF with the headers and footers of its odd pages (RTF keeps one of each), their
// page numbers as fields and their other fields as text.
AnsiString ReportRtfText(const TWPRichText& report, const TWPHeaderFooters* headerFooters);
// Writes that RTF to the file.
void WriteReportRtf(const TWPRichText& report, const TWPHeaderFooters* headerFooters, const AnsiString& path);

// The path with the extension of its last part replaced (or added).
AnsiString ChangeFileExtension(const AnsiString& path, const char* extension);
