/*
 * Builds the bank's supervision page in code, keeps its fields in step with the supervision data,
 * and turns those data into a report for editing or into PDF and XML files. The constructor builds
 * blocks of rows, connects the handlers, loads the data and stacks the blocks. Most handlers
 * follow one path: fetch the supervision object, let a rule function change it, then reload the
 * fields that depend on it. Both buttons go through BuildSupervisionReport, which fills a template
 * from the appraisal and the supervision. Report output is reached through one shared set of
 * replaceable functions, so each of them is tested before it is called.
 */
#include "services/banks/forms/BHSupervize.h"

#include "appraisal/sections/forms/FormRows.h"
#include "services/banks/bh/BhSupervision.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/supervision/SupervisionExport.h"
#include "services/banks/supervision/SupervisionReport.h"
#include "services/banks/supervision/SupervisionRules.h"
#include "services/banks/supervision/WriteSupervisionXml.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/WPUndoStack.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <ctime>
#include <memory>
#include <utility>

namespace {

// Widths and heights are in pixels. The caption width is also used to work out where fields and
// unit labels start, so a change here moves them together.
constexpr int kSupervizeCaptionWidth = 230;
constexpr int kSupervizeWidth = 760;
constexpr int kSupervizeAmountWidth = 140;
constexpr int kSupervizeSecondColumn = 170;
constexpr int kSupervizeRichTextHeight = 80;

// The one set of services for all pages, created empty on first use. Until the program installs
// its own, the functions in it are empty, and calling an empty std::function throws.
BHSupervizeServices& SupervizeServices() {
  static BHSupervizeServices services;
  return services;
}

// The number is the stored value and the text is what the user sees. The array is static because
// the caller receives a bare pointer to it, and the end row marks where the list stops.
const SelItem* SupervizeClassItems() {
  static const SelItem items[] = {PlainSelItem(0, "A"), PlainSelItem(1, "B"), PlainSelItem(2, "C"), kSelItemEndRow};
  return items;
}

// The stored value is a code, not the percentage: 80% is kept as 2.
const SelItem* SupervizeLoadItems() {
  static const SelItem items[] = {PlainSelItem(0, "60%"), PlainSelItem(1, "70%"), PlainSelItem(2, "80%"),
                                  PlainSelItem(3, "90%"), PlainSelItem(4, "100%"), kSelItemEndRow};
  return items;
}

// The ratings and the saleability of the location, 1 to 5.
const SelItem* SupervizeGradeItems() {
  static const SelItem items[] = {PlainSelItem(1, "1"), PlainSelItem(2, "2"), PlainSelItem(3, "3"),
                                  PlainSelItem(4, "4"), PlainSelItem(5, "5"), kSelItemEndRow};
  return items;
}

TKXLabel* SupervizeLabel(QWidget* row, const char* name, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(row);
  label->setObjectName(name);
  label->SetText(text);
  label->setGeometry(left, top, width, DefaultControlHeight);
  return label;
}

// An amount in Kč at the left of the current row.
TKXDoubleEdit* SupervizeAmount(TFormRows& rows, const char* name, const char* reference, int left, bool readOnly) {
  // Uses the row that is already current instead of starting one, so two amounts can stand side by
  // side in the same row. The range is 0 to 1e12, in whole crowns.
  auto* edit = new TKXDoubleEdit(rows.CurrentRow());
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->allowedNaN = true;
  edit->MinValue = 0;
  edit->MaxValue = 1e12;
  edit->DecimalPlaces = 0;
  edit->SetReadOnly(readOnly);
  edit->setGeometry(left, 0, kSupervizeAmountWidth, DefaultControlHeight);
  // The unit label takes the field's name plus "Unit", as in "LoanUnit". The temporary byte array
  // lives until the end of the whole statement, so its pointer is valid during the call.
  SupervizeLabel(rows.CurrentRow(), (QString::fromLatin1(name) + "Unit").toLatin1().constData(), "Kč"_cp,
                 left + kSupervizeAmountWidth + 4, 0, 24);
  return edit;
}

TKXDoubleEdit* SupervizeAmountRow(TFormRows& rows, const char* name, const char* reference, const char* caption,
                                  bool readOnly) {
  // The new row must exist before the amount is made, because SupervizeAmount puts its field and
  // unit label into the current row.
  rows.Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), caption);
  // The field starts just after the caption: 6 + 230 = 236 with this page's caption width.
  return SupervizeAmount(rows, name, reference, 6 + rows.CaptionWidth(), readOnly);
}

