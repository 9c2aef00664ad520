/*
 * Checks the recapitulation frame in a shown window over many contexts of property type,
 * methodology and building type: which panels appear, how a typed price spreads to euros and unit
 * prices, which entries are refused, and how the layout copes with long lists. Tests prepare the
 * recapitulation record and the bank options, call Open, and then type into edits or call the
 * frame's handlers. Results are mostly read back from the same record through Item and Recap, not
 * just from the screen. Some tests change options or data while the window is open, to show that
 * these are read when an entry is stored.
 */
#include "appraisal/sections/forms/Rekapitulace.h"

#include "tests/appraisal/sections/RecapitulationFixture.h"
#include "FilledElsewhereTesting.h"
#include "ModalTesting.h"
#include "SectionWindowTesting.h"

#include "tests/support/MessageSink.h"
#include "appraisal/sections/forms/CenoveUkazatele.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/sections/forms/VhodnostiZastavy.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/methods/cost/forms/PravoStavbyFrame.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The window shows the appraisal's document, so it is declared last and TearDown deletes it before
// the options are freed. Open may be called several times in one test, but just the frame from the
// latest call is alive.
class RekapitulaceTest : public testing::Test {
 protected:
  // Opens the appraisal's window on its page "Rekapitulace" for the context.
  TFRekapitulace& Open(std::uint16_t propertyType, std::uint16_t methodology, std::uint32_t buildingType = 0,
                       bool tabs = false) {
    // The context is set both on the appraisal and on its document before the window is built,
    // since the layout depends on it. The argument orders differ: methodology comes first here and
    // last in the next call.
    appraisal.Configure(methodology, propertyType, buildingType);
    appraisal.document->SetInterfaceContext(propertyType, std::uint8_t(buildingType), methodology);
    // Neither lambda captures anything, and each spells out the return type TFPosudek*, which
    // gives both branches of the conditional a common function pointer type.
    window.reset(BuildPosudekWindow(*appraisal.document, tabs ? []() -> TFPosudek* { return new TFPosudekTab(); }
                                                              : []() -> TFPosudek* { return new TFPosudekBar(); }));
    window->resize(1100, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Tests set the focus and check visibility, so the window has to be active and shown before
    // they go on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* frame = dynamic_cast<TFRekapitulace*>(window->CurrentSectionFrame());
    EXPECT_NE(frame, nullptr);
    return *frame;
  }

  TKXDataObject& Recap() { return appraisal.Recap(); }
  double Item(const char* name) { return Recap().GetDouble(name); }

  // The user's entry in the edit, stored as leaving it stores it.
  static bool Type(TKXDoubleEdit& edit, const char* text) {
    // The result is false when the edit refuses the text, which lets a test tell a refused entry
    // from a stored one.
    edit.setFocus();
    edit.SetText(text);
    return edit.SetData(nullptr, setStore);
  }

  void TearDown() override {
    window.reset();
    FreeOptions();
  }

  recaptest::RecapAppraisal appraisal{CreateRecapitulationFrame};
  windowtest::TFakeWindowServices services;
  std::unique_ptr<TFPosudek> window;
};

TEST_F(RekapitulaceTest, AHouseUnderHorackaFollowsTheTypedUsualPriceInItsIndicators) {
  // These inputs lead to the numbers checked below. From a price of 3000000 go 500000 for the land
  // and 10 percent, 300000, for "Venkovni upravy"; the remaining 2200000 over an area of 100 gives
  // 22000.
  appraisal.AddObject("SG_OBJEKTY").SetDouble("Zapocitatelna plocha", 100);
  appraisal.AddObject("SG_POZEMKY").SetDouble("Celkova cena", 500000);
  Recap().SetDouble("JCZP Venkovni upravy sazba", 10);
  TFRekapitulace& frame = Open(11, 11);
  EXPECT_TRUE(frame.PriceIndicators->isVisible());
  EXPECT_TRUE(frame.PriceIndicators->OutdoorShare->isVisible());
  EXPECT_FALSE(frame.PartsPanel->isVisible());
  EXPECT_FALSE(frame.HeadingsPanel->isVisible());
  EXPECT_TRUE(frame.SuitabilitySheetPanel->isVisible());
  // The suitability panel is stacked 2 below the comment panel, so its place follows that panel's
  // height.
  EXPECT_EQ(frame.SuitabilitySheetPanel->y(), frame.CommentPanel->y() + frame.CommentPanel->height() + 2);
  EXPECT_EQ(frame.CommentCaption->GetText(),
            "Komentář ke stanovení NHZP posuzovaných nemovitých věcí a zvláštní předpoklady"_cp);
  EXPECT_TRUE(frame.PurchaseHelp->isVisible());
  EXPECT_FALSE(frame.UsualPrice[1]->isVisible());
  EXPECT_FALSE(frame.ApprovalPanel->isVisible());

  EXPECT_TRUE(Type(*frame.UsualPrice[0], "3000000"));
  EXPECT_DOUBLE_EQ(Item("Obvykla cena SS"), 3000000);
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 3000000);
  EXPECT_DOUBLE_EQ(Item("JCZP Venkovni upravy"), 300000);
  EXPECT_DOUBLE_EQ(Item("JCZP Cena"), 2200000);
  EXPECT_DOUBLE_EQ(Item("JCZP Jednotkova cena"), 22000.00);
  // The literal is split so that the zeros after the no-break space are not taken as part of the
  // hex escape.
  EXPECT_EQ(frame.PriceIndicators->UnitPrice->GetText(), "22\xA0" "000,00");
  modaltest::SavePicture(frame, "recap_frame_house");
}

