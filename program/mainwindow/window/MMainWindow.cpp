/*
 * Builds the main window with its menus, tool bars, work space and status bar, and takes it apart
 * again. The constructor's order matters: the command objects come before the menus that connect
 * to them, and the pictures after all the actions they are given to. A command shown both in a
 * menu and on the tool bar is two actions, which the enabling methods switch together. Activation
 * is passed on from the work space to the form in its current frame. The destructor clears the
 * callbacks and global pointers that lead to this window, so that nothing calls it afterwards.
 */
#include "MMainWindow.h"

#include "CommandIcons.h"
#include "MainWindowAppStatus.h"
#include "ProgramInitialisation.h"
#include "SummaryStatusBar.h"
#include "ToolGlyphs.h"

#include "program/mainwindow/autosave/AutoSave.h"
#include "program/mainwindow/status/NumberSymbols.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/mainwindow/window/QtText.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXToolBar.h"
#include "core/TaxaroVersion.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/styles/KXStyleCollection.h"
#include "report/engine/reporter/KXReporter.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QVBoxLayout>

// Set at the start of the constructor and null again after the destructor, so users have to test
// it.
TFMainWindow* FMainWindow = nullptr;

namespace {

// The menu owns the action, so the returned pointer is good for as long as the menu lives. A null
// shortcut leaves the item without keys.
QAction* AddItem(QMenu* menu, const char* caption, const char* shortcut = nullptr, bool visible = true,
                 bool enabled = true) {
  QAction* item = menu->addAction(Text(caption));
  if (shortcut) item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  item->setVisible(visible);
  item->setEnabled(enabled);
  return item;
}

// A tool button's own picture is kept as what draws it, a glyph or a picture of the style, and
// drawn only for a button that neither the desktop theme's picture of its command
// (GiveCommandsIcons) nor a colour picture replaced: most are, and their own pictures were
// drawn for nothing at every start.
constexpr char kOwnGlyphProperty[] = "taxaroOwnGlyph";
// Tells buttons with the same glyph apart: clipboard and stack cut both store the scissors, and
// only the latter sets this to true.
constexpr char kOwnGlyphOfStackProperty[] = "taxaroOwnGlyphOfStack";
constexpr char kOwnStylePictureProperty[] = "taxaroOwnStylePicture";

// The hint serves as text and as tool tip alike, and it is what GiveCommandsIcons compares with
// its table.
QAction* AddButton(QToolBar* bar, AnsiText hint, bool visible = true, bool enabled = true) {
  QAction* button = bar->addAction(Text(hint));
  button->setToolTip(Text(hint));
  button->setVisible(visible);
  button->setEnabled(enabled);
  return button;
}

QAction* AddGlyphButton(QToolBar* bar, AnsiText hint, const char* utf8Glyph, bool stack = false,
                        bool visible = true, bool enabled = true) {
  QAction* button = AddButton(bar, hint, visible, enabled);
  // Glyphs are written in UTF-8 while hints are in the code page, so the two go through different
  // conversions.
  button->setProperty(kOwnGlyphProperty, QString::fromUtf8(utf8Glyph));
  button->setProperty(kOwnGlyphOfStackProperty, stack);
  return button;
}

QAction* AddStylePictureButton(QToolBar* bar, AnsiText hint, QStyle::StandardPixmap picture) {
  QAction* button = AddButton(bar, hint);
  // Kept as a plain int, which a property can hold without registering the type; it is cast back
  // when the picture is drawn.
  button->setProperty(kOwnStylePictureProperty, int(picture));
  return button;
}

// Has to run after GiveCommandsIcons, because an icon already present is the sign that the button
// needs none of its own. Run earlier, it would draw every picture only to have most replaced.
void GiveBareButtonsTheirOwnPictures(const QToolBar& bar, const QStyle& look) {
  for (QAction* button : bar.actions()) {
    if (!button->icon().isNull()) continue;
    // The two helpers above each set only their own property, so a button has a glyph or a style
    // picture. An action with neither, such as a separator, stays as it is.
    if (const QVariant glyph = button->property(kOwnGlyphProperty); glyph.isValid())
      button->setIcon(ToolGlyph(glyph.toString().toUtf8().constData(), button->property(kOwnGlyphOfStackProperty).toBool()));
    else if (const QVariant picture = button->property(kOwnStylePictureProperty); picture.isValid())
      button->setIcon(look.standardIcon(QStyle::StandardPixmap(picture.toInt())));
  }
}

}  // namespace

