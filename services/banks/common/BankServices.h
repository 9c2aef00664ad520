#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <vector>

class TKXDataObject;
class TKXReview;
class TKXXSDExporter;
class TZipWriter;

// One e-mail a bank's delivery hands to the program's mail route.
struct TBankMail {
  AnsiString recipient;
  AnsiString copy;
  AnsiString subject;
  // Full paths separated by ";" (the last one may end with it too).
  AnsiString attachments;
  AnsiString body;
};

// How the user left the warnings of an XML export: "ANO" (send the output without the listed
// items), "NE" (discard it) or closed the dialog otherwise.
enum class TXmlWarningsAnswer { Send, Discard, Closed };

// How the "Protokol" templates' PDF ended.
enum class TTemplatePdfResult { Written, NoText, NotWritten };

// What the banks' deliveries need of the program around them: its progress window, report
// engine, PDF writer, mail route, XML exporter, save dialog and the desktop. The program installs
// them at start-up; tests install a fake. Texts are in code page 1250.
class TBankServices {
 public:
  virtual ~TBankServices() = default;

  virtual void ShowProgress(const AnsiString& text, const AnsiString& extendedText) = 0;
  virtual void ExtendedProgress(const AnsiString& text) = 0;
  virtual void HideProgress() = 0;
  // The progress window's bar, which follows a long upload: shown, hidden, at a percentage.
  virtual void ProgressBarShow() = 0;
  virtual void ProgressBarHide() = 0;
  virtual void ProgressBarPosition(unsigned percent) = 0;

  // The appraisal's report as a PDF at the path, an existing file replaced without a question;
  // false when it was not written (the writer told the user why, where it knew).
  virtual bool CreateAppraisalPdf(TKXReview& appraisal, const AnsiString& path) = 0;
  // The common appraisal XML of the version at the path, replaced without a question; false
  // when not written (the writer's own message shown).
  virtual bool ExportAppraisalXml(TKXReview& appraisal, const AnsiString& path, const char* version) = 0;
  // The protocol XML of the version of one of the appraisal's protocols at the path, replaced
  // without a question; false when not written (the writer's own message shown). A program
  // without the protocol XML writes none.
  virtual bool ExportProtocolXml(TKXReview& appraisal, TKXDataObject& protocol, const AnsiString& path,
                                 const char* version) {
    static_cast<void>(appraisal), static_cast<void>(protocol), static_cast<void>(path), static_cast<void>(version);
    return false;
  }
  // The methodology's report data of the appraisal, brought up to date.
  virtual std::unique_ptr<TKXDataObject> PrepareReviewData(TKXReview& appraisal) = 0;
  // The "Protokol" templates under the print options' profile and number symbols, filled from
  // the sources in the order given, written to the path as an A4 PDF with the page options'
  // margins, first-page and other pages' headers and footers, at the JPEG quality of
  // "Kvalita PDF".
  virtual TTemplatePdfResult WriteTemplatePdf(const std::vector<TKXDataObject*>& sources, const AnsiString& path) = 0;
  // Saves the appraisal as the main window's save command does (its failures told to the user);
  // false when it was not saved. A program without that command saves nothing.
  virtual bool SaveAppraisal(TKXReview& appraisal) {
    static_cast<void>(appraisal);
    return false;
  }
  // The protocol's own document as a PDF (its failures told to the user).
  virtual bool BuildProtocolPdf(TKXDataObject& protocol, TKXReview& appraisal, const AnsiString& path) = 0;
  // Sends the mail by the user's route; negative on a failure the caller reports with the
  // error text, anything else when the route has dealt with it.
  virtual int SendMail(const TBankMail& mail, AnsiString& error) = 0;
  // The folder in the desktop's file manager, and an https address in the browser; false
  // when the desktop could not open it.
  virtual bool OpenFolder(const AnsiString& folder) = 0;
  virtual bool OpenWebPage(const AnsiString& address) = 0;
  // The save dialog with its overwrite question, preset with fileName; false when cancelled.
  virtual bool ChooseSaveFile(const AnsiString& title, const AnsiString& defaultExtension, const AnsiString& filter,
                              AnsiString& fileName) = 0;
  // The same dialog opened in the folder when fileName names none of its own; defaultExtension
  // may be given as a pattern ("*.ZIP"). Without a folder of the program's, as ChooseSaveFile.
  virtual bool ChooseSaveFileIn(const AnsiString& title, const AnsiString& folder, const AnsiString& defaultExtension,
                                const AnsiString& filter, AnsiString& fileName) {
    static_cast<void>(folder);
    return ChooseSaveFile(title, defaultExtension, filter, fileName);
  }
  // The HS bank's SPZ file of the appraisal, or of one of its protocols, added to the archive
  // without a question; fileName receives its name. False when it was not made (the SPZ
  // export told the user why). Defined in hs/spz/SpzBankServices.cpp, beside the SPZ writer.
  virtual bool ExportSpzAppraisal(TKXReview& appraisal, AnsiString& fileName, TZipWriter& archive);
  virtual bool ExportSpzProtocol(TKXReview& appraisal, TKXDataObject& protocol, AnsiString& fileName,
                                 TZipWriter& archive);
  // The main window's schema-driven XML exporter.
  virtual TKXXSDExporter* Exporter() = 0;
  // The exporter's errors in the dialog "Chybná Data", modal; the output is discarded.
  virtual void ShowXmlErrors(const AnsiString& errors) = 0;
  // The exporter's warnings in the dialog "Varování" with its question, modal.
  virtual TXmlWarningsAnswer AskXmlWarnings(const AnsiString& warnings) = 0;
};

// Installs the services (null takes them away) and returns the ones they replace.
TBankServices* InstallBankServices(TBankServices* services);
TBankServices* BankServices();

// The progress window of one delivery: shown while the object lives, hidden however the
// delivery ends.
class TBankProgress {
 public:
  TBankProgress(TBankServices& services, const AnsiString& text, const AnsiString& extendedText = AnsiString());
  ~TBankProgress();
  TBankProgress(const TBankProgress&) = delete;
  TBankProgress& operator=(const TBankProgress&) = delete;

  void Extended(const AnsiString& text);
  // Hides it before a message; a second call does nothing.
  void Hide();

 private:
  TBankServices& services_;
  bool shown_ = true;
};

class TKXReview;

// False, with the progress hidden and the user told, while the appraisal has never been saved:
// its PDF would have no folder to go to.
bool AppraisalSavedForPdf(TBankProgress& progress, TKXReview& appraisal);
