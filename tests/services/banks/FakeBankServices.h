/*
 * Takes the place of the installed TBankServices for as long as the object lives and then puts the
 * previous one back. A test sets the public answer fields, runs a delivery and afterwards reads
 * what was recorded. Most services append a line to calls, which gives their order across all
 * kinds of service; details that a line cannot hold go to separate members. An answer of failure
 * is given without writing a file.
 */
#pragma once

// The program's side of the banks' deliveries faked: it records what a delivery asks for,
// writes small files where the real services would write the report and the XML, and answers
// as a test tells it.

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankServices.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/zip/ZipWriter.h"
#include "appraisal/review/model/Posudek.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace banktest {

// Fakes may be nested, but they must be destroyed in the reverse order of their creation, because
// each one reinstalls the services it found. Copying is ruled out since a copy's destructor would
// reinstall them a second time.
class FakeBankServices : public TBankServices {
 public:
  FakeBankServices() { previous_ = InstallBankServices(this); }
  ~FakeBankServices() override { InstallBankServices(previous_); }
  FakeBankServices(const FakeBankServices&) = delete;
  FakeBankServices& operator=(const FakeBankServices&) = delete;

  // The two texts are joined by a bar, so ShowProgress("A", "B") is recorded as "progress A|B".
  // The window counts as visible until HideProgress, however many times it was shown.
  void ShowProgress(const AnsiString& text, const AnsiString& extendedText) override {
    ++progressShown;
    progressVisible = true;
    calls.push_back("progress " + text + "|" + extendedText);
  }
  void ExtendedProgress(const AnsiString& text) override { calls.push_back("extended " + text); }
  void HideProgress() override {
    progressVisible = false;
    calls.push_back("hide");
  }
  void ProgressBarShow() override { calls.push_back("bar shown"); }
  void ProgressBarHide() override { calls.push_back("bar hidden"); }
  // Positions go to their own list and leave no line in calls, so their order relative to the
  // other services is not known.
  void ProgressBarPosition(unsigned percent) override { barPositions.push_back(percent); }
  bool CreateAppraisalPdf(TKXReview& appraisal, const AnsiString& path) override {
    calls.push_back("pdf " + path);
    TKXDataObject& root = appraisal.GetRootData();
    // The flag is read at the time of the call because a delivery may change it between two PDFs.
    // TestData comes first so that GetBool is asked only when the item exists as a bool.
    pdfSimplified.push_back(root.TestData("Zjednoduseny odhad") == dtBool && root.GetBool("Zjednoduseny odhad"));
    return pdfWritten && Write(path, pdfText.c_str());
  }
  bool ExportAppraisalXml(TKXReview&, const AnsiString& path, const char* version) override {
    // The version becomes part of the recorded line, so a test can check which one a delivery
    // asked for. The call is recorded even when xmlWritten makes it fail.
    calls.push_back("xml " + path + " " + version);
    return xmlWritten && Write(path, xmlText.c_str());
  }
  bool ExportProtocolXml(TKXReview&, TKXDataObject&, const AnsiString& path, const char* version) override {
    calls.push_back("protocol xml " + path + " " + version);
    // The protocol's XML shares the xmlWritten switch with the appraisal's; one cannot be made to
    // fail without the other.
    return xmlWritten && Write(path, "<Protokol/>");
  }
  std::unique_ptr<TKXDataObject> PrepareReviewData(TKXReview&) override {
    calls.push_back("prepare");
    auto data = std::make_unique<TKXDataClassObject>(&DC_POSUDEK);
    // The caller takes ownership of the record. The raw pointer is kept only so that
    // WriteTemplatePdf can recognise the record by its address; it must not be followed once the
    // caller has released it.
    preparedData = data.get();
    return data;
  }
  TTemplatePdfResult WriteTemplatePdf(const std::vector<TKXDataObject*>& sources, const AnsiString& path) override {
    calls.push_back("template " + path);
    // Only the pointers are copied. After the delivery they are good for counting and comparing,
    // while the records behind them may be gone.
    templateSources = sources;
    // The appraisal's context lives only while the delivery runs.
    contextReview = nullptr;
    for (TKXDataObject* source : sources) {
      // The prepared data and the context are both of class DC_POSUDEK, so the class alone does
      // not tell them apart: the context is the one that is not preparedData. Sources of another
      // type give a null cast and are passed over.
      auto* record = dynamic_cast<TKXDataClassObject*>(source);
      if (record && source != preparedData && record->GetDataClass() == &DC_POSUDEK)
        contextReview = record->GetPointer("Posudek");
    }
    if (templateResult == TTemplatePdfResult::Written) Write(path, "%PDF protocol");
    return templateResult;
  }
  bool SaveAppraisal(TKXReview& appraisal) override {
    calls.push_back("save");
    // A refused save is recorded but leaves the appraisal untouched.
    if (!saveWorks) return false;
    appraisal.WriteToFile(TKXString());
    return true;
  }
  bool BuildProtocolPdf(TKXDataObject&, TKXReview&, const AnsiString& path) override {
    calls.push_back("protocol " + path);
    return protocolWritten && Write(path, "%PDF protocol document");
  }
  int SendMail(const TBankMail& mail, AnsiString& error) override {
    calls.push_back("mail");
    mails.push_back(mail);
    // The state of the progress window is stored at the same index as the mail, so
    // progressAtMail[i] belongs to mails[i].
    progressAtMail.push_back(progressVisible);
    error = mailError;
    return mailResult;
  }
  bool OpenFolder(const AnsiString& folder) override {
    calls.push_back("folder " + folder);
    return folderOpens;
  }
  bool OpenWebPage(const AnsiString& address) override {
    calls.push_back("web " + address);
    return true;
  }
  bool ChooseSaveFile(const AnsiString& title, const AnsiString& extension, const AnsiString& filter,
                      AnsiString& fileName) override {
    // The proposed name is recorded before the answer replaces it. When the dialog is cancelled,
    // the caller's fileName stays as it was.
    calls.push_back("save " + fileName);
    saveDialog = {title, extension, filter};
    if (chosenFile.empty()) return false;
    fileName = chosenFile;
    return true;
  }
  bool ChooseSaveFileIn(const AnsiString& title, const AnsiString& folder, const AnsiString& extension,
                        const AnsiString& filter, AnsiString& fileName) override {
    // The folder is the only trace of this variant. The rest goes through ChooseSaveFile and
    // leaves the same "save" line in calls.
    saveFolder = folder;
    return ChooseSaveFile(title, extension, filter, fileName);
  }
  // The SPZ writer stood in for: one entry of its name holding spzText.
  bool ExportSpzAppraisal(TKXReview& appraisal, AnsiString& fileName, TZipWriter& archive) override {
    return StoreSpz(AppraisalExportFileName(appraisal, "", ".spz", true), fileName, archive);
  }
  bool ExportSpzProtocol(TKXReview& appraisal, TKXDataObject& protocol, AnsiString& fileName,
                         TZipWriter& archive) override {
    return StoreSpz(ProtocolExportFileName(appraisal, protocol.GetByte("Typ protokolu"),
                                           protocol.GetString("Cislo protokolu"), "", ".spz", true),
                    fileName, archive);
  }
  TKXXSDExporter* Exporter() override { return exporter; }
  // The dialogs record what they were shown; the warnings take the next recorded answer,
  // a dialog closed otherwise when none is left.
  void ShowXmlErrors(const AnsiString& errors) override {
    calls.push_back("errors");
    shownErrors.push_back(errors);
  }
  TXmlWarningsAnswer AskXmlWarnings(const AnsiString& warnings) override {
    calls.push_back("warnings");
    shownWarnings.push_back(warnings);
    if (warningAnswers.empty()) return TXmlWarningsAnswer::Closed;
    // The answer is copied before the erase, which would leave a reference to the front element
    // dangling.
    const TXmlWarningsAnswer answer = warningAnswers.front();
    warningAnswers.erase(warningAnswers.begin());
    return answer;
  }