TEST_F(RekapitulaceTest, ABuildingRightShowsItsValueWithTheMethodologysLimits) {
  TFRekapitulace& without = Open(11, 11);
  EXPECT_FALSE(without.BuildingRight->isVisible());

  // The flag is set while the first window is still open, and the panel is then expected in a
  // newly opened one. That Open deletes the first window, so "without" must not be used any more.
  appraisal.Title().SetBool("Is pravo stavby", true);
  TFRekapitulace& with = Open(11, 11);
  ASSERT_TRUE(with.BuildingRight->isVisible());
  EXPECT_EQ(with.BuildingRight->DoubleEdit(5)->Reference, "PS Rizika sazba");
  // The limit belongs to the methodology given to Open, here 11; another one may allow a different
  // rate.
  EXPECT_DOUBLE_EQ(with.BuildingRight->DoubleEdit(5)->MaxValue, 20);
  EXPECT_EQ(with.BuildingRight->IntEdit(1)->Reference, "PS Platnost prava");
  modaltest::SavePicture(with, "recap_frame_building_right");
}

TEST_F(RekapitulaceTest, AFlatUnderCsobIsCompactWithFrontGardensAndApprovalForTheBanksUsers) {
  TFRekapitulace& plain = Open(21, 21);
  // The compact layout has its own price edit and hides the ordinary one, so the test below types
  // into CompactUsualPrice.
  EXPECT_TRUE(plain.CompactUsualPrice[0]->isVisible());
  EXPECT_FALSE(plain.UsualPrice[0]->isVisible());
  EXPECT_FALSE(plain.CompactFutureRow->isVisible());
  EXPECT_TRUE(plain.PriceIndicators->isVisible());
  EXPECT_FALSE(plain.PriceIndicators->OutdoorShare->isVisible());
  EXPECT_FALSE(plain.ApprovalPanel->isVisible());
  EXPECT_FALSE(plain.SuitabilitySheetPanel->isVisible());

  // Both values have to be in place before the second Open, which also builds the window with tabs
  // this time. The approval panel was hidden in the first window.
  OptionGroup(ogBanky)->SetBool("HB.IsInterni", true);
  Recap().SetDword("Supervizi schvali", 1);
  TFRekapitulace& frame = Open(21, 21, 0, true);
  EXPECT_TRUE(frame.ApprovalPanel->isVisible());
  EXPECT_TRUE(frame.Technician->isVisible());
  EXPECT_TRUE(Type(*frame.CompactUsualPrice[0], "2500000"));
  // A price typed into the compact edit must reach the indicators just as one from the ordinary
  // edit does.
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 2500000);
  modaltest::SavePicture(frame, "recap_frame_flat");
}

