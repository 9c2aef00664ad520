/*
 * Drives the rent-roll page through real mouse clicks and checks its sheets, summary boxes,
 * messages and stored data. A test queues file answers and a currency rate, opens the page for a
 * methodology number, presses a button, then compares what the page shows with the values in
 * `rentRoll`. The number decides between import mode, which reads a simple or complete file, and
 * manual mode, which reads a CSV and derives rents from typed cells. The file dialog and currency
 * form are process-wide hooks, so the fixture swaps them in before a test and puts the old ones
 * back afterwards. Several tests also save screenshots.
 */
#include "appraisal/methods/comparison/forms/RentRoll.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/sections/RentRollClasses.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/forms/RentRollServices.h"
#include "appraisal/methods/comparison/rentroll/ManualRentRollEdits.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/methods/comparison/forms/YieldFrameFixture.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedBankRegistry.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using comparisonformstest::ReviewHostForm;
using valuationmethodstest::ValuationMethodsTest;

// The rent-roll page in a host window of an appraisal, with the file dialog answered from a
// queue of paths (each with the filter left selected), the currency form answered with `rate`
// and every message box recorded.
class RentRollFrameTest : public ValuationMethodsTest {
 protected:
  // `filter` is the 1-based entry of the dialog's filter list: for the simple import 1 is CSV and
  // 2 is XLSX. It picks the reader, not the path's extension, so a `.csv` path queued with 2 is
  // opened as a workbook.
  struct FileAnswer {
    std::string path;
    int filter;
  };