TKXSelection* SupervizeChoice(TFormRows& rows, const char* name, const char* reference, const char* caption,
                              const SelItem* items, TKXSelection::eSelectionIntType type, int width) {
  TKXSelection* choice = rows.Choice(name, reference, caption, width);
  choice->IntType = type;
  choice->SetParams(items);
  return choice;
}

int SupervizeCurrentYear() {
  // Local time is used, so the year changes at local midnight. localtime_r fills the caller's own
  // structure and not a buffer shared between threads.
  const std::time_t now = std::chrono::system_clock::to_time_t(rtl_clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 124 gives 2024.
  return local.tm_year + 1900;
}

void SupervizeMessage(const AnsiString& text, const char* caption, unsigned flags) {
  ShowMessageBox(text, caption, flags);
}

}  // namespace

BHSupervizeServices SetBHSupervizeServices(BHSupervizeServices services) {
  // Installs the new set and hands back the previous one, so that a test can put it back
  // afterwards.
  return std::exchange(SupervizeServices(), std::move(services));
}

// The order matters. The builders create every control and push the blocks in the order they
// appear from top to bottom. The shared history needs all the rich texts, and the handlers use
// controls from several blocks. Loaded() comes after the handlers so that changes made while
// loading reach them. The height of 1 is provisional; Relayout sets the real one.
TFBHSupervize::TFBHSupervize(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FBHSupervize");
  resize(kSupervizeWidth + 24, 1);
  BuildLocation();
  BuildValues();
  BuildClient();
  BuildAssessment();
  BuildNotes();
  ShareTextHistory();
  ConnectHandlers();
  Loaded();
  Relayout();
}

// The three notes are undone as one history and show no context menu.
void TFBHSupervize::ShareTextHistory() {
  // The page is the history's parent and deletes it.
  auto* history = new TWPUndoStack(this);
  for (TKXRichText* text : RichTexts) {
    history->Join(text);
    text->OnPopupMenu = [](TKXRichText*, QPoint) {};
  }
}

TKXReview* TFBHSupervize::Appraisal() { return FindDocumentContext(this); }

// Tries to load the data once when none are attached yet. The result can still be null, so callers
// test it before use.
TKXDataObject* TFBHSupervize::Supervision() {
  if (!GetDataObject()) Loaded();
  return GetDataObject();
}

void TFBHSupervize::BuildLocation() {
  TFormRows rows(kSupervizeCaptionWidth, kSupervizeWidth);
  blocks_.push_back(rows.Group(this, "LocationBlock"));
  rows.Heading("LocationHeading", "Katastrální údaje"_cp);
  // Comes first, so that the appraisal's values are taken over before the other controls load.
  KXCheckBox2 = rows.Check("KXCheckBox2", "Prevzit z odhadu", "Převzít z odhadu"_cp);
  // Hides the row of the check box just made. The control still takes part in loading, which is
  // all it is needed for.
  rows.CurrentRow()->setVisible(false);
  // Each pair is a data reference and its caption. The captions are plain UTF-8 here and converted
  // in the loop, because the _cp suffix works only on a literal and not on a variable.
  const std::pair<const char*, const char*> texts[] = {
      {"Kraj TXT", "Kraj:"},         {"Okres TXT", "Okres:"}, {"Obec TXT", "Obec:"},
      {"KU TXT", "Katastrální území:"}, {"Ulice", "Ulice:"},   {"Cislo orientacni", "č.o.:"}};
  int index = 0;
  for (const auto& [reference, caption] : texts) {
    // Gives the names LocationText0 to LocationText5, so reordering the table also changes which
    // field has which name.
    const std::string name = "LocationText" + std::to_string(index++);
    rows.Text(name.c_str(), reference, cp1250::FromUtf8(caption).c_str(), 300)->SetReadOnly(true);
  }
  for (const auto& [name, reference, caption] :
       {std::tuple{"AreaCode", "KU code", "Kód kú:"}, std::tuple{"MunicipalityCode", "Obec code", "Kód obce:"}}) {
    TKXIntEdit* code = rows.Int(name, reference, cp1250::FromUtf8(caption).c_str(), 120);
    // A code is an identifier and not a quantity, so its digits are not grouped.
    code->UseNrSeparator = false;
    code->SetReadOnly(true);
  }
  rows.Text("DistrictCode", "Okres code", "Kód okresu:"_cp, 120)->SetReadOnly(true);
  rows.Text("RegionCode", "Kraj code", "Kód kraje:"_cp, 120)->SetReadOnly(true);
}

