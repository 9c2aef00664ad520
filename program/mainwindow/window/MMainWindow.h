#pragma once

#include "EditorPointer.h"

#include "program/mainwindow/banks/BankCommands.h"
#include "program/mainwindow/banks/IBankCommandHost.h"
#include "program/mainwindow/documents/DocumentCommands.h"
#include "program/mainwindow/documents/IDocumentCommandHost.h"
#include "program/mainwindow/editing/EditingCommands.h"
#include "program/mainwindow/editing/IEditingCommandHost.h"
#include "program/mainwindow/output/IOutputCommandHost.h"
#include "program/mainwindow/protocols/IProtocolCommandHost.h"
#include "program/mainwindow/protocols/ProtocolCommands.h"
#include "program/mainwindow/tools/IToolCommandHost.h"
#include "program/mainwindow/tools/ToolCommands.h"
#include "framework/controls/KXForm.h"

#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class TAutoSave;
class TEditorPopupMenu;
class TKXDocument;
class TKXMainMenu;
class TKXMethod;
class TKXReporter;
class TKXRichText;
class TKXToolBar;
class TKXUndoStack;
class TMainWindowAppStatus;
class TSummaryStatusBar;
struct TStatusPicture;
class TWPToolBar;

// The program's frame window: the document windows inside it, the menu and the two tool bars,
// the status bar with the summary of the active appraisal, the report engine, the auto-save
// timer and the application status that registers every document and window. One instance,
// FMainWindow, lives from the start-up to the end of the program.
class TFMainWindow : public TKXForm,
                     public IBankCommandHost,
                     public IDocumentCommandHost,
                     public IEditingCommandHost,
                     public IOutputCommandHost,
                     public IProtocolCommandHost,
                     public IToolCommandHost {
  Q_OBJECT

 public:
  explicit TFMainWindow(QWidget* owner = nullptr);
  ~TFMainWindow() override;

  // Copies the print options' number signs into a report engine.
  static void ApplyNumberSymbols(TKXReporter& reporter);

  // The clipboard and text-stack commands, buttons and menu items alike.
  void DisableClipboardCommands();
  void EnableCutCopyCommands(bool on);
  void EnablePasteCommand(bool on);
  void EnableStackStoreCommands(bool on);
  void EnableStackInsertCommand(bool on);
  // "Vložit ze zásobníku" is offered while the stack holds an item for the attached editor.
  void OfferStackInsertCommand() override;

  // The control hooks of the library configuration and what they call.
  void InstallControlHooks();
  void OnControlActivated(QObject* control);
  void OnControlEdited(QObject* control);
  void OnControlDeactivated();
  void OnSelectionPresent();
  void OnSelectionAbsent();
  // A change of data by the control marks the document it belongs to as changed; without a
  // control, the active document.
  void OnDataChanged(QObject* control = nullptr);
  TKXDocument* DocumentChangedBy(QObject* control) const;
  // The status bar follows the active window's document, whose saved mark stays as it is.
  void SummariseActiveWindow() override;
  // The status bar shows the active object window's method; linked methods follow its values.
  void SummariseObjectWindow(TKXMethod& method);
  void OnFormActivated();
  // Lets the attached editor go when the active window is another document's, or none.
  void ReleaseEditorOfOtherDocument(QObject* active);
  bool IsDocumentWindow(QWidget* window) const;
  // Attaches and detaches a rich-text editor.
  void EnableEditorCommands(TMainWindowEditor* editor);
  void DisableEditorCommands(TMainWindowEditor* editor);
  void ShowParagraphStyle();
  void RefreshStatusFields();
  // The rich-text tool bars of the second tool bar, bound to the attached editor.
  void BuildRichTextToolBars();
  void BindRichTextToolBars(TKXRichText* richText);
  TWPToolBar* WPToolBar1 = nullptr;
  TWPToolBar* WPToolBar2 = nullptr;
  TWPToolBar* WPToolBar3 = nullptr;
  // The status bar's page-layout and field-view switches, bound to the current editor.
  void InstallLayoutSwitches();
  std::vector<TStatusPicture> KXStatusBar1DrawPanel(const QString& panel, int width);
  void KXStatusBar1MouseDown(const QString& panel, int x);

  // The window's own placement between runs ("dialogs.ini").
  void RestorePlacement();
  void StorePlacement();

  // The frame's activation is its current document window's.
  void Activate() override;

  // Fills the style box from the global style collection.
  void RefillStyleCombo();

  // Closing: the question, the document windows closed one by one, the placement kept.
  void FormCloseQuery(bool& canClose);
  void FormClose();
  // The "&Okno" menu: its list of windows rebuilt when it opens, and the arrangements.
  void Okno1Click();
  void ShowListedWindow(TKXForm* window);
  void Usporadat();

  TMainWindowAppStatus* TxrApplication() const override { return appStatus_.get(); }
  TKXReporter& KXReporter1() const override { return *reporter_; }
  TAutoSave& AutoSaver() const override { return *autoSave_; }
  QMdiArea* WorkSpace() const override { return mdiArea_; }

  // The command families.
  TDocumentCommands& Documents() const { return *documents_; }
  TEditingCommands& Editing() const { return *editing_; }
  TToolCommands& Tools() const { return *tools_; }
  TProtocolCommands& Protocols() const { return *protocols_; }
  TBankCommands& Banks() const { return *banks_; }

  TKXMainMenu* KXMainMenu1 = nullptr;
  TKXToolBar* KXToolBar1 = nullptr;
  TKXToolBar* KXToolBar2 = nullptr;
  TSummaryStatusBar* KXStatusBar1 = nullptr;
  QComboBox* KXSimpleComboBox1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QTimer* Timer = nullptr;
  std::unique_ptr<TKXUndoStack> KXUndoStack1;

  // Buttons and menu items that the commands switch.
  QAction *BNew = nullptr, *BOpen = nullptr, *BSave = nullptr;
  QAction *BPrint = nullptr, *BPreview = nullptr, *BEdit = nullptr, *BObject = nullptr, *BWord = nullptr;
  QAction *BCut = nullptr, *BCopy = nullptr, *BPaste = nullptr;
  QAction *BStackCut = nullptr, *BStackCopy = nullptr, *BStackPaste = nullptr;
  QAction *BUndo = nullptr, *BRedo = nullptr;
  QAction *MNew = nullptr, *MOpen = nullptr, *MSave = nullptr, *MSaveAs = nullptr;
  QAction *MCut = nullptr, *MCopy = nullptr, *MPaste = nullptr;
  QAction *MStackCut = nullptr, *MStackCopy = nullptr, *MStackPaste = nullptr;
  QAction *MUndo = nullptr, *MRedo = nullptr, *MFind = nullptr, *MFindNext = nullptr, *MReplace = nullptr;
  QAction *InsertPic = nullptr, *Symbol1 = nullptr;
  QAction *Font = nullptr, *Paragraph = nullptr, *Page = nullptr, *Numbering = nullptr, *Borders = nullptr;
  QAction *Tabelators = nullptr, *EditStyle = nullptr;
  QMenu* Tables = nullptr;
  QAction *MRTF = nullptr, *MPDF = nullptr, *MPreview = nullptr, *MEdit = nullptr, *MWord = nullptr, *MObject = nullptr;
  QAction *BHImport = nullptr, *BHExportProIndex = nullptr, *ChangeOdhadVersion = nullptr, *DPorovnavaci = nullptr;
  QAction *DUrs = nullptr, *DRts = nullptr, *Kontrolapravopisu1 = nullptr;
  QAction *SendReview = nullptr, *VstupdoXML1 = nullptr, *SendReviewObsolete = nullptr;
  // The colour and border buttons of the second tool bar.
  std::vector<QAction*> ColorButtons;

  // The window, help, protocol and other commands' items.
  QMenu* Okno1 = nullptr;
  QAction* Uspodatikony1 = nullptr;
  QAction* Internetovprohle1 = nullptr;
  QAction *BNewProtokol = nullptr, *SendProtokol = nullptr, *Zmnitodhadnaprotokol1 = nullptr;
  QAction *OdstranitzodhadudetailnzznamydatabzeValuo1 = nullptr, *iPodatelna = nullptr, *EditProfile = nullptr;
  QAction *BEditProfile = nullptr, *Editorkontextovchnabdek1 = nullptr, *TestproMAC1 = nullptr;
  QAction *Rozvazatmetody = nullptr;

  // The rich text attached to the editor commands, and the library control with the focus;
  // each null once its object is gone, whoever destroyed it.
  TEditorPointer EditorRichText;
  QPointer<QObject> FocusedControl;
  // The context menu of the rich-text editors, a child of the window.
  TEditorPopupMenu* KXPopupMenuRTFEdit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the command families ask of the window.
  TKXForm* CommandWindow() override { return this; }
  TApplyNumberSymbols ReportNumberSymbols() const override { return &TFMainWindow::ApplyNumberSymbols; }
  QObject* FocusedLibraryControl() const override { return FocusedControl.data(); }

  void BuildMenus();
  void BuildEditorMenu();
  void BuildToolBars();
  void BuildStatusBar();
  void ConnectDocumentCommands();
  void ConnectSendCommands();
  void ConnectEditingCommands();
  void ConnectEditingButtons();
  TMainWindowEditor* AttachedEditor() const override { return EditorRichText; }
  TKXRichText* EditedRichText() const override;
  QComboBox* ZoomBox() const override { return ComboBox1; }
  const std::vector<QAction*>& ColourButtons() const override { return ColorButtons; }
  QToolBar* ColourBar() const override;
  void ConnectWindowCommands();
  void ConnectProtocolCommands();
  void SubWindowActivated(QMdiSubWindow* window);
  void CreateReview(int documentKind) override;
  void SetEditorControlsEnabled(bool on);
  void StyleBoxChanged();

  std::unique_ptr<TMainWindowAppStatus> appStatus_;
  std::unique_ptr<TKXReporter> reporter_;
  std::unique_ptr<TAutoSave> autoSave_;
  QMdiArea* mdiArea_ = nullptr;
  QWidget* controlBar_ = nullptr;
  std::unique_ptr<TDocumentCommands> documents_;
  std::unique_ptr<TEditingCommands> editing_;
  std::unique_ptr<TToolCommands> tools_;
  std::unique_ptr<TProtocolCommands> protocols_;
  std::unique_ptr<TBankCommands> banks_;
};

// The main window of the program; null before it is made and after it is gone.
extern TFMainWindow* FMainWindow;