TEST_F(RekapitulaceTest, OberbankTurnsTheUsualPriceIntoEurosAtTheRate) {
  // Euro prices are rounded to whole euros: 2000000 / 24.75 = 80808.08 is stored as 80808 and
  // 3000000 / 24.75 = 121212.12 as 121212.
  OptionGroup(ogBanky)->SetDouble("Oberbank.Kurz", 24.75);
  OptionGroup(ogBanky)->SetString("Oberbank.Kurz ke dni", "1.12.2026");
  TFRekapitulace& frame = Open(11, 1021, 2);
  EXPECT_TRUE(frame.EuroRow->isVisible());
  EXPECT_EQ(frame.EuroDate->GetText(), "1.12.2026");
  EXPECT_TRUE(Type(*frame.UsualPrice[0], "2000000"));
  EXPECT_DOUBLE_EQ(Item("Obvykla cena SS euro"), 80808);
  EXPECT_TRUE(Type(*frame.UsualPrice[1], "3000000"));
  EXPECT_DOUBLE_EQ(Item("Obvykla cena BS euro"), 121212);
  // With building type 2 the indicators take the price of the future state, 3000000, and not the
  // 2000000 typed for the present one.
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 3000000);
  // A rate of 1 brings no conversion: the new price of 1000000 is accepted, but the euro price
  // keeps its earlier 80808. The rate is changed with the window open, so it is read at each
  // store.
  OptionGroup(ogBanky)->SetDouble("Oberbank.Kurz", 1);
  EXPECT_TRUE(Type(*frame.UsualPrice[0], "1000000"));
  EXPECT_DOUBLE_EQ(Item("Obvykla cena SS euro"), 80808);
}

TEST_F(RekapitulaceTest, APurchasePriceBelowAHundredIsRefusedUnlessTheUserIsTheBanks) {
  MessageSink messages;
  // With no area there is nothing to divide by, and the unit price checked below must come out as
  // 0 and not as a division by zero.
  Recap().SetDword("Vymera zem", 0);
  TFRekapitulace& frame = Open(11, 11);
  // The refusal shows one message and SetData returns false.
  EXPECT_FALSE(Type(*frame.PurchasePrice, "99"));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Zadaná hodnota je chybná nebo příliš malá."_cp);
  EXPECT_TRUE(Type(*frame.PurchasePrice, "1000000"));
  EXPECT_DOUBLE_EQ(Item("Jedn kupni cena"), 0);
  // Setting the option with the window open is enough for the same 99 to pass, so the limit is
  // checked against the option at each store.
  OptionGroup(ogBanky)->SetBool("BH.IsInterni", true);
  EXPECT_TRUE(Type(*frame.PurchasePrice, "99"));
  EXPECT_DOUBLE_EQ(Item("Kupni cena"), 99);
}

