/*
 * Wraps a Qt WebEngine view in a widget that reports through optional handlers. CreateWebView has
 * to come first: without a view, navigation and scripts throw, while the history, reload and stop
 * calls do nothing. The page class passes finished loads, script dialogs and new windows to its
 * control, which calls the handlers. One view switches between the page on the shared profile and
 * a private page made on demand; scripts, history and the address refer to whichever is shown.
 */
#include "platform/browser/EdgeBrowser.h"

#include "platform/browser/BrowserProfile.h"
#include "platform/browser/ScriptResult.h"
#include "platform/browser/WebErrorStatus.h"
#include "platform/rtl/system/Exception.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <utility>

// The control's page: new windows open in the page itself, script dialogs go to the control,
// and a certificate the engine does not trust is refused unless a test's hook accepts it.
class TEdgeBrowserPage : public QWebEnginePage {
 public:
  // The page gets no Qt parent, so the control's destructor has to delete it. control_ is a
  // guarded pointer and is checked before use.
  TEdgeBrowserPage(TEdgeBrowser* control, QWebEngineProfile* profile)
      : QWebEnginePage(profile, nullptr), control_(control) {
    connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError& error) {
      // Accepting and rejecting change the error object, so the const argument is copied first. An
      // error that cannot be overridden is rejected without asking the hook.
      auto copy = error;
      if (copy.isOverridable() && TrustedByTestHook(copy.certificateChain())) copy.acceptCertificate();
      else copy.rejectCertificate();
    });
    // A page's new window opens in this page, after what it showed, so that Back returns.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
      load(request.requestedUrl());
      if (control_) control_->NewWindowServed();
    });
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
      // Every status but "started" counts as an end, so a load that was stopped is reported as a
      // failure.
      if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) return;
      if (!control_) return;
      const bool success = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
      // Only connection and certificate errors carry codes that the translation knows: -105 gives
      // wesHostNameNotResolved (13). A failure in another domain, such as an HTTP 404, becomes
      // wesUnexpectedError (16), and a success keeps 0.
      int status = 0;
      if (!success)
        status = info.errorDomain() == QWebEngineLoadingInfo::ConnectionErrorDomain ||
                         info.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain
                     ? WebErrorStatusOfNetError(info.errorCode())
                     : wesUnexpectedError;
      control_->NavigationFinished(success, status);
    });
  }

 protected:
  void javaScriptAlert(const QUrl&, const QString& message) override {
    if (control_) control_->ScriptDialog(message);
  }
  bool javaScriptConfirm(const QUrl&, const QString& message) override {
    return control_ ? control_->ScriptDialog(message) : false;
  }
  bool javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue, QString* result) override {
    const bool accepted = control_ ? control_->ScriptDialog(message) : false;
    // Handlers only accept or refuse a prompt; they cannot edit its text, so accepting returns the
    // page's own default.
    if (accepted && result) *result = defaultValue;
    return accepted;
  }

 private:
  QPointer<TEdgeBrowser> control_;
};

namespace {

// The engine's helper process, where Qt looks for it.
bool BrowserEngineHelperPresent() {
  // A non-empty QTWEBENGINEPROCESS_PATH replaces the default location altogether; there is no
  // falling back to the library folder when it points to nothing executable.
  const QByteArray configured = qgetenv("QTWEBENGINEPROCESS_PATH");
  const QString helper = configured.isEmpty()
                             ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/QtWebEngineProcess"
                             : QString::fromLocal8Bit(configured);
  return QFileInfo(helper).isExecutable();
}

// The code a failed creation reports: the system's "file not found".
constexpr int kBrowserEngineMissing = int(0x80070002u);

}  // namespace

TEdgeBrowser::TEdgeBrowser(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

TEdgeBrowser::~TEdgeBrowser() {
  // The pages go before the view that shows them, as the engine requires, and the private page
  // before its profile.
  delete page_;
  // Cleared at once, so that a call arriving during the later deletions is stopped by the null
  // checks on page_.
  page_ = nullptr;
  delete privatePage_;
  privatePage_ = nullptr;
  delete privateProfile_;
  privateProfile_ = nullptr;
}

void TEdgeBrowser::CreateWebView() {
  // Once a view exists, another call does nothing and raises no event. After a failure view_ is
  // still null, so another call tries again and reports again.
  if (view_) return;
  QPointer<TEdgeBrowser> guarded(this);
  const int result = BrowserEngineHelperPresent() ? 0 : kBrowserEngineMissing;
  if (result == 0) {
    view_ = new QWebEngineView(this);
    page_ = new TEdgeBrowserPage(this, BrowserProfile());
    view_->setPage(page_);
    layout()->addWidget(view_);
    connect(page_, &QWebEnginePage::urlChanged, this, [this] {
      if (OnSourceChanged) OnSourceChanged();
    });
    // The profile is shared, so this signal arrives for the downloads of every control; the page
    // comparison leaves only those of this control's shared page.
    connect(BrowserProfile(), &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest* download) {
      if (download->page() != page_) return;
      // A download is taken only while a form waits for one (the cadastral map's store): any
      // other would drop a file the user never asked for wherever the page wanted it.
      if (!OnDownloadStarting || !OnDownloadStarting(download->suggestedFileName())) {
        download->cancel();
        return;
      }
      // Folder and name must be set before accept(), after which the engine no longer takes them.
      // An empty one leaves the engine's own choice in place.
      if (!downloadFolder_.isEmpty()) download->setDownloadDirectory(downloadFolder_);
      if (!downloadName_.isEmpty()) download->setDownloadFileName(downloadName_);
      QPointer<TEdgeBrowser> control(this);
      // An interrupted download ends too: the engine would only resume it when asked to.
      connect(download, &QWebEngineDownloadRequest::stateChanged, this,
              [control, download](QWebEngineDownloadRequest::DownloadState state) {
                if (state == QWebEngineDownloadRequest::DownloadRequested ||
                    state == QWebEngineDownloadRequest::DownloadInProgress)
                  return;
                if (!control || !control->OnDownloadFinished) return;
                // A cancelled or interrupted download is reported here too, with false.
                control->OnDownloadFinished(
                    QDir(download->downloadDirectory()).filePath(download->downloadFileName()),
                    state == QWebEngineDownloadRequest::DownloadCompleted);
              });
      // Accepted only after the state handler is connected, so that no change of state is missed.
      download->accept();
    });
  }
  // Reported once the caller has set up, as the engine reports a created view.
  QMetaObject::invokeMethod(
      this,
      [guarded, result] {
        // The handler is looked up when the queued call runs, so one assigned after CreateWebView
        // returned still gets the result.
        if (guarded && guarded->OnCreateWebViewCompleted) guarded->OnCreateWebViewCompleted(result);
      },
      Qt::QueuedConnection);
}