TFMainWindow::TFMainWindow(QWidget* owner) : TKXForm(owner) {
  // Comes first, so that code reached during the building finds the window through the global
  // pointer, though only partly built.
  FMainWindow = this;
  setObjectName("FMainWindow");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  KXMainMenu1 = new TKXMainMenu(this);
  layout->setMenuBar(KXMainMenu1);
  controlBar_ = new QWidget(this);
  layout->addWidget(controlBar_);
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setBackground(palette().brush(QPalette::Dark));
  // Each window keeps its own state: a window opened over a maximised one (an inspection's
  // editor over its protocol) neither takes that state nor leaves the one below restored.
  mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  // The stretch of 1 gives the work space all the spare height; the bars above and below keep
  // their own.
  layout->addWidget(mdiArea_, 1);
  KXStatusBar1 = new TSummaryStatusBar(this);
  layout->addWidget(KXStatusBar1);
  InstallLayoutSwitches();

  // Made before the automatic saving, which takes a reference to it below.
  appStatus_ = std::make_unique<TMainWindowAppStatus>(mdiArea_, this);
  appStatus_->SetMaxMRUItems(20);
  reporter_ = std::make_unique<TKXReporter>();
  KXUndoStack1 = std::make_unique<TKXUndoStack>();
  // A bare pointer only: the window stays the owner, and its destructor takes the pointer out of
  // Globals again.
  Globals->UndoStack = KXUndoStack1.get();
  // The command objects must exist before BuildMenus, which connects items to documents_ and
  // stores menu parts in it.
  documents_ = std::make_unique<TDocumentCommands>(*this);
  editing_ = std::make_unique<TEditingCommands>(*this);
  tools_ = std::make_unique<TToolCommands>(*this);
  protocols_ = std::make_unique<TProtocolCommands>(*this);
  banks_ = std::make_unique<TBankCommands>(*this);
  // The callbacks capture this window, so the automatic saving must not run once the window is
  // being taken down; the destructor stops the timer first for that reason.
  autoSave_ = std::make_unique<TAutoSave>(
      *appStatus_, TAutoSave::Environment{
                       [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
                       [] { QCoreApplication::processEvents(); },
                       [this](const TKXString&, const TKXString& text) { appStatus_->ShowMessageWindow(text); },
                       [this] { appStatus_->HideMessageWindow(); },
                       [this](const TKXString& message) {
                         // The warning is shown before the recovery files are written, as the call
                         // after it also leaves the program.
                         appStatus_->MessageBoxA(message, "Upozornění"_cp, 0x30);
                         documents_->WriteRecoveryFilesAndExit();
                       },
                       TAutoSave::RunOnWorker, TAutoSave::SteadyTickCount});

  UseDesktopIconTheme();
  // The bar draws every menu anew at each item added to any of them or changed, hundreds of
  // times over while the window is built; its menus are made to draw once, when they are
  // complete, by ShowMenuPictures. Items added later are drawn as they come.
  KXMainMenu1->OwnerDraw = false;
  BuildMenus();
  BuildToolBars();
  BuildStatusBar();
  ConnectDocumentCommands();
  // Follows the building of the menus, when the items for the output commands exist.
  banks_->MakeXmlExporters();
  ConnectWindowCommands();
  // Only the first tool bar takes part; the second keeps its own glyphs. The search for menus goes
  // through all levels, so the submenus "Tabulka" and "Návody" are holders as well.
  QList<QWidget*> iconHolders{KXToolBar1};
  for (QMenu* menu : KXMainMenu1->findChildren<QMenu*>()) iconHolders.push_back(menu);
  GiveCommandsIcons(iconHolders);
  for (const QToolBar* bar : {KXToolBar1, KXToolBar2}) GiveBareButtonsTheirOwnPictures(*bar, *style());
  // Switched on again before ShowMenuPictures, whose update is the one that draws the finished
  // menus.
  KXMainMenu1->OwnerDraw = true;
  ShowMenuPictures(*KXMainMenu1);

  Timer = new QTimer(this);
  // One minute in milliseconds. The timer is only set up here, not started.
  Timer->setInterval(60000);
  connect(Timer, &QTimer::timeout, documents_.get(), &TDocumentCommands::AutoSave);
  // Any state other than active counts, hidden and suspended included. Naming this window as the
  // context ends the connection together with it.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) documents_->ApplicationEvents1Deactivate();
  });
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TFMainWindow::SubWindowActivated);

  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  // A style added, changed or deleted in "Styl ..." is offered by the style box at once.
  if (TKXStyleCollection* styles = GlobalStyleCollection()) styles->OnChangeStyleList = [this] { RefillStyleCombo(); };

  // Every window of the program shows the program's mark.
  QApplication::setWindowIcon(ToolGlyph("Tx"));
  setWindowTitle(Text("Taxaro, verze ") + AnsiToQString(RunningVersion().ToString()));
  resize(1024, 768);
}