  void SetUp() override {
    ValuationMethodsTest::SetUp();
    rentRoll = std::make_unique<TKXDataClassObject>(&DC_RENT_ROLL);
    // The request is copied before the answer's filter is written into it, so `requests` holds
    // what the page asked for, including the filter index it carried over from the last call. An
    // empty queue returns an empty path, which stands for a cancelled dialog.
    previousDialog = SetRentRollFileDialog([this](TRentRollFileRequest& request) {
      requests.push_back(request);
      if (files.empty()) return AnsiString();
      const FileAnswer answer = files.front();
      files.erase(files.begin());
      request.FilterIndex = answer.filter;
      return AnsiString(answer.path);
    });
    // The currency form is asked in the middle of an import, which makes this the one place where
    // the busy state can be seen. It samples the two import buttons and the texts of visible
    // message windows before answering. `frame` must be set by then, so a test has to call `Open`
    // first.
    previousConfirm = SetRentRollCurrencyConfirm([this](const AnsiString& code) {
      asked.push_back(code);
      buttonsDuringImport = frame->SimpleRentRoll->isEnabled() || frame->FullRentRoll->isEnabled();
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* message = qobject_cast<TFMessage*>(window); message && message->isVisible())
          progress.push_back(QStringToAnsi(message->Zprava1->text() + "|" + message->Zprava2->text()));
      return rate;
    });
  }

  void TearDown() override {
    // The host goes before the hooks are restored and before the base class tears down, because it
    // was built on `review` and was given `rentRoll`. `frame` is a plain pointer into the host's
    // widgets and is cleared first so that it never dangles.
    frame = nullptr;
    host.reset();
    SetRentRollFileDialog(previousDialog);
    SetRentRollCurrencyConfirm(previousConfirm);
    ValuationMethodsTest::TearDown();
  }

  // Methodology 11 imports files; 1061, of group 106, types the leases.
  TFRentRoll* Open(std::uint32_t methodology) {
    // A test may call this several times. The host and its frame are rebuilt on each call, while
    // `rentRoll` is kept, so data from an earlier page carries over. Pointers taken from the
    // previous frame are invalid afterwards.
    frame = nullptr;
    host.reset();
    // The methodology has to be in the document before the frame is created, since the page's mode
    // follows from it.
    Root().SetDword("Titulni strana.Metodika", methodology);
    host = std::make_unique<ReviewHostForm>(review.get(), 1500, 1000);
    host->SetFrameData(nullptr, rentRoll.get(), nullptr);
    frame = dynamic_cast<TFRentRoll*>(WidgetOf(CreateRentRollFrame(FormHandle(host.get()), WinControlHandle(host.get()))));
    EXPECT_NE(frame, nullptr);
    if (!frame) return nullptr;
    frame->setGeometry(0, 0, host->width(), host->height());
    host->show();
    // Lets the pending show and layout events run, so that positions and visibility can be checked
    // as soon as this returns.
    QApplication::processEvents();
    return frame;
  }

  // Test text is written in UTF-8 in the source, while the file on disk gets code page 1250 bytes.
  // The returned path goes straight into `files`.
  std::string WriteCsv(const char* name, const std::string& utf8) { return dir.Write(name, cp1250::FromUtf8(utf8)); }

  // A click of the mouse, as the user gives it.
  static void Press(TKXButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  // Asks whether the widget would be visible if its window were, so a hidden parent panel counts
  // as hidden but the state of the window itself does not matter. A null widget counts as not
  // shown.
  static bool Shown(QWidget* widget) { return widget && widget->isVisibleTo(widget->window()); }
  // The digits and the decimal comma the box shows (the thousands separator left out).
  static std::string EditText(TKXDoubleEdit* edit) {
    // Filtering keeps digits, comma and minus, so a shown "300 000,00" compares as "300000,00"
    // whatever character separates the thousands. An empty box gives an empty string.
    std::string text = edit->GetText().c_str();
    std::erase_if(text, [](char c) { return (c < '0' || c > '9') && c != ',' && c != '-'; });
    return text;
  }
  TKXList& Rows(const char* list = "NajemTabulka") { return *rentRoll->GetList(list); }
  // The index is not checked here, so tests assert the row count first. The reference points into
  // the list's own data: writing through it changes the row the page shows.
  TKXDataObject& Row(int index, const char* list = "NajemTabulka") {
    return *static_cast<TKXDataObject*>(Rows(list).GetItem(std::uint16_t(index))->GetInternalData());
  }
  // Caption and text of every box shown, in UTF-8.
  std::vector<std::string> Boxes() const { return Boxes(sink); }
  static std::vector<std::string> Boxes(const MessageSink& of) {
    std::vector<std::string> shown;
    for (const MessageBoxRequest& box : of.Shown())
      shown.push_back(cp1250::ToUtf8(box.caption + "|" + box.text));
    return shown;
  }

  std::unique_ptr<TKXDataClassObject> rentRoll;
  std::unique_ptr<ReviewHostForm> host;
  TFRentRoll* frame = nullptr;
  TempDir dir;
  MessageSink sink;
  // Taken from the front, one for each dialog opened. Once it is empty, further dialogs count as
  // cancelled.
  std::vector<FileAnswer> files;
  std::vector<TRentRollFileRequest> requests;
  // Empty means that the user refuses the conversion. The value stays set between imports, so a
  // test changes it when a later import needs another answer.
  std::optional<TRentRollRate> rate;
  std::vector<AnsiString> asked;
  // The progress window's texts while the currency form is asked.
  std::vector<AnsiString> progress;
  // Starts as true so that a test expecting false fails if the currency form was never reached.
  bool buttonsDuringImport = true;

 private:
  TRentRollFileDialog previousDialog;
  TRentRollCurrencyConfirm previousConfirm;
};

// The leases start on the sixth line, after the currency line. In a lease line the sixth field is
// the area, the seventh the number of units, and the eighth and ninth the monthly and yearly rent.
// Alfa is let by area, Beta by units, and Gama has a kind the import does not know.
const char* const kSimpleFile =
    "Rent Roll Summary\r\n\r\nProperty;Test;\r\n;Currency;EUR;\r\n;Sum  Average:;x;\r\n"
    "1;Alfa s.r.o.;Kanceláře;10;;120;;1000;12000;1.1.2027;17,5;31.12.2029;36;12;144;x;\r\n"
    "2;Beta;Parkování vnitřní;0;;0;4;200;2400;;0;;0;0;0;x;\r\n"
    "3;Gama;Sklep;0;;50;0;0;0;;0;;0;0;0;x;\r\n";

