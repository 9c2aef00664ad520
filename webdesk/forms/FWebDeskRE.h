#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class TEdgeBrowser;

// The real-estate listing browser. Here it has what the plain web browser (ShowBrowser) needs:
// the navigation toolbar, the cookie menu, the read buttons' states, the debug script panel in
// the side panel and the wait primitives. Closing it only hides it and sets Cancelled.
class TFWebDeskRE : public QDialog {
  Q_OBJECT

 public:
  TFWebDeskRE();
  ~TFWebDeskRE() override;

  // Loads the address and waits until the page completes: 0 loaded, 2 cancelled, -1 the
  // navigation could not start, -10 the navigation failed (NavigationError tells how).
  int NavigateWait(const QString& url);
  // Runs the script and waits for its result (enclosing quotes stripped): 0 with the result,
  // -1 another script is still pending, -2 the script could not run or gave no result in time.
  int ExecuteScriptWait(const QString& script, QString& result);

  // The main browser control's state.
  bool Navigating = false;
  QString NavigationError;
  bool ScriptPending = false;
  QString ScriptResult;
  bool Cancelled = false;

  QWidget* NavigatePanel = nullptr;
  QToolButton* BackButton = nullptr;
  QToolButton* ForwardButton = nullptr;
  QToolButton* RefreshButton = nullptr;
  QLineEdit* URLEdit = nullptr;
  QPushButton* NavigateButton = nullptr;
  QToolButton* StopButton = nullptr;
  QToolButton* CookieSettingsButton = nullptr;
  QMenu* SettingsPopupMenu = nullptr;
  QAction* KukiisMI = nullptr;
  QAction* ForceConsentMI = nullptr;

  TEdgeBrowser* EdgeBrowser1 = nullptr;
  TEdgeBrowser* EdgeBrowser2 = nullptr;

  QScrollArea* SideScrollBox = nullptr;
  QPushButton* ParseButton = nullptr;
  QPushButton* ParseButtonFotogalerie = nullptr;
  QPushButton* AddButton = nullptr;
  QPlainTextEdit* CmdMemo = nullptr;
  QPushButton* RunButton = nullptr;
  QPlainTextEdit* ResultMemo = nullptr;

  void NavigateButtonClick();
  void CookieSettingsButtonClick();
  void KukiisMIClick();
  void ForceConsentMIClick();
  void RunButtonClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void BuildNavigatePanel();
  void BuildSidePanel();
  void ConnectMainBrowser();
  void CreateWebViewCompleted(int result);
  void SourceChanged();
  void NavigationCompleted(bool success, int webErrorStatus);
  void ExecuteScriptCompleted(int script, const QString& json);
  void NewWindowRequested();
  void StopLoading();
  void CloseForm();

  // The script whose result ExecuteScriptWait waits for (0: none); results of other scripts
  // (the debug panel's, or one given up after a new window) never satisfy it.
  int pendingScript_ = 0;
  // An ExecuteScriptWait is waiting: only then is ScriptPending more than a stale leftover.
  bool scriptWaitRunning_ = false;
};