void TFBHSupervize::BuildValues() {
  TFormRows rows(kSupervizeCaptionWidth, kSupervizeWidth);
  blocks_.push_back(rows.Group(this, "ValuesBlock"));
  const int first = 6 + kSupervizeCaptionWidth;
  // Works out as 236 + 140 + 170 - 140 + 30 = 436. The first amount ends at 376 and its unit label
  // at 404, which leaves a gap of 32 before the second column.
  const int second = first + kSupervizeAmountWidth + kSupervizeSecondColumn - kSupervizeAmountWidth + 30;
  rows.Row("ValuesTitles");
  ValuesTitle = SupervizeLabel(rows.CurrentRow(), "ValuesTitle", "Zástavní hodnota"_cp, first, 0, 160);
  SupervizeLabel(rows.CurrentRow(), "UsualPriceTitle", "Obvyklá cena"_cp, second, 0, 160);
  const std::tuple<const char*, const char*, const char*, const char*> states[] = {
      {"PledgeCurrent", "Zastava SS", "OC SS", "Současný stav:"},
      {"PledgeFuture", "Zastava BS", "OC BS", "Budoucí stav:"},
      {"PledgeMinimum", "Zastava MIN", "OC MIN", "Budoucí minimální:"}};
  // Points at the page's own members, so that the loop can fill them. The order and number must
  // match the table above: the first row sets PledgeCurrent, the last PledgeMinimum.
  TKXDoubleEdit** pledges[] = {&PledgeCurrent, &PledgeFuture, &PledgeMinimum};
  int i = 0;
  for (const auto& [name, pledge, usual, caption] : states) {
    *pledges[i++] = SupervizeAmountRow(rows, name, pledge, cp1250::FromUtf8(caption).c_str(), false);
    // Shares the row of the pledge value just added. The usual price is read-only, while the
    // pledge value beside it can be typed in.
    SupervizeAmount(rows, (std::string(name) + "Usual").c_str(), usual, second, true);
  }
  SupervizeAmountRow(rows, "Loan", "Uver", "Předpokládaná výše úvěru:"_cp, false);
  Fee = SupervizeAmountRow(rows, "Fee", "Poplatek", "Poplatek za posouzení hodnoty:"_cp, false);
  // The fixed fees have codes 1 to 3; code 0 stands for another amount and is listed last. The
  // handler of this group decides from the code whether Fee can be edited.
  KXGroupBox1 = rows.Radio("KXGroupBox1", "Poplatek kod", nullptr,
                           {{1, "1750 Kč"_cp}, {2, "2400 Kč"_cp}, {3, "4800 Kč"_cp}, {0, "jiný"_cp}}, 4);
  // This and the next two values start read-only. ShowPurpose opens them for editing when the
  // chosen purpose allows it.
  CostValue = SupervizeAmountRow(rows, "CostValue", "Vecna hodnota", "Věcná hodnota:"_cp, true);
  ComparisonValue = SupervizeAmountRow(rows, "ComparisonValue", "Porovnavaci hodnota", "Porovnávací hodnota:"_cp, true);
  YieldValue = SupervizeAmountRow(rows, "YieldValue", "Vynosova hodnota", "Výnosová hodnota:"_cp, true);
  SupervizeAmountRow(rows, "ExternalCost", "Externi odhad", "Náklady na externí odhad:"_cp, false);
}