TEST_F(RentRollFrameTest, ImportModeShowsTheFileButtonsTheSummaryAndTheSimpleTable) {
  ASSERT_NE(Open(11), nullptr);
  EXPECT_FALSE(frame->ManualMode());
  EXPECT_TRUE(Shown(frame->SimpleRentRoll));
  EXPECT_TRUE(Shown(frame->FullRentRoll));
  EXPECT_FALSE(Shown(frame->CSVButton));
  EXPECT_EQ(frame->SimpleRentRoll->GetCaption(), "Načíst zjednodušený soubor Rent Roll"_cp);
  EXPECT_EQ(frame->FullRentRoll->GetCaption(), "Načíst kompletní soubor Rent Roll"_cp);
  EXPECT_EQ(frame->KXButton2->GetCaption(), "Aktualizovat údaje z výnosového ocenění"_cp);
  for (QWidget* panel : {frame->KXPanel2, frame->KXPanel3}) EXPECT_TRUE(Shown(panel));
  for (QWidget* panel : {frame->KXPanel4, frame->KXPanel5, frame->KXPanelManualRentRoll, frame->KXPanel6})
    EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(Shown(frame->PoznamkaLabel));
  // The summary: per category the two rent-roll and the two yield values, and the four totals.
  EXPECT_EQ(frame->SummaryEdits[0][0]->Reference, "RentRoll plochy.Kancelare");
  EXPECT_EQ(frame->SummaryEdits[8][1]->Reference, "RentRoll vynosy.Parkovani vnitrni");
  EXPECT_EQ(frame->SummaryEdits[10][2]->Reference, "Vynosovka plochy.Ostatni jednotky");
  EXPECT_EQ(frame->SummaryEdits[7][3]->Reference, "Vynosovka vynosy.Hotel");
  EXPECT_EQ(frame->SummaryTotals[1]->Reference, "RV celkem");
  // The summary is for display: its boxes stay disabled, as their values come from the imported
  // rows and the yield valuation.
  for (const auto& row : frame->SummaryEdits)
    for (TKXDoubleEdit* edit : row) EXPECT_FALSE(edit->isEnabled()) << edit->Reference;
  ASSERT_EQ(frame->KXSheet1->Columns.Count(), 13);
  ASSERT_EQ(frame->KXSheet2->Columns.Count(), 17);
  EXPECT_EQ(frame->KXSheet2->Columns[15]->GetCaption(), "Celkový podíl pobídek na tržbách"_cp);
  // Every total stands under the column it sums.
  const auto underColumn = [](TKXSheet* sheet, TKXPanel* totals, const char* item, int column) {
    for (TKXDoubleEdit* edit : totals->findChildren<TKXDoubleEdit*>())
      if (edit->Reference == item) return std::abs(edit->x() - sheet->Columns[column]->GetLeft()) <= 4;
    return false;
  };
  EXPECT_TRUE(underColumn(frame->KXSheet1, frame->KXPanel3, "ANY", 6));
  EXPECT_TRUE(underColumn(frame->KXSheet1, frame->KXPanel3, "TNY", 12));
  EXPECT_TRUE(underColumn(frame->KXSheet2, frame->KXPanel5, "ANY", 11));
  EXPECT_TRUE(underColumn(frame->KXSheet2, frame->KXPanel5, "PJ", 3));
  EXPECT_TRUE(underColumn(frame->KXSheet2, frame->KXPanel5, "ANM", 7));
  // No caption is cut.
  for (TKXSheet* sheet : {frame->KXSheet1, frame->KXSheet2, frame->KXSheetManualRentRoll})
    for (int i = 0; i < sheet->Columns.Count(); ++i)
      EXPECT_LE(QFontMetrics(sheet->GetHeaderFont()).horizontalAdvance(AnsiToQString(sheet->Columns[i]->GetCaption())),
                sheet->Columns[i]->GetWidth() - 4)
          << sheet->Columns[i]->GetCaption();
  ASSERT_EQ(frame->Pages->count(), 2);
  EXPECT_EQ(frame->Pages->tabText(1), "Popis");
  ASSERT_NE(frame->Description, nullptr);
  EXPECT_EQ(frame->Description->Reference, "Description");
  SaveShot(frame->grab(), "rentroll_import_mode.png");
  frame->Pages->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_TRUE(frame->Description->isVisibleTo(frame));
  SaveShot(frame->grab(), "rentroll_popis.png");
}

