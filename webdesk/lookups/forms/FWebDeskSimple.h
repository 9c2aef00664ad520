#pragma once

#include "platform/browser/BrowserDialog.h"

#include "platform/rtl/text/AnsiString.h"
#include "webdesk/JsonReader.h"
#include "webdesk/lookups/CostIndicators.h"
#include "webdesk/lookups/ForestStands.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QEventLoop;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTimer;
class QToolButton;
class QWidget;
class TEdgeBrowser;
class TMemoryStream;

// The lookup window: one browser control under one of three tool panels, the forest stands'
// (mode 1), the cost indicators' (mode 2) and the map picture's (modes 3 and 4: the map page
// built, then shown). Made by the first export that needs it and kept; closing only hides it.
class TFWebDeskSimple : public TBrowserDialog {
  Q_OBJECT

 public:
  TFWebDeskSimple();
  ~TFWebDeskSimple() override;

  void SetMode(int mode);
  // 0 loaded; 2 stopped by the user; -1 the navigation could not start; -10 it failed.
  int NavigateWait(const QString& url);
  // 0 with the result (enclosing quotes removed); -1 an earlier script is still pending; -2 the
  // script could not run or gave no result within 3000 ms.
  int ExecuteScriptWait(const QString& script, QString& result);
  void ShowMapPage();

  // Appends the storeys of the page shown to Stands and answers how many it holds.
  int ReadStands(bool includeAfforestation);
  // Fills Prices from the price grid shown: their number, 0 after a "null" result, -10 when
  // the script failed.
  int ReadPrices();

  bool Navigating = false;
  bool ScriptPending = false;
  QString ScriptResult;
  int Mode = 0;
  QString NavigationError;
  QString StartUrl;
  bool StartForest = false;
  bool StartCost = false;
  bool StartMap = false;
  QStringList MapPage;
  TMemoryStream* CaptureStream = nullptr;
  std::vector<TEtaz> Stands;
  std::vector<TVytezovaneThu> Prices;
  AnsiString ChosenCislo;
  AnsiString ChosenNazev;
  AnsiString ChosenCena;

  QWidget* UHULPanel = nullptr;
  QFrame* TopPanelIn = nullptr;
  QToolButton* UHULButton = nullptr;
  QPushButton* ParseEtazButton = nullptr;
  QCheckBox* ZalesneniCheckBox = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QWidget* NavigatePanel = nullptr;
  QToolButton* BackButton = nullptr;
  QToolButton* ForwardButton = nullptr;
  QToolButton* RefreshButton = nullptr;
  QLineEdit* URLEdit = nullptr;
  QPushButton* NavigateButton = nullptr;
  QToolButton* StopButton = nullptr;
  QWidget* MapyCzPanel = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton* MapyCzButton = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QToolButton* StopButton2 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QWidget* RTSPanel = nullptr;
  QWidget* PolozkaHeadPanel = nullptr;
  QPushButton* RTSNavigateButton = nullptr;
  QPushButton* RTSParseButton = nullptr;
  QPlainTextEdit* RTSMemo = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  // Slot k of the nine item slots is index k - 1.
  std::array<QWidget*, 9> PolozkaPanel{};
  std::array<QLabel*, 9> PolozkaLabel{};
  std::array<QLineEdit*, 9> PolozkaEdit{};
  std::array<QPushButton*, 9> PolozkaButton{};
  std::array<QPlainTextEdit*, 9> PolozkaMemo{};
  QScrollArea* ScrollBox2 = nullptr;
  TEdgeBrowser* EdgeBrowser1 = nullptr;
  TipwJSON ipwJSON1;
  QTimer* StartTimer = nullptr;
  QMenu* UHULPopupMenu = nullptr;
  QAction* NLIMenuItem = nullptr;
  QAction* UHULMenuItem = nullptr;

  void UHULButtonClick();
  void NLIMenuItemClick();
  void UHULMenuItemClick();
  void ParseEtazButtonClick();
  void MapyCzButtonClick();
  void SpeedButton2Click();
  void StopButtonClick();
  void NavigateButtonClick();
  void RTSNavigateButtonClick();
  void RTSParseButtonClick();
  // "Použít cenu" of slot k (1 to 9).
  void PolozkaButtonClick(int k);
  void StartTimerTimer();
  // Places the browser control at the top left of its box in the given size (the map picture
  // is the control's view), or lets it fill the box again (0, 0).
  void PlaceBrowser(int width, int height);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildUhulPanel();
  void BuildNavigatePanel();
  void BuildMapPanel();
  void BuildRtsPanel();
  void BuildItemSlot(QGridLayout* itemSlots, int index);
  void ConnectBrowser();
  void NavigationCompleted(bool success, int webErrorStatus);
  void ScriptCompleted(int script, const QString& json);
  void CapturePreviewCompleted();

  QGridLayout* browserBox_ = nullptr;
  // The wait of ExecuteScriptWait, ended early by the result.
  QEventLoop* scriptWait_ = nullptr;
};