void TEdgeBrowser::Navigate(const QString& url) {
  if (!page_) throw Exception("The browser has no web view.");
  const QUrl address = QUrl::fromUserInput(url);
  if (!address.isValid() || address.isEmpty()) throw Exception("Not an address.");
  // A private page may be on show. Neither page is a child of the view, so setPage swaps them
  // without deleting the one that leaves.
  if (view_->page() != page_) view_->setPage(page_);
  page_->load(address);
}

void TEdgeBrowser::ShowPrivatePage(const QString& html, const QString& baseUrl) {
  if (!page_) throw Exception("The browser has no web view.");
  if (!privatePage_) {
    // A profile without a storage name keeps nothing on disk and shares nothing.
    privateProfile_ = new QWebEngineProfile();
    // Made once and reused by later calls. The download handler listens to the shared profile
    // only, so downloads of this page never reach it.
    privatePage_ = new TEdgeBrowserPage(this, privateProfile_);
    connect(privatePage_, &QWebEnginePage::urlChanged, this, [this] {
      if (OnSourceChanged) OnSourceChanged();
    });
  }
  if (view_->page() != privatePage_) view_->setPage(privatePage_);
  privatePage_->setHtml(html, QUrl(baseUrl));
}

// view_ and page_ are created together, so a caller that has checked page_ may use the result
// without a null check.
QWebEnginePage* TEdgeBrowser::Shown() const { return view_ ? view_->page() : nullptr; }

int TEdgeBrowser::ExecuteScript(const QString& script) {
  if (!page_) throw Exception("The browser has no web view.");
  // Numbers start at 1 and rise with each call. The callback keeps its own copy, so results of
  // overlapping scripts can be told apart.
  const int number = ++lastScript_;
  QPointer<TEdgeBrowser> guarded(this);
  Shown()->runJavaScript(ScriptWithJsonResult(script), QWebEngineScript::MainWorld, [guarded, number](const QVariant& value) {
    if (!guarded || !guarded->OnExecuteScript) return;
    // The wrapped script yields a string; a value of another type means that it gave no result and
    // is reported as JSON null.
    guarded->OnExecuteScript(number, value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("null"));
  });
  return number;
}

QString TEdgeBrowser::LocationURL() const { return page_ ? Shown()->url().toString() : QString(); }
bool TEdgeBrowser::CanGoBack() const { return page_ && Shown()->history()->canGoBack(); }
bool TEdgeBrowser::CanGoForward() const { return page_ && Shown()->history()->canGoForward(); }

void TEdgeBrowser::GoBack() {
  if (page_) Shown()->triggerAction(QWebEnginePage::Back);
}

void TEdgeBrowser::GoForward() {
  if (page_) Shown()->triggerAction(QWebEnginePage::Forward);
}

void TEdgeBrowser::Refresh() {
  if (page_) Shown()->triggerAction(QWebEnginePage::Reload);
}

void TEdgeBrowser::Stop() {
  if (page_) Shown()->triggerAction(QWebEnginePage::Stop);
}

QByteArray TEdgeBrowser::CapturePreviewPng() {
  // Filled through the buffer as the image is saved. Before there is a view, the picture is of the
  // empty control.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  (view_ ? view_->grab() : grab()).save(&buffer, "PNG");
  return png;
}

// Read when a download starts, so the values hold for all later downloads until they are set
// again.
void TEdgeBrowser::SetDownloadTarget(const QString& folder, const QString& fileName) {
  downloadFolder_ = folder;
  downloadName_ = fileName;
}

void TEdgeBrowser::NavigationFinished(bool success, int webErrorStatus) {
  if (OnNavigationCompleted) OnNavigationCompleted(success, webErrorStatus);
}

void TEdgeBrowser::NewWindowServed() {
  if (OnNewWindowRequested) OnNewWindowRequested();
}

bool TEdgeBrowser::ScriptDialog(const QString& message) {
  return OnScriptDialogOpening ? OnScriptDialogOpening(message) : true;
}

namespace {

TEdgeBrowserMaker& InstalledEdgeBrowserMaker() {
  static TEdgeBrowserMaker maker;
  return maker;
}

}  // namespace

TEdgeBrowser* MakeEdgeBrowser(QWidget* parent) {
  const TEdgeBrowserMaker& maker = InstalledEdgeBrowserMaker();
  // An installed maker replaces the real control completely, and its result is returned unchecked.
  return maker ? maker(parent) : new TEdgeBrowser(parent);
}

TEdgeBrowserMaker SetEdgeBrowserMakerForTests(TEdgeBrowserMaker maker) {
  // Returns the maker installed before, so a test can put it back.
  return std::exchange(InstalledEdgeBrowserMaker(), std::move(maker));
}