TEST_F(RentRollFrameTest, ASimpleFileInAForeignCurrencyIsConvertedAtTheConfirmedRate) {
  ASSERT_NE(Open(11), nullptr);
  files.push_back({WriteCsv("simple.csv", kSimpleFile), 1});
  // The date is day, month, year, as the note checked below prints it: 14.12.2026.
  rate = TRentRollRate{25, {14, 12, 2026}, 1};
  Press(frame->SimpleRentRoll);
  QApplication::processEvents();

  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Title, "Načíst soubor zjednodušený RentRoll"_cp);
  EXPECT_EQ(requests[0].DefaultExt, "xlsx");
  EXPECT_EQ(requests[0].Filter,
            "Rent roll ve formátu CSV (*.csv)|*.CSV|Rent roll ve formátu XLSX (*.xlsx)|*.XLSX"_cp);
  EXPECT_EQ(asked, std::vector<AnsiString>{"EUR"});
  EXPECT_EQ(progress, std::vector<AnsiString>{"Probíhá načítání souboru se zjednodušeným Rent Roll...|   probíhá "
                                              "analýza dat ..."_cp});
  EXPECT_FALSE(buttonsDuringImport);
  EXPECT_TRUE(frame->SimpleRentRoll->isEnabled());
  ASSERT_EQ(Rows().GetCount(), 3);
  // Money is converted and areas are not: 12000 EUR a year times 25 gives 300000, while the area
  // stays 120.
  EXPECT_DOUBLE_EQ(Row(0).GetDouble("Najem rok"), 300000);
  EXPECT_DOUBLE_EQ(Row(0).GetDouble("Pronajem plocha"), 120);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 25);
  // The unknown kind is one warning, in one box, after the rows.
  ASSERT_EQ(Boxes().size(), 1u);
  // The reported number counts lines from 0: Gama stands on the eighth line of the file and is
  // reported as 7. The row is still kept, which is why three rows are expected above.
  EXPECT_EQ(Boxes()[0],
            "Upozornění|Na řádce 7 se nepodařilo načíst položku Typ pronajaté plochy. "
            "Položka neobsahuje platný číselný údaj.");
  EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
  EXPECT_TRUE(Shown(frame->PoznamkaLabel));
  EXPECT_EQ(frame->PoznamkaLabel->GetText(),
            "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny EUR kurzem 25 Kč/EUR ze dne 14.12.2026 dle "
            "kurzovního lístku ČNB devizi střed."_cp);
  EXPECT_EQ(EditText(frame->SummaryEdits[0][1]), "300000,00");
  // Indoor parking is counted in units, so the area column of the summary shows Beta's 4 places.
  EXPECT_EQ(EditText(frame->SummaryEdits[8][0]), "4,00");
  // Alfa's 12000 and Beta's 2400 EUR, each times 25, give 300000 + 60000. Gama brings no rent.
  EXPECT_EQ(EditText(frame->SummaryTotals[1]), "360000,00");
  SaveShot(frame->grab(), "rentroll_simple_import.png");
}

