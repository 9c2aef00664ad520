/*
 * Runs the rent roll page: it fills lease tables from CSV or XLSX files, or lets the user keep one
 * by hand, and shows the summary and totals. The appraisal's methodology group decides in
 * SelectMode which of the two ways the page offers. A file import goes from the dialog through
 * ReadRentRollFile, which yields plain lines, to an import function that writes into the rent roll
 * record. Sheets and fields show that record and must be told to reread it by GetData after each
 * change. Work on the manual table ends in RecomputeManualRentRoll, which renews the figures first
 * and then the fields.
 */
#include "appraisal/methods/comparison/forms/RentRoll.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXExceptionReport.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/methods/comparison/forms/RentRollServices.h"
#include "appraisal/methods/comparison/rentroll/CompleteRentRoll.h"
#include "appraisal/methods/comparison/rentroll/ManualRentRoll.h"
#include "appraisal/methods/comparison/rentroll/ManualRentRollEdits.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"
#include "appraisal/methods/comparison/rentroll/RentRollYieldUpdate.h"
#include "appraisal/methods/comparison/rentroll/SimpleRentRoll.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/workbook/WorkbookSheet.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

namespace {

// Dark grey: the imported tables' disabled cells are read, not edited.
constexpr TColor kRentRollDisabledText = 0x404040;

constexpr const char* kRentRollFileFilter =
    "Rent roll ve formátu CSV (*.csv)|*.CSV|Rent roll ve formátu XLSX (*.xlsx)|*.XLSX"_cp;
// Filter positions count from 1, so 2 is the second pair of kRentRollFileFilter, the XLSX one.
// Reordering the pairs there means changing this number too.
constexpr int kRentRollWorkbookFilter = 2;

// The choices of the manual table's kind column: the categories by their selection values.
const SelItem kManualRentRollKinds[] = {
    {0, "Kanceláře"_cp, nullptr, 0},         {1, "Maloobchod", nullptr, 0},
    {2, "Sklady", nullptr, 0},               {3, "Byty", nullptr, 0},
    {4, "Výroba"_cp, nullptr, 0},            {5, "Logistika", nullptr, 0},
    {6, "Ostatní m2"_cp, nullptr, 0},        {10, "Hotel", nullptr, 0},
    {11, "Parkování vnitřní"_cp, nullptr, 0}, {12, "Parkování vnější"_cp, nullptr, 0},
    {13, "Ostatní jednotka(ks)"_cp, nullptr, 0}, {kSelItemEnd, nullptr, nullptr, 0},
};

// What differs between the two file imports.
struct RentRollFileImportPlace {
  const char* dialogTitle;
  const char* progressText;
  // Name of the workbook sheet to read; it plays no part when a CSV file is chosen.
  const char* sheet;
};

RentRollFileImportPlace RentRollFileImportOf(bool complete) {
  if (complete)
    return {"Načíst soubor plný RentRoll"_cp, "Probíhá načítání souboru s kompletním Rent Roll..."_cp,
            kCompleteRentRollSheet};
  return {"Načíst soubor zjednodušený RentRoll"_cp, "Probíhá načítání souboru se zjednodušeným Rent Roll..."_cp,
          kSimpleRentRollSheet};
}

// Keeps the import buttons disabled while an import runs: it processes pending messages, and
// a second click meanwhile would start a second import over the same table.
class RentRollImportLock {
 public:
  explicit RentRollImportLock(std::initializer_list<TKXButton*> buttons) : buttons_(buttons) {
    for (TKXButton* button : buttons_) button->setEnabled(false);
  }
  // Being a destructor, it gives the buttons back on every way out of an import, early returns and
  // exceptions included. It enables them whatever their state was before the lock.
  ~RentRollImportLock() {
    for (TKXButton* button : buttons_) button->setEnabled(true);
  }
  RentRollImportLock(const RentRollImportLock&) = delete;
  RentRollImportLock& operator=(const RentRollImportLock&) = delete;

 private:
  // A vector rather than the initializer list itself, whose array is gone once the statement that
  // creates the lock ends, while the destructor still needs the buttons.
  std::vector<TKXButton*> buttons_;
};

// Built anew for each import, so the date is that of the import and not of the moment the page was
// opened.
TRentRollReadSettings RentRollSettingsNow() { return {FormatSettings, Today()}; }

}  // namespace