TEST_F(RekapitulaceTest, TheAgriculturalButtonSetsTheUsualPriceFromTheAcceptedPrices) {
  // Zeroing the other areas leaves "orna" as the only land that adds to the price.
  for (const char* area : {"Vymera travni", "Vymera vinice", "Vymera chmelnice", "Vymera sady", "Vymera lesy", "Vymera ostatni"})
    Recap().SetDword(area, 0);
  Recap().SetDword("Vymera orna", 7777);
  Recap().SetDword("Vymera zem", 7777);
  // The land comes to 7777 * 33.3 = 258974.10, which the button turns into the rounded price of
  // 260000.
  Recap().SetDouble("JC orna", 33.3);
  TFRekapitulace& frame = Open(161, 11);
  EXPECT_TRUE(frame.AgriculturalPanel->isVisible());
  EXPECT_EQ(frame.UnitSumsCaption->GetText(), "Součet obvyklých cen pozemků:"_cp);
  frame.AgriculturalButton->Click();
  EXPECT_DOUBLE_EQ(Item("Obvykla cena SS"), 260000);
  // The accepted unit price is worked back from the rounded total, 260000 / 7777 = 33.43, so it no
  // longer equals the 33.3 entered.
  EXPECT_DOUBLE_EQ(Item("Akc kupni cena"), 260000.0 / 7777);
  EXPECT_EQ(frame.UsualPrice[0]->GetText(), "260\xA0" "000");
  modaltest::SavePicture(frame, "recap_frame_agricultural");
}

TEST_F(RekapitulaceTest, ManualTotalsAreEditableWhileTickedAndRecomputedWhenUnticked) {
  // The two rows give the total of 300000 expected below, both in "Vecna hodnota" and in "Obvykla
  // cena".
  for (double price : {100000.0, 200000.0}) {
    TKXDataObject& row = *AppendListRecord(&Recap(), "SS");
    row.SetDouble("Vecna hodnota", price);
    row.SetDouble("Obvykla cena", price);
  }
  // Totals left from an earlier state of the rows: an unticked box recomputes them on loading.
  Recap().SetBool("Manualni soucty SS", false);
  // The 7 matches no sum of the rows, so finding 300000 after Open proves that the total was
  // computed again.
  Recap().SetDouble("Vecna celkem SS", 7);
  TFRekapitulace& frame = Open(83, 11);
  EXPECT_DOUBLE_EQ(Item("Vecna celkem SS"), 300000);
  EXPECT_EQ(frame.TotalEdits[0][3]->GetText(), "300\xA0" "000");
  EXPECT_TRUE(frame.PartsPanel->isVisible());
  EXPECT_FALSE(frame.CostPanel->isVisible());
  EXPECT_FALSE(frame.PartsSheets[0]->Columns[3]->GetVisible());
  EXPECT_FALSE(frame.PartsTabs->isTabVisible(1));
  EXPECT_FALSE(frame.TotalEdits[0][0]->isEnabled());
  // Ticking the box hands the totals to the user: the edits become enabled and a typed 5 is stored
  // although the rows still sum to 300000.
  frame.ManualTotals[0]->Toggle();
  EXPECT_TRUE(frame.TotalEdits[0][0]->isEnabled());
  EXPECT_TRUE(Type(*frame.TotalEdits[0][3], "5"));
  EXPECT_DOUBLE_EQ(Item("Vecna celkem SS"), 5);
  // Unticking throws the typed 5 away and sums the rows again.
  frame.ManualTotals[0]->Toggle();
  EXPECT_FALSE(frame.TotalEdits[0][0]->isEnabled());
  EXPECT_DOUBLE_EQ(Item("Vecna celkem SS"), 300000);
  // The handler is called directly, as no price is typed into the sheet here; it must store the
  // sum of the rows' "Obvykla cena", 100000 + 200000.
  frame.PartsUsualPriceChanged(false);
  EXPECT_DOUBLE_EQ(Item("Summa OCS"), 300000);
  modaltest::SavePicture(frame, "recap_frame_parts");
}

