#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class QPrinter;
class TPdfPages;

// How the PDF and Word pages hand their documents to other programs. The copies they hand over
// lie in a private folder under a name of the page's own type; the hooks let tests watch.

// Opens a file with the program the desktop associates with it; true when the desktop took it.
using TAttachmentOpener = std::function<bool(const AnsiString& path)>;
// Installs an opener (an empty one restores the desktop's) and answers the one it replaces.
TAttachmentOpener SetAttachmentOpener(TAttachmentOpener opener);
bool OpenAttachmentCopy(const AnsiString& path);

// Prints a PDF file; true when it was printed.
using TAttachmentPdfPrinter = std::function<bool(const AnsiString& pdfPath)>;
// Installs a printer (an empty one restores the default printer's) and answers the one it replaces.
TAttachmentPdfPrinter SetAttachmentPdfPrinter(TAttachmentPdfPrinter printer);
// Prints the PDF on the installed printer, by default on the system's default printer; says so
// when there is none or the file is no readable PDF.
bool PrintAttachmentPdf(const AnsiString& pdfPath);

// Draws every page of the document onto its own sheet of the printer, each rendered at the
// printer's resolution (at most 300 dpi) and fitted into the printable area. False when the
// printer cannot be started.
bool PrintPdfPages(const TPdfPages& pages, QPrinter& printer);

// The office program that converts Word documents to PDF ("soffice" on the search path); empty
// when it is not installed.
AnsiString FindOfficeConverter();
// Converts the Word document into a PDF of the same stem in the folder through the office
// program, given its arguments as a list; the PDF's path, or empty when it was not made.
AnsiString ConvertWordToPdf(const AnsiString& converter, const AnsiString& documentPath, const AnsiString& folder);

// Prints an office document (Word or spreadsheet) the way the attachments print: as the PDF the
// office program makes of it in the folder, on the PDF printer. Without the office program the
// document is opened (through open) and the user asked to print it there; a failed conversion
// is reported and nothing printed.
void PrintOfficeDocument(const AnsiString& documentPath, const AnsiString& folder,
                         const std::function<bool(const AnsiString& path)>& open);

// Lets the spreadsheet pages print through PrintOfficeDocument; the program calls it at start-up.
void InstallSpreadsheetPrinting();
