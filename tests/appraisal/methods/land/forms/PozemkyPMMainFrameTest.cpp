/*
 * Checks the land comparison frame from the review's data to its panels, columns, labels and
 * totals. The property type, methodology and document type in the root data decide what is shown,
 * so a test sets them before Open or calls ApplyFormMode after a change. Sheet edits are played in
 * two steps: the test writes the field into the row, then calls the handler for that row and
 * column, which derives the other values. Results are read back from the data and, where the
 * display matters, from the controls.
 */
#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"

#include "LandFormsFixture.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXHyperLink.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/land/OtherStructures.h"
#include "appraisal/methods/land/ParcelRows.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/SheetTextRoom.h"

#include <QTest>
#include <QUrl>

#include <string>

namespace {

class PozemkyPMMainFrameTest : public LandFormsFixture {};

TEST_F(PozemkyPMMainFrameTest, LandForBuildingShowsItsPanelsAndTheWiderColumns) {
  AddParcel(750, 1200);
  AddParcel(500, 800).SetBool("IsPristupovyPozemek", true);
  AddComparable("Brno - Líšeň"_cp, 1250);
  TPozemkyPMMainFrame& f = Open();
  const LandFrameSetup& setup = f.Setup();
  EXPECT_TRUE(setup.landCardShown);
  EXPECT_TRUE(f.Panel("KXPanelOuter4")->isVisibleTo(&f));
  EXPECT_TRUE(f.Panel("KXPanel1")->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel("KXPanel41")->isVisibleTo(&f)) << "comparables only while \"IsPorov\" is set";
  EXPECT_TRUE(f.Panel("KXPanel2")->isVisibleTo(&f));
  EXPECT_TRUE(f.Panel("KXPanel10")->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel("KXPanel32")->isVisibleTo(&f));
  EXPECT_FALSE(f.Button("KXButton6")->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel("KXPanel17")->isVisibleTo(&f));
  EXPECT_EQ(f.PozemkySheet()->Columns[kParcelUnitPriceColumn]->DblDecimalPlaces, 2);
  EXPECT_EQ(f.PozemkySheet()->Columns[kParcelUnitPriceColumn]->GetWidth(), 75) << "current prices shown";
  // A column not in use keeps its place and gets a width of 0, so the column constants stay valid
  // in each setup and hiding is tested by the width.
  EXPECT_EQ(f.PozemkySheet()->Columns[kParcelFuturePriceColumn]->GetWidth(), 0) << "no future state";
  EXPECT_FALSE(f.Label("BJCLegendaLabel")->isVisibleTo(&f));
  // The legend labels close up when one of them is hidden: here SP follows SJC, and with a future
  // state it follows BJC. QRect::right() is the last pixel inside the label, so adding 11 leaves a
  // gap of ten.
  EXPECT_EQ(f.Label("SPLegendaLabel")->x(), f.Label("SJCLegendaLabel")->geometry().right() + 11);

  const bool checked = true;
  // SetData reads the value through a pointer; with setStore the tick also reaches "IsPorov" in
  // the data, and the panel of comparables appears.
  f.Check("KXCheckBox3")->SetData(&checked, setStore);
  QApplication::processEvents();
  EXPECT_TRUE(Data().GetBool("IsPorov"));
  EXPECT_TRUE(f.Panel("KXPanel41")->isVisibleTo(&f));
  Grab(f, "frame_land");
}

}  // namespace

