#pragma once

#include "PdfDocumentInfo.h"
#include "PdfPictureQuality.h"

#include "platform/rtl/text/AnsiString.h"

class TKXReview;
class TReportOutputHost;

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

  // Before any output of the appraisal: no copy number, the appraisal's own number, and the
  // number symbols of the print options in the report engine.
  void SetPrintTexts(TKXReview& review);

  TPdfDocumentInfo PdfInfo;
  // The JPEG quality of the pictures in the PDF, in percent: each PDF takes it from the option
  // "Program"."Kvalita PDF", and keeps the last one when the option names none.
  int PdfPictureQuality = kDefaultPdfJpegQuality;

 private:
  void WriteRtfOutput(TKXReview& review, bool openExternally);
  AnsiString TargetFileName(const AnsiString& knownName, bool askOverwrite, bool pdf);

  TReportOutputHost& host_;
  // The file the last PDF went to.
  AnsiString writtenPdf_;
};
