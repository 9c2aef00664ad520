#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>
#include <vector>

class TKXDataObject;
class TKXReview;

// The document of an inspection protocol: the templates "Protokol" filled with the protocol,
// its appraisal and the options, written as a PDF for the banks' senders or opened for the
// appraiser to read, edit and print.

// The page of the document, in twips: A4 and the margins.
struct ProtocolPageSetup {
  std::int32_t width = 11906;
  std::int32_t height = 16838;
  std::int32_t left = 0, right = 0, top = 0, bottom = 0;
};

// What the document needs of the program's main window: its report engine, its PDF writer and
// its text-document windows. The main window installs them; without them nothing is made.
class TProtocolDocumentServices {
 public:
  virtual ~TProtocolDocumentServices() = default;
  // The report (RTF) of the templates named "Protokol" under the profile, with the data
  // objects pushed in their order; empty when the templates made nothing.
  virtual AnsiString RunProtocolTemplates(const std::vector<TKXDataObject*>& objects, std::int32_t profile) = 0;
  // Writes the report as a PDF with the page, the headers and footers of the page options,
  // its pictures at the JPEG level (1 lowest to 5 best; none keeps the writer's quality) and its
  // TrueType fonts embedded; throws std::exception when the file cannot be made.
  virtual void WriteProtocolPdf(const AnsiString& rtf, const ProtocolPageSetup& page, std::optional<int> jpegLevel,
                                const AnsiString& file) = 0;
  // Opens the report in a new text-document window that remembers the appraisal.
  virtual void OpenProtocolText(const AnsiString& rtf, const ProtocolPageSetup& page, TKXReview& review) = 0;
  // The message window of the long step.
  virtual void ShowProgress(const AnsiString& text) = 0;
  virtual void HideProgress() = 0;
};

// Installs the services (null: none) and returns the ones they replace.
TProtocolDocumentServices* InstallProtocolDocumentServices(TProtocolDocumentServices* services);

// The JPEG level of the PDF's pictures from "Kvalita PDF": 0 gives 5, 1 gives 4, ... 4 gives 1;
// any other value keeps the writer's.
std::optional<int> ProtocolPdfJpegLevel(std::uint8_t option);

// The page from the page options (margins in centimetres); the document window of
// methodology 31 has margins 1, 1, 0.9 and 0.8 cm instead.
ProtocolPageSetup ProtocolPageOf(TKXDataObject& pageOptions, std::int16_t methodology, bool documentWindow);

// Before the document window opens: the pages of the attachments marked "Příloha" (an empty
// count adds nothing) become "Pocet stran priloh P", the protocol's "Text" takes the "Text" of
// the last entry with files, and every file's kind flags follow its "Druh podkladu".
std::uint32_t PrepareProtocolAttachments(TKXDataObject& protocol);

// Fills the templates with the protocol of the appraisal and writes the PDF. False when the
// templates made nothing (no message) or the file could not be written (the message
// "Do souboru ... nelze zapsat ..." was shown). The flag is not used; callers pass true.
bool BuildProtocolPdf(TKXDataObject& protocol, TKXReview& review, bool flag, const AnsiString& fileName);

// "Prohlédnout/Upravit dohlídku": the document in a text-document window, the attachments'
// summary and the supervision's contractor written into the protocol first.
void OpenProtocolDocument(TKXDataObject& protocol, TKXReview& review);