TEST_F(RekapitulaceTest, TheSuitabilitySheetNumbersFillsAndDetailsItsConditions) {
  MessageSink messages;
  TFRekapitulace& frame = Open(11, 999);
  EXPECT_TRUE(frame.SuitabilitySheetPanel->isVisible());
  EXPECT_EQ(frame.CommentCaption->GetText(), "Komentář ke stanovení NHZP posuzovaných nemovitých věcí"_cp);
  TKXSheet& sheet = *frame.SuitabilitySheet;
  // Lines added to the sheet create the records of the list, which is why the test reads the list
  // and not the sheet.
  for (int i = 0; i < 3; ++i) sheet.AddLine();
  TKXList& conditions = *Recap().GetList("Vhodnost zastavy");
  ASSERT_EQ(conditions.GetCount(), 3);
  sheet.DeleteLine(1);
  ASSERT_EQ(conditions.GetCount(), 2);
  // After the middle of three conditions is deleted, the remaining two are numbered 1 and 2,
  // without a gap.
  EXPECT_EQ(Recap().GetByte("Vhodnost zastavy.#0.Zastava"), 1);
  EXPECT_EQ(Recap().GetByte("Vhodnost zastavy.#1.Zastava"), 2);
  EXPECT_EQ(sheet.GetLine(0)->Cell(1)->Text, "Neuvedeno");

  // The test program's folder ships no templates: the fault is shown, not raised.
  Recap().SetDword("Vhodnost zastavy.#0.Druh podminky", skUtilities);
  EXPECT_NO_THROW(sheet.OnDataChanged(&sheet, 0, 1, "Druh podminky"));
  EXPECT_EQ(messages.Shown().size(), 1u);
  // The condition's name is filled in even though the fault was shown.
  EXPECT_EQ(Recap().GetString("Vhodnost zastavy.#0.Nazev podminky"), "Vedení sítí"_cp);

  // The reaction has to be registered before the click, because the modal form keeps control
  // inside OnButtonClick until it is closed.
  modaltest::OnNextWindow<TFVhodnostiZastavy>([](TFVhodnostiZastavy& form) { form.close(); });
  Recap().SetString("Vhodnost zastavy.#0.Inzenyrske site", "plyn");
  Recap().SetString("Vhodnost zastavy.#0.Specifikace budovy", "dům"_cp);
  sheet.OnButtonClick(&sheet, 0, 2, "Detail");
  // The condition counts as complete after the detail form closes, with the two texts filled in
  // above.
  EXPECT_TRUE(Recap().GetBool("Vhodnost zastavy.#0.IsOk"));
  modaltest::SavePicture(frame, "recap_frame_suitability");
}

}  // namespace

namespace {

TEST_F(RekapitulaceTest, TextsNeverEditedStartAsTheDefaultTextOfTheirContext) {
  TMemoryStream justification;
  const std::string rtf = "{\\rtf1\\ansi Cena odpovida trhu.\\par}";
  // Writing leaves the stream at its end, and the same stream answers several requests, so whoever
  // loads the text has to rewind it first. The stream is a local variable and must not be deleted
  // by the receiver.
  justification.WriteBuffer(rtf.data(), rtf.size());
  std::vector<std::uint16_t> asked;
  // The callback notes each context it is asked for, which lets the test check both the number and
  // the order of the requests. It returns null for contexts other than 903, and such a text stays
  // empty.
  SetStackDefaultTexts([&](std::uint16_t context) -> TStream* {
    asked.push_back(context);
    return context == 903 ? &justification : nullptr;
  });
  // An item the user wrote keeps its text.
  TWPRtfStorage own;
  own.GetRtfText()->SetRtf("{\\rtf1\\ansi Vlastni.\\par}");
  Recap().SetRichText("Vnitrni sdeleni", &own);
  TFRekapitulace& frame = Open(11, 11);
  (void)frame;
  // The callback refers to local variables of this test, so it is removed before they go out of
  // scope. The texts were already filled while the window opened.
  SetStackDefaultTexts(nullptr);
  EXPECT_EQ(Recap().GetRichText("Zduvodneni ceny")->GetRtfText()->GetPlainText(), "Cena odpovida trhu.");
  EXPECT_TRUE(Recap().GetRichText("Silne stranky TXT")->IsEmpty());
  EXPECT_EQ(Recap().GetRichText("Vnitrni sdeleni")->GetRtfText()->GetPlainText(), "Vlastni.");
  // The purchase evaluation, the justification, strengths, weaknesses and the two suitability
  // texts; the internal message was written.
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{903, 903, 902, 902, 903, 903}));
}

