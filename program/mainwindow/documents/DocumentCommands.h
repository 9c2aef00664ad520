#pragma once

#include "core/text/KXString.h"
#include "framework/controls/KXForm.h"
#include "services/protocols/journal/ZnaleckyDenik.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

class IDocumentCommandHost;
class QAction;
class QMenu;
class TKXDocument;

// The commands that make new documents, open them, save them, auto-save them and reopen the
// recently used.
class TDocumentCommands : public QObject {
 public:
  explicit TDocumentCommands(IDocumentCommandHost& host) : host_(host) {}

  void New();
  void BNewDocClick();
  void FotoEditor1Click();
  void Open();
  void Save();
  void SaveAs();
  void BSouborClick();
  void MRUItemClick(QAction* item);
  bool SaveDocument(TKXDocument* document);
  bool SaveDocumentAs(TKXDocument* document);
  // One auto-save run (the timer's tick), and the program leaving the foreground.
  void AutoSave();
  void ApplicationEvents1Deactivate();
  // Writes every open document into the recovery folder and ends the process.
  void WriteRecoveryFilesAndExit();
  // The session is ending (SIGTERM at logout): the entry being typed in each window of the
  // program, in front or behind, is stored and every unsaved document is copied into the
  // recovery folder before the close asks anything, since the session manager may kill the
  // program before anybody answers.
  void KeepWorkForSessionEnd();
  // A new appraisal of the general methodology, of the kind ("Druh odhadu") unless it is
  // kKeepDocumentKind, saved at once when the options ask for a name first.
  static constexpr int kKeepDocumentKind = -1;
  void CreateReview(int documentKind);

  // The "&Soubor" menu and the separator after which the recently used files stand.
  QMenu* MSoubor = nullptr;
  QAction* MRUStarter = nullptr;
  std::vector<QAction*> MRUPlaceholders;
  // The tag of the recently-used items that the next rebuild of the menu removes.
  static constexpr int kMRUItemTag = 125911879;

 private:
  // The steps of SaveDocument and SaveDocumentAs after the name is known.
  // False (the failure shown) when the document could not be written.
  bool WriteDocument(TKXDocument* document, const TKXString& path, const char* message);
  // Opens the chosen file as what it is; an appraisal chosen under the backup copies' entry is
  // only looked at.
  void OpenAfterDialog(const TKXString& path, int filterIndex);
  void ShowNewDocument(TKXDocument* document);
  void RecordSavedAppraisal(TKXDocument* document);

  IDocumentCommandHost& host_;
  // The journal answers of each open appraisal, by its window; a window gone takes its
  // appraisal's answers with it.
  std::vector<std::pair<QPointer<TKXForm>, JournalAnswers>> journalAnswers_;
};