  // By default the writing, saving and folder services succeed, while the dialogs do not: no file
  // is chosen and warnings are answered with Closed. A test therefore sets only what should
  // differ.
  bool pdfWritten = true;
  bool xmlWritten = true;
  // What the report's PDF and the appraisal's XML hold when written.
  std::string pdfText = "%PDF report";
  std::string xmlText = "<Odhad/>";
  bool protocolWritten = true;
  bool saveWorks = true;
  // Not owned: the test supplies the exporter and keeps it alive while the fake can hand it out.
  TKXXSDExporter* exporter = nullptr;
  // The save dialog's answer: cancelled while empty.
  AnsiString chosenFile;
  std::vector<AnsiString> saveDialog;
  AnsiString saveFolder;
  bool spzWritten = true;
  std::string spzText = "SPZ";
  bool folderOpens = true;
  int mailResult = 1;
  AnsiString mailError;
  TTemplatePdfResult templateResult = TTemplatePdfResult::Written;
  std::vector<TXmlWarningsAnswer> warningAnswers;
  std::vector<AnsiString> shownErrors;
  std::vector<AnsiString> shownWarnings;

  std::vector<std::string> calls;
  std::vector<unsigned> barPositions;
  // Whether the appraisal asked for its simplified estimate, PDF by PDF.
  std::vector<bool> pdfSimplified;
  std::vector<TBankMail> mails;
  std::vector<TKXDataObject*> templateSources;
  TKXDataObject* preparedData = nullptr;
  void* contextReview = nullptr;
  int progressShown = 0;
  bool progressVisible = false;
  // Whether the progress window stood when each mail was handed over.
  std::vector<bool> progressAtMail;

 private:
  // On refusal neither fileName nor the archive is changed; the attempt is still found in calls
  // under the name it would have used.
  bool StoreSpz(const AnsiString& name, AnsiString& fileName, TZipWriter& archive) {
    calls.push_back("spz " + name);
    if (!spzWritten) return false;
    fileName = name;
    archive.Add(name, spzText);
    return true;
  }
  // Binary mode keeps the bytes as given on every platform. A path whose folder is missing leaves
  // the stream failed, and the result is false.
  static bool Write(const AnsiString& path, const char* content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
    return bool(file);
  }

  TBankServices* previous_ = nullptr;
};

}  // namespace banktest
