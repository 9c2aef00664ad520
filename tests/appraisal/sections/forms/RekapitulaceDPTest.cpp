/*
 * Checks the development project's recapitulation frame inside a shown window: which tabs,
 * captions and panels a context brings up, and how typed prices, buttons and CSV files change the
 * stored units and their sums. Each test first fills the appraisal's records and options and then
 * calls Open, so that the frame is built from them. It then acts through the widgets and compares
 * the stored values and the formatted texts. Format settings, options and the file dialog are
 * shared by the whole program, so SetUp and TearDown put them back around each test.
 */
#include "appraisal/sections/forms/RekapitulaceDP.h"

#include "tests/appraisal/sections/DevelopmentFixture.h"
#include "FilledElsewhereTesting.h"
#include "ModalTesting.h"
#include "SectionWindowTesting.h"

#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/sections/forms/RecapFileDialog.h"
#include "appraisal/sections/forms/Rekapitulace.h"
#include "appraisal/sections/recap/FamilyHouseRows.h"
#include "appraisal/sections/recap/UnitsCsv.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Members are destroyed in reverse order, so the window would go before the services and before
// the appraisal whose document it shows. TearDown deletes it even earlier, ahead of the options
// and the file dialog.
class RekapitulaceDPTest : public testing::Test {
 protected:
  // The expected texts rely on Czech formats: a comma before the decimals, as in 187,20, and a
  // no-break space between thousands.
  void SetUp() override { FormatSettings = TFormatSettings::Czech(); }

  // Opens the appraisal's window on its recapitulation for the context.
  TFRekapitulaceDP& Open(std::uint16_t propertyType, std::uint32_t buildingType = 0, std::uint16_t methodology = 11) {
    // This call and the next take the same three values in different orders. The building type is
    // cut to eight bits for the interface context, so a value above 255 would differ between the
    // two.
    appraisal.Configure(methodology, propertyType, buildingType);
    appraisal.document->SetInterfaceContext(propertyType, std::uint8_t(buildingType), methodology);
    // The new window is built before reset deletes the previous one. A second Open in a test
    // therefore leaves references from the first one dangling.
    window.reset(BuildPosudekWindow(*appraisal.document, []() -> TFPosudek* { return new TFPosudekBar(); }));
    window->resize(1400, 800);
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The cast checks that the property type led to the development project's frame and not to
    // another section frame.
    auto* frame = dynamic_cast<TFRekapitulaceDP*>(window->CurrentSectionFrame());
    EXPECT_NE(frame, nullptr);
    return *frame;
  }