TEST_F(RentRollFrameTest, OldRowsStayWhenTheCurrencyIsRefusedOrTheFileCannotBeRead) {
  ASSERT_NE(Open(11), nullptr);
  files.push_back({WriteCsv("simple.csv", kSimpleFile), 1});
  rate = TRentRollRate{25, {14, 12, 2026}, 2};
  Press(frame->SimpleRentRoll);
  ASSERT_EQ(Rows().GetCount(), 3);
  // Kept to prove that a failed import leaves the total untouched, not merely recalculated to
  // something close.
  const double yearly = rentRoll->GetDouble("ANY");

  struct Case {
    const char* what;
    FileAnswer file;
    bool confirm;
    std::vector<std::string> boxes;
  };
  const std::string question = "Dotaz|Tabulka nájemců již existuje.\nChcete ji před načtením dalšího souboru smazat?";
  const std::string missingCsv = dir.File("chybi.csv");
  const std::string missingBook = dir.File("chybi.xlsx");
  // In each case the user agrees to delete the old table and the import then fails. The rows must
  // survive, so the old table may be dropped only after the new file has been read and its
  // currency accepted.
  const Case cases[] = {
      {"refused currency", {dir.File("simple.csv"), 1}, false,
       {question, "Informace programu Taxaro|Rent roll uvedený v cizí měně nemůže být bez měnové konverze načten!"}},
      {"missing workbook", {missingBook, 2}, true, {question, "Upozornění|Soubor " + missingBook + " nenalezen."}},
      {"text that is no workbook", {dir.File("simple.csv"), 2}, true,
       {question, "Upozornění|List RR Summary sešitu " + dir.File("simple.csv") +
                      " se nepodařilo otevřít. Soubor není sešit XLSX ani XLS."}},
      {"missing text", {missingCsv, 1}, true, {question}},
  };
  for (const Case& c : cases) {
    // A fresh sink for each case holds just that case's boxes and its single Yes, which keeps the
    // expected lists short and exact.
    MessageSink caseSink;
    caseSink.Answer(IDYES);
    files.push_back(c.file);
    // The rate of 30 differs from the 25 already stored, so a failed import that saved its rate
    // too early would show up in the check of "Kurz meny".
    rate = c.confirm ? std::optional<TRentRollRate>(TRentRollRate{30, {1, 12, 2026}, 1}) : std::nullopt;
    Press(frame->SimpleRentRoll);
    QApplication::processEvents();
    std::vector<std::string> boxes = Boxes(caseSink);
    // A text file that cannot be opened reports the platform's error, naming the file.
    if (std::string(c.what) == "missing text") {
      // The wording of this second box comes from the platform, so only the path in it is checked.
      // It is then removed so that the common comparison below sees just the question.
      ASSERT_EQ(boxes.size(), 2u);
      EXPECT_NE(boxes[1].find(missingCsv), std::string::npos) << boxes[1];
      boxes.pop_back();
    }
    EXPECT_EQ(boxes, c.boxes) << c.what;
    EXPECT_EQ(Rows().GetCount(), 3) << c.what;
    EXPECT_EQ(rentRoll->GetDouble("ANY"), yearly) << c.what;
    EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 25) << c.what;
    EXPECT_EQ(AnsiString(rentRoll->GetString("Kod meny")), "EUR") << c.what;
    EXPECT_TRUE(Shown(frame->PoznamkaLabel)) << c.what;
    EXPECT_TRUE(frame->SimpleRentRoll->isEnabled()) << c.what;
  }
  // The dialog keeps the filter chosen last.
  EXPECT_EQ(requests.back().FilterIndex, 2);

  // Yes, then a cancelled dialog: the table and its totals are emptied, as asked.
  sink.Answer(IDYES);
  Press(frame->FullRentRoll);
  EXPECT_EQ(Rows().GetCount(), 0);
  // In import mode an emptied table leaves the total as NaN, which the box shows as blank. In
  // manual mode the emptied total is 0.
  EXPECT_TRUE(std::isnan(rentRoll->GetDouble("ANY")));
  EXPECT_EQ(EditText(frame->SummaryTotals[1]), "");
}