TEST_F(RekapitulaceTest, TheTypedDocumentKindStoresTheLongFormOfTheRegisteredContract) {
  TFRekapitulace& frame = Open(11, 1061);
  EXPECT_TRUE(frame.DocumentKindTyped->isVisible());
  EXPECT_TRUE(frame.DocumentKindMenuButton->isVisible());
  EXPECT_FALSE(frame.DocumentKind->isVisible());
  EXPECT_TRUE(frame.FutureSuitabilityTextPanel->isVisible());
  // The choice is made by calling the handler with its number, not through the menu. Record and
  // edit must then both hold the same full wording.
  frame.TypedDocumentKindChosen(2);
  EXPECT_EQ(Recap().GetString("Druh dokladu manual"), "Kupní smlouva - zavkladovaná v KN"_cp);
  EXPECT_EQ(frame.DocumentKindTyped->GetText(), "Kupní smlouva - zavkladovaná v KN"_cp);
}

TEST_F(RekapitulaceTest, TheDocumentDateIsCheckedUnlessTheContractIsADraft) {
  MessageSink messages;
  TFRekapitulace& frame = Open(11, 11);
  // The document kind is written straight to the record with the window open, so the date check
  // has to look it up when the date is stored.
  Recap().SetBookCode("Druh dokladu", "KSP");
  // February has no 31st day, so the date is well formed but impossible.
  frame.DocumentDate->SetText("31.2.2026");
  EXPECT_FALSE(frame.DocumentDate->SetData(nullptr, setStore));
  EXPECT_EQ(messages.Shown().size(), 1u);
  Recap().SetBookCode("Druh dokladu", "KSN");
  // The refused text is still in the edit and is stored now without being typed again. It is kept
  // as plain text, since it is no real date.
  EXPECT_TRUE(frame.DocumentDate->SetData(nullptr, setStore));
  EXPECT_EQ(Recap().GetString("Kupni cena ze dne"), "31.2.2026");
}

TEST_F(RekapitulaceTest, ABuildingUnderConstructionShowsBothStatesAndFollowsTheFutureOne) {
  Recap().SetDouble("Obvykla cena BS", 4000000);
  // The land value of the future state is its rows' sum.
  AppendListRecord(&Recap(), "BS")->SetDouble("Hodnota pozemku", 700000);
  TFRekapitulace& frame = Open(11, 11, 2);
  EXPECT_TRUE(frame.HeadingsPanel->isVisible());
  EXPECT_TRUE(frame.UsualPrice[1]->isVisible());
  // The indicators start from the stored future price as soon as the window opens, before anything
  // is typed.
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 4000000);
  EXPECT_DOUBLE_EQ(Item("PS Hodnota pozemku"), 700000);
  EXPECT_TRUE(Type(*frame.UsualPrice[0], "1000000"));
  // Typing a present price must leave the indicators on the future price of 4000000.
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 4000000);
  modaltest::SavePicture(frame, "recap_frame_future_state");
}

