/*
 * Checks the import wizards that read rooms, floors and unit lists from CSV files into the
 * appraisal's records. The fixture replaces the message box, the file dialog and the workbook
 * opener with handlers that record each request and give a prepared answer, so the tests run
 * without user input. A test writes a CSV file, opens a wizard on a record, clicks a button and
 * then looks at the record, the recorded boxes and whether the wizard closed. KXButton2 starts the
 * import, and KXButton1 opens the template workbook.
 */
#include "appraisal/methods/cost/forms/CSVWizard.h"

#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/forms/CSVWizardServices.h"
#include "appraisal/methods/cost/forms/MistnostiForm.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"
#include "tests/appraisal/methods/cost/forms/VecnaTabsAppraisal.h"
#include "Shots.h"
#include "TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three lines that the import passes over; the data begin after them.
constexpr const char* kCsvHeader = "hlavicka\r\nlegenda\r\nsloupce\r\n";

class CSVWizardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  void SetUp() override {
    // The handlers capture this fixture and keep their requests in its vectors, so they must not
    // stay installed after the test ends. The replaced ones are kept for TearDown.
    previousBox = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes.push_back(request);
      return answer;
    });
    previousDialog = SetCSVWizardFileDialog([this](const TCSVWizardFileRequest& request) {
      fileRequests.push_back(request);
      return chosenFile;
    });
    previousOpener = SetCSVWizardWorkbookOpener([this](const AnsiString& path) {
      opened.push_back(path);
      return openerWorks;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(previousBox);
    SetCSVWizardFileDialog(previousDialog);
    SetCSVWizardWorkbookOpener(previousOpener);
  }

  // Writes the file in code page 1250 with the header lines before the body (UTF-8 here).
  void WriteCsv(const std::string& name, const std::string& body) {
    // The next file dialog answers with this file. An empty chosenFile stands for a cancelled
    // dialog.
    chosenFile = AnsiString(folder.File(name + ".csv"));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a wizard reads it. Binary mode keeps the line ends as the test wrote them.
    std::ofstream(chosenFile, std::ios::binary) << kCsvHeader << std::string(cp1250::FromUtf8(body));
  }
  template <typename Wizard>
  std::unique_ptr<Wizard> Open(TKXDataObject& data) {
    auto wizard = std::make_unique<Wizard>(nullptr);
    // As the modal run does: the caller frees the form.
    wizard->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
    // The wizard gets its record before it is shown, and the pending events are handled before a
    // test starts clicking.
    wizard->SetData(&data);
    wizard->show();
    QApplication::processEvents();
    return wizard;
  }
  static void Look(QWidget& wizard, const std::string& name) {
    QApplication::processEvents();
    SaveShot(wizard.grab(), QString::fromStdString("taxaro_csvwizard_" + name + ".png"));
  }
  static int Count(TKXDataObject& record, const char* list) { return record.GetList(list)->GetCount(); }

  std::vector<MessageBoxRequest> boxes;
  std::vector<TCSVWizardFileRequest> fileRequests;
  std::vector<AnsiString> opened;
  // The message box answers Yes unless a test says otherwise, so a question about clearing is
  // accepted by default.
  int answer = IDYES;
  TempDir folder;
  AnsiString chosenFile;
  bool openerWorks = true;
  MessageBoxHandler previousBox;
  TCSVWizardFileDialog previousDialog;
  TCSVWizardWorkbookOpener previousOpener;
};