void TFBHSupervize::BuildClient() {
  TFormRows rows(kSupervizeCaptionWidth, kSupervizeWidth);
  blocks_.push_back(rows.Group(this, "ClientBlock"));
  rows.Heading("ClientHeading", "Klient");
  const std::tuple<const char*, const char*, const char*, int> client[] = {
      {"ClientTitle", "Klient.Titul pred", "Titul:", 120},
      {"ClientName", "Klient.Jmeno", "Jméno:", 300},
      {"ClientSurname", "Klient.Prijmeni", "Příjmení:", 300},
      {"ClientCompany", "Klient.Spolecnost", "Společnost:", 0}};
  for (const auto& [name, reference, caption, width] : client)
    ClientEdits.push_back(rows.Text(name, reference, cp1250::FromUtf8(caption).c_str(), width));
  // While this is ticked, the contract number and all fields in ClientEdits are disabled; see its
  // handler.
  KXCheckBox1 = rows.Check("KXCheckBox1", "Klient je objednatel", "Převzít z objednatele"_cp);
  KXStringEdit11 = rows.Text("KXStringEdit11", "Cislo smlouvy", "Číslo úvěrové smlouvy / žádosti:"_cp, 300);
}

void TFBHSupervize::BuildAssessment() {
  TFormRows rows(kSupervizeCaptionWidth, kSupervizeWidth);
  blocks_.push_back(rows.Group(this, "AssessmentBlock"));
  TKXIntEdit* share = rows.Int("NonResidentialShare", "Podil nebytu", "Podíl nebytových ploch:"_cp, 70);
  share->IntType = itByte;
  share->SetReadOnly(true);
  // Placed at 6 + 230 + 74 = 310, which leaves 4 pixels after a field 70 wide that starts at 236.
  SupervizeLabel(rows.CurrentRow(), "NonResidentialShareUnit", "%", 6 + kSupervizeCaptionWidth + 74, 0, 20);
  KXIntEdit2 = rows.Int("KXIntEdit2", "Zivotnost", "Zůstatková životnost:"_cp, 70);
  KXIntEdit2->IntType = itWord;
  KXIntEdit2->allowedNaN = true;
  SupervizeLabel(rows.CurrentRow(), "KXIntEdit2Unit", "let", 6 + kSupervizeCaptionWidth + 74, 0, 30);
  KXCheckBox3 = rows.Check("KXCheckBox3", "Zivotnost manualne", "Zadat životnost manuálně"_cp);
  // Read-only because it is derived: the handler of KXIntEdit2 has it worked out again from the
  // current year.
  LifeYear = rows.Int("LifeYear", "Doba zivotnosti", "Doba životnosti do:"_cp, 70);
  LifeYear->IntType = itWord;
  LifeYear->UseNrSeparator = false;
  LifeYear->SetReadOnly(true);
  SupervizeChoice(rows, "ClassChoice", "Bonita", "Bonita:", SupervizeClassItems(), TKXSelection::itByte, 80);
  KXStringEdit1 = rows.Text("KXStringEdit1", "Datum supervize", "Datum supervize:", 120);
  KXSelection2 = SupervizeChoice(rows, "KXSelection2", "Ucel posouzeni", "Účel posouzení:"_cp, BhSupervisionPurposes(),
                                 TKXSelection::itByte, 260);
  rows.Text("InspectionDate", "Datum prohlidky CTP", "Datum místního šetření CTP:"_cp, 120);
  KXSelection3 = SupervizeChoice(rows, "KXSelection3", "Doporucene zatizeni code", "Doporučené zatížení do:"_cp,
                                 SupervizeLoadItems(), TKXSelection::itDWord, 80);
  // The row has to be remembered right away, since the next control added makes another row
  // current. UpdateFromData shows or hides this one.
  LoadRow = rows.CurrentRow();
  rows.Text("AppraisalNumber", "Ucel posouzeni pozn", "Odhad:", 300);
  AppraisalNumberRow = rows.CurrentRow();
  SupervizeChoice(rows, "LocationChoice", "Lokalita", "Lokalita - prodejnost:", SupervizeGradeItems(),
                  TKXSelection::itByte, 110);
  LocationRow = rows.CurrentRow();
  RichTexts.push_back(rows.RichText("Conditions", "Podminky",
                                    "Podmínka k zanesení do úvěrové smlouvy (je zohledněna v zástavní hodnotě)"_cp,
                                    nullptr, kSupervizeRichTextHeight));
}