TEST_F(RentRollFrameTest, ACompleteWorkbookShowsTheCompleteTableUntilASimpleImport) {
  ASSERT_NE(Open(11), nullptr);
  files.push_back({TAXARO_FIXTURES_DIR "/rentroll/rentroll.xls", 2});
  Press(frame->FullRentRoll);
  QApplication::processEvents();
  EXPECT_EQ(requests.at(0).Title, "Načíst soubor plný RentRoll"_cp);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(asked.empty());
  ASSERT_EQ(Rows().GetCount(), 3);
  EXPECT_EQ(AnsiString(Row(1).GetString("Typ plochy")), "Parkování vnitřní"_cp);
  for (QWidget* panel : {frame->KXPanel4, frame->KXPanel5}) EXPECT_TRUE(Shown(panel));
  for (QWidget* panel : {frame->KXPanel2, frame->KXPanel3}) EXPECT_FALSE(Shown(panel));
  // Net income net of the exclusion "RM"; the rows' area still counts.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 10800 + 4560);
  EXPECT_EQ(EditText(frame->SummaryTotals[0]), "200,50");
  SaveShot(frame->grab(), "rentroll_complete_import.png");

  // A foreign row asks once; the rows of that currency are converted.
  std::string csv(12, '\n');
  csv += "Delta;Office;;;10;100;CHF;90;;;1200;1000;1.1.2024;;1.1.2030;5%;;\r\n";
  csv += "Eta;Office;;;10;100;CHF;90;;;1200;1000;1.1.2024;;1.1.2030;5%;;\r\n";
  files.push_back({WriteCsv("full.csv", csv), 1});
  rate = TRentRollRate{24.1, {14, 12, 2026}, 1};
  // No keeps the three rows from the workbook, so the two new leases are appended: five rows in
  // all, with Delta at index 3.
  sink.Answer(IDNO);
  Press(frame->FullRentRoll);
  // Both new leases are in CHF, yet the form is asked once, as the confirmed rate serves the whole
  // currency.
  EXPECT_EQ(asked, std::vector<AnsiString>{"CHF"});
  ASSERT_EQ(Rows().GetCount(), 5);
  EXPECT_EQ(AnsiString(Row(3).GetString("Typ meny")), "Švýcarský frank"_cp);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 24.1);
  EXPECT_TRUE(Shown(frame->PoznamkaLabel));
  SaveShot(frame->grab(), "rentroll_complete_foreign.png");

  // A simple import, even one cancelled in its dialog, switches back to the simple table.
  sink.Answer(IDNO);
  Press(frame->SimpleRentRoll);
  EXPECT_EQ(Rows().GetCount(), 5);
  for (QWidget* panel : {frame->KXPanel2, frame->KXPanel3}) EXPECT_TRUE(Shown(panel));
  for (QWidget* panel : {frame->KXPanel4, frame->KXPanel5}) EXPECT_FALSE(Shown(panel));
}

TEST_F(RentRollFrameTest, ManualModeFollowsTheBankOfTheGroup) {
  // The bank and its tables are static because the registry is given a pointer to them. They have
  // to outlive every page opened below.
  static constexpr TBankMethodology kEntries[] = {{501, "Typed leases"}};
  static constexpr TBankTraitRow kTraits[] = {{TBankTrait::ManualRentRoll}};
  static const TBankDescription kBank{.id = "typed", .group = 50, .methodologies = kEntries, .traits = kTraits};
  // Replaces the usual banks while in scope. The group is the methodology number without its last
  // digit: 501 and 502 both belong to group 50. Number 1061 opens in manual mode elsewhere but not
  // here, which shows that the mode comes from the bank's trait and not from the number itself.
  const ScopedBankRegistry banks{&kBank};
  // 502 is a code of the bank's group that it does not list; 1061's group has no bank here.
  for (const auto& [methodology, manual] : {std::pair{501u, true}, std::pair{502u, true}, std::pair{1061u, false}}) {
    ASSERT_NE(Open(methodology), nullptr);
    EXPECT_EQ(frame->ManualMode(), manual) << methodology;
    EXPECT_EQ(Shown(frame->KXPanelManualRentRoll), manual) << methodology;
    EXPECT_EQ(Shown(frame->SimpleRentRoll), !manual) << methodology;
  }
}