TFRentRoll::TFRentRoll(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FRentRoll");
  // Must come first: the lines below set callbacks on the page's controls through their pointers.
  BuildPage();
  SimpleRentRoll->OnClick = [this](TKXWinControl*) { SimpleRentRollClick(); };
  FullRentRoll->OnClick = [this](TKXWinControl*) { FullRentRollClick(); };
  CSVButton->OnClick = [this](TKXWinControl*) { CSVButtonClick(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  // Imported rows are never edited in place; their disabled cells stay legible.
  for (TKXSheet* sheet : {KXSheet1, KXSheet2}) {
    sheet->OnEditControlEnable = [](TSheetSender, int, int, const AnsiString&, eEnableCell& enabled) {
      enabled = ecDisabled;
    };
    sheet->DisabledFontColor = kRentRollDisabledText;
  }
  KXSheetManualRentRoll->OnSelectionSetParams = [](TSheetSender, int, int col, const AnsiString&,
                                                   const SelItem*& params) {
    // Only the kind column gets this list; for other columns the sheet's own choice stays.
    if (col == mrcKind) params = kManualRentRollKinds;
  };
  KXSheetManualRentRoll->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&,
                                                      eEnableCell& enabled) {
    TKXDataObject* rentRoll = RentRollData();
    TKXList* rows = rentRoll ? rentRoll->GetList("NajemTabulkaManual") : nullptr;
    // A row without a lease keeps the state the sheet proposed. For a real lease the handler can
    // only disable a cell, never enable one.
    if (!rows || row < 0 || row >= rows->GetCount()) return;
    auto* lease = static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
    if (ManualRentRollCellDisabled(*lease, col)) enabled = ecDisabled;
  };
  KXSheetManualRentRoll->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) {
    KXSheetManualRentRollDataChanged(row, col);
  };
  // A deleted lease takes its share out of the figures, so they are worked out again from the
  // remaining rows.
  KXSheetManualRentRoll->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { RecomputeManualRentRoll(); };
  SelectMode();
  resize(1400, 900);
  Loaded();
}

// Searches from the owner, not from the widget parent, which CreateRentRollFrame sets separately.
// The result can be null, and callers check it.
TKXReview* TFRentRoll::Review() const { return FindDocumentContext(GetOwner()); }

// The record the window bound the frame to; bound first when a handler runs before that.
TKXDataObject* TFRentRoll::RentRollData() {
  // Loaded may still leave the frame without a record, so callers test the result before using it.
  if (!GetDataObject()) Loaded();
  return GetDataObject();
}

void TFRentRoll::SelectMode() {
  TKXReview* review = Review();
  // Without an appraisal the group is not asked for and manual_ is false, so the page falls back
  // to the two file imports.
  manual_ = review &&
            GroupHasTrait(TBankTrait::ManualRentRoll, ReadAppraisalCodes(review->GetRootData()).methodologyGroup);
  SimpleRentRoll->setVisible(!manual_);
  FullRentRoll->setVisible(!manual_);
  CSVButton->setVisible(manual_);
  KXPanelManualRentRoll->setVisible(manual_);
  KXPanel6->setVisible(manual_);
  KXPanel2->setVisible(!manual_);
  KXPanel3->setVisible(!manual_);
  // Panels 4 and 5 belong to the complete rent roll. They start hidden in both modes, and
  // ShowFileTable brings them up in place of panels 2 and 3 after a complete import.
  KXPanel4->hide();
  KXPanel5->hide();
}