TEST_F(CSVWizardTest, RoomsAreReadAndTheClearingQuestionIsAskedFirst) {
  TKXDataClassObject floor{&DC_PODLAZI_VECNA};
  // A room already in the floor is what makes the wizard ask whether to clear it.
  arearecords::AddRoom(floor, 0, "10");
  WriteCsv("rooms", "NPZKOS;35,5;Kancelář;5,25;\r\nHM;abc;x;\r\n");
  auto wizard = Open<TFCSVWizardMistnosti>(floor);
  EXPECT_EQ(wizard->windowTitle().toStdString(), "Průvodce importem podlaží z CSV souboru");
  Look(*wizard, "rooms");
  wizard->KXButton2->Click();
  // One box for the clearing question and one for the line whose area, abc, is not a number.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Dotaz");
  EXPECT_EQ(boxes[0].text, "Přehled jednotek již obsahuje vyplněné některé místnosti.\n"
                           "Přejete si přehled jednotek před načtením CSV souboru vymazat?"_cp);
  EXPECT_EQ(boxes[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_EQ(fileRequests[0].Title, "Načíst místnosti"_cp);
  EXPECT_EQ(fileRequests[0].Filter, "Přehled místností ve formátu CSV (*.csv)|*.CSV"_cp);
  EXPECT_EQ(boxes[1].caption, "Upozornění"_cp);
  EXPECT_EQ(boxes[1].text, "Na řádce 4 se nepodařilo načíst položku plocha jednotky. Položka neobsahuje platný "
                           "číselný údaj."_cp);
  // One unit remains: the old room was cleared and the unreadable line added none. Its area is
  // 35.5 less the 5.25 given after the name, which is 30.25.
  ASSERT_EQ(Count(floor, "Jednotky"), 1);
  EXPECT_DOUBLE_EQ(arearecords::RoomAt(floor, 0).GetDouble("Prepoctena_plocha"), 30.25);
  EXPECT_FALSE(wizard->isVisible());
}

TEST_F(CSVWizardTest, YesThenCancelOrAnUnreadableFileKeepsTheData) {
  TKXDataClassObject floor{&DC_PODLAZI_VECNA};
  arearecords::AddRoom(floor, 0, "10");
  auto wizard = Open<TFCSVWizardMistnosti>(floor);
  // The question is answered with Yes before the dialog is cancelled, so the old room may be
  // cleared only once a file has been read. A cancelled dialog closes the wizard.
  chosenFile.clear();
  wizard->KXButton2->Click();
  EXPECT_EQ(Count(floor, "Jednotky"), 1);
  EXPECT_FALSE(wizard->isVisible());

  wizard = Open<TFCSVWizardMistnosti>(floor);
  boxes.clear();
  // A file that cannot be read keeps the data as well, but shows an error and leaves the wizard
  // open.
  chosenFile = "/nonexistent/taxaro/mistnosti.csv";
  wizard->KXButton2->Click();
  EXPECT_EQ(Count(floor, "Jednotky"), 1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].caption, "Chyba");
  EXPECT_NE(boxes[1].text.find("nelze načíst"_cp), AnsiString::npos);
  EXPECT_TRUE(wizard->isVisible());
}

TEST_F(CSVWizardTest, FloorsAreNumberedAfterTheKeptOnesWhenNotCleared) {
  TKXDataClassObject building{&DC_VECNA_THU};
  // The kept floor has index 1, so with No as the answer the imported one has to become 2.
  arearecords::AddFloor(building, 0, 1, "100");
  answer = IDNO;
  // The room line after a Podlazi line goes into that floor. The body ends its lines with a bare
  // line feed, which must work as well as the pair used in the header.
  WriteCsv("floors", "Podlazi;1.PP;2;2,6;64,2;\nKANP;40;Kancelář;\n");
  auto wizard = Open<TFCSVWizardPodlazi>(building);
  Look(*wizard, "floors");
  wizard->KXButton2->Click();
  EXPECT_EQ(boxes[0].text, "Přehled podlaží již obsahuje vyplněné některé místnosti.\n"
                           "Přejete si přehled podlaží před načtením CSV souboru vymazat?"_cp);
  ASSERT_EQ(Count(building, "Podlazi"), 2);
  auto& floor = *static_cast<TKXDataObject*>(building.GetList("Podlazi")->GetItem(1)->GetInternalData());
  EXPECT_EQ(floor.GetByte("Idx"), 2);
  EXPECT_EQ(floor.GetByte("Typ"), 2);
  EXPECT_EQ(Count(floor, "Jednotky"), 1);
}

TEST_F(CSVWizardTest, UnitListsAreReadIntoTheirOverviews) {
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  WriteCsv("units", "12;1;A;B;;50;;;;;;;;;\r\nG1;1;A;G;;18;;;;12;;;;;\r\n");
  auto wizard = Open<TFCSVWizard>(overview);
  // This wizard has no third button, unlike the rooms wizard, where it opens the legend.
  EXPECT_EQ(wizard->KXButton3, nullptr);
  Look(*wizard, "units");
  wizard->KXButton2->Click();
  // The overview was empty, so there is nothing to ask about clearing, and both lines were read
  // without a message.
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(Count(overview, "Garaze"), 1);
  // Three header lines and two units.
  EXPECT_EQ(wizard->ProgressBar1->maximum(), 5);

  WriteCsv("units_bd", "1;12;Byt;12;3+kk;UTC;;;;;;;2015;POD, DVE;;;;;;;;;30;45;;\r\n");
  auto bd = Open<TFCSVWizardBD>(overview);
  Look(*bd, "units_bd");
  bd->KXButton2->Click();
  ASSERT_EQ(Count(overview, "Jednotky"), 1);
  auto& unit = *static_cast<TKXDataObject*>(overview.GetList("Jednotky")->GetItem(0)->GetInternalData());
  EXPECT_EQ(unit.GetDword("Rekonstrukce J"), 82u);
  // The wear follows from the 30 and 45 near the end of the line: 30 / (30 + 45) = 40 %.
  EXPECT_DOUBLE_EQ(unit.GetDouble("Opotrebeni.Opotrebeni"), 40);
}

TEST_F(CSVWizardTest, ACancelledUnitListStillLinksTheGaragesToTheirUnits) {
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  auto append = [&overview](const char* list) -> TKXDataObject& {
    auto* row = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
    overview.GetList(list)->Insert(row);
    return *row;
  };
  TKXDataObject& flat = append("Byty");
  flat.SetString("Cislo", "12");
  flat.SetDword("Idx jednotka", 7);
  TKXDataObject& linked = append("Garaze");
  // The garage names its flat by the number 12; the import has to turn that into the flat's index
  // 7.
  linked.SetString("GarazBytu", "12");
  TKXDataObject& free = append("Garaze");
  // A stale reference without a unit number beside it, which must be reset to 0.
  free.SetDword("Ref jednotka", 3);
  // No keeps the rows, and the empty file name then cancels the dialog, so the linking is all that
  // the click changes.
  answer = IDNO;
  chosenFile.clear();
  auto wizard = Open<TFCSVWizard>(overview);
  wizard->KXButton2->Click();
  EXPECT_EQ(linked.GetDword("Ref jednotka"), 7u);
  EXPECT_EQ(free.GetDword("Ref jednotka"), 0u) << "a garage without a unit number belongs to none";
  EXPECT_EQ(Count(overview, "Byty"), 1);
  EXPECT_FALSE(wizard->isVisible());
}

TEST_F(CSVWizardTest, AUnitListIsReadIntoNoOtherRecord) {
  TKXDataClassObject building{&DC_VECNA_THU};
  WriteCsv("units_elsewhere", "12;1;A;B;;50;;;;;;;;;\r\n");
  auto wizard = Open<TFCSVWizard>(building);
  wizard->KXButton2->Click();
  // The record is not a unit overview, so the one box is an error and the wizard stays open.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Chyba");
  EXPECT_TRUE(wizard->isVisible());
}

TEST_F(CSVWizardTest, TheTemplateButtonOpensTheWorkbookOfThePropertyType) {
  struct Case {
    std::uint16_t propertyType;
    const char* rooms;
    const char* floors;
  };
  // The property type picks the workbook: 21 and 83 have their own for rooms but share the floors
  // one with 11, while 171 has its own for both.
  for (const Case& c : {Case{11, "PrehledMistnosti.xls", "PrehledPodlazi.xls"},
                        Case{21, "PrehledMistnostiBJ.xls", "PrehledPodlazi.xls"},
                        Case{83, "PrehledMistnostiBJ.xls", "PrehledPodlazi.xls"},
                        Case{171, "PrehledMistnostiDev.xls", "PrehledPodlaziDev.xls"}}) {
    vecnatabs::Appraisal appraisal(1, c.propertyType);
    auto window = appraisal.Window();
    // The vector belongs to the fixture, so it is emptied for each property type to keep the
    // positions below valid.
    opened.clear();
    TFCSVWizardMistnosti rooms(window.get());
    rooms.SetData(&appraisal.method);
    rooms.KXButton1->Click();
    rooms.KXButton3->Click();
    // The floors wizard gets no record here, so the property type has to reach it through the
    // window that owns it.
    TFCSVWizardPodlazi floors(window.get());
    floors.KXButton1->Click();
    ASSERT_EQ(opened.size(), 3u);
    // Compares the file name without its folder.
    auto name = [](const AnsiString& path) { return path.substr(path.rfind('/') + 1); };
    EXPECT_EQ(name(opened[0]), c.rooms) << c.propertyType;
    EXPECT_EQ(name(opened[1]), "LegendaPodlazi.xls");
    EXPECT_EQ(name(opened[2]), c.floors) << c.propertyType;
  }
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  opened.clear();
  // The opener now reports failure, and the click must show an error that contains the path it
  // tried.
  openerWorks = false;
  TFCSVWizardBD bd(nullptr);
  bd.KXButton1->Click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].substr(opened[0].rfind('/') + 1), "Přehled jednotek BD.xls"_cp);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Chyba");
  // The tests' folder holds no workbooks: the message names the one that is missing.
  EXPECT_EQ(boxes[0].text, "Tabulku se vzorovým přehledem jednotek nelze zobrazit: soubor „"_cp + opened[0] +
                               "“ v tomto počítači chybí.\nPřeinstalujte program Taxaro, nebo se obraťte na jeho "
                               "technickou podporu."_cp);
}

TEST_F(CSVWizardTest, TheStartUpConnectsTheWizardsToTheFramesButtons) {
  // Installed before the form is made; its CSV button must then be visible.
  InstallCSVImportWizards();
  TFMistnostiForm form(nullptr);
  form.show();
  QApplication::processEvents();
  EXPECT_TRUE(form.CsvButton()->isVisible());
}

}  // namespace