TFMainWindow::~TFMainWindow() {
  // Comes first: a tick during the rest of the destructor would start saving documents that are
  // being taken away.
  Timer->stop();
  // The work space closes its windows while the frame's base goes; its activations no longer
  // reach this window, which is then only partly there.
  QObject::disconnect(mdiArea_, nullptr, this, nullptr);
  // The documents go before the window that holds theirs.
  // A frame whose window has gone waits for its own deletion without one.
  for (QMdiSubWindow* frame : mdiArea_->subWindowList())
    if (QWidget* window = frame->widget()) window->removeEventFilter(this);
  // Reset by hand instead of being left to the members' destruction, so that it goes while the
  // undo stack, the hooks and FMainWindow are still in place.
  appStatus_.reset();
  if (Globals) {
    // Cleared only if it is this window's stack; one set by someone else in the meantime stays.
    if (Globals->UndoStack == KXUndoStack1.get()) Globals->UndoStack = nullptr;
    // The hooks call this window: they go with it.
    for (TKXConfigHook* hook : {&Globals->OnControlActive, &Globals->OnControlEdited, &Globals->OnControlInactive,
                                &Globals->OnControlSelect, &Globals->OnControlUnselect, &Globals->OnDataChanged,
                                &Globals->OnWindowChanged})
      *hook = nullptr;
  }
  // An editor that outlives the window no longer reports its caret to it.
  if (TMainWindowEditor* editor = EditorRichText) editor->OnCaretMoved = nullptr;
  // The callback captured this window to refill its style box.
  if (TKXStyleCollection* styles = GlobalStyleCollection()) styles->OnChangeStyleList = nullptr;
  // A window created later has put itself here, and its pointer must survive the end of this one.
  if (FMainWindow == this) FMainWindow = nullptr;
}

// The "::" is needed: inside the class the plain name finds this member, which hides the free
// function. The symbols come from the print options.
void TFMainWindow::ApplyNumberSymbols(TKXReporter& reporter) { ::ApplyNumberSymbols(reporter, *OptionGroup(ogPrint)); }

void TFMainWindow::CreateReview(int documentKind) { documents_->CreateReview(documentKind); }