  static void Settle() {
    // Handling one event can queue more work, such as a layout or a change of focus, so a few
    // passes run before the test looks at the result.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
  // Types the text into the sheet's cell and moves down a line, as the user stores a cell.
  static void TypeIntoCell(TKXSheet& sheet, int col, int row, const char* text) {
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    ASSERT_TRUE(sheet.FocusOnColRow(col, row));
    Settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Selecting the old content makes the typed text replace it; otherwise the new digits would be
    // added to the old ones.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Down);
    Settle();
  }
  static void Picture(TFRekapitulaceDP& frame, QWidget* tab, const char* name) {
    // The tab has to be the current one for its widgets to appear in the picture.
    frame.Tabs->setCurrentWidget(tab);
    Settle();
    modaltest::SavePicture(frame, name);
  }

  void TearDown() override {
    window.reset();
    // A test's dialog can be a lambda holding references to that test's local variables, so it
    // must not stay installed for the next test.
    SetRecapFileDialog({});
    FreeOptions();
    FormatSettings = TFormatSettings::Czech();
  }

  developtest::DevelopAppraisal appraisal{CreateRecapitulationFrame};
  windowtest::TFakeWindowServices services;
  std::unique_ptr<TFPosudek> window;
};

TEST_F(RekapitulaceDPTest, AnApartmentProjectListsItsUnitsAndSumsATypedPrice) {
  // The flats refer to this type through "Typ prostoru". Its rate of 21 percent later splits the
  // typed price: 1210000 / 1.21 = 1000000 without VAT.
  appraisal.AddType("Typy bytu", 1, 21);
  for (const char* number : {"1", "2", "3"}) {
    TKXDataObject& flat = appraisal.AddUnit("Byty", "A", number, 1);
    flat.SetWord("Typ prostoru", 1);
    flat.SetDouble("Upravena plocha", 62.4);
    flat.SetDouble("UC", 3450000);
    flat.SetDouble("KupniCena", 3500000);
  }
  // This is the one unit with a stored OCS when the window opens, so the units sum to 500000 and
  // the usual price of 9000000 set next exceeds that sum.
  appraisal.AddUnit("Nebyty", "A", "N1", 0).SetDouble("OCS", 500000);
  appraisal.Recap().SetDouble("Obvykla cena SS", 9000000);
  TFRekapitulaceDP& frame = Open(173);
  EXPECT_TRUE(frame.Tabs->isTabVisible(0));
  EXPECT_TRUE(frame.Tabs->isTabVisible(2));
  EXPECT_FALSE(frame.Tabs->isTabVisible(frame.Tabs->indexOf(frame.HousesTab)));
  EXPECT_EQ(frame.Tabs->tabText(frame.Tabs->indexOf(frame.PricesTab)), "NHZP");
  EXPECT_EQ(frame.Units[0].sheet->Columns[10]->GetCaption(), "NHZP SS");
  EXPECT_EQ(frame.Units[1].sheet->Columns[1]->GetCaption(), "Č. jednotky"_cp);
  EXPECT_EQ(frame.Units[0].legend->GetText(),
            "VZ - vhodná zástava, NHZP SS - NHZP stávající stav, NHZP BS - NHZP budoucí stav"_cp);
  // isHidden reads the widget's own flag. isVisible would also be false for a shown widget whose
  // tab is not the current one, so it could not tell the two cases apart.
  EXPECT_TRUE(frame.ExportCSV->isHidden());
  EXPECT_TRUE(frame.Units[1].comparisonButton->isHidden());
  EXPECT_FALSE(frame.SuitabilityPanel->isHidden());
  // The prices panel is placed from the bottom edge of the suitability panel plus a gap of 6, so
  // it depends on that panel's height.
  EXPECT_EQ(frame.PricesPanel->y(), frame.SuitabilityPanel->y() + frame.SuitabilityPanel->height() + 6);
  EXPECT_EQ(frame.CommentHeading->GetText(),
            "Komentář ke stanovení NHZP posuzovaných nemovitých věcí a zvláštní předpoklady"_cp);
  // Opening lowers the stored usual price to the units' sum.
  EXPECT_DOUBLE_EQ(appraisal.Recap().GetDouble("Obvykla cena SS"), 500000);
  EXPECT_DOUBLE_EQ(frame.UsualPrice[0]->MaxValue, 500000);

  // Rows count from 0, so row 1 is the second flat, the same one UnitAt returns for index 1.
  TypeIntoCell(*frame.Units[0].sheet, 10, 1, "1210000");
  TKXDataObject& second = *UnitAt(appraisal.Overview(), TUnitKind::flats, 1);
  EXPECT_DOUBLE_EQ(second.GetDouble("OCS"), 1210000);
  EXPECT_DOUBLE_EQ(second.GetDouble("OCSDPH"), 1000000);
  // BOCS covers the flats alone, while "Summa OCS" adds the nonresidential unit: 1210000 + 500000
  // = 1710000.
  EXPECT_DOUBLE_EQ(appraisal.Overview().GetDouble("BOCS"), 1210000);
  EXPECT_DOUBLE_EQ(appraisal.Recap().GetDouble("Summa OCS"), 1710000);
  // The literal is split because a hex escape takes in every hex digit after it: \xA0210 would be
  // read as one oversized character.
  EXPECT_EQ(frame.Units[0].totals[1]->GetText(),
            "1\xA0"
            "210\xA0"
            "000");
  // Three flats of 62.4 each give 187.2.
  EXPECT_EQ(frame.Units[0].area->GetText(), "187,20");
  Picture(frame, frame.Units[0].page, "devrecap_flats");
  Picture(frame, frame.PricesTab, "devrecap_prices");
}

TEST_F(RekapitulaceDPTest, TheCommandsPriceEveryUnitOfTheirTabByProgressWhileUnderConstruction) {
  appraisal.Title().SetByte("Typ dokumentu", 3);
  TKXDataObject& flat = appraisal.AddUnit("Byty", "A", "1", 1);
  // UC, CV and KupniCena differ, so the OCB left by a click shows which of them the command took.
  flat.SetDouble("UC", 1000000);
  flat.SetDouble("CV", 1500000);
  flat.SetDouble("KupniCena", 1020000);
  flat.SetDouble("Rozestavenost", 50);
  TKXDataObject& shop = appraisal.AddUnit("Nebyty", "A", "N1", 0);
  shop.SetDouble("VHS", 2000000);
  shop.SetDouble("Rozestavenost", 55);
  TFRekapitulaceDP& frame = Open(174, 2);
  // The flats' caption is worded by the document kind 3 and the nonresidential one by methodology
  // 11, so the two must differ.
  EXPECT_EQ(frame.Units[0].automaticButton->GetCaption(),
            ReplaceValueTermMarkersForDocument("Nastavit <ocou> automaticky", 3));
  EXPECT_NE(frame.Units[0].automaticButton->GetCaption(), frame.Units[1].automaticButton->GetCaption());
  EXPECT_EQ(frame.Units[1].automaticButton->GetCaption(), ReplaceValueTermMarkers("Nastavit <ocou> automaticky", 11));

  frame.Units[0].comparisonButton->Click();
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCB"), 1000000);
  // OCS is the finished share of OCB: 50 percent of 1000000 is 500000.
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCS"), 500000);
  frame.Units[0].yieldButton->Click();
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCB"), 1500000);
  frame.Units[0].automaticButton->Click();
  // With these values the automatic command ends on the purchase price. Its finished half, 510000,
  // is the flat's part of the sum checked below.
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCB"), 1020000);

  // The size is asserted because the following lines index the menu.
  ASSERT_EQ(frame.Units[1].menu.size(), 3u);
  EXPECT_EQ(frame.Units[1].menu[0].first->text(), AnsiToQString("Nastavit obvyklou cenu podle věcné hodnoty"_cp));
  frame.Units[1].menu[0].first->trigger();
  EXPECT_DOUBLE_EQ(shop.GetDouble("OCB"), 2000000);
  // The shop is 55 percent finished, so 2000000 gives 1100000.
  EXPECT_DOUBLE_EQ(shop.GetDouble("OCS"), 1100000);
  EXPECT_DOUBLE_EQ(appraisal.Recap().GetDouble("Summa OCS"), 510000 + 1100000);
  EXPECT_EQ(frame.Units[1].totals[1]->GetText(),
            "1\xA0"
            "100\xA0"
            "000");
  Picture(frame, frame.Units[1].page, "devrecap_nonresidential");
}

TEST_F(RekapitulaceDPTest, AFamilyHouseProjectSetsItsHousesCoefficients) {
  appraisal.Develop().SetBool("Pozemky samostatne", true);
  for (const char* name : {"RD 1", "RD 2"}) {
    TKXDataObject& row = appraisal.AddHouseRow(name);
    row.SetDouble("SazbaDPH", 12);
    row.SetDouble("POH", 5000000);
    row.SetDouble("Cena pozemku", 1000000);
    row.SetDouble("Rozestavenost", 100);
    row.SetString("PC", "123/4");
    // The coefficients start as KX_NaN. The second row keeps them and adds nothing to the total of
    // 6000000 checked below.
    for (const char* coefficient : {"Koeficient Stavba", "Koeficient Pozemek", "Koeficient"})
      row.SetDouble(coefficient, KX_NaN);
  }
  TFRekapitulaceDP& frame = Open(171);
  EXPECT_FALSE(frame.Tabs->isTabVisible(0));
  EXPECT_TRUE(frame.Tabs->isTabVisible(frame.Tabs->indexOf(frame.HousesTab)));
  EXPECT_EQ(frame.SumsCaption->GetText(), "Součet NHZP rodinných domů"_cp);
  EXPECT_TRUE(frame.NetSums[0]->isHidden());
  EXPECT_FALSE(frame.HouseSheet->Columns[15]->GetVisible());
  EXPECT_TRUE(frame.UsualPrice[1]->isHidden());
  EXPECT_EQ(frame.HouseSheet->Columns[12]->GetCaption(), "NHZP s DPH");

  // With all three coefficients at 1 the first house comes to the plain sum of its parts: 5000000
  // + 1000000 = 6000000.
  for (int col : {kHouseCoefficientColumn, kLandCoefficientColumn}) TypeIntoCell(*frame.HouseSheet, col, 0, "1");
  TypeIntoCell(*frame.HouseSheet, kTotalCoefficientColumn, 0, "1");
  TKXDataObject& row = *static_cast<TKXDataObject*>(appraisal.Develop().GetList("Souhrn")->GetItem(0));
  EXPECT_DOUBLE_EQ(row.GetDouble("OCB"), 6000000);
  // The house and the land carry different VAT: 5000000 / 1.12 + 1000000 / 1.21 = 5290731.99,
  // rounded to 5290732. Taking 12 percent off the whole price would give 5357143.
  EXPECT_DOUBLE_EQ(row.GetDouble("OCB bez DPH"), 5290732);
  EXPECT_DOUBLE_EQ(appraisal.Develop().GetDouble("Celkem OCB"), 6000000);
  EXPECT_EQ(frame.HouseTotals[2]->GetText(),
            "6\xA0"
            "000\xA0"
            "000");
  // Starting from true makes the later false proof that the handler refused the new line.
  bool can = true;
  frame.HouseSheet->OnCanInsertLine(frame.HouseSheet, 0, can);
  EXPECT_FALSE(can);
  Picture(frame, frame.HousesTab, "devrecap_houses");
}

TEST_F(RekapitulaceDPTest, OtherBanksWordTheLegendAndHeadingsTheirWay) {
  // The CSV test sets the same option and gets the export button. Here, with methodology 21 and
  // building type 2, the button stays hidden, so the option alone does not show it.
  OptionGroup(ogBanky)->SetBool("HS.IsInterni", true);
  TFRekapitulaceDP& frame = Open(173, 2, 21);
  EXPECT_EQ(frame.Units[2].legend->GetText(),
            "VZ - vhodná zástava, OCS - obvyklá cena stávající, OCB - obvyklá cena budoucí"_cp);
  EXPECT_TRUE(frame.ExportCSV->isHidden());
  EXPECT_TRUE(frame.SuitabilityPanel->isHidden());
  EXPECT_EQ(frame.PurchaseHeading->GetText(), "Vyhodnocení kupní ceny a vhodnosti zástavy"_cp);
  EXPECT_FALSE(frame.UsualPrice[1]->isHidden());
  EXPECT_FALSE(frame.NetSums[1]->isHidden());
}

TEST_F(RekapitulaceDPTest, TheSeparateLandSwitchRebuildsTheHouseRows) {
  appraisal.AddHouseRow("RD bez domu");
  TFRekapitulaceDP& frame = Open(172);
  EXPECT_EQ(frame.HouseSheet->GetLineCnt(), 1);
  // One toggle leaves the flag false, so the switch is expected to be on after opening.
  frame.SeparateLand->Toggle();
  EXPECT_FALSE(appraisal.Develop().GetBool("Pozemky samostatne"));
  // The appraisal values no houses, so the summary keeps no row.
  EXPECT_EQ(appraisal.Develop().GetList("Souhrn")->GetCount(), 0);
  EXPECT_EQ(frame.HouseSheet->GetLineCnt(), 0);
}

TEST_F(RekapitulaceDPTest, TheCsvButtonsExchangeTheUnitsThroughTheFileDialog) {
  MessageSink messages;
  TempDir folder;
  OptionGroup(ogBanky)->SetBool("HS.IsInterni", true);
  TKXDataObject& garage = appraisal.AddUnit("Garaze", "A", "G1", 0);
  garage.SetDouble("Plocha", 15);
  garage.SetDouble("OCS", 200000);
  std::vector<TRecapFileRequest> requests;
  AnsiString chosen = folder.File("jednotky.csv");
  SetRecapFileDialog([&](const TRecapFileRequest& request) {
    requests.push_back(request);
    return chosen;
  });
  TFRekapitulaceDP& frame = Open(173);
  ASSERT_TRUE(frame.ExportCSV->isVisible());
  frame.ExportCSV->Click();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].Save);
  EXPECT_FALSE(requests[0].ConfirmOverwrite) << "the export replaces an existing file unasked";
  EXPECT_EQ(requests[0].Title, "Exportovat jednotky do CSV souboru");
  EXPECT_EQ(requests[0].Filter, "Přehled jednotek ve formátu CSV (*.csv)|*.CSV"_cp);
  const std::string exported = ReadFileBytes(chosen);
  // The header line is skipped. The 32 characters end inside the ninth field, after the 15 of its
  // 15,00.
  EXPECT_EQ(exported.substr(exported.find("\r\n") + 2, 32), "G;A;G1;0;15,00;0,00;0,00;0,00;15");

  // The exported header is kept and one row follows it. Its last three fields are the prices
  // checked below: GKC 300000, OCS 250000 and OCB 260000.
  folder.Write("nove.csv", exported.substr(0, exported.find("\r\n") + 2) +
                               "G;A;G1;0;15,00;0,00;0,00;0,00;15,00;15,00;0;0;0;0;0;300000;250000;260000\r\n");
  chosen = folder.File("nove.csv");
  frame.ImportCSV->Click();
  EXPECT_EQ(requests[1].Title, "Aktualizovat přehled jednotek"_cp);
  EXPECT_FALSE(requests[1].Save);
  // The reference was taken before the import, so this also checks that the existing unit was
  // updated and not replaced by a new record.
  EXPECT_DOUBLE_EQ(garage.GetDouble("OCS"), 250000);
  EXPECT_DOUBLE_EQ(appraisal.Overview().GetDouble("GKC"), 300000);
  EXPECT_DOUBLE_EQ(appraisal.Recap().GetDouble("Summa OCB"), 260000);

  folder.Write("chyba.csv", "hlavička\r\nG;A;G1;0;15,00;x\r\n");
  chosen = folder.File("chyba.csv");
  frame.ImportCSV->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
  EXPECT_NE(messages.Shown()[0].text.find("na řádku 2"_cp), AnsiString::npos);
  EXPECT_DOUBLE_EQ(garage.GetDouble("OCS"), 250000);

  // An empty name stands for a dialog closed without a choice: nothing is imported and no further
  // message appears.
  chosen.clear();
  frame.ImportCSV->Click();
  EXPECT_EQ(messages.Shown().size(), 1u);
}