TEST_F(RentRollFrameTest, ManualModeLoadsTheCsvAndDerivesWhatTheUserTypes) {
  ASSERT_NE(Open(11), nullptr);
  // Stored as a point because the next `Open` destroys this frame. The CSV button of manual mode
  // must stand in the same place as the simple import button.
  const QPoint simplePlace = frame->SimpleRentRoll->mapTo(frame, QPoint(0, 0));
  ASSERT_NE(Open(1061), nullptr);
  EXPECT_TRUE(frame->ManualMode());
  EXPECT_TRUE(Shown(frame->CSVButton));
  EXPECT_EQ(frame->CSVButton->mapTo(frame, QPoint(0, 0)), simplePlace);
  for (QWidget* hidden : {static_cast<QWidget*>(frame->SimpleRentRoll), static_cast<QWidget*>(frame->FullRentRoll),
                          static_cast<QWidget*>(frame->KXPanel2), static_cast<QWidget*>(frame->KXPanel3)})
    EXPECT_FALSE(Shown(hidden));
  for (QWidget* panel : {frame->KXPanelManualRentRoll, frame->KXPanel6}) EXPECT_TRUE(Shown(panel));

  // Three heading lines come first. The kind is taken from the second field, not from the name,
  // and may have spaces around it. The first row gives a yearly rent for 4 units, the second a
  // monthly rent of 200 per m2 for 100 m2.
  files.push_back({WriteCsv("manual.csv", "Nájemce;Typ;\r\n\r\n\r\nGaráže;9;;4;;;120 000;;;;;;;\r\n"
                                          "Kanceláře; 2 ;100;;200;;;1.3.2027;;;;x;;\r\n"),
                   1});
  Press(frame->CSVButton);
  EXPECT_EQ(requests.at(0).Title, "Načíst místnosti"_cp);
  EXPECT_EQ(requests.at(0).Filter, "Přehled místností ve formátu CSV (*.csv)|*.CSV"_cp);
  EXPECT_EQ(requests.at(0).DefaultExt, "CSV");
  ASSERT_EQ(Rows("NajemTabulkaManual").GetCount(), 2);
  TKXDataObject& garages = Row(0, "NajemTabulkaManual");
  // The file's kind 9 becomes selection id 10, which is Hotel in the list below, whatever the
  // row's name says.
  EXPECT_EQ(garages.GetDword("Typ plochy Selection"), 10u);
  // The missing rents are derived from the yearly one: 120000 / 12 = 10000 a month, and 10000 / 4
  // units = 2500 for each unit.
  EXPECT_DOUBLE_EQ(garages.GetDouble("Najem mesic"), 10000);
  EXPECT_DOUBLE_EQ(garages.GetDouble("Najem mesic JKS"), 2500);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0],
            "Upozornění|Na řádce 4 se nepodařilo načíst položku Tržní nájem za měsíc. "
            "Položka neobsahuje platný číselný údaj.");
  // The second row has no yearly rent of its own: 100 × 200 × 12 = 240000, and with the first
  // row's 120000 the total is 360000.
  EXPECT_EQ(EditText(frame->SummaryTotals[1]), "360000,00");
  EXPECT_EQ(EditText(frame->SummaryEdits[7][0]), "4,00");

  // The kind column offers the eleven categories; a hotel has no area and offices no units.
  TKXSheet* sheet = frame->KXSheetManualRentRoll;
  const SelItem* kinds = nullptr;
  sheet->OnSelectionSetParams(static_cast<TSheetModel*>(sheet), 0, mrcKind, "", kinds);
  ASSERT_NE(kinds, nullptr);
  std::vector<std::string> choices;
  for (const SelItem* kind = kinds; kind->id != kSelItemEnd; ++kind)
    choices.push_back(std::to_string(kind->id) + " " + cp1250::ToUtf8(kind->text));
  // The ids jump from 6 to 10, so they cannot serve as indexes into `SummaryEdits`: Hotel has id
  // 10 but summary row 7.
  EXPECT_EQ(choices, (std::vector<std::string>{"0 Kanceláře", "1 Maloobchod", "2 Sklady", "3 Byty", "4 Výroba",
                                               "5 Logistika", "6 Ostatní m2", "10 Hotel", "11 Parkování vnitřní",
                                               "12 Parkování vnější", "13 Ostatní jednotka(ks)"}));
  const auto cellState = [](TKXSheet* of, int row, int col) {
    // Starts as enabled, so a handler that leaves the value alone means the cell can be edited.
    eEnableCell enabled = ecEnabled;
    of->OnEditControlEnable(static_cast<TSheetModel*>(of), row, col, "", enabled);
    return enabled;
  };
  EXPECT_EQ(cellState(sheet, 0, mrcArea), ecDisabled);
  EXPECT_EQ(cellState(sheet, 0, mrcUnits), ecEnabled);
  EXPECT_EQ(cellState(sheet, 1, mrcUnits), ecDisabled);
  EXPECT_EQ(cellState(sheet, 1, mrcRentPerYear), ecEnabled);
  // Imported rows are never edited in place.
  EXPECT_EQ(cellState(frame->KXSheet1, 0, 0), ecDisabled);
  EXPECT_EQ(cellState(frame->KXSheet2, 0, 5), ecDisabled);

  // The user types a yearly rent on the office row: the month and the rent per m2 follow,
  // then the totals.
  TKXDataObject& offices = Row(1, "NajemTabulkaManual");
  // The handler receives the row, the column and the field name but no value, so the new rent has
  // to be in the row before it is called.
  offices.SetDouble("Najem rok", 300000);
  sheet->OnDataChanged(sheet, 1, mrcRentPerYear, "Najem rok");
  // The edited column wins over the rent loaded from the file: 300000 / 12 = 25000 a month, and
  // 25000 / 100 m2 = 250 in place of 200. The new total is 300000 + 120000.
  EXPECT_DOUBLE_EQ(offices.GetDouble("Najem mesic"), 25000);
  EXPECT_DOUBLE_EQ(offices.GetDouble("Najem mesic JKS"), 250);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 420000);
  EXPECT_EQ(EditText(frame->SummaryTotals[1]), "420000,00");
  SaveShot(frame->grab(), "rentroll_manual_mode.png");

  // Yes, then a cancelled dialog, empties the table and its totals.
  sink.Answer(IDYES);
  Press(frame->CSVButton);
  EXPECT_EQ(sink.Shown().back().text,
            "Přehled RentRoll již obsahuje vyplněné některé položky.\nPřejete si přehled RentRoll před načtením CSV "
            "souboru vymazat?"_cp);
  EXPECT_EQ(sink.Shown().back().caption, "Dotaz");
  EXPECT_EQ(Rows("NajemTabulkaManual").GetCount(), 0);
  EXPECT_EQ(rentRoll->GetDouble("ANY"), 0);
}

