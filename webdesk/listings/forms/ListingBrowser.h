#pragma once

#include "platform/browser/BrowserDialog.h"

#include "webdesk/listings/ListingItems.h"
#include "webdesk/listings/ListingPhoto.h"
#include "webdesk/listings/PortalBarLayout.h"

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QFormLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class TEdgeBrowser;

// What the two listing browsers share: the portal bar with its overflow menu over the
// navigation toolbar, the main and second browser controls, the side panel's read and add
// buttons with the photo preview, the gallery view and the debug script panel, and the wait
// primitives. Closing the form only hides it and sets Cancelled.
class TFListingBrowser : public TBrowserDialog, public TListingPhotoView {
  Q_OBJECT

 public:
  ~TFListingBrowser() override;

  // Loads the address and waits until the page completes: 0 loaded, 2 cancelled, -1 the
  // navigation could not start, -10 the navigation failed (NavigationError tells how).
  int NavigateWait(const QString& url);
  // Runs the script and waits for its result (enclosing quotes stripped): 0 with the result,
  // -1 another script is still pending, -2 the script could not run or gave no result in time.
  int ExecuteScriptWait(const QString& script, QString& result);

  // The photo loader on this form's photo, preview and debug panel.
  bool LoadPhoto(const QString& url);
  // Shows the gallery a reader filled, from its first picture.
  void ShowGallery();

  // Before the form is shown by an export: the gallery read button and the debug panel.
  void PrepareSidePanel(bool galleryButton);

  // The main browser control's state.
  bool Navigating = false;
  QString NavigationError;
  bool ScriptPending = false;
  QString ScriptResult;
  // A read is running.
  bool Parsing = false;

  QWidget* Panel13 = nullptr;
  QWidget* TopPanelIn = nullptr;
  std::vector<QPushButton*> PortalButtons;
  QPushButton* NextButton = nullptr;
  QMenu* NextPopupMenu = nullptr;
  std::vector<QAction*> PortalItems;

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
  QWidget* MainSidePanel = nullptr;
  QLabel* ZdrojLabel = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* AddButton = nullptr;
  QWidget* ResultPanel = nullptr;
  QLabel* ImageEnView1 = nullptr;
  QPushButton* PrevImg = nullptr;
  QPushButton* NextImg = nullptr;
  QPlainTextEdit* CmdMemo = nullptr;
  QPushButton* RunButton = nullptr;
  QMenu* GoPopupMenu = nullptr;
  QAction* FotoTestMI = nullptr;
  QPlainTextEdit* ResultMemo = nullptr;

  void NavigateButtonClick();
  void CookieSettingsButtonClick();
  void KukiisMIClick();
  virtual void ForceConsentMIClick() = 0;
  void NextButtonClick();
  void RunButtonClick();
  void FotoTestMIClick();
  void PrevImgClick();
  void NextImgClick();
  void Panel13Resize();

  // TListingPhotoView: the preview and the debug panel.
  void ShowPhoto(const QImage& picture) override;
  void SetPhotoHint(const QString& hint) override;
  void SetResultText(const QString& text) override;
  void AddResultLine(const QString& line) override;

 protected:
  // The portal bar's design and its fitting to the room; the settings button's name.
  TFListingBrowser(const char* settingsButtonName, TPortalBarDesign barDesign,
                   TPortalBarLayout (*fitBar)(int room));

  // The photo and gallery that the side panel shows.
  virtual TListingPhoto& Photo() = 0;
  virtual TListingGallery& Gallery() = 0;
  // A navigation of the main control completed successfully at the address.
  virtual void PageCompleted(const QString& url);

  // One portal's button and overflow item, both opening the start address through the click.
  void AddPortal(const QString& caption, const QString& host, const std::function<void()>& click);
  // The side panel's rows between the read buttons and the add button.
  QFormLayout* MainSideRows() const { return mainRows_; }
  QLabel* AddUnitRow(const QString& label, QWidget* edit, const QString& unit);
  void ClearPhotoAndGallery();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTopBar(const char* settingsButtonName);
  void BuildNavigatePanel(const char* settingsButtonName);
  void BuildSidePanel();
  void ConnectMainBrowser();
  void CreateWebViewCompleted(int result);
  void SourceChanged();
  void NavigationCompleted(bool success, int webErrorStatus);
  void ExecuteScriptCompleted(int script, const QString& json);
  void NewWindowRequested();
  void StopLoading();
  void ShowGalleryPicture();
  void ShowGalleryButtons();

  TPortalBarDesign barDesign_;
  TPortalBarLayout (*fitBar_)(int room);
  QFormLayout* mainRows_ = nullptr;
  // The script whose result ExecuteScriptWait waits for (0: none); results of other scripts
  // (the debug panel's, or one given up after a new window) never satisfy it.
  int pendingScript_ = 0;
  // An ExecuteScriptWait is waiting: only then is ScriptPending more than a stale leftover.
  bool scriptWaitRunning_ = false;
};

// The hourglass while a wait or a read runs, restored on every way out.
class TListingWaitCursor {
 public:
  TListingWaitCursor();
  ~TListingWaitCursor();
  TListingWaitCursor(const TListingWaitCursor&) = delete;
  TListingWaitCursor& operator=(const TListingWaitCursor&) = delete;
};
