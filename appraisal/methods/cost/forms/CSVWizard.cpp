/*
 * Guides the user through filling a spreadsheet template and loading it back as CSV into the
 * record of the form that opened the wizard. The base class builds the window and runs the import
 * sequence; each derived wizard supplies its texts, its workbooks and a callback that parses the
 * lines and applies them to the record. RunCSVWizard sets the record before the window is shown,
 * as the import works on it directly. InstallCSVImportWizards hands a launcher for the matching
 * wizard to each form.
 */
#include "appraisal/methods/cost/forms/CSVWizard.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/system/KXFiles.h"
#include "appraisal/methods/cost/forms/CSVWizardServices.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "appraisal/methods/cost/forms/MistnostiForm.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "appraisal/methods/cost/forms/PrehledJednotek.h"
#include "appraisal/methods/cost/forms/PrehledJednotekBD.h"
#include "appraisal/methods/cost/import/ApartmentUnitsCsvImport.h"
#include "appraisal/methods/cost/import/CsvTemplateWorkbooks.h"
#include "appraisal/methods/cost/import/FloorsCsvImport.h"
#include "appraisal/methods/cost/import/RoomsCsvImport.h"
#include "appraisal/methods/cost/import/UnitListCsvImport.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"
#include "appraisal/review/model/Posudek.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kCsvWizardWidth = 600;
// Set only after an import was applied; cancelling the file choice closes the wizard without it.
constexpr int kCsvWizardModalOk = 1;

// How to save the filled template, which every wizard's instructions end with.
#define CSV_WIZARD_SAVING                                                                                           \
  "Vyplněnou tabulku uložte v programu Microsoft Excel volbou „Soubor“, „Uložit jako“ s typem souboru „CSV "  \
  "(oddělený středníkem)“ a poté ji do programu Taxaro načtěte tlačítkem pro načtení z CSV souboru."

// Adjacent literals join into one, and the suffix of the last applies to the whole text. That is
// why an empty literal with _cp follows the macro, which has no suffix of its own.
const char* const kCsvRoomsInstructions =
    "Program Taxaro umí načíst informace o místnostech ze souboru CSV, který lze snadno vytvořit v programu "
    "Microsoft Excel.\n\n"
    "Vzorová tabulka je nainstalována spolu s programem a otevřete ji tlačítkem „Vzorová tabulka v programu MS "
    "Excel“. První 3 řádky tabulky musí zůstat beze změny, každý další řádek popisuje jednu místnost. Ve druhém "
    "řádku je legenda ke sloupcům tabulky.\n\n" CSV_WIZARD_SAVING ""_cp;
const char* const kCsvFloorsInstructions =
    "Program Taxaro umí načíst informace o podlažích a jejich místnostech ze souboru CSV, který lze snadno "
    "vytvořit v programu Microsoft Excel.\n\n"
    "Vzorová tabulka „PrehledPodlazi.xls“ je nainstalována spolu s programem a otevřete ji tlačítkem „Vzorová "
    "tabulka v programu MS Excel“. Informace o podlažích do ní můžete zkopírovat po blocích z jiného zdroje. "
    "První 3 řádky tabulky musí zůstat beze změny, další řádky obsahují informace o jednotlivých místnostech. "
    "Ve druhém řádku je legenda ke sloupcům tabulky.\n\n" CSV_WIZARD_SAVING ""_cp;
const char* const kCsvUnitsInstructions =
    "Program Taxaro umí načíst přehled jednotek ze souboru CSV, který lze snadno vytvořit v programu Microsoft "
    "Excel, například z tabulky developera.\n\n"
    "Vzorová tabulka „Prehledjednotek.xls“ je nainstalována spolu s programem a otevřete ji tlačítkem "
    "„Otevření vzorové tabulky v programu MS Excel“. První 3 řádky tabulky musí zůstat beze změny, každý další "
    "řádek popisuje jednu jednotku. Ve druhém řádku je legenda ke sloupcům tabulky.\n\n" CSV_WIZARD_SAVING ""_cp;