// Whatever the layout, the boxes the recapitulation fills itself are grey, say where their
// values come from and take no typing, while the inputs beside them stay white.
TEST_F(RekapitulaceTest, OnlyTheInputsLookEditableAndTheOthersSayWhereTheirValuesComeFrom) {
  // Each entry is a context that brings up a different set of panels, so together they put boxes
  // from several layouts on screen.
  const struct {
    const char* layout;
    std::uint16_t propertyType;
    std::uint16_t methodology;
    std::uint32_t buildingType;
  } layouts[] = {
      {"house under construction", 11, 11, 2},
      {"compact flat in reconstruction", 21, 21, 4},
      {"flats as parts", 83, 11, 4},
      {"farm land", 161, 11, 0},
      {"land by its records", 165, 11, 0},
      {"euro prices", 11, 1021, 4},
  };
  // A rate of 1 would leave prices unconverted, so a real rate is set for the euro layout.
  OptionGroup(ogBanky)->SetDouble("Oberbank.Kurz", 25);
  Recap().SetDouble("Vecna celkem SS", 1200000);
  Recap().SetDouble("Investice SS", 300000);
  Recap().SetDword("Vymera zem", 5000);
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.layout);
    TFRekapitulace& frame = Open(l.propertyType, l.methodology, l.buildingType);
    // The count must be above 0, or a layout that shows no read-only box would pass without
    // checking one.
    EXPECT_GT(filledelsewheretest::ExpectOnlyTheInputsLookEditable(frame, Recap()), 0) << "no read-only box on screen";
  }

  // Each kind of value says where it comes from; the fixture's appraisal lists none of the
  // pages of the valuation methods, so no page is named (the program's own appraisal names them).
  const struct {
    const char* kind;
    std::function<TKXMainEdit*(TFRekapitulace&)> box;
    const char* source;
  } hints[] = {
      {"cost value", [](TFRekapitulace& f) { return f.CostPanel->findChildren<TKXDoubleEdit*>().front(); },
       "věcných hodnot staveb oceněných v posudku"},
      {"comparison value", [](TFRekapitulace& f) { return f.ComparisonPanel->findChildren<TKXDoubleEdit*>().front(); },
       "porovnávacím způsobem v posudku"},
      {"yield value", [](TFRekapitulace& f) { return f.YieldPanel->findChildren<TKXDoubleEdit*>().front(); },
       "výnosovým způsobem v posudku"},
      {"investments", [](TFRekapitulace& f) { return f.InvestmentsRow->findChildren<TKXDoubleEdit*>().front(); },
       "nákladů na zprovoznění stavby zadaných v posudku"},
      {"euro price", [](TFRekapitulace& f) { return f.EuroPrice[0]; }, "kurzu"},
      {"unit sum", [](TFRekapitulace& f) { return f.UnitSums[0]; }, "jednotek"},
  };
  // This one context has to hold all the boxes of the table, euro prices included, as the loop
  // uses the same frame for each entry.
  TFRekapitulace& house = Open(11, 1021, 4);
  for (const auto& h : hints) {
    SCOPED_TRACE(h.kind);
    EXPECT_TRUE(h.box(house)->toolTip().contains(QString::fromUtf8(h.source))) << h.box(house)->toolTip().toStdString();
  }

  // Land valued by its records has its unit prices computed; farm land takes them from the user.
  // One frame laid out again follows the change both ways.
  TFRekapitulace& land = Open(165, 11);
  EXPECT_TRUE(land.UnitSums[0]->toolTip().contains(QString::fromUtf8("zemědělských")));
  // The frame was opened as 165, so the first pass switches it to 161 and the second one back,
  // which covers both directions of the change.
  for (bool computed : {false, true}) {
    SCOPED_TRACE(computed ? "land by its records" : "farm land");
    land.UpdateFromData(computed ? 165 : 161, 0, 0, 11);
    for (TKXDoubleEdit* price : land.AgriculturalPrices) {
      // Read-only state, colour and hint have to change together. A price the user enters is
      // writable, has the input colour and carries no hint.
      EXPECT_EQ(price->ReadOnly, computed);
      EXPECT_EQ(price->GetColor(), computed ? Globals->DisabledBackground : Globals->InactiveBackground);
      EXPECT_EQ(price->toolTip().isEmpty(), !computed) << price->toolTip().toStdString();
    }
  }
  modaltest::SavePicture(land, "recap_frame_land_prices_filled_elsewhere");
}

}  // namespace