// The captions without their "&" are the keys of the picture table in CommandIcons.cpp, so a
// caption reworded here must be reworded there. Fields keep the actions that are needed again
// after the building.
void TFMainWindow::BuildMenus() {
  QMenu* file = KXMainMenu1->addMenu(Text("&Soubor"));
  documents_->MSoubor = file;
  MNew = AddItem(file, "&Nový odhad"_cp);
  AddItem(file, "Nový odhad HB"_cp, nullptr, false);
  AddItem(file, "Nový protokol"_cp);
  QAction* newText = AddItem(file, "Nový &textový dokument"_cp);
  MOpen = AddItem(file, "Otevřít"_cp, "F3");
  MSave = AddItem(file, "&Uložit"_cp, "F2");
  MSaveAs = AddItem(file, "Uložit j&ako ..."_cp, "Shift+F2");
  BHImport = AddItem(file, "Import e-mailového balíčku"_cp, nullptr, false);
  // Marks where the recent files begin in the menu, which is why the placeholders follow it
  // directly.
  documents_->MRUStarter = file->addSeparator();
  documents_->MRUStarter->setObjectName("MRUStarter");
  // Made hidden and disabled, so that an unused placeholder neither shows nor reacts. Each carries
  // its name as caption and as object name.
  for (const char* name : {"MRUItem1", "MRUItem2", "MRUItem3", "MRUItem4"}) {
    QAction* placeholder = AddItem(file, name, nullptr, false, false);
    placeholder->setObjectName(name);
    documents_->MRUPlaceholders.push_back(placeholder);
  }
  file->addSeparator();
  // One print command with its one Ctrl+P, shown in "&Soubor" and in "&Výstup": two actions
  // on the same keys would leave the keys to neither.
  QAction* print = AddItem(file, "&Tisk ..."_cp, "Ctrl+P");
  file->addSeparator();
  QAction* quit = AddItem(file, "&Konec"_cp);
  // Closes the window instead of ending the application, so that the closing can still be refused.
  connect(quit, &QAction::triggered, this, &QWidget::close);
  connect(newText, &QAction::triggered, documents_.get(), &TDocumentCommands::BNewDocClick);

  QMenu* output = KXMainMenu1->addMenu(Text("&Výstup"_cp));
  MRTF = AddItem(output, "Výstup do &RTF ..."_cp);
  MPDF = AddItem(output, "Výstup do P&DF ..."_cp);
  VstupdoXML1 = AddItem(output, "Výstup do XML ..."_cp, nullptr, false);
  MWord = AddItem(output, "Otevřít &externě"_cp);
  // The same action object as in the file menu, so enabling or disabling it there takes effect
  // here too.
  output->addAction(print);
  MObject = AddItem(output, "&Ocenit objekt"_cp, "F9");
  MPreview = AddItem(output, "&Prohlédnout odhad"_cp, "Shift+F9");
  MEdit = AddItem(output, "&Upravit odhad"_cp, "Ctrl+F9");
  SendReview = AddItem(output, "Odeslat odhad na iPodatelnu"_cp);
  BHExportProIndex = AddItem(output, "Export dat pro cenový index"_cp, nullptr, false);
  AddItem(output, "Odeslat protokol"_cp, nullptr, false);
  SendReviewObsolete = AddItem(output, "Odeslat odhad e-mailem (bez el. podpisu)"_cp, nullptr, false);

  QMenu* edit = KXMainMenu1->addMenu(Text("Úpr&avy"_cp));
  // Undo and redo start disabled, like their buttons BUndo and BRedo, as there is nothing to take
  // back yet.
  MUndo = AddItem(edit, "&Zpět"_cp, "Ctrl+Z", true, false);
  MRedo = AddItem(edit, "&Opakovat"_cp, nullptr, true, false);
  MCut = AddItem(edit, "&Vyjmout"_cp, "Ctrl+X");
  MCopy = AddItem(edit, "&Kopírovat"_cp, "Ctrl+C");
  MPaste = AddItem(edit, "V&ložit"_cp, "Ctrl+V");
  MStackCut = AddItem(edit, "Vy&jmout do zásobníku ..."_cp, "Shift+Ctrl+X");
  MStackCopy = AddItem(edit, "Ko&pírovat do zásobníku ..."_cp, "Shift+Ctrl+C");
  MStackPaste = AddItem(edit, "Vložit ze &zásobníku ..."_cp, "Shift+Ctrl+V");
  // The search commands start disabled, as do the insert and most of the format commands below.
  MFind = AddItem(edit, "&Najít"_cp, "Ctrl+F", true, false);
  MFindNext = AddItem(edit, "Najít &další ..."_cp, "Ctrl+N", true, false);
  MReplace = AddItem(edit, "Na&hradit ..."_cp, "Ctrl+H", true, false);

  QMenu* insert = KXMainMenu1->addMenu(Text("Vloži&t"_cp));
  InsertPic = AddItem(insert, "&Obrázek ze souboru ..."_cp, nullptr, true, false);
  Symbol1 = AddItem(insert, "&Symbol ..."_cp, nullptr, true, false);

  QMenu* format = KXMainMenu1->addMenu(Text("&Formát"_cp));
  Font = AddItem(format, "&Písmo ..."_cp, nullptr, true, false);
  Paragraph = AddItem(format, "&Odstavec ..."_cp, nullptr, true, false);
  Page = AddItem(format, "Stránka ..."_cp, nullptr, true, false);
  Numbering = AddItem(format, "O&drážky a číslování ..."_cp, nullptr, true, false);
  Borders = AddItem(format, "O&hraničení a stínování ..."_cp, nullptr, true, false);
  Tabelators = AddItem(format, "&Tabelátory ..."_cp, nullptr, true, false);
  Tables = format->addMenu(Text("Tabulka"));
  for (const char* item : {"Vytvořit tabulku"_cp, "Rozdělit buňky"_cp, "Spojit buňky"_cp, "Vložit řádek"_cp,
                           "Označit řádek"_cp, "Smazat řádek"_cp, "Vložit sloupec"_cp, "Označit sloupec"_cp,
                           "Smazat sloupec"_cp})
    AddItem(Tables, item);
  // Disables the submenu as a whole while its nine items keep their own enabled state, so enabling
  // the submenu alone makes them all available.
  Tables->setEnabled(false);
  // Written without _cp, which only captions with accented letters need: plain ASCII has the same
  // bytes in the code page.
  EditStyle = AddItem(format, "Styl ...");

  QMenu* tools = KXMainMenu1->addMenu(Text("&Nástroje"_cp));
  Kontrolapravopisu1 = AddItem(tools, "Kontrola &pravopisu"_cp, "F7");
  AddItem(tools, "&Znalecký deník"_cp, nullptr, false);
  QAction* textEditor = AddItem(tools, "&Textový editor"_cp, "F4");
  QAction* photoEditor = AddItem(tools, "Editor fotografií"_cp);
  // The same handler as "Nový textový dokument" in the file menu, so both open a new text
  // document.
  connect(textEditor, &QAction::triggered, documents_.get(), &TDocumentCommands::BNewDocClick);
  connect(photoEditor, &QAction::triggered, documents_.get(), &TDocumentCommands::FotoEditor1Click);
  for (const char* item : {"&Kalkulačka"_cp, "K&alendář"_cp, "&Lexikon měst a obcí ČR"_cp, "&Editor zásobníku textů"_cp,
                           "Editor vybavení"_cp})
    AddItem(tools, item);
  AddItem(tools, "Editor profilů"_cp, "Shift+Ctrl+F12", false);
  AddItem(tools, "Editor kontextových nabídek"_cp, nullptr, false);
  AddItem(tools, "&iPodatelna");
  ChangeOdhadVersion = AddItem(tools, "Změnit verzi odhadu interni/externi"_cp, "Ctrl+Alt+W", false);
  AddItem(tools, "Změnit odhad na protokol a zpět"_cp, "Ctrl+Alt+P", false);
  AddItem(tools, "Test pro MAC", "Ctrl+Alt+M", false);
  for (const char* item : {"Elektronická pošta"_cp, "Internetový prohlížeč"_cp, "Vzdálená pomoc"_cp,
                           "Aktualizace programu"_cp})
    AddItem(tools, item);
  DUrs = AddItem(tools, "Databáze dat THU Ú&RS Praha"_cp, nullptr, true, false);
  DRts = AddItem(tools, "Databáze dat THU RTS &Brno"_cp, nullptr, true, false);
  // The two spaces in the caption stand in the picture table as well; with one space the item
  // would lose its picture.
  DPorovnavaci = AddItem(tools, "&Databáze  porovnatelných nemovitostí (DPN)"_cp, nullptr, true, false);
  AddItem(tools, "Databáze pozemků SIM"_cp, nullptr, false);
  AddItem(tools, "Databázem pozemků PM"_cp, nullptr, false);
  AddItem(tools, "Error", "Ctrl+Alt+E", false);
  AddItem(tools, "Odstranit z odhadu detailní záznamy databáze Valuo"_cp);
  AddItem(tools, "Zaplnit paměť"_cp, "Ctrl+Alt+F", false);

  QMenu* options = KXMainMenu1->addMenu(Text("Vo&lby"));
  AddItem(options, "Nastavení"_cp);
  AddItem(options, "Nastavení znaleckého deníku"_cp, nullptr, false);
  AddItem(options, "&Rozvázat metody"_cp, nullptr, false);
  // Both hidden and disabled, so making the item visible is not enough to make it usable.
  AddItem(options, "&Zadat certifikát"_cp, nullptr, false, false);
  AddItem(options, "Zobrazit &certifikát"_cp, nullptr, false, false);

  QMenu* window = KXMainMenu1->addMenu(Text("&Okno"));
  // Cascading and tiling need no handler here, as the work space has slots for them.
  connect(AddItem(window, "&Kaskáda"_cp), &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
  connect(AddItem(window, "&Dlaždice"_cp), &QAction::triggered, mdiArea_, &QMdiArea::tileSubWindows);
  AddItem(window, "&Uspořádat ikony"_cp);

  QMenu* help = KXMainMenu1->addMenu(Text("Nápo&věda"_cp));
  AddItem(help, "&Uživatelská příručka"_cp, "F1");
  for (const char* item : {"Správa certifikátů"_cp, "Možnosti internetu"_cp,
                           "Dokoupení kreditu Fluvio Report pro povodňové mapy"_cp})
    AddItem(help, item);
  // Added empty. Its title is what makes GiveCommandsIcons treat the entries as guides, and only
  // entries present when the constructor calls it get the document picture there.
  help->addMenu(Text("Návody"_cp));
  AddItem(help, "&O aplikaci Taxaro ..."_cp);
  // The connecting calls stand at the end, when the menus have been built and the action fields
  // are set.
  ConnectSendCommands();
  ConnectEditingCommands();
  BuildEditorMenu();
}

// Stacks two bars above the work space. Buttons appear in the order they are added, and the
// pictures asked for here are only notes, drawn later for buttons that are still bare.
void TFMainWindow::BuildToolBars() {
  auto* bars = new QVBoxLayout(controlBar_);
  bars->setContentsMargins(0, 0, 0, 0);
  bars->setSpacing(0);
  KXToolBar1 = new TKXToolBar(controlBar_);
  KXToolBar1->setWindowTitle(Text("Panel nástrojů 1"_cp));
  KXToolBar1->setIconSize(QSize(20, 20));
  // The buttons show pictures only: their hints say what they do.
  KXToolBar1->ShowHint = true;
  bars->addWidget(KXToolBar1);
  // The style picture is only a stand-by: "Nový" has a row in the picture table, and the theme's
  // picture wins if there is one.
  BNew = AddStylePictureButton(KXToolBar1, "Nový"_cp, QStyle::SP_FileIcon);
  BOpen = AddStylePictureButton(KXToolBar1, "Otevřít odhad"_cp, QStyle::SP_DialogOpenButton);
  BSave = AddStylePictureButton(KXToolBar1, "Uložit odhad"_cp, QStyle::SP_DialogSaveButton);
  KXToolBar1->addSeparator();
  BPrint = AddGlyphButton(KXToolBar1, "Tisk", "T");
  BPreview = AddGlyphButton(KXToolBar1, "Prohlédnout odhad"_cp, "P");
  BEdit = AddGlyphButton(KXToolBar1, "Upravit odhad", "U");
  BObject = AddGlyphButton(KXToolBar1, "Ocenit objekt", "O");
  BWord = AddGlyphButton(KXToolBar1, "Otevřít externě"_cp, "W");
  KXToolBar1->addSeparator();
  // The space at the end of the hint belongs to the table's key and must stay.
  BCut = AddGlyphButton(KXToolBar1, "Vyjmout do schránky "_cp, "✂");
  BCopy = AddGlyphButton(KXToolBar1, "Kopírovat do schránky"_cp, "C");
  BPaste = AddGlyphButton(KXToolBar1, "Vložit ze schránky"_cp, "V");
  // Shares the glyph of the clipboard command; the final true has the stack's variant drawn.
  BStackCut = AddGlyphButton(KXToolBar1, "Vyjmout do zásobníku"_cp, "✂", true);
  BStackCopy = AddGlyphButton(KXToolBar1, "Kopírovat do zásobníku"_cp, "C", true);
  BStackPaste = AddGlyphButton(KXToolBar1, "Vložit ze zásobníku"_cp, "V", true);
  // The three flags are stack, visible and enabled, in this order: no stack variant, shown, but
  // disabled at first.
  BUndo = AddGlyphButton(KXToolBar1, "Zpět"_cp, "↶", false, true, false);
  BRedo = AddGlyphButton(KXToolBar1, "Opakovat", "↷", false, true, false);
  KXToolBar1->addSeparator();
  AddGlyphButton(KXToolBar1, "Poslat e-mail", "@");
  AddGlyphButton(KXToolBar1, "Aktualizovat program", "A", false, false);
  ComboBox1 = new QComboBox(KXToolBar1);
  ComboBox1->setToolTip(Text("Měřítko"_cp));
  ComboBox1->addItems({"50 %", "75 %", "100 %", "125 %", "150 %", "200 %"});
  // The box is not editable, so this selects the entry with exactly this text and would do nothing
  // if the list had none.
  ComboBox1->setCurrentText("100 %");
  ComboBox1->setEnabled(false);
  KXToolBar1->addWidget(ComboBox1);
  AddGlyphButton(KXToolBar1, "Nápověda"_cp, "?", false, true, false);
  AddGlyphButton(KXToolBar1, "Text vyhlášky"_cp, "§", false, false);
  KXToolBar1->addSeparator();
  for (const auto& [hint, glyph] : {std::pair{"Kalkulačka"_cp, "K"}, std::pair{"Kalendář"_cp, "31"},
                                    std::pair{"Lexikon měst a obcí"_cp, "L"}, std::pair{"Editor vybavení"_cp, "E"},
                                    std::pair{"Znalecký deník"_cp, "Z"}, std::pair{"Zásobník textů"_cp, "≡"}})
    AddGlyphButton(KXToolBar1, hint, glyph);
  KXToolBar1->addSeparator();
  AddGlyphButton(KXToolBar1, "Editor profilů"_cp, "Pr");

  KXToolBar2 = new TKXToolBar(controlBar_);
  KXToolBar2->setWindowTitle(Text("Panel nástrojů 2"_cp));
  KXToolBar2->ShowHint = true;
  bars->addWidget(KXToolBar2);
  KXSimpleComboBox1 = new QComboBox(KXToolBar2);
  KXSimpleComboBox1->setMinimumWidth(180);
  KXSimpleComboBox1->setEnabled(false);
  KXToolBar2->addWidget(KXSimpleComboBox1);
  // textActivated comes only from a choice by the user. Refilling the box in RefillStyleCombo
  // therefore does not apply a style.
  connect(KXSimpleComboBox1, &QComboBox::textActivated, this, [this] { StyleBoxChanged(); });
  // Called between the style box and the colour buttons because that is where its buttons are to
  // stand.
  BuildRichTextToolBars();
  // All four start disabled, and "Obrysy" is hidden as well. They are appended to ColorButtons in
  // this order, which code using positions in that list relies on.
  for (const auto& [hint, glyph, shown] : {std::tuple{"Obrysy", "▦", false}, std::tuple{"Zvýraznění"_cp, "ab", true},
                                           std::tuple{"Barva písma"_cp, "A", true},
                                           std::tuple{"Barva odstavce", "¶", true}}) {
    QAction* button = AddGlyphButton(KXToolBar2, hint, glyph, false, shown, false);
    ColorButtons.push_back(button);
  }
  // Needs the buttons of both bars, so it stands at the end.
  ConnectEditingButtons();
}

void TFMainWindow::BuildStatusBar() { KXStatusBar1->setMinimumHeight(22); }

// Rebuilds the list from nothing, which also drops the selection. Entry i of the box is style i of
// the collection; without a collection the box stays empty.
void TFMainWindow::RefillStyleCombo() {
  KXSimpleComboBox1->clear();
  KXSimpleComboBox1->setEditText(QString());
  const TKXStyleCollection* styles = GlobalStyleCollection();
  if (!styles) return;
  for (int i = 0; i < styles->Count(); ++i) KXSimpleComboBox1->addItem(AnsiToQString(styles->Item(i)->Name));
}

// Switches off all twelve clipboard and stack actions, six buttons and six menu items. The four
// methods below each switch one group of them, and together they cover the same twelve.
void TFMainWindow::DisableClipboardCommands() {
  for (QAction* command : {BCut, BCopy, BPaste, BStackCut, BStackCopy, BStackPaste, MCut, MCopy, MPaste, MStackCut,
                           MStackCopy, MStackPaste})
    command->setEnabled(false);
}

// Cutting and copying go together, on the bar and in the menu, so that the two never show
// different states.
void TFMainWindow::EnableCutCopyCommands(bool on) {
  for (QAction* command : {BCut, BCopy, MCut, MCopy}) command->setEnabled(on);
}

// Separate from cutting and copying, as pasting depends on what can be inserted and not on what is
// selected.
void TFMainWindow::EnablePasteCommand(bool on) {
  for (QAction* command : {BPaste, MPaste}) command->setEnabled(on);
}

// The stack's counterpart of EnableCutCopyCommands: both commands that put something on the stack.
void TFMainWindow::EnableStackStoreCommands(bool on) {
  for (QAction* command : {BStackCut, BStackCopy, MStackCut, MStackCopy}) command->setEnabled(on);
}

void TFMainWindow::EnableStackInsertCommand(bool on) {
  for (QAction* command : {BStackPaste, MStackPaste}) command->setEnabled(on);
}

// The document windows are made active by the work space, not by their own activation
// events, which every window inside the frame receives whenever the frame's activation changes.
bool TFMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the event from the watched window. The main window's own activation
  // changes are let through to the base class.
  if (event->type() == QEvent::ActivationChange && watched != this) return true;
  return TKXForm::eventFilter(watched, event);
}

// Passes the activation to the form in the current frame and falls back on the window's own only
// when there is no such form. The current frame is asked for, not the active one, because the
// latter is null while the application itself is inactive.
void TFMainWindow::Activate() {
  if (QMdiSubWindow* frame = mdiArea_->currentSubWindow())
    if (auto* form = qobject_cast<TKXForm*>(frame->widget())) {
      form->Activate();
      return;
    }
  TKXForm::Activate();
}

void TFMainWindow::SubWindowActivated(QMdiSubWindow* window) {
  // The work space reports null when no frame is active any more, for example after the last one
  // closes; no form is activated then.
  if (!window) return;
  // A frame can have lost its window already; the cast then gives null and nothing happens.
  if (auto* form = qobject_cast<TKXForm*>(window->widget())) form->Activate();
}
