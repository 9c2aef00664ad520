#pragma once

#include "PdfDocumentInfo.h"

#include "platform/rtl/text/AnsiString.h"

class TKXReview;
class TReportOutputHost;
class TWPHeaderFooters;
class TWPDocument;
class TWPRichText;

// The report leaving the program as a file: RTF, RTF opened in the desktop's editor, or PDF.
// Each output works on the appraisal it is given or, for the menu commands, the active
// document of its host, and sets the page fields' texts and the number symbols from that
// appraisal, so that a report never shows what an earlier one left behind.
class TReportOutput {
 public:
  explicit TReportOutput(TReportOutputHost& host) : host_(host) {}

  // Writes a PDF of the appraisal (null: the active document, an appraisal or a text
  // document) to the file name with its extension made ".pdf", or to the name the user
  // chooses; true when the file was written. With noOverwriteQuestion an existing file is
  // replaced without asking. Shows its own failure messages.
  bool CreatePdf(TKXReview* review, bool noOverwriteQuestion, const AnsiString& fileName, bool embedFonts);
  // "Výstup do RTF ...", "Otevřít externě" and "Výstup do PDF ...".
  void MRTFClick();
  void BWordClick();
  void MPDFClick();

  TPdfDocumentInfo PdfInfo;

 private:
  void SetPrintTexts(TKXReview& review);
  void WriteRtfOutput(TKXReview& review, bool openExternally);
  AnsiString TargetFileName(const AnsiString& knownName, bool askOverwrite, bool pdf);

  TReportOutputHost& host_;
};

// Writes the pages of a text to a PDF file through the durable save; raises Exception (or a
// file error) when it cannot be made or written.
void WriteReportPdf(const TWPDocument& report, const TWPHeaderFooters& headerFooters, const AnsiString& path,
                    const TPdfDocumentInfo& info);
// Writes a text as RTF with the headers and footers of its odd pages (RTF keeps one of each),
// their page numbers as fields and their other fields as text.
void WriteReportRtf(const TWPRichText& report, const TWPHeaderFooters* headerFooters, const AnsiString& path);

// The path with the extension of its last part replaced (or added).
AnsiString ChangeFileExtension(const AnsiString& path, const char* extension);