namespace {

// Conditions more than the suitability sheet was laid out for grow its panel, and the panels
// below it move down: no condition lies under them or past the panel's end.
TEST_F(RekapitulaceTest, ManySuitabilityConditionsGrowTheirPanelAndMoveThePanelsBelow) {
  TFRekapitulace& frame = Open(11, 999);
  ASSERT_TRUE(frame.SuitabilitySheetPanel->isVisible());
  TKXSheet& sheet = *frame.SuitabilitySheet;
  for (int i = 0; i < 8; ++i) sheet.AddLine();
  // The panels are measured below, so pending layout work has to be finished first.
  QApplication::processEvents();
  // The sheet keeps one line more than the eight added; that extra line is the lowest and has to
  // fit into the panel too.
  ASSERT_EQ(sheet.GetLineCnt(), 9);
  EXPECT_GT(sheet.height(), 100) << "eight conditions are taller than the sheet was laid out";
  const TGridLine& extra = *sheet.GetLine(sheet.GetLineCnt() - 1);
  // A negative top would let the comparison below pass for a line that has no place in the sheet.
  ASSERT_GE(extra.GetTop(), 0);
  TKXPanel& panel = *frame.SuitabilitySheetPanel;
  EXPECT_LE(sheet.y() + extra.GetTop() + extra.GetHeight(), panel.height()) << "the panel holds the extra line";
  if (frame.StrengthsPanel->isVisible())
    EXPECT_GE(frame.StrengthsPanel->y(), panel.y() + panel.height()) << "the next panel lies below";
  // Only direct children share the frame's coordinates. Nested panels are measured from their own
  // parents, so comparing their geometry would mean nothing.
  for (QWidget* other : frame.findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    // A hidden panel may keep an old geometry that overlaps without being seen, so it is left out.
    if (other == &panel || other->isHidden()) continue;
    EXPECT_FALSE(other->geometry().intersects(panel.geometry())) << "overlaps " << other->objectName().toStdString();
  }
}

}  // namespace

namespace {

// Parts more than their sheet was laid out for scroll in the sheet's own place: the totals
// below stay clear of it, and the last part can be scrolled into view.
TEST_F(RekapitulaceTest, ManyPartsScrollAboveTheirTotals) {
  // The rows are added before Open, so the sheet meets all twelve of them at its first layout.
  for (int i = 0; i < 12; ++i) AppendListRecord(&Recap(), "SS")->SetDouble("Vecna hodnota", 1000 * (i + 1));
  TFRekapitulace& frame = Open(83, 11);
  ASSERT_TRUE(frame.PartsPanel->isVisible());
  TKXSheet& sheet = *frame.PartsSheets[0];
  QApplication::processEvents();
  auto* place = frame.findChild<QScrollArea*>("PartsSheetSSPlace");
  ASSERT_NE(place, nullptr);
  // The sheet must sit inside the scroll area's viewport; otherwise it would grow over the totals
  // instead of scrolling.
  ASSERT_EQ(sheet.parentWidget(), place->viewport());
  EXPECT_GT(sheet.height(), place->viewport()->height()) << "twelve parts outgrow their place";
  // QRect::bottom is the last row of pixels inside the rectangle, y + height - 1, so the totals
  // may start directly after it.
  EXPECT_LE(place->geometry().bottom(), frame.ManualTotals[0]->y()) << "the totals lie below the place";
  // The range of the scroll bar depends on the sheet's height, which is why pending events were
  // handled before the maximum is read here.
  place->verticalScrollBar()->setValue(place->verticalScrollBar()->maximum());
  QApplication::processEvents();
  const TGridLine& last = *sheet.GetLine(sheet.GetLineCnt() - 1);
  ASSERT_GE(last.GetTop(), 0);
  // The line's top is measured inside the sheet, so it is mapped to the viewport, which takes the
  // scrolling into account. One pixel of width is enough, as only the vertical position is
  // checked.
  const QRect inPlace(sheet.mapTo(place->viewport(), QPoint(0, last.GetTop())), QSize(1, last.GetHeight()));
  EXPECT_TRUE(place->viewport()->rect().contains(inPlace)) << "the last part is shown";
}

}  // namespace