void TFBHSupervize::BuildNotes() {
  TFormRows rows(kSupervizeCaptionWidth, kSupervizeWidth);
  blocks_.push_back(rows.Group(this, "NotesBlock"));
  rows.Text("Supervisor", "Vypracoval", "Za útvar CTP vypracoval:"_cp, 300)->SetReadOnly(true);
  RichTexts.push_back(rows.RichText("DepartmentNotes", "Poznamky", "Poznámky CTP"_cp, nullptr, kSupervizeRichTextHeight));
  // Rows added from here on belong to the new block. This builder makes three blocks, and Relayout
  // leaves a gap between them.
  blocks_.push_back(rows.Group(this, "RatingBlock"));
  SupervizeChoice(rows, "AppraiserRating", "HodnoceniOdhadcu", "Hodnocení externích odhadců:"_cp, SupervizeGradeItems(),
                  TKXSelection::itDWord, 110);
  RichTexts.push_back(
      rows.RichText("AppraisalQuality", "Kvalita odhadu", "Poznámka ke kvalitě odhadu"_cp, nullptr, kSupervizeRichTextHeight));
  blocks_.push_back(rows.Group(this, "ButtonsBlock"));
  rows.Row("ButtonsRow");
  KXButton1 = new TKXButton(rows.CurrentRow());
  KXButton1->setObjectName("KXButton1");
  KXButton1->SetCaption("Prohlédnout/Upravit supervizi"_cp);
  KXButton1->setGeometry(6, 0, 250, DefaultControlHeight + 4);
  KXButton2 = new TKXButton(rows.CurrentRow());
  KXButton2->setObjectName("KXButton2");
  KXButton2->SetCaption("Export PDF a XML souboru supervize"_cp);
  KXButton2->setGeometry(266, 0, 280, DefaultControlHeight + 4);
  // The buttons are 4 pixels taller than an ordinary control, so the row is made higher to keep
  // them from being cut off.
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), DefaultControlHeight + 8);
}

