#pragma once

#include "EditorPointer.h"

#include "controls/KXForm.h"

#include "core/text/KXString.h"
#include "platform/rtl/system/WinTypes.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
struct BookCodeItem;
class TAutoSave;
enum class TBankOutputCommand : std::uint8_t;
class TEditorPopupMenu;
class TFAbout;
class TFFindReplace;
class TFKalendar;
class ILexikon;
class TFLexikon;
class TCOMILexikonT;
class TFZasobnik;
class TKXDataObject;
class TKXDocument;
class TKXMainMenu;
class TKXMethod;
class TKXStringEdit;
class TKXReporter;
class TKXReview;
class TKXRichText;
class TKXToolBar;
class TKXUndoStack;
class TKXXMLExport;
class TKXXSDExporter;
class TMainWindowAppStatus;
class TSummaryStatusBar;
struct TStatusPicture;
class TWPToolBar;
struct XSDItem;
namespace XSD {
struct Element;
}

// The program's frame window: the document windows inside it, the menu and the two tool bars,
// the status bar with the summary of the active appraisal, the report engine, the auto-save
// timer and the application status that registers every document and window. One instance,
// FMainWindow, lives from the start-up to the end of the program.
class TFMainWindow : public TKXForm {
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
  void OfferStackInsertCommand();

  // The control hooks of the library configuration and what they call.
  void InstallControlHooks();
  void OnControlActivated(QObject* control);
  void OnControlEdited(QObject* control);
  void OnControlDeactivated();
  void OnSelectionPresent();
  void OnSelectionAbsent();
  void OnDataChanged();
  // The status bar follows the active window's document, whose saved mark stays as it is.
  void SummariseActiveWindow();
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

  // The document commands.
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

  // The commands that hand the active appraisal to its bank.
  void SendReviewClick();
  void VstupdoXML1Click();
  void SendReviewObsoleteClick();
  // The active document's appraisal: the appraisal itself, or the one whose report a text
  // document shows; null otherwise.
  TKXReview* ActiveAppraisal();
  // The appraisal's check with its messages; true when the output may go on.
  bool CheckBeforeOutput(TKXReview& appraisal);

  // The answers to the XML exporter that the banks' XML writers run on.
  int KXXSDExporter1EditOccurance(TKXXSDExporter* sender, const XSD::Element* element, TKXDataObject* data);
  bool KXXSDExporter1EditValue(TKXXSDExporter* sender, const XSD::Element* element, AnsiString& value,
                               double& number, TKXDataObject* data);
  bool KXXSDExporter1ProcessBookCode(TKXXSDExporter* sender, const XSD::Element* element, const BookCodeItem* table,
                                     std::int32_t index, TKXString& key, TKXString& text);
  int KXXSDExporter1ProcessChoices(TKXXSDExporter* sender, char choice, const XSD::Element* alternatives,
                                   TKXDataObject* data);
  int KXXSDExporter1ProcessSpecialType(TKXXSDExporter* sender, const XSD::Element* element, TKXDataObject* data);
  void KXXMLExport1ExportXSDElement(TKXXMLExport* sender, XSDItem& item, bool& saved);

  // One auto-save run (the timer's tick).
  void AutoSave();
  void ApplicationEvents1Deactivate();
  // Writes every open document into the recovery folder and ends the process.
  void WriteRecoveryFilesAndExit();

  // The window's own placement between runs ("dialogs.ini").
  void RestorePlacement();
  void StorePlacement();

  // The frame's activation is its current document window's.
  void Activate() override;

  // Fills the style box from the global style collection.
  void RefillStyleCombo();