const char* const kCsvApartmentUnitsInstructions =
    "Program Taxaro umí načíst přehled jednotek ze souboru CSV, který lze snadno vytvořit v programu Microsoft "
    "Excel, například z tabulky developera.\n\n"
    "Vzorová tabulka „PrehledjednotekBD.xls“ je nainstalována spolu s programem a otevřete ji tlačítkem "
    "„Otevření vzorové tabulky v programu MS Excel“. První 3 řádky tabulky musí zůstat beze změny, každý další "
    "řádek popisuje jednu jednotku. Ve druhém řádku je legenda ke sloupcům tabulky. Sloupce napravo od tabulky "
    "můžete použít pro vlastní výpočty, načtení neovlivní.\n\n" CSV_WIZARD_SAVING ""_cp;

#undef CSV_WIZARD_SAVING

// The minimum width is measured on the converted caption in the button's own font, plus 32 pixels
// for the margins, so a long caption is not cut off.
TKXButton* NewCsvWizardButton(QWidget* owner, const char* name, const char* caption) {
  auto* button = new TKXButton(owner);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setMinimumHeight(30);
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(AnsiToQString(caption)) + 32);
  return button;
}

// The wizard may be opened on a record that holds no such list: it then has no rows either.
bool HasRows(TKXDataObject* record, const char* list) {
  // The list's presence and type are tested before it is fetched. The button handlers call this
  // before RunImport tests the record, so a null record has to be tolerated here.
  TKXList* rows = record && record->HasItem(list, dtList) ? record->GetList(list) : nullptr;
  return rows && rows->GetCount() > 0;
}

// Each instantiation is a plain function with the same signature, which lets the forms take any of
// the wizards in the same way. Without a record no window opens. The wizard is destroyed on
// return, although it also has the owner as parent.
template <typename Wizard>
void RunCSVWizard(QWidget* owner, TKXDataObject* data) {
  if (!data) return;
  auto wizard = std::make_unique<Wizard>(owner);
  wizard->SetData(data);
  RunFormModal(*wizard);
}

}  // namespace