void TFBHSupervize::ConnectHandlers() {
  // The new state of the box is ignored: any change takes the appraisal's values over again,
  // provided both the appraisal and the supervision are there.
  KXCheckBox2->OnChangeData = [this](TKXCheckBox*, bool, bool) {
    TKXReview* appraisal = Appraisal();
    if (TKXDataObject* supervision = Supervision(); appraisal && supervision)
      RefreshSupervisionFromAppraisal(*appraisal, *supervision);
  };
  KXGroupBox1->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool) {
    TKXDataObject* supervision = Supervision();
    if (!supervision) return;
    // The rule function answers whether the amount may be typed by hand; for any other choice the
    // field is locked. The field is then read again from the data, so it shows what the rule left
    // there.
    Fee->SetReadOnly(!ApplySupervisionFee(*supervision, std::uint32_t(value)));
    Fee->GetData();
  };
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool taken, bool) {
    TKXReview* appraisal = Appraisal();
    TKXDataObject* supervision = Supervision();
    // Only ticking copies the orderer. Unticking brings back no earlier client; it just enables
    // the fields with the values they hold.
    if (taken && appraisal && supervision) {
      TakeSupervisionClientFromOrderer(appraisal->GetRootData(), *supervision);
      KXStringEdit11->GetData();
      for (TKXStringEdit* edit : ClientEdits) edit->GetData();
    }
    // Runs even when there are no data, so the fields always match the state of the box.
    KXStringEdit11->setEnabled(!taken);
    for (TKXStringEdit* edit : ClientEdits) edit->setEnabled(!taken);
  };
  KXIntEdit2->OnChangeData = [this](TKXIntEdit*, std::int32_t, bool) {
    // The current year is passed in, so the rule itself does not read the clock. LifeYear is
    // reloaded afterwards because it shows the result.
    if (TKXDataObject* supervision = Supervision()) ApplySupervisionLifeYear(*supervision, SupervizeCurrentYear());
    LifeYear->GetData();
  };
  KXCheckBox3->OnChangeData = [this](TKXCheckBox*, bool byHand, bool) {
    KXIntEdit2->setEnabled(byHand);
    // On leaving manual entry the field is read again from the data, so it does not keep showing
    // something the data do not hold.
    if (!byHand) KXIntEdit2->GetData();
  };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { ShowPurpose(std::uint8_t(value)); };
  KXSelection3->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
    if (TKXDataObject* supervision = Supervision()) ApplySupervisionLoad(*supervision, std::uint32_t(value));
  };
  KXStringEdit11->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    // A null value is checked as an empty text. On refusal the reason goes into message and result
    // becomes false; otherwise both stay as the caller set them.
    if (const auto refusal = CheckSupervisionContractNumbers(value ? value : "")) {
      message = TKXString(*refusal);
      result = false;
    }
  };
  KXStringEdit1->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    // Works like the check of the contract numbers: only a refusal changes message and result.
    if (const auto refusal = CheckSupervisionDate(value ? value : "")) {
      message = TKXString(*refusal);
      result = false;
    }
  };
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
}

// Applies the layout for one purpose of the assessment. Hiding a row does not clear its value; it
// only changes the height of its block, so the page has to be stacked again.
void TFBHSupervize::ShowPurpose(std::uint8_t purpose) {
  const SupervisionPurposeView view = SupervisionPurposeLayout(purpose);
  AppraisalNumberRow->setVisible(view.appraisalNumberVisible);
  LocationRow->setVisible(view.locationVisible);
  for (TKXDoubleEdit* value : {CostValue, ComparisonValue, YieldValue}) value->SetReadOnly(!view.valuesEditable);
  Relayout();
}

void TFBHSupervize::UpdateFromData(std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t methodologyCode) {
  // Only the methodology code matters here. For a building society the recommended load is shown
  // and the first value column gets another title, while its fields and data references stay the
  // same.
  const bool bss = IsBuildingSocietySupervision(methodologyCode);
  LoadRow->setVisible(bss);
  ValuesTitle->SetText(bss ? "Obvyklá cena (BSS)"_cp : "Zástavní hodnota"_cp);
  Relayout();
}

void TFBHSupervize::Relayout() {
  // Each block is stacked first because its height depends on which rows are visible. Blocks 100
  // and 50 high go to 4 and 112, and the page becomes 170 high. Call this after any change of row
  // visibility.
  int y = 4;
  for (QWidget* block : blocks_) {
    StackRows(block);
    block->move(0, y);
    y += block->height() + 8;
  }
  resize(width(), y);
}

AnsiString TFBHSupervize::BuildSupervisionReport() {
  // Text still being typed is stored first; otherwise the report would be made from the older
  // value.
  CommitActiveEdit(this);
  TKXReview* appraisal = Appraisal();
  TKXDataObject* supervision = Supervision();
  const BHSupervizeServices& services = SupervizeServices();
  if (!appraisal || !supervision || !services.runTemplate) return {};
  TBankServices* bank = BankServices();
  // Without a bank the report is prepared with no review data. The result is held in a local
  // variable because the template gets a vector of bare pointers, which must stay valid during the
  // call.
  SupervisionReportSources report =
      PrepareSupervisionReport(*appraisal, *supervision, bank ? bank->PrepareReviewData(*appraisal) : nullptr);
  return services.runTemplate(report.sources);
}