namespace {

TEST_F(PozemkyPMMainFrameTest, ParcelEditsPriceTheLineAndSplitParcelsKeepTheirPartsInStep) {
  TKXDataClassObject& shared = AddParcel(500, KX_NaN);
  shared.SetBool("SPodil", true);
  shared.SetQword("SPodil 1", 1);
  shared.SetQword("SPodil 2", 4);
  AddParcel(2500, 300);
  TPozemkyPMMainFrame& f = Open();

  shared.SetDouble("Jednotkova cena", 200);
  f.PozemkySheetDataChanged(0, kParcelUnitPriceColumn);
  // 500 × 200 = 100000, of which the share of 1/4 set above leaves 25000.
  EXPECT_DOUBLE_EQ(shared.GetDouble("Cena"), 25000);

  f.PozemkySheetButtonClick(1, kParcelSplitColumn);
  ASSERT_EQ(Data().GetList("Pozemky")->GetCount(), 3);
  // The extra line follows the parcels, so its index equals their number: rows 0 to 2 are parcels
  // and 3 is the extra line.
  EXPECT_EQ(f.PozemkySheet()->ExtraLineIndex(), 3) << "the sheet shows the new part";
  TKXDataClassObject& first = Element(Data(), "Pozemky", 1);
  TKXDataClassObject& part = Element(Data(), "Pozemky", 2);
  EXPECT_EQ(first.GetByte("KindOfPart"), kFirstParcelPart);
  EXPECT_DOUBLE_EQ(first.GetDouble("Rozloha"), 1000);
  EXPECT_DOUBLE_EQ(part.GetDouble("Rozloha"), 1500);
  // The split button belongs to the first part, so the second part's cell is hidden. The first
  // part's area can be typed because the second takes up the rest, while the area of the parcel
  // that was not split is read-only.
  EXPECT_EQ(f.PozemkySheetEditControlEnable(2, kParcelSplitColumn), LandCellState::Hidden);
  EXPECT_EQ(f.PozemkySheetEditControlEnable(1, kParcelAreaColumn), LandCellState::Editable);
  EXPECT_EQ(f.PozemkySheetEditControlEnable(0, kParcelAreaColumn), LandCellState::ReadOnly);

  first.SetDouble("Rozloha", 400);
  f.PozemkySheetDataChanged(1, kParcelAreaColumn);
  // The two parts keep the sum of the original parcel: 2500 - 400 = 2100.
  EXPECT_DOUBLE_EQ(part.GetDouble("Rozloha"), 2100);
  // 500 + 400 + 2100 = 3000. The first parcel counts with its full area; its share of 1/4 reduces
  // the price only.
  EXPECT_DOUBLE_EQ(Data().GetDouble("Plocha celkem"), 3000) << "the method's recompute sums the lines";
  EXPECT_EQ(f.Edit("KXDoubleEditPlocha")->GetText(), "3\xA0" "000") << "the totals re-read";

  bool can = true;
  // can starts as true, so the false below comes from the frame's handler.
  f.PozemkySheet()->OnCanDeleteLine(f.PozemkySheet(), 0, can);
  EXPECT_FALSE(can) << "parcels leave only through the manager";
  // The same button pressed on the first part joins the two again, and 400 + 2100 gives back 2500.
  f.PozemkySheetButtonClick(1, kParcelSplitColumn);
  EXPECT_EQ(Data().GetList("Pozemky")->GetCount(), 2);
  EXPECT_DOUBLE_EQ(Element(Data(), "Pozemky", 1).GetDouble("Rozloha"), 2500);
  Grab(f, "frame_parcels");
}

TEST_F(PozemkyPMMainFrameTest, TypedUnitPricesAreCheckedByPropertyGroup) {
  AddParcel(500, 1000);
  AddParcel(40, 1000).SetBool("IsPristupovyPozemek", true);
  struct Case {
    std::uint16_t type;
    int row;
    double price;
    bool accepted;
    bool warned;
  };
  // Type 161 takes 50 without a word and warns at 0.5, while type 11 already warns at 50 and is
  // content with 150. Row 1 is the access parcel: under type 11 it may cost 5 without a warning or
  // have no price at all, whereas an empty price in row 0 is refused.
  const Case cases[] = {{161, 0, 50, true, false},  {161, 0, 0.5, true, true}, {11, 0, 50, true, true},
                        {11, 0, 150, true, false},  {11, 1, 5, true, false},   {11, 0, KX_NaN, false, false},
                        {11, 1, KX_NaN, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " row " + std::to_string(c.row) + " price " + std::to_string(c.price));
    Root().SetWord("Titulni strana.Typ nemovitosti", c.type);
    // Open replaces the frame in each case, so its setup is made for the property type just
    // written; the parcels stay the same.
    TPozemkyPMMainFrame& f = Open();
    MessageSink boxes;
    AnsiString message;
    EXPECT_EQ(f.PozemkySheetValidateField(kParcelUnitPriceColumn, c.row, c.price, message), c.accepted);
    EXPECT_EQ(boxes.Shown().size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(boxes.Shown()[0].caption, "Upozornění"_cp);
    }
    // A warning and a refusal are separate: the warning comes in a box and the price is still
    // accepted, while message is filled only when the price is refused.
    EXPECT_EQ(message.empty(), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(message, "Jednotková cena musí být zadána"_cp);
    }
  }
}

TEST_F(PozemkyPMMainFrameTest, PresetPricesTheManualPriceAndTheLinkToThePriceMap) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 165);
  AddParcel(1000, KX_NaN).SetDword("DruhPozemkuCode", 0);
  AddParcel(1000, KX_NaN).SetDword("DruhPozemkuCode", 12);
  Data().SetDouble("JC orna", 35);
  Data().SetBool("IsUJC", false);
  Data().SetDouble("PJC", 1200);
  TPozemkyPMMainFrame& f = Open();
  EXPECT_TRUE(f.Panel("KXPanel32")->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel("KXPanel10")->isVisibleTo(&f));
  // Fills the unit prices from the presets by the kind of each parcel. Code 0 takes the 35 of "JC
  // orna"; no preset was entered for code 12, so that parcel goes from an empty price to 0.
  f.KXButton7Click();
  EXPECT_DOUBLE_EQ(Element(Data(), "Pozemky", 0).GetDouble("Jednotkova cena"), 35);
  EXPECT_DOUBLE_EQ(Element(Data(), "Pozemky", 1).GetDouble("Jednotkova cena"), 0);
  // 1000 × 35 = 35000; the second parcel adds nothing at a price of 0.
  EXPECT_DOUBLE_EQ(Data().GetDouble("Celkova cena"), 35000);

  f.KXCheckBox1ChangeData(true, false);
  Data().SetDouble("UJC", 999);
  // Leaving the manual price overwrites the 999 with an average. As "IsUJC" is false, that is PJC,
  // not one adjusted by coefficients.
  f.KXCheckBox1ChangeData(false, false);
  EXPECT_DOUBLE_EQ(Data().GetDouble("UJC"), 1200) << "the unadjusted average";

  QUrl opened;
  // The opener is shared by all links, so the previous one is kept and put back after the click.
  // This one records the address and reports success without starting a browser.
  const TKXHyperLink::Opener previous = TKXHyperLink::SetOpener([&opened](const QUrl& url) {
    opened = url;
    return true;
  });
  QTest::mouseClick(f.PriceMapLink(), Qt::LeftButton);
  TKXHyperLink::SetOpener(previous);
  // Only the scheme and the presence of a host are checked, so the test does not depend on the
  // exact address.
  EXPECT_EQ(opened.scheme(), "https");
  EXPECT_FALSE(opened.host().isEmpty());
  Grab(f, "frame_prices");
}