// Builds the widgets from top to bottom: heading, instructions, buttons, progress bar. The click
// handlers are left to the derived constructors, which run after this one and so find the buttons
// created.
TFCSVWizardBase::TFCSVWizardBase(QWidget* owner, const Texts& texts) : TKXForm(owner) {
  setWindowTitle(AnsiToQString(texts.caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(10);
  KXLabel1 = new QLabel(AnsiToQString(texts.caption), this);
  KXLabel1->setObjectName("KXLabel1");
  QFont heading = KXLabel1->font();
  heading.setBold(true);
  heading.setPointSizeF(heading.pointSizeF() * 1.25);
  KXLabel1->setFont(heading);
  layout->addWidget(KXLabel1);
  WPRichText1 = new QLabel(AnsiToQString(texts.instructions), this);
  WPRichText1->setObjectName("WPRichText1");
  WPRichText1->setWordWrap(true);
  WPRichText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  WPRichText1->setFrameShape(QFrame::StyledPanel);
  WPRichText1->setMargin(8);
  WPRichText1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  WPRichText1->setBackgroundRole(QPalette::Base);
  WPRichText1->setAutoFillBackground(true);
  // The stretch of 1 gives spare height to the instructions; the buttons and the progress bar keep
  // theirs.
  layout->addWidget(WPRichText1, 1);
  // One button a row, each as wide as the window: the captions are long.
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(6);
  KXButton1 = NewCsvWizardButton(this, "KXButton1", texts.templateButton);
  buttons->addWidget(KXButton1);
  // Only wizards that pass a legend caption get this button, so only they may use KXButton3. The
  // unit wizards pass null.
  if (texts.legendButton) {
    KXButton3 = NewCsvWizardButton(this, "KXButton3", texts.legendButton);
    buttons->addWidget(KXButton3);
  }
  KXButton2 = NewCsvWizardButton(this, "KXButton2", texts.importButton);
  buttons->addWidget(KXButton2);
  // The button layout was created without a parent; from here on the window's layout owns it.
  layout->addLayout(buttons);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  layout->addWidget(ProgressBar1);
  // The size hint depends on the layout's contents, so it is asked only after the last widget was
  // added.
  resize(kCsvWizardWidth, sizeHint().height() + 40);
  Loaded();
}

// Gives 0 when no document is found from the starting widget. The rooms and floors wizards choose
// their template workbook by this value.
std::int16_t TFCSVWizardBase::PropertyType() const {
  // From the frame that opened the wizard, which need not be the active window's.
  QWidget* from = parentWidget() ? parentWidget() : const_cast<TFCSVWizardBase*>(this);
  TKXReview* review = FindDocumentContext(from);
  return review ? std::int16_t(review->GetRootData().GetWord("Titulni strana.Typ nemovitosti")) : 0;
}

// The subject completes the sentence "Tabulku se vzorovým přehledem ...", so callers pass a Czech
// genitive plural such as "místností". The file name is appended to the program's directory
// without adding a separator.
void TFCSVWizardBase::OpenWorkbook(const char* fileName, const char* subject) {
  const AnsiString path = AnsiString(GetExeDir().c_str()) + fileName;
  if (OpenCSVWizardWorkbook(path)) return;
  // Looked at only after opening failed, to tell a missing file from a missing spreadsheet
  // program; the two cases need different advice.
  if (!FileExist(path.c_str())) {
    ShowMessageBox(AnsiString("Tabulku se vzorovým přehledem "_cp) + subject + " nelze zobrazit: soubor „"_cp + path +
                       "“ v tomto počítači chybí.\nPřeinstalujte program Taxaro, nebo se obraťte na jeho technickou "
                       "podporu."_cp,
                   "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  // The workbook is there: no program of this computer opens spreadsheets.
  ShowMessageBox(AnsiString("Tabulku se vzrovým přehledem "_cp) + subject + " nelze zobrazit. Pravděpodobně není "_cp + "\n" +
                     "nainstalován Microsoft Excel."_cp +
                     "\n\nTabulku „"_cp + path +
                     "“ otevře kterýkoli program pro tabulky (např. LibreOffice Calc); nainstalujte jej a nastavte "
                     "jako výchozí pro soubory XLS."_cp,
                 "Chyba", MB_OK | MB_ICONERROR);
}

// Read from the global format settings at each call, so an import uses the separator in force at
// that moment.
char TFCSVWizardBase::DecimalSeparator() { return FormatSettings.DecimalSeparator; }

// The common course of an import: ask about existing rows, choose the file, load its lines, then
// let the callback parse and apply them. The wizard closes after a cancelled choice or a
// successful import. A failed load or a refusal leaves it open, so the user can correct the file
// and press the button again.
void TFCSVWizardBase::RunImport(const Import& import) {
  if (!data_) return;
  // Stays false when the record has no rows, and the question is then not asked. The answer is
  // only passed on to the callback; nothing is cleared at this point, so cancelling the file
  // choice afterwards loses no rows.
  bool clearFirst = false;
  if (import.hasData)
    clearFirst = ShowMessageBox(AnsiString(import.question) + "\n" + "Přejete si přehled "_cp + import.overview +
                                    " před načtením CSV souboru vymazat?"_cp,
                                "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
  const AnsiString path = RunCSVWizardFileDialog({import.title, "CSV", import.filter});
  // An empty path means that no file was chosen. The hook runs before the window closes, and the
  // record is known to be present because of the test at the top.
  if (path.empty()) {
    FileChoiceCancelled();
    close();
    return;
  }
  std::vector<AnsiString> lines;
  AnsiString refusal;
  // Loading gets only the path and the output variables, so a failure here cannot have changed the
  // record.
  if (!LoadCsvImportFile(path, lines, refusal)) {
    ShowMessageBox(refusal, "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  // The bar spans the data lines of the file. The maximum is raised to kCsvImportFirstLine when
  // the file has fewer lines, so it never falls below the minimum.
  ProgressBar1->setRange(kCsvImportFirstLine, std::max(kCsvImportFirstLine, int(lines.size())));
  ProgressBar1->setValue(kCsvImportFirstLine);
  std::vector<AnsiString> messages;
  // The callback receives no progress bar, so the bar goes from start to end in one step once it
  // returns, also when the import was refused.
  const bool applied = import.apply(lines, clearFirst, messages, refusal);
  ProgressBar1->setValue(ProgressBar1->maximum());
  // On refusal only its reason is shown; messages gathered while parsing are dropped and the modal
  // result stays unset.
  if (!applied) {
    ShowMessageBox(refusal, "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  // These messages do not stop the import: the data has been applied by now.
  if (!messages.empty()) ShowMessageBox(JoinCsvImportMessages(messages), "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  // The result is set before closing so that it is in place when the modal run ends. RunCSVWizard
  // itself does not use it.
  SetModalResult(kCsvWizardModalOk);
  close();
}

// Passing a legend caption makes the base create KXButton3, which is why it can be wired here
// without a test.
TFCSVWizardMistnosti::TFCSVWizardMistnosti(QWidget* owner)
    : TFCSVWizardBase(owner, {"Průvodce importem podlaží z CSV souboru"_cp, kCsvRoomsInstructions,
                              "Vzorová tabulka v programu MS Excel"_cp, "Načtení místností z CSV souboru"_cp,
                              "Legenda"}) {
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
}

void TFCSVWizardMistnosti::KXButton1Click() { OpenWorkbook(RoomsTemplateWorkbook(PropertyType()), "místností"_cp); }
void TFCSVWizardMistnosti::KXButton3Click() { OpenWorkbook(RoomsLegendWorkbook(), "místností"_cp); }

// The question about clearing depends on "Jednotky", the list of units, and the overview named in
// it is that of the units.
void TFCSVWizardMistnosti::KXButton2Click() {
  RunImport({HasRows(Data(), "Jednotky"), "Přehled jednotek již obsahuje vyplněné některé místnosti."_cp, "jednotek",
             "Načíst místnosti"_cp, "Přehled místností ve formátu CSV (*.csv)|*.CSV"_cp,
             [this](const std::vector<AnsiString>& lines, bool clearFirst, std::vector<AnsiString>& messages,
                    AnsiString& refusal) {
               // Parsing works on the lines alone; the record is first touched by ApplyRoomsCsv.
               // The messages are moved out in between, so the file passed on no longer carries
               // them.
               TCsvRoomsFile file = ParseRoomsCsv(lines, DecimalSeparator());
               messages = std::move(file.messages);
               return ApplyRoomsCsv(*Data(), file, clearFirst, DecimalSeparator(), refusal);
             }});
}

// Has the same three buttons as the rooms wizard, but its own template, parser and target list.
TFCSVWizardPodlazi::TFCSVWizardPodlazi(QWidget* owner)
    : TFCSVWizardBase(owner, {"Průvodce importem podlaží z CSV souboru"_cp, kCsvFloorsInstructions,
                              "Vzorová tabulka v programu MS Excel"_cp, "Načtení podlaží z CSV souboru"_cp,
                              "Legenda"}) {
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
}

void TFCSVWizardPodlazi::KXButton1Click() { OpenWorkbook(FloorsTemplateWorkbook(PropertyType()), "podlaží"_cp); }
// Floors share the legend workbook of the rooms, so the subject in an error message is the rooms
// too.
void TFCSVWizardPodlazi::KXButton3Click() { OpenWorkbook(RoomsLegendWorkbook(), "místností"_cp); }

// Here the rows of "Podlazi" decide whether the user is asked about clearing.
void TFCSVWizardPodlazi::KXButton2Click() {
  RunImport({HasRows(Data(), "Podlazi"), "Přehled podlaží již obsahuje vyplněné některé místnosti."_cp,
             "podlaží"_cp, "Načíst podlaží"_cp, "Přehled podlaží ve formátu CSV (*.csv)|*.CSV"_cp,
             [this](const std::vector<AnsiString>& lines, bool clearFirst, std::vector<AnsiString>& messages,
                    AnsiString& refusal) {
               TCsvFloorsFile file = ParseFloorsCsv(lines, DecimalSeparator());
               messages = std::move(file.messages);
               return ApplyFloorsCsv(*Data(), file, clearFirst, DecimalSeparator(), refusal);
             }});
}

// The null legend caption leaves out the third button, so only two handlers are wired.
TFCSVWizard::TFCSVWizard(QWidget* owner)
    : TFCSVWizardBase(owner, {"Průvodce importem přehledu jednotek z CSV souboru"_cp, kCsvUnitsInstructions,
                              "Otevření vzorové tabulky v programu MS Excel"_cp,
                              "Načtení přehledu jednotek z CSV souboru"_cp, nullptr}) {
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
}

void TFCSVWizard::KXButton1Click() { OpenWorkbook(UnitListTemplateWorkbook(), "jednotek"); }

void TFCSVWizard::KXButton2Click() {
  // The units are spread over three lists, and one filled list is enough for the question: a
  // record with only garages is asked about as well.
  const bool hasUnits = HasRows(Data(), "Byty") || HasRows(Data(), "Nebyty") || HasRows(Data(), "Garaze");
  RunImport({hasUnits, "Přehled jednotek již obsahuje vyplněné některé jednotky."_cp, "jednotek",
             "Načíst přehled jednotek"_cp, "Přehled jednotek ve formátu CSV (*.csv)|*.CSV"_cp,
             [this](const std::vector<AnsiString>& lines, bool clearFirst, std::vector<AnsiString>& messages,
                    AnsiString& refusal) {
               TCsvUnitsFile file = ParseUnitListCsv(lines, DecimalSeparator());
               messages = std::move(file.messages);
               // Unlike the other three imports, applying takes no decimal separator; it is used
               // only in parsing.
               return ApplyUnitListCsv(*Data(), file, clearFirst, refusal);
             }});
}

// Even a cancelled file choice changes the record in this wizard: the garages already in it are
// linked. RunImport has tested the record before calling this, so it can be dereferenced.
void TFCSVWizard::FileChoiceCancelled() { LinkCsvGarages(*Data()); }

TFCSVWizardBD::TFCSVWizardBD(QWidget* owner)
    : TFCSVWizardBase(owner, {"Průvodce importem přehledu jednotek z CSV souboru"_cp, kCsvApartmentUnitsInstructions,
                              "Otevření vzorové tabulky v programu MS Excel"_cp,
                              "Načtení přehledu jednotek z CSV souboru"_cp, nullptr}) {
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
}

void TFCSVWizardBD::KXButton1Click() { OpenWorkbook(ApartmentUnitsTemplateWorkbook(), "jednotek"); }

// Tests the same list name as the rooms wizard, "Jednotky", but reads the file with the parser for
// apartment units. Cancelling goes through the base's hook, as this class defines none here.
void TFCSVWizardBD::KXButton2Click() {
  RunImport({HasRows(Data(), "Jednotky"), "Přehled jednotek již obsahuje vyplněné některé jednotky."_cp, "jednotek",
             "Načíst přehled jednotek"_cp, "Přehled jednotek ve formátu CSV (*.csv)|*.CSV"_cp,
             [this](const std::vector<AnsiString>& lines, bool clearFirst, std::vector<AnsiString>& messages,
                    AnsiString& refusal) {
               TCsvApartmentUnitsFile file = ParseApartmentUnitsCsv(lines, DecimalSeparator());
               messages = std::move(file.messages);
               return ApplyApartmentUnitsCsv(*Data(), file, clearFirst, DecimalSeparator(), refusal);
             }});
}

// The rooms wizard serves two forms, the others one each. A form must get the wizard whose import
// fits its record, because the launcher takes any data object and the compiler cannot detect a
// mismatch.
void InstallCSVImportWizards() {
  TFJednotkyFrame::InstallRoomsImport(RunCSVWizard<TFCSVWizardMistnosti>);
  TFMistnostiForm::InstallRoomsImport(RunCSVWizard<TFCSVWizardMistnosti>);
  TFPodlaziFrameVecna::InstallFloorsImport(RunCSVWizard<TFCSVWizardPodlazi>);
  TFPrehledJednotek::InstallCsvImport(RunCSVWizard<TFCSVWizard>);
  TFPrehledJednotekBD::InstallCsvImport(RunCSVWizard<TFCSVWizardBD>);
}