  // The clipboard, text-stack, editing, insert, format and table commands.
  void BCutClick();
  void BCopyClick();
  void BPasteClick();
  void BCutzClick();
  void BCopyzClick();
  void BPastezClick();
  void UndoClick();
  void RedoClick();
  void MFindClick();
  void MFindNextClick();
  void MReplaceClick();
  // "Kontrola pravopisu": the next misspelled word of the attached editor, selected.
  void SpellCheck();
  void InsertPicClick();
  void Insert();
  void FontClick();
  void StrankaClick();
  void ParagraphClick();
  void NumberingClick();
  void BordersClick();
  void TabelatorsClick();
  void EditStyleClick();
  void TablesClick();
  void TableSplitCellsClick();
  void TableCombineCellsClick();
  void TableInsertRowClick();
  void TableSelectRowClick();
  void TableDeleteRowClick();
  void TableInsertColumnClick();
  void TableSelectColumnClick();
  void TableDeleteColumnClick();
  // The tools and options.
  void Znaleckdenk1Click();
  void Kalkulaka1Click();
  void Kalend1Click();
  void LexikonClick();
  void Editorstandard1Click();
  void Editorzsobnkutext1Click();
  void DUrsClick();
  void DRtsClick();
  void DPorovnavaciClick();
  void Aktualizaceprogramu1Click();
  void Options1Click();
  // The find and replace dialog and the calendar while they exist.
  TFFindReplace* FindDialog() const;
  TFKalendar* Calendar() const;
  // The shared calendar, made on first use, set to today and aimed at the edit, shown modally.
  void ShowCalendar(TKXStringEdit* target);
  // The shared lexicon window, made on first use over the program's lexicon data at today.
  TFLexikon* LexikonWindow();
  // The lexicon window over the appraisal's lexicon at its data date, shown modally: the
  // chosen cadastral area's code, 0 for none. The lexicon's date is left as it was.
  DWORD ChooseCadastralArea(TCOMILexikonT& lexikon);
  // Closing: the question, the document windows closed one by one, the placement kept.
  void FormCloseQuery(bool& canClose);
  void FormClose();
  // The "&Okno" menu: its list of windows rebuilt when it opens, and the arrangements.
  void Okno1Click();
  void ShowListedWindow(TKXForm* window);
  void Usporadat();
  // Help, guides, web pages and system tools.
  void MHelpClick();
  void BTextClick();
  void OprogramuClick();
  void OpenGuide(const char* path);
  void KreditFluvioReportClick();
  void SpravceCertifikatu1Click();
  void MonostiInternetu2Click();
  void VzdalenaPomocClick();
  // The zoom box and the colour and border buttons act on the attached editor.
  void ComboBox1Change(int position);
  void ComboBox1KeyPress();
  void ColourButtonDropDown(QAction* button);
  void ColourButtonClick(QAction* button);
  // The protocol commands and the other commands.
  void BNewProtokolClick();
  void SendProtokolClick();
  void Zmnitodhadnaprotokol1Click();
  void ChangeOdhadVersionClick();
  void OdstranitzodhadudetailnzznamydatabzeValuo1Click();
  void BHImportClick();
  void BHExportProIndexClick();
  void iPodatelnaClick();
  void EditProfileClick();
  void Editorkontextovchnabdek1Click();
  void Internetovprohle1Click();
  void TestproMAC1Click();

  TMainWindowAppStatus* TxrApplication() const { return appStatus_.get(); }
  TKXReporter& KXReporter1() const { return *reporter_; }
  TAutoSave& AutoSaver() const { return *autoSave_; }
  QMdiArea* WorkSpace() const { return mdiArea_; }

  // The XML writers the window carries (owned by the window).
  TKXXSDExporter* KXXSDExporter1 = nullptr;
  TKXXMLExport* KXXMLExport1 = nullptr;

  TKXMainMenu* KXMainMenu1 = nullptr;
  TKXToolBar* KXToolBar1 = nullptr;
  TKXToolBar* KXToolBar2 = nullptr;
  TSummaryStatusBar* KXStatusBar1 = nullptr;
  QComboBox* KXSimpleComboBox1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QTimer* Timer = nullptr;
  std::unique_ptr<TKXUndoStack> KXUndoStack1;