TEST_F(PozemkyPMMainFrameTest, PricesOfThePreviousLandMethodAreTakenOver) {
  Data().SetDouble("JC lesy", 12);
  TKXObject* second = AddLand();
  // From here Data and Open work on the second object. Its own "JC lesy" was never set, so the 12
  // below can only come from the first object's method.
  land = second;
  TPozemkyPMMainFrame& f = Open();
  f.KXButton10Click();
  EXPECT_DOUBLE_EQ(Data().GetDouble("JC lesy"), 12);
}

TEST_F(PozemkyPMMainFrameTest, AFamilyHouseWithAFutureStateShowsTheStructuresOfBothStates) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  // This document type adds the future state; without it the same house shows the structures of
  // the current state alone.
  Root().SetDword("Titulni strana.Typ dokumentu", 3);
  AddParcel(750, 1200);
  TKXDataClassObject& pool = Append(Data(), "Ostatni stavby");
  pool.SetString("Nazev", "bazén"_cp);
  pool.SetDouble("Mnozstvi", 10);
  pool.SetDouble("JC", 500);
  pool.SetDouble("Rozestavenost", 80);
  pool.SetDouble("Opotrebeni", 25);
  TPozemkyPMMainFrame& f = Open();
  EXPECT_TRUE(f.Panel("KXPanel17")->isVisibleTo(&f));
  EXPECT_TRUE(f.Panel("KXPanel16")->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel("KXPanel12")->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel("KXPanel2")->isVisibleTo(&f));
  EXPECT_EQ(f.Label("KXLabel6")->GetText(), "Věcná hodnota ostatních staveb pro stávající stav"_cp);
  EXPECT_EQ(f.Label("KXLabel17")->GetText(), "Ostatní stavby s cenovým vlivem na tržní hodnotu"_cp);
  EXPECT_TRUE(f.Label("BJCLegendaLabel")->isVisibleTo(&f));
  EXPECT_EQ(f.Label("SPLegendaLabel")->x(), f.Label("BJCLegendaLabel")->geometry().right() + 11);
  EXPECT_EQ(f.PozemkySheet()->Columns[kParcelBuiltUpColumn]->GetWidth(), 0);

  f.OstatniSheetDataChanged(f.OtherSheet(2), 0, kOtherQuantityColumn);
  // 10 × 500 = 5000 for the finished structure, 80 per cent completion makes it 4000, and 25 per
  // cent wear leaves 3000.
  EXPECT_DOUBLE_EQ(pool.GetDouble("RCB"), 5000);
  EXPECT_DOUBLE_EQ(pool.GetDouble("RC"), 4000);
  EXPECT_DOUBLE_EQ(pool.GetDouble("VH"), 3000);
  // Copies the structures of the current state, sheet 2, into the list of the future state, sheet
  // 1. The copy counts as finished, so its completion goes from 80 to 100.
  f.KXButton8Click();
  ASSERT_EQ(Data().GetList("Ostatni stavby BS")->GetCount(), 1);
  EXPECT_EQ(f.OtherSheet(1)->ExtraLineIndex(), 1) << "the future sheet shows the copy";
  EXPECT_DOUBLE_EQ(Element(Data(), "Ostatni stavby BS", 0).GetDouble("Rozestavenost"), 100);
  Grab(f, "frame_structures");
}