// On every tab of a project the totals the frame sums itself are grey, say what they are summed
// from and take no typing, while the prices the user sets stay white.
TEST_F(RekapitulaceDPTest, OnlyTheInputsLookEditableAndTheOthersSayWhereTheirValuesComeFrom) {
  appraisal.AddUnit("Byty", "A", "1", 1).SetDouble("OCS", 2000000);
  for (std::uint16_t propertyType : {173, 171}) {
    SCOPED_TRACE(propertyType);
    TFRekapitulaceDP& frame = Open(propertyType, 2);
    for (int tab = 0; tab < frame.Tabs->count(); ++tab) {
      if (!frame.Tabs->isTabVisible(tab)) continue;
      SCOPED_TRACE(frame.Tabs->tabText(tab).toStdString());
      // Only the current tab's widgets are on screen, so each visible tab is brought forward
      // before its boxes are checked.
      frame.Tabs->setCurrentIndex(tab);
      Settle();
      // The count must be above 0, or a tab without a single read-only box would pass unnoticed.
      EXPECT_GT(filledelsewheretest::ExpectOnlyTheInputsLookEditable(*frame.Tabs->widget(tab), appraisal.Root()), 0)
          << "no read-only box on screen";
    }
  }
  TFRekapitulaceDP& frame = Open(173, 2);
  const struct {
    const char* kind;
    TKXDoubleEdit* box;
    const char* source;
  } hints[] = {
      {"area total", frame.Units[0].area, "ploch jednotek"},
      {"price total", frame.Units[0].totals[1], "sloupci"},
      {"house total", frame.HouseTotals[0], "rodinných domů"},
      {"sum of the units", frame.Sums[0], "Bytové prostory"},
      {"sum without VAT", frame.NetSums[1], "bez DPH"},
  };
  for (const auto& h : hints) {
    SCOPED_TRACE(h.kind);
    // The sources are fragments in UTF-8, so the rest of a hint may be reworded without breaking
    // the check.
    EXPECT_TRUE(h.box->toolTip().contains(QString::fromUtf8(h.source))) << h.box->toolTip().toStdString();
  }
  Picture(frame, frame.PricesTab, "devrecap_prices_filled_elsewhere");
}

}  // namespace
