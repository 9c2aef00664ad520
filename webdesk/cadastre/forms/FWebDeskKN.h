#pragma once

#include "platform/browser/BrowserDialog.h"

#include "platform/rtl/files/Stream.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/ParkedTargets.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class TEdgeBrowser;

// The one window of the cadastre automation: the viewing application's pages in the main
// browser control, above them the progress of an automatic run or the prompt of the
// electronic-identity log-in, and the manual mode in which the user finishes a failed run and
// the button fills the records the export parked. Closing it only hides it and stops the run.
class TFWebDeskKN : public TBrowserDialog, public TCadastreBrowser {
  Q_OBJECT

 public:
  TFWebDeskKN();
  ~TFWebDeskKN() override;

  // TCadastreBrowser: the wait primitives and what the log-in changes.
  int ExecuteScriptWait(const QString& script, QString& answer) override;
  // The failure text is the caller's words for what failed; the wait does not use it.
  int NavigateWait(const QString& url, const QString& failureText) override;
  bool StopRequested() const override { return Cancelled; }
  void Log(const QString& line) override;
  void PrepareRun() override;
  void SetWorkingText(const QString& text) override;
  bool MainBrowserVisible() const override;
  void ShowIdentityPrompt() override;
  void EndIdentityPrompt(bool mainBrowserVisible) override;
  QString IdentityWaitText() const override;
  int LoadCaptcha(TMemoryStream& picture) override;
  bool AskCaptchaCode() override;
  QString TypedCaptchaCode() const override { return CaptchaCode; }
  TKnParkedTargets& ParkedTargets() override { return Parked; }
  void ClearStopRequest() override { Cancelled = false; }
  // The title-deed panel belongs to the run that showed it and goes with the form.
  void HideForm() override {
    LVInfoPanel->hide();
    hide();
  }
  // Manual mode: tells the user the automatic run failed (when asked to) and shows the form
  // modally until the read button fills the parked targets (true) or the user gives up (false).
  bool RunManualMode(bool tellUser) override;
  void ShowTitleDeedPanel() override;
  void SetDeedLabel(TKnDeedLabel label, const QString& text) override;
  void ShowMainBrowser() override;
  void OfferMapStore() override;
  void AwaitStopRequest() override;
  bool StoredMap(AnsiString& bytes, QString& path) override;
  void EndMapStore() override;
  // The form is going away (DestroyBrowser): hidden, and every wait of a run stops.
  void Retire();

  // State of the main browser control and of the run.
  QString CaptchaCode;
  QString NavigationError;
  TMemoryStream MapStream;
  QString MapFileName;
  bool Navigating = false;
  bool ScriptPending = false;
  QString ScriptResult;
  TKnParkedTargets Parked;

  QWidget* MsgPanel = nullptr;
  QLabel* MsgLabel = nullptr;
  QPushButton* StopButton = nullptr;
  QWidget* WorkingPanel = nullptr;
  QLabel* WorkingLabel = nullptr;
  QProgressBar* WorkingImage = nullptr;
  QPushButton* StopButton2 = nullptr;
  QPushButton* VytezitButton = nullptr;
  QPushButton* StoreMapButton = nullptr;
  QPlainTextEdit* LVMemo = nullptr;
  QPlainTextEdit* StoreMapMemo = nullptr;
  QWidget* LVInfoPanel = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* IdentLabelKU = nullptr;
  QLabel* IdentLabelKUResult = nullptr;
  QLabel* IdentLabelLV = nullptr;
  QLabel* IdentLabelLVResult = nullptr;
  QLabel* IdentLabelVlastnici = nullptr;
  QLabel* IdentLabelVlastniciResult = nullptr;
  QLabel* IdentLabelPozemky = nullptr;
  QLabel* IdentLabelPozemkyResult = nullptr;
  QLabel* IdentLabelStavby = nullptr;
  QLabel* IdentLabelStavbyResult = nullptr;
  QLabel* IdentLabelJednotky = nullptr;
  QLabel* IdentLabelJednotkyResult = nullptr;
  QLabel* IdentLabelPrava = nullptr;
  QLabel* IdentLabelPravaResult = nullptr;
  QScrollArea* MainScrollBox = nullptr;
  TEdgeBrowser* EdgeBrowser1 = nullptr;
  TEdgeBrowser* EdgeBrowser2 = nullptr;
  QWidget* DebbugPanel = nullptr;
  QPlainTextEdit* CmdMemo = nullptr;
  QPushButton* RunButton = nullptr;
  QPlainTextEdit* ResultMemo = nullptr;

  void StopClick();
  void RunButtonClick();
  void VytezitButtonClick();
  void StoreMapButtonClick();

 private:
  void BuildMsgPanel();
  void BuildWorkingPanel();
  void BuildInfoPanel();
  void BuildScrollBox();
  void ConnectBrowsers();
  // Makes the panel the first of the panels at the top.
  void PutOnTop(QWidget* panel);
  void ShowBrowsingControls();

  // Where the map picture is stored: the user's Downloads folder, made when missing.
  static QString MapFolder();
  // Lets the page download only a map picture into the folder, under the name it gives.
  void ExpectMapDownload(const QString& folder);
  // Waits until the picture has arrived at the path or the user stops: true when it arrived.
  bool AwaitMapDownload(const QString& path);
  // "Okno „…“", what the form waits for (up to how the user ends it) and its stop button, as a
  // waiting close of the program says it.
  QString WindowWaitText(const QString& waitAndEnd) const;

  QVBoxLayout* panels_ = nullptr;
  // The last download ended while a map is stored, and whether it completed.
  QString downloaded_;
  bool downloadComplete_ = false;
  // The script whose result ExecuteScriptWait waits for (0: none).
  int pendingScript_ = 0;
  // The form runs modally in manual mode, where "Zrušit" ends the run as closing does.
  bool manualRun_ = false;
};