TEST_F(PozemkyPMMainFrameTest, PriceInfluencesOfferKindsByTypeAndUnitsNameTheirLayout) {
  // Methodology group 2 shows the price-influence sheets; group 2 property types the units.
  Root().SetDword("Titulni strana.Metodika", 21);
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  TKXDataClassObject& shed = Append(Data(), "Ostatni stavby");
  shed.SetDword("Typ stavby", 2);
  TPozemkyPMMainFrame& f = Open();
  ASSERT_TRUE(f.Panel("KXPanel12")->isVisibleTo(&f));
  TKXSheet* influences = f.OtherSheet(3);
  const SelItem* kinds = nullptr;
  // The hooks are called directly with the sheet as sender, since no cell is being edited. Row 0
  // is the shed.
  influences->OnSelectionSetParams(TSheetSender(static_cast<TSheetModel*>(influences)), 0, kInfluenceKindColumn, "", kinds);
  ASSERT_NE(kinds, nullptr);
  std::vector<std::uint32_t> ids;
  // The offered kinds come as a plain array without a length, so the loop depends on the closing
  // kSelItemEnd entry.
  for (const SelItem* item = kinds; item->id != kSelItemEnd; ++item) ids.push_back(item->id);
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));
  eEnableCell state = ecEnabled;
  influences->OnEditControlEnable(TSheetSender(static_cast<TSheetModel*>(influences)), 0, kInfluencePriceColumn, "", state);
  EXPECT_EQ(state, ecReadOnly) << "type 2 takes its price from the detail window";

  TKXDataClassObject& cellar = Append(Data(), "Ostatni stavby");
  cellar.SetDword("Dispozice bytu", 5);
  // The cellar is the second structure of the same list, hence row 1. The handler turns the stored
  // layout code 5 into its text in a field beside it.
  f.KXSheet5DataChanged(f.OtherSheet(5), 1, kOtherUnitLayoutColumn);
  EXPECT_EQ(AnsiString(cellar.GetString("Dispozice bytu txt")), "3+kk");
  Grab(f, "frame_influences");
}

}  // namespace