TEST_F(RentRollFrameTest, TheUpdateTakesTheYieldValuationsAreasAndIncomes) {
  TKXObject* object = AddObject(yields, 0);
  object->GetData().SetBool("Is used", true);
  object->GetData().SetBool("Is active", true);
  // Type 1705 ends up under indoor parking and 1000 under offices. Each pair of figures is
  // distinct, so a swap of category or of area and income would be noticed.
  for (const auto& [type, income, area] : {std::tuple{1705u, 1000.0, 50.0}, std::tuple{1000u, 240000.0, 200.0}}) {
    TKXDataClassObject& row = Append(object->GetMethod(0)->GetData(), "Vynosy");
    row.SetDword("Typ", type);
    row.SetDouble("Hodnota", income);
    row.SetDouble("Vymera", area);
  }
  ASSERT_NE(Open(11), nullptr);
  Press(frame->KXButton2);
  EXPECT_DOUBLE_EQ(rentRoll->GetDataObject("Vynosovka vynosy")->GetDouble("Parkovani vnitrni"), 1000);
  // The area total adds both kinds, 50 + 200, and the income total below does the same: 1000 +
  // 240000.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("VP celkem"), 250);
  EXPECT_EQ(EditText(frame->SummaryEdits[8][3]), "1000,00");
  EXPECT_EQ(EditText(frame->SummaryEdits[0][2]), "200,00");
  EXPECT_EQ(EditText(frame->SummaryTotals[3]), "241000,00");
  SaveShot(frame->grab(), "rentroll_yield_update.png");
}

}  // namespace
