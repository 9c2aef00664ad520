#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class TEdgeBrowserPage;

// The embedded browser control of the browser forms, over Qt WebEngine, with the members and
// events the forms use. All of its pages share one persistent profile (BrowserProfile).
// Everything runs on the user-interface thread; the events arrive while the caller processes
// messages. The engine's own callbacks hold only guarded pointers, so a control destroyed while
// a script or a load is under way receives nothing afterwards.
class TEdgeBrowser : public QWidget {
  Q_OBJECT

 public:
  explicit TEdgeBrowser(QWidget* parent = nullptr);
  ~TEdgeBrowser() override;

  // Makes the web view; OnCreateWebViewCompleted follows with 0, or with a non-zero code when
  // the engine cannot run (its helper process missing), the view then staying empty.
  virtual void CreateWebView();
  bool WebViewCreated() const { return view_ != nullptr; }

  // Starts loading the address; throws when there is no web view or the address is not one.
  virtual void Navigate(const QString& url);
  // Runs the script in the page and answers its number; OnExecuteScript brings the number and
  // the result as JSON text (ScriptWithJsonResult). Throws when there is no web view.
  virtual int ExecuteScript(const QString& script);

  // Shows a page made by the caller, with its base address, in a private page of this control:
  // an off-the-record profile of its own, so that what the page loads meets none of the shared
  // profile's cookies and log-ins. The next Navigate returns to the shared page.
  virtual void ShowPrivatePage(const QString& html, const QString& baseUrl);

  virtual QString LocationURL() const;
  bool CanGoBack() const;
  bool CanGoForward() const;
  void GoBack();
  void GoForward();
  void Refresh();
  void Stop();

  // The view as shown, a PNG file image.
  QByteArray CapturePreviewPng();

  // Where the page's next downloads go: the folder and, when not empty, the file name.
  void SetDownloadTarget(const QString& folder, const QString& fileName);

  // Events; each may be empty.
  std::function<void(int result)> OnCreateWebViewCompleted;
  // success, and when it failed the web error number (TWebErrorStatus).
  std::function<void(bool success, int webErrorStatus)> OnNavigationCompleted;
  std::function<void()> OnSourceChanged;
  // A page asked for a new window; it was opened in this control.
  std::function<void()> OnNewWindowRequested;
  std::function<void(int script, const QString& json)> OnExecuteScript;
  // A page's alert, confirm or prompt: answer true for "OK". Without a handler: true.
  std::function<bool(const QString& message)> OnScriptDialogOpening;
  // A page starts a download under the name it suggests: answer true to take it, false to refuse
  // it. Without a handler every download is refused.
  std::function<bool(const QString& suggestedName)> OnDownloadStarting;
  // A download ended: the file's path and whether it is complete.
  std::function<void(const QString& path, bool complete)> OnDownloadFinished;

 protected:
  friend class TEdgeBrowserPage;
  void NavigationFinished(bool success, int webErrorStatus);
  void NewWindowServed();
  bool ScriptDialog(const QString& message);

  // The page shown: the shared page_ or the private one.
  QWebEnginePage* Shown() const;

  QWebEngineView* view_ = nullptr;
  TEdgeBrowserPage* page_ = nullptr;
  TEdgeBrowserPage* privatePage_ = nullptr;
  QWebEngineProfile* privateProfile_ = nullptr;
  int lastScript_ = 0;
  QString downloadFolder_;
  QString downloadName_;
};

// Makes the browser controls of the forms: a TEdgeBrowser, or what a test installs instead (a
// control without the engine, whose events the test raises).
using TEdgeBrowserMaker = std::function<TEdgeBrowser*(QWidget* parent)>;
TEdgeBrowser* MakeEdgeBrowser(QWidget* parent);
TEdgeBrowserMaker SetEdgeBrowserMakerForTests(TEdgeBrowserMaker maker);