namespace {

TEST_F(PozemkyPMMainFrameTest, ComparablesAreDeletedOnlyWhenTheUserSaysYes) {
  AddComparable("A", 1000);
  AddComparable("B", 1400);
  TPozemkyPMMainFrame& f = Open();
  TKXSheet* sheet = f.PorovPozemkySheet();
  // The deletion below names its column by the number 15, so the positions of the last columns are
  // checked first.
  ASSERT_EQ(sheet->Columns.Count(), 16);
  EXPECT_EQ(sheet->Columns[13]->GetReference(), "Pouzit");
  EXPECT_EQ(sheet->Columns[14]->GetCaption(), "Upravit");
  EXPECT_EQ(sheet->Columns[15]->GetCaption(), "Smazat");
  // The answer has to be set before the click, because the question is asked and answered inside
  // the handler.
  sink.Answer(IDNO);
  f.PorovPozemkySheetButtonClick(1, 15);
  EXPECT_EQ(Data().GetList("Porov_pozemky")->GetCount(), 2);
  ASSERT_FALSE(sink.Shown().empty());
  EXPECT_EQ(sink.Shown().back().text, "Opravdu chcete pozemek smazat?");
  EXPECT_EQ(sink.Shown().back().caption, "Dotaz");
  sink.Answer(IDYES);
  f.PorovPozemkySheetButtonClick(1, 15);
  ASSERT_EQ(Data().GetList("Porov_pozemky")->GetCount(), 1);
  // Both comparables average (1000 + 1400) / 2 = 1200; with B gone the average is A's own price.
  EXPECT_DOUBLE_EQ(Data().GetDouble("PJC"), 1000) << "the averages follow the deletion";
}

TEST_F(PozemkyPMMainFrameTest, SourcesWithoutTheirServiceTellTheUserAndAddNothing) {
  AddComparable("A", 1000);
  TPozemkyPMMainFrame& f = Open();
  f.AddDPNClick();
  f.AddValuoClick();
  f.KXButton1Click();
  EXPECT_EQ(Data().GetList("Porov_pozemky")->GetCount(), 1);
  // The sink has been gathering since the fixture was built, so the count of three also means that
  // Open itself shows no box.
  EXPECT_EQ(sink.Shown().size(), 3u) << "one notice of the missing service per command";
  EXPECT_DOUBLE_EQ(Data().GetDouble("PJC"), 1000);
}

}  // namespace

namespace {

TEST_F(PozemkyPMMainFrameTest, TheBuiltUpColumnMovesTheTotalsOnceHoweverOftenTheModeIsApplied) {
  // Methodology 102 prices built-up parcels at 80 % and shows their column.
  Root().SetDword("Titulni strana.Metodika", 102);
  AddParcel(750, 1200).SetBool("Zastaveno", true);
  TPozemkyPMMainFrame& f = Open();
  EXPECT_TRUE(f.Setup().builtUpShown);
  EXPECT_EQ(f.PozemkySheet()->Columns[kParcelBuiltUpColumn]->GetWidth(), 35);
  EXPECT_EQ(f.PozemkySheetEditControlEnable(0, kParcelBuiltUpColumn), LandCellState::Editable);
  // Taken while the built-up column is shown. Applying the same mode again must leave the field
  // here and not shift it a second time; once the column is hidden, it moves back by exactly the
  // column's width of 35.
  const int left = f.Edit("KXDoubleEditPlocha")->x();
  f.ApplyFormMode(0);
  EXPECT_EQ(f.Edit("KXDoubleEditPlocha")->x(), left);
  // Changing the methodology does not by itself rearrange the open frame in this test;
  // ApplyFormMode is called to take it up.
  Root().SetDword("Titulni strana.Metodika", 1);
  f.ApplyFormMode(0);
  EXPECT_EQ(f.Edit("KXDoubleEditPlocha")->x(), left - 35);
  EXPECT_EQ(f.PozemkySheetEditControlEnable(0, kParcelBuiltUpColumn), LandCellState::Hidden);
}

}  // namespace

namespace {

// A structure complete and worn out shows its 100 per cent whole in the narrow columns, in the
// cell and in the editor of the line being typed.
TEST_F(PozemkyPMMainFrameTest, PerCentColumnsShowAHundredWhole) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  AddParcel(750, 1200);
  TKXDataClassObject& shed = Append(Data(), "Ostatni stavby");
  shed.SetString("Nazev", "kůlna"_cp);
  shed.SetDouble("Rozestavenost", 100);
  shed.SetDouble("Opotrebeni", 100);
  TPozemkyPMMainFrame& f = Open();
  // The widths are measured on the sheet as laid out, so the frame is shown and its events
  // processed first.
  f.show();
  QApplication::processEvents();
  TKXSheet& values = *f.OtherSheet(2);
  ASSERT_TRUE(values.isVisibleTo(&f));
  // The line's cells show their texts until the line is typed in.
  for (int column : {kOtherCompletionColumn, kOtherWearColumn})
    ASSERT_EQ(values.GetLine(0)->Cell(column)->Text, AnsiString("100,00")) << column;
  // Kept apart from the loop above, which reads both cells while nothing is being typed in the
  // line.
  for (int column : {kOtherCompletionColumn, kOtherWearColumn}) {
    SCOPED_TRACE(column);
    sheettest::ExpectShownWhole(values, column, 0, QStringLiteral("100,00"));
  }
  Grab(f, "frame_structures_per_cent");
}

}  // namespace