  // The "&Soubor" menu and the separator after which the recently used files stand.
  QMenu* MSoubor = nullptr;
  QAction* MRUStarter = nullptr;
  std::vector<QAction*> MRUPlaceholders;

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
  QMenu *Okno1 = nullptr, *Navody = nullptr;
  QAction *Uspodatikony1 = nullptr, *MHelp = nullptr, *BHelp = nullptr, *BText = nullptr, *OprogramuTXR30001 = nullptr;
  QAction *SpravceCertifikatu1 = nullptr, *MonostiInternetu2 = nullptr, *KreditFluvioReport = nullptr;
  QAction *VzdalenaPomoc = nullptr, *Internetovprohle1 = nullptr;
  QAction *BNewProtokol = nullptr, *SendProtokol = nullptr, *Zmnitodhadnaprotokol1 = nullptr;
  QAction *OdstranitzodhadudetailnzznamydatabzeValuo1 = nullptr, *iPodatelna = nullptr, *EditProfile = nullptr;
  QAction *BEditProfile = nullptr, *Editorkontextovchnabdek1 = nullptr, *TestproMAC1 = nullptr;
  QAction *Rozvazatmetody = nullptr;
  // The about box, made on first use.
  QPointer<TFAbout> FAbout;

  // The rich text attached to the editor commands, and the library control with the focus;
  // each null once its object is gone, whoever destroyed it.
  TEditorPointer EditorRichText;
  QPointer<QObject> FocusedControl;
  // The context menu of the rich-text editors, a child of the window.
  TEditorPopupMenu* KXPopupMenuRTFEdit = nullptr;

  // The tag of the recently-used items that the next rebuild of the menu removes.
  static constexpr int kMRUItemTag = 125911879;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildEditorMenu();
  void BuildToolBars();
  void BuildStatusBar();
  void ConnectDocumentCommands();
  void ConnectSendCommands();
  void MakeXmlExporters();
  // The preparation the three bank commands share, then the command's routine.
  void HandToBank(TBankOutputCommand command);
  void ConnectEditingCommands();
  void ConnectEditingButtons();
  // Connects the tool commands among the holders' actions.
  void ConnectToolCommands(const QList<QWidget*>& holders);
  // The rich-text control of the attached editor; null when none is attached.
  TKXRichText* EditedRichText() const;
  // A new picker on the attached editor; null without one.
  TFZasobnik* OpenTextStackPicker(int mode, bool cut);
  void OpenFindDialog(bool replace);
  void ConnectWindowCommands();
  void ConnectHelpCommands();
  void ConnectZoomAndColourButtons();
  void ConnectProtocolCommands();
  void SubWindowActivated(QMdiSubWindow* window);
  // The steps of SaveDocument and SaveDocumentAs after the name is known.
  // False (the failure shown) when the document could not be written.
  bool WriteDocument(TKXDocument* document, const TKXString& path, const char* message);
  void OpenAfterDialog(const TKXString& path, int filterIndex);
  void ShowNewDocument(TKXDocument* document);
  // A new appraisal of the general methodology, of the kind ("Druh odhadu") unless it is
  // kKeepDocumentKind, saved at once when the options ask for a name first.
  static constexpr int kKeepDocumentKind = -1;
  void CreateReview(int documentKind);
  void SetEditorControlsEnabled(bool on);
  void StyleBoxChanged();

  std::unique_ptr<TMainWindowAppStatus> appStatus_;
  std::unique_ptr<TKXReporter> reporter_;
  std::unique_ptr<TAutoSave> autoSave_;
  QMdiArea* mdiArea_ = nullptr;
  QWidget* controlBar_ = nullptr;
  QPointer<TFFindReplace> findDialog_;
  QPointer<TFKalendar> calendar_;
  QPointer<TFLexikon> lexikonWindow_;
  // The lexicon of "Lexikon měst a obcí ČR", over the program's data rather than an appraisal's.
  std::shared_ptr<ILexikon> programLexikon_;
};

// The main window of the program; null before it is made and after it is gone.
extern TFMainWindow* FMainWindow;