bool TFBHSupervize::WriteSupervisionPdf(const AnsiString& path) {
  // An empty report stops here, before anything is written, and has its own message.
  const AnsiString rtf = BuildSupervisionReport();
  if (rtf.empty()) {
    SupervizeMessage("Nelze vytvořit výstup odhadu ve formátu PDF. "_cp, "Chyba", MB_OK | MB_ICONWARNING);
    return false;
  }
  const BHSupervizeServices& services = SupervizeServices();
  // A missing PDF writer is treated like a failed write, so the user gets the same message in both
  // cases.
  if (!services.writePdf || !services.writePdf(rtf, path)) {
    SupervizeMessage("Do souboru "_cp + path + " nelze zapsat. Pravděpodobně je soubor používán jiným programem."_cp,
                     "Chyba", MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

void TFBHSupervize::KXButton1Click() {
  TBankServices* bank = BankServices();
  std::unique_ptr<TBankProgress> progress;
  // The progress notice exists only when there is a bank. It belongs to this function, so every
  // return destroys it.
  if (bank) progress = std::make_unique<TBankProgress>(*bank, "Probíhá sestavení supervize ..."_cp);
  TKXDataObject* supervision = Supervision();
  TKXReview* appraisal = Appraisal();
  if (!supervision || !appraisal) return;
  supervision->SetString("Cislo smlouvy TXT", supervision->GetString("Cislo smlouvy"));
  const AnsiString rtf = BuildSupervisionReport();
  // Hidden before the report opens, so the notice does not stay over the text.
  if (progress) progress->Hide();
  const BHSupervizeServices& services = SupervizeServices();
  // An empty report opens nothing and shows no message, unlike the PDF path.
  if (!rtf.empty() && services.openText) services.openText(rtf, *appraisal);
}

void TFBHSupervize::KXButton2Click() {
  TBankServices* bank = BankServices();
  std::unique_ptr<TBankProgress> progress;
  if (bank) progress = std::make_unique<TBankProgress>(*bank, "Probíhá sestavení PDF a XML dokumentu ..."_cp);
  TKXDataObject* supervision = Supervision();
  TKXReview* appraisal = Appraisal();
  if (!supervision || !appraisal) return;
  SupervisionExportHooks hooks;
  // WriteSupervisionPdf builds the report anew on each call and shows its own message on failure,
  // so the hook just passes the result on.
  hooks.writePdf = [this](const AnsiString& path) { return WriteSupervisionPdf(path); };
  hooks.writeXml = [appraisal, bank](const AnsiString& path) {
    SupervisionXmlHooks xml;
    xml.exporter = bank ? bank->Exporter() : nullptr;
    // The XML cannot be written without the bank's exporter. A missing bank or exporter is
    // reported as a failed write through the return value, with no message here.
    if (!xml.exporter) return false;
    xml.lexicon = appraisal->Lexikon().Shared().get();
    return WriteSupervisionXml(*appraisal, path, xml);
  };
  // Captures the progress pointer by reference, because this function keeps owning it. The notice
  // is hidden first so that it does not cover the message.
  hooks.showMessage = [&progress](const AnsiString& text, const AnsiString& caption, unsigned flags) {
    if (progress) progress->Hide();
    ShowMessageBox(text, caption, flags);
  };
  ExportSupervisionPdfAndXml(*supervision, hooks);
}

TWinControl* CreateSupervisionFrame(TForm* window, TWinControl* parent) {
  // The values the page takes over are computed with the appraisal's report data; the data
  // themselves are not needed here.
  if (TKXReview* appraisal = FindDocumentContext(WidgetOf(parent)))
    std::unique_ptr<TKXBasic>(appraisal->PrepareReportData());
  // Created only after the report data were prepared, because the constructor already loads the
  // page and takes values over. After setParent the parent's widget owns the frame, so the caller
  // must not delete it separately.
  auto* frame = new TFBHSupervize(FormOf(window));
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}