bool TFRentRoll::AskYesNo(AnsiText question) const {
  return ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TFRentRoll::SimpleRentRollClick() { RunFileImport(FileImport::simple); }

void TFRentRoll::FullRentRollClick() { RunFileImport(FileImport::complete); }

void TFRentRoll::RunFileImport(FileImport kind) {
  TKXDataObject* rentRoll = RentRollData();
  if (!rentRoll) return;
  const RentRollImportLock lock({SimpleRentRoll, FullRentRoll, CSVButton});
  const RentRollFileImportPlace place = RentRollFileImportOf(kind == FileImport::complete);
  TKXList* rows = rentRoll->GetList("NajemTabulka");
  // The old rows go with the first new one, so that a file that cannot be read or a currency
  // not confirmed leaves them as they were.
  const bool replace = rows->GetCount() > 0 && AskYesNo(RentRollReplaceQuestion());
  TRentRollFileRequest request{place.dialogTitle, "xlsx", kRentRollFileFilter, fileFilter_};
  const AnsiString path = RunRentRollFileDialog(request);
  // No file was chosen, so no import will carry out the replacement. A user who agreed to it gets
  // the table emptied here, and one who did not keeps the rows; either way the table of the chosen
  // kind is shown.
  if (path.empty()) {
    if (replace) {
      rows->Clear(true);
      ClearRentRollSummary();
    }
    ShowFileTable(kind);
    return;
  }
  // The dialog leaves the chosen filter in the request. Storing it makes the next import start
  // with the same file type, and a dialog left without a file does not change it.
  fileFilter_ = request.FilterIndex;
  MessageWindow progress(place.progressText, Qt::WaitCursor);
  progress.Show();
  // Lets the progress window paint itself before the long work begins, as nothing handles its
  // events while the file is being read.
  ProcessEventsLocally();
  const bool workbook = request.FilterIndex == kRentRollWorkbookFilter;
  std::vector<AnsiString> lines;
  // The user has already been told why, and the table has not been touched yet.
  if (!ReadRentRollFile(path, workbook, place.sheet, progress, lines)) return;
  const TRentRollReadSettings settings = RentRollSettingsNow();
  TRentRollImportResult result;
  if (kind == FileImport::simple) {
    result = ImportSimpleRentRoll(lines, *rentRoll, replace, settings, RentRollCurrencyConfirm());
  } else {
    // The leases start at a different line in a converted workbook than in a CSV file, so the
    // starting line follows the chosen filter.
    const std::size_t first = workbook ? kCompleteRentRollWorkbookFirstLine : kCompleteRentRollCsvFirstLine;
    result = ImportCompleteRentRoll(lines, first, *rentRoll, replace, settings, RentRollCurrencyConfirm());
  }
  if (!result.finished) {
    progress.Hide();
    ShowMessageBox(RentRollCurrencyRefusedMessage(), "Informace programu Taxaro", MB_OK | MB_ICONINFORMATION);
    // Rows read before the refused one stay; the tables and the summary show what is there.
    ShowImportResult(result);
    // The panels are not switched after a refusal, so either sheet may be the visible one; both
    // are reread.
    KXSheet1->GetData();
    KXSheet2->GetData();
    RefreshSummary();
    return;
  }
  // Warnings do not undo anything: the import has finished, and its result is displayed once the
  // box is closed.
  if (!result.warnings.empty())
    ShowMessageBox(JoinRentRollWarnings(result.warnings), "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  progress.Hide();
  ShowImportResult(result);
  ShowFileTable(kind);
}

// The lines of the chosen file, a workbook's sheet converted in memory; false after telling the
// user why the file cannot be read.
bool TFRentRoll::ReadRentRollFile(const AnsiString& path, bool workbook, const char* sheet, MessageWindow& progress,
                                  std::vector<AnsiString>& lines) {
  AnsiString message;
  if (workbook) {
    progress.ExtendedMessage("   probíhá převod XLSX souboru (akce může trvat cca 1 minutu) ..."_cp);
    ProcessEventsLocally();
    // The workbook loader reports failure by its status and fills message, whereas the text loader
    // below may also throw.
    if (LoadRentRollWorkbook(path, sheet, FormatSettings, lines, message) == kWorkbookConverted) {
      progress.ExtendedMessage("   probíhá analýza dat ..."_cp);
      ProcessEventsLocally();
      return true;
    }
    progress.Hide();
    ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  progress.ExtendedMessage("   probíhá analýza dat ..."_cp);
  ProcessEventsLocally();
  // Either kind of failure, a false result or an exception, hides the progress window, is shown to
  // the user and ends in false, so the caller has one case to handle.
  try {
    if (LoadRentRollText(path, lines, message)) return true;
    progress.Hide();
    ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  } catch (const Exception& failure) {
    progress.Hide();
    ShowExceptionMessage(failure);
  }
  return false;
}

void TFRentRoll::ShowImportResult(const TRentRollImportResult& result) {
  // A result that is neither shown nor hidden leaves the label as it was, with any note from an
  // earlier import.
  if (result.note == TRentRollImportResult::TNote::shown) {
    PoznamkaLabel->SetText(result.noteText);
    // The minimum width follows the text, with 6 pixels to spare, so the note is not cut off: a
    // text 200 pixels wide asks for 206.
    PoznamkaLabel->setMinimumWidth(PoznamkaLabel->fontMetrics().horizontalAdvance(AnsiToQString(result.noteText)) + 6);
    PoznamkaLabel->show();
  } else if (result.note == TRentRollImportResult::TNote::hidden) {
    PoznamkaLabel->hide();
  }
}

void TFRentRoll::ShowFileTable(FileImport kind) {
  const bool complete = kind == FileImport::complete;
  KXPanel2->setVisible(!complete);
  KXPanel3->setVisible(!complete);
  KXPanel4->setVisible(complete);
  KXPanel5->setVisible(complete);
  (complete ? KXSheet2 : KXSheet1)->GetData();
  RefreshSummary();
  RefreshTotals(complete ? KXPanel5 : KXPanel3);
}

void TFRentRoll::RefreshSummary() {
  for (const auto& category : SummaryEdits)
    for (TKXDoubleEdit* edit : category) edit->GetData();
  for (TKXDoubleEdit* edit : SummaryTotals) edit->GetData();
}

void TFRentRoll::RefreshTotals(TKXPanel* totals) {
  // findChildren also goes into nested widgets, so a numeric field added anywhere inside the panel
  // is refreshed without being listed here.
  for (TKXDoubleEdit* edit : totals->findChildren<TKXDoubleEdit*>()) edit->GetData();
}

void TFRentRoll::ClearRentRollSummary() {
  // The leading :: reaches the free function that works on the record; the bare name would find
  // this member, which takes no argument. The record is cleared before the fields reread it.
  if (TKXDataObject* rentRoll = RentRollData()) ::ClearRentRollSummary(*rentRoll);
  RefreshSummary();
  RefreshTotals(KXPanel3);
}

void TFRentRoll::CSVButtonClick() {
  TKXDataObject* rentRoll = RentRollData();
  if (!rentRoll) return;
  const RentRollImportLock lock({SimpleRentRoll, FullRentRoll, CSVButton});
  TKXList* rows = rentRoll->GetList("NajemTabulkaManual");
  // Asked before the file dialog, but acted on later: by the import once the file has been read,
  // or at once if the dialog gives no file. A file that cannot be read leaves the rows in place.
  const bool replace =
      rows->GetCount() > 0 &&
      AskYesNo("Přehled RentRoll již obsahuje vyplněné některé položky.\nPřejete si přehled RentRoll před načtením "
               "CSV souboru vymazat?"_cp);
  TRentRollFileRequest request{"Načíst místnosti"_cp, "CSV", "Přehled místností ve formátu CSV (*.csv)|*.CSV"_cp, 1};
  const AnsiString path = RunRentRollFileDialog(request);
  std::vector<AnsiString> lines;
  AnsiString message;
  bool read = false;
  if (!path.empty()) {
    try {
      read = LoadRentRollText(path, lines, message);
      if (!read) ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    } catch (const Exception& failure) {
      ShowExceptionMessage(failure);
    }
  } else if (replace) {
    rows->Clear(true);
  }
  if (read) {
    const TRentRollImportResult result = ImportManualRentRollCsv(lines, *rentRoll, replace, RentRollSettingsNow());
    if (!result.warnings.empty())
      ShowMessageBox(JoinRentRollWarnings(result.warnings), "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  }
  // Reached after an import, a clearing and a failed read alike, since the first two change the
  // rows the figures rest on. The sheet is reread last and so shows the recomputed record.
  RecomputeManualRentRoll();
  KXSheetManualRentRoll->GetData();
}

void TFRentRoll::KXSheetManualRentRollDataChanged(int row, int col) {
  TKXDataObject* rentRoll = RentRollData();
  TKXList* rows = rentRoll ? rentRoll->GetList("NajemTabulkaManual") : nullptr;
  if (!rows || row < 0 || row >= rows->GetCount()) return;
  auto* lease = static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
  const ManualRentRollCells written = ManualRentRollCellChanged(*lease, col, Today());
  // Bit n of the mask stands for column n, so a mask of 9, bits 0 and 3, repaints columns 0 and 3
  // of the row. Cells the change did not write to are left alone.
  for (int cell = 0; cell < mrcColumnCount; ++cell)
    if (written & (ManualRentRollCells(1) << cell)) KXSheetManualRentRoll->ClearAndRepaintCell(cell, row);
  RecomputeManualRentRoll();
}

void TFRentRoll::RecomputeManualRentRoll() {
  // The record is recomputed before any field is reread; the other order would show the old
  // figures. The :: again picks the free function over this member.
  if (TKXDataObject* rentRoll = RentRollData()) ::RecomputeManualRentRoll(*rentRoll);
  RefreshSummary();
  for (TKXPanel* totals : {KXPanel3, KXPanel5, KXPanel6}) RefreshTotals(totals);
}

void TFRentRoll::KXButton2Click() {
  TKXDataObject* rentRoll = RentRollData();
  TKXReview* review = Review();
  if (!rentRoll || !review) return;
  std::vector<TRentRollYieldObject> objects;
  // The views hold addresses of the objects' and methods' own data, not copies, so they are built
  // for this one call and not kept.
  ForEachObject(*review, false, [&objects](TKXObject& object) {
    TRentRollYieldObject view{SectionCodeOf(object), &object.GetData(), {}};
    for (std::uint16_t i = 0; i < object.MethodCount(); ++i) view.methods.push_back(&object.GetMethod(i)->GetData());
    objects.push_back(std::move(view));
  });
  UpdateRentRollFromYield(*rentRoll, objects);
  // Only the summary fields are reread here; the totals panels and the sheets are not.
  RefreshSummary();
}

TWinControl* CreateRentRollFrame(TForm* window, TWinControl* parent) {
  // The owner is the window's form, from which Review looks up the appraisal. The widget parent
  // set next decides where the frame appears, and Qt deletes the frame together with that parent.
  auto* frame = new TFRentRoll(FormOf(window));
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}
