/*
 * Drives the findings page of a report through a real window and checks both which rows are
 * visible and what ends up in the "Nalez" data object. A test first stores the data the page
 * should find, then calls Open for a property type and a methodology, works the controls and reads
 * the data back. The order matters, because the page chooses its blocks and tidies stored values
 * while it loads. Questions and warnings go to a MessageSink, which answers and records them so
 * that no dialog waits for a user. The cadastre is replaced by two fakes, which the verifying test
 * installs and removes itself.
 */
#include "appraisal/sections/forms/NalezFrame.h"

#include "tests/appraisal/sections/RecapitulationFixture.h"
#include "ModalTesting.h"
#include "SectionWindowTesting.h"
#include "SuitabilityTemplateFile.h"

#include "tests/support/MessageSink.h"
#include "appraisal/sections/findings/ParcelVerification.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/StavNemovitostiFrame.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MissingFeature.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "framework/editor/KXRichText.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Stand-ins for the cadastre and its viewer.
class FindingsFakeVerifier : public TStandaloneParcelVerifier {
 public:
  // Notes whether the watched window is disabled at the moment of the call, since VerifyLine has
  // enabled it again by the time it returns. The parcel is built from the line's own PCKmen and
  // PCPoddeleni, so a line split into 56 and 7 comes back with the same two numbers.
  bool VerifyStandaloneParcel(TKXDataObject& line, AnsiString&, bool, TVerifiedParcel& parcel) override {
    windowDisabled = window && !window->isEnabled();
    line.SetBool("IsValidated", true);
    line.SetString("DruhPozemku", "ostatní plocha"_cp);
    line.SetString("Druh poz", "ostatní plocha"_cp);
    parcel = {"612345", line.GetString("PCKmen").c_str(), line.GetString("PCPoddeleni").c_str()};
    return true;
  }
  // Not owned. The test sets it after Open, because the sheet does not exist earlier; while it is
  // null, windowDisabled comes out false.
  QWidget* window = nullptr;
  bool windowDisabled = false;
};

class FindingsFakeOwners : public TParcelOwnerLookup {
 public:
  // Keeps the area code it was asked about and answers two owners, each a name followed by a comma
  // and a place. The verifying test expects the line to hold just the two names, so the places
  // have to be dropped on the way.
  std::vector<AnsiString> ParcelOwners(const TParcelOwnerQuery& query) override {
    areaCode = query.areaCode;
    return {"Novák Jan, Praha 1"_cp, "Nováková Eva, Brno"_cp};
  }
  std::int32_t areaCode = 0;
};

class NalezFrameTest : public testing::Test {
 protected:
  // Gives every interface page the same caption, data path and id, so whichever page the window
  // starts with leads to the findings.
  NalezFrameTest() {
    for (const auto& page : appraisal.document->InterfaceItems()) {
      page->caption = "Nález a místopis"_cp;
      page->dataPath = "Nalez";
      page->id = 3;
    }
  }

  // Configures the appraisal before building the window, because the page picks its rows from
  // these numbers while loading. The building type is cut to eight bits for the interface context,
  // so values have to stay below 256. The returned frame belongs to the window and is gone after
  // TearDown or the next Open.
  TFNalezFrame& Open(std::uint16_t propertyType, std::uint16_t methodology, std::uint32_t buildingType = 0) {
    appraisal.Configure(methodology, propertyType, buildingType);
    appraisal.document->SetInterfaceContext(propertyType, std::uint8_t(buildingType), methodology);
    window.reset(BuildPosudekWindow(*appraisal.document, []() -> TFPosudek* { return new TFPosudekBar(); }));
    window->resize(1100, 900);
    window->show();
    // Qt gives keyboard focus only inside the active window, and Type relies on focus, so the
    // window has to be active before a control is edited.
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* frame = dynamic_cast<TFNalezFrame*>(window->CurrentSectionFrame());
    EXPECT_NE(frame, nullptr);
    return *frame;
  }

  TKXDataObject& Findings() { return *appraisal.Root().GetDataObject("Nalez"); }

  // Searches all descendants by type and object name together, so asking for the wrong control
  // class fails just like a wrong name.
  template <class Control>
  static Control* Find(QWidget& frame, const char* name) {
    auto* control = frame.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Enters a text the way a user does: focus, text, then store. The null pointer passes no value,
  // so the text just set is what gets checked and stored. The result is false when the control
  // refuses the text, as for the completion year "0".
  static bool Type(TKXStringEdit& edit, const char* text) {
    edit.setFocus();
    edit.SetText(text);
    return edit.SetData(nullptr, setStore);
  }
  static bool Type(TKXDoubleEdit& edit, const char* text) {
    edit.setFocus();
    edit.SetText(text);
    return edit.SetData(nullptr, setStore);
  }
  // Hands the value over directly, so unlike Type it needs neither focus nor text.
  static void Choose(TKXSelection& selection, std::int32_t value) { selection.SetData(&value, setStore); }
  // A widget counts as visible only when all its parents are visible too. A row inside a hidden
  // block is therefore reported as hidden, and nothing is visible before Open has shown the
  // window.
  static bool Shown(QWidget* widget) { return widget->isVisible(); }

  // The window is destroyed here, before the options and before the appraisal, which as a member
  // lives until after TearDown and owns the document the window shows.
  void TearDown() override {
    window.reset();
    FreeOptions();
  }

  recaptest::RecapAppraisal appraisal{CreateFindingsFrame};
  windowtest::TFakeWindowServices services;
  std::unique_ptr<TFPosudek> window;
};

// Follows one page through its three stages: the rows it opens with, the check of the completion
// year, and the energy figures that appear once a certificate is chosen.
TEST_F(NalezFrameTest, AFamilyHouseUnderHorackaShowsTheGroupOnePageAndChecksItsValues) {
  // With 0 stored the page opens without a certificate: the reason rows show, while the date and
  // the energy panel stay hidden until a choice is made below.
  Findings().SetDword("Energeticky prukaz", 0);
  TFNalezFrame& frame = Open(11, 11);
  EXPECT_FALSE(Shown(frame.LandTypesRow));
  EXPECT_TRUE(Shown(frame.CompletionRow));
  EXPECT_EQ(frame.CompletionCaption->GetText(), "Stavba dokončena v roce (cca):"_cp);
  EXPECT_TRUE(Shown(frame.Standard.rows.front()));
  EXPECT_FALSE(Shown(frame.Group2.rows.front()));
  EXPECT_TRUE(Shown(frame.RemainingLifeRows.front()));
  EXPECT_FALSE(Shown(frame.BuildingBlock));
  EXPECT_TRUE(Shown(frame.VerifiedSheet));
  EXPECT_FALSE(Shown(frame.PlainSheet));
  EXPECT_FALSE(Shown(frame.CadastralBlock));
  EXPECT_TRUE(Shown(frame.LeaseBlock));
  EXPECT_TRUE(Shown(Find<TKXButton>(frame, "AccessHelp")));
  EXPECT_TRUE(Shown(frame.ReasonRows.front()));
  EXPECT_FALSE(Shown(frame.CertificateDateEdit));
  EXPECT_FALSE(Shown(frame.EnergyPanels[0]));
  EXPECT_FALSE(Shown(frame.AccessCommentRow));
  EXPECT_EQ(frame.Reason->GetParams()[0].id, 7u);
  EXPECT_GE(frame.height(), frame.CertificateBlock->geometry().bottom());
  modaltest::SavePicture(frame, "findings_house_11");

  MessageSink messages;
  EXPECT_FALSE(Type(*frame.Completion, "0"));
  // An assertion rather than an expectation, because the next line indexes the first message and
  // must not run on an empty list.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "V metodice Horácké spořitelny musí být zadaný údaj Stavba dokončena v roce prostý "
                                      "letopočet (např. 1990)."_cp);
  EXPECT_TRUE(Type(*frame.Completion, "1990"));

  Choose(*frame.Certificate, 4);
  EXPECT_TRUE(Shown(frame.CertificateDateEdit));
  EXPECT_FALSE(Shown(frame.ReasonRows.front()));
  EXPECT_TRUE(Shown(frame.EnergyPanels[0]));
  // Choice 4 is stored as 4 here, but choice 0 further down stores 1, and in the flat test choice
  // 3 stores 4. The number of the choice and the stored number are therefore not interchangeable.
  EXPECT_EQ(Findings().GetDword("Energeticka narocnost ZH"), 4u);
  auto* consumption = Find<TKXDoubleEdit>(frame, "G1Consumption");
  // The bound itself is already refused: exactly 1540 fails, while 200 passes.
  EXPECT_FALSE(Type(*consumption, "1540"));
  EXPECT_EQ(messages.Shown().back().text, "Celková dodaná energie pro třídu D nesmí přesáhnout 1540 kWh/(m2*rok)"_cp);
  EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
  EXPECT_TRUE(Type(*consumption, "200"));
  EXPECT_TRUE(Type(*Find<TKXDoubleEdit>(frame, "G1Area"), "150"));
  // The total is consumption times area divided by 1000: 200 * 150 / 1000 = 30, and after the next
  // edit 100 * 150 / 1000 = 15.
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Celkova dodana energie"), 30);
  EXPECT_TRUE(Type(*consumption, "100"));
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Celkova dodana energie"), 15);
  // A change of the primary energy recomputes the total from the figures as they stand.
  Findings().SetDouble("Merna spotreba energie", 300);
  EXPECT_TRUE(Type(*Find<TKXDoubleEdit>(frame, "G1Primary"), "50"));
  // The 300 was written past the control, so the total stayed at 15 until this edit: 300 * 150 /
  // 1000 = 45. The primary energy of 50 starts the calculation but does not enter it.
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Celkova dodana energie"), 45);
  modaltest::SavePicture(frame, "findings_house_11_certificate");
  Choose(*frame.Certificate, 0);
  EXPECT_EQ(Findings().GetDword("Energeticka narocnost ZH"), 1u);
  EXPECT_FALSE(Shown(frame.EnergyPanels[0]));
}

// Years read as written, whatever the thousands separator of the other numbers.
TEST_F(NalezFrameTest, YearsNeverTakeAThousandsSeparator) {
  // The separator is a setting of the whole program, so the test saves it and puts it back itself.
  // It is switched on before Open because the texts are formatted as the page loads.
  const bool grouping = Globals->ThousandsSeparator;
  Globals->ThousandsSeparator = true;
  // The partial reconstruction has to be stored along with its year; without it the page empties
  // the year on loading and no text would be left to compare.
  Findings().SetDword("Rekonstrukce", 2);
  Findings().SetWord("Rok dilci rekonstrukce", 2015);
  Findings().SetWord("Pocet NP", 1200);
  TFNalezFrame& frame = Open(11, 11);
  EXPECT_EQ(Find<TKXIntEdit>(frame, "StandardPartialYear")->GetText(), "2015");
  EXPECT_NE(Find<TKXIntEdit>(frame, "Floors")->GetText(), "1200") << "a count keeps its grouping";
  Globals->ThousandsSeparator = grouping;
}

TEST_F(NalezFrameTest, ANewCompletionYearRecomputesTheRemainingLivesThroughTheReportPreparation) {
  // The methodology's preparation stands in for the program's: it writes the lives it computes.
  appraisal.document->GetMethodology()->prepareData = [](TKXReview* review, TKXDataObject*&) {
    TKXDataObject& findings = *review->GetRootData().GetDataObject("Nalez");
    findings.SetDouble("Zbyvajici tech zivotnost", 55.5);
    findings.SetDouble("Zbyvajici ekon zivotnost", 33.3);
    return 0.0;
  };
  TFNalezFrame& frame = Open(11, 11);
  EXPECT_TRUE(Type(*frame.Completion, "1990"));
  EXPECT_EQ(Find<TKXDoubleEdit>(frame, "TechnicalLife")->GetText(), "55,5");
  EXPECT_EQ(Find<TKXDoubleEdit>(frame, "EconomicLife")->GetText(), "33,3");
  // Takes the hook out again, so that closing the window runs without it.
  appraisal.document->GetMethodology()->prepareData = nullptr;
}

// "Rekonstrukce" is a set of bits: 1 belongs to boxes[0], the total reconstruction, and 2 to
// boxes[1], the partial one. Ticking one clears the other, and a cleared box sets its year to
// kEmptyWord. boxes[2] can be used only while the partial box is ticked.
TEST_F(NalezFrameTest, ReconstructionBoxesExcludeEachOtherAndEmptyTheirYears) {
  Findings().SetDword("Rekonstrukce", 1);
  Findings().SetWord("Rok celkove rekonstrukce", 2001);
  // A partial year stored without its box is emptied when the page loads.
  Findings().SetWord("Rok dilci rekonstrukce", 1999);
  TFNalezFrame& frame = Open(11, 11);
  EXPECT_EQ(Findings().GetWord("Rok celkove rekonstrukce"), 2001);
  EXPECT_EQ(Findings().GetWord("Rok dilci rekonstrukce"), kEmptyWord);
  EXPECT_TRUE(frame.Standard.totalYearRow->isEnabled());
  EXPECT_FALSE(frame.Standard.partialYearRow->isEnabled());
  EXPECT_FALSE(frame.Standard.boxes[2]->isEnabled());
  frame.Standard.boxes[1]->Toggle();
  EXPECT_EQ(Findings().GetDword("Rekonstrukce"), 2u);
  EXPECT_EQ(Findings().GetWord("Rok celkove rekonstrukce"), kEmptyWord);
  EXPECT_FALSE(frame.Standard.boxes[0]->GetChecked());
  EXPECT_FALSE(frame.Standard.totalYearRow->isEnabled());
  EXPECT_TRUE(frame.Standard.boxes[2]->isEnabled());
  EXPECT_TRUE(frame.Standard.partialYearRow->isEnabled());
  // Written straight to the data to give the box a year to lose; unticking it on the next line
  // must empty that year.
  Findings().SetWord("Rok dilci rekonstrukce", 2015);
  frame.Standard.boxes[1]->Toggle();
  EXPECT_EQ(Findings().GetWord("Rok dilci rekonstrukce"), kEmptyWord);
  EXPECT_FALSE(frame.Standard.boxes[2]->isEnabled());
}

TEST_F(NalezFrameTest, AFlatUnderCsobForTheBanksUsersShowsTheUnitWearAndGroupTwoPanels) {
  // Set before Open, because the page decides on its blocks while loading. This page then uses the
  // Group2 rows and energy panel 1, where the family house uses the Standard rows and panel 0.
  OptionGroup(ogProgram)->SetBool("IsInterni", true);
  // Bit 2 is the partial reconstruction; with bit 4 beside it the first set of part rows is shown
  // from the start, while the second stays hidden.
  Findings().SetDword("Rekonstrukce", 2 | 4);
  TFNalezFrame& frame = Open(21, 21);
  EXPECT_TRUE(Shown(frame.BuildingBlock));
  EXPECT_TRUE(Shown(frame.WearRow));
  EXPECT_FALSE(Shown(frame.Standard.rows.front()));
  EXPECT_TRUE(Shown(frame.Group2.rows.front()));
  EXPECT_TRUE(Shown(frame.Group2.partRows[0].front()));
  EXPECT_FALSE(Shown(frame.Group2.partRows[1].front()));
  EXPECT_TRUE(Shown(frame.EnergyDemandPanel));
  EXPECT_TRUE(Shown(frame.CadastralBlock));
  EXPECT_FALSE(Shown(frame.CadastralText));
  EXPECT_FALSE(Shown(Find<TKXButton>(frame, "AccessHelp")));
  EXPECT_FALSE(Shown(frame.PropertyState->HelpIcon));
  EXPECT_TRUE(Shown(frame.PropertyState->States[0].use));
  EXPECT_TRUE(Shown(frame.PropertyState->States[0].shortUtilities));

  Choose(*frame.Certificate, 3);
  EXPECT_TRUE(Shown(frame.EnergyPanels[1]));
  EXPECT_EQ(Findings().GetDword("Energeticka narocnost ZH"), 4u);
  // The demand control was not touched: choosing the certificate fills both the stored value and
  // what the control shows.
  EXPECT_EQ(frame.EnergyDemand->GetCurrentValue(), 4);
  MessageSink messages;
  auto* number = Find<TKXStringEdit>(frame, "G2EvidenceNumber");
  // One dot is allowed and two are not, so "1..2" is refused and "5.0" is stored.
  EXPECT_FALSE(Type(*number, "1..2"));
  EXPECT_EQ(messages.Shown().back().text, "Evidenční číslo průkazu obsahuje více než jeden znak . (tečka)."_cp);
  EXPECT_TRUE(Type(*number, "5.0"));
  // Ticking the total reconstruction clears bits 2 and 4 together, so the value goes from 6 to 1.
  // In this group boxes[2] then disappears, whereas in the Standard rows it is merely disabled.
  frame.Group2.boxes[0]->Toggle();
  EXPECT_EQ(Findings().GetDword("Rekonstrukce"), 1u);
  EXPECT_FALSE(Shown(frame.Group2.partRows[0].front()));
  EXPECT_FALSE(Shown(frame.Group2.boxes[2]));
  Find<TKXCheckBox>(frame, "CadastralBox")->Toggle();
  EXPECT_TRUE(Shown(frame.CadastralText));
  modaltest::SavePicture(frame, "findings_flat_21");
}

// Land swaps the completion row for the land types and loses the certificate block. Since
// visibility depends on the parents, the taxonomy rows can show only because they lie outside the
// hidden blocks.
TEST_F(NalezFrameTest, LandUnderRaiffeisenShowsLandTypesAndNoCertificate) {
  TFNalezFrame& frame = Open(61, 31);
  EXPECT_TRUE(Shown(frame.LandTypesRow));
  EXPECT_FALSE(Shown(frame.CompletionRow));
  EXPECT_FALSE(Shown(frame.CertificateBlock));
  EXPECT_FALSE(Shown(frame.EnergyPanels[2]));
  // The group's own EU taxonomy panel comes after land's hiding of the completion block.
  EXPECT_TRUE(Shown(frame.TaxonomyRows.front()));
  EXPECT_TRUE(Shown(frame.PropertyState->States[0].landUse));
  EXPECT_FALSE(Shown(frame.PropertyState->States[0].use));
  EXPECT_FALSE(Shown(frame.PropertyState->FutureBlock));
  EXPECT_FALSE(Shown(frame.PropertyState->CurrentHeading));
  modaltest::SavePicture(frame, "findings_land_31");
}

// For a family house under the same methodology panel 0 waits until a certificate is chosen. Land
// has no such choice, so its panel is there from the start.
TEST_F(NalezFrameTest, LandInGroupOneKeepsTheGroupsEnergyPanelWithoutTheCertificate) {
  TFNalezFrame& frame = Open(61, 11);
  EXPECT_FALSE(Shown(frame.CertificateBlock));
  EXPECT_TRUE(Shown(frame.EnergyPanels[0]));
  EXPECT_FALSE(Shown(frame.EnergyPanels[1]));
  EXPECT_FALSE(Shown(frame.EnergyPanels[2]));
  modaltest::SavePicture(frame, "findings_land_11");
}

TEST_F(NalezFrameTest, EveryChangeOfAnAccessKindOffersTheConditionAgain) {
  const SuitabilityTemplateFile access("Zajisteni.rtf");
  MessageSink messages;
  // Given before any box is toggled, because the question is asked inside Toggle. The single
  // answer serves both questions of this test.
  messages.Answer(IDYES);
  TFNalezFrame& frame = Open(11, 11);
  // Held by reference across the toggles, so the page has to append to this very list for the
  // counts below to grow.
  TKXList& conditions = *appraisal.Recap().GetList("Vhodnost zastavy");
  // The first access kind neither asks nor opens the comment row; the fifth, toggled next, does
  // both.
  frame.AccessBoxes[0]->Toggle();
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_FALSE(Shown(frame.AccessCommentRow));
  frame.AccessBoxes[4]->Toggle();
  EXPECT_TRUE(Shown(frame.AccessCommentRow));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chcete přidat podmínku vhodnost zástavy \"Zajištění přístupu\" na kartu Rekapitulace?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz");
  ASSERT_EQ(conditions.GetCount(), 1);
  // An access condition on the card: the next change asks again, and a second Yes appends a second.
  frame.AccessBoxes[2]->Toggle();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, messages.Shown()[0].text);
  ASSERT_EQ(conditions.GetCount(), 2);
  for (std::uint16_t i = 0; i < 2; ++i)
    EXPECT_EQ(static_cast<TKXDataObject*>(conditions.GetItem(i))->GetDword("Druh podminky"), skAccess);
}

TEST_F(NalezFrameTest, VerifyingALineFillsItsOwnersWhileTheSheetWaits) {
  FindingsFakeVerifier verifier;
  FindingsFakeOwners owners;
  // Installing hands back the previous object. Both fakes are locals of this test, so the previous
  // ones have to return before it ends, or the program would keep pointers to destroyed objects.
  TStandaloneParcelVerifier* previousVerifier = InstallStandaloneParcelVerifier(&verifier);
  TParcelOwnerLookup* previousOwners = InstallParcelOwnerLookup(&owners);
  OptionGroup(ogBrowser)->SetDword("WSDP typ", 1);
  TKXDataObject& line = *AppendListRecord(&Findings(), "Pristupove pozemky");
  line.SetString("Parcelni cislo", "parc. č. 56 / 7"_cp);
  appraisal.Deeds().SetDword("KU code", 612345);
  // Loading splits the written number: "parc. č. 56 / 7" loses its prefix and blanks and becomes
  // 56 and 7. The line has no area code of its own and takes 612345 from the deeds, so both have
  // to be filled before this call.
  TFNalezFrame& frame = Open(11, 11);
  EXPECT_STREQ(line.GetString("PCKmen").c_str(), "56");
  EXPECT_STREQ(line.GetString("PCPoddeleni").c_str(), "7");
  EXPECT_EQ(line.GetDword("KU code"), 612345u);
  verifier.window = frame.VerifiedSheet;
  frame.VerifyLine(0);
  EXPECT_TRUE(verifier.windowDisabled);
  EXPECT_TRUE(frame.VerifiedSheet->isEnabled());
  EXPECT_TRUE(line.GetBool("IsValidated"));
  EXPECT_STREQ(line.GetString("Vlastnik").c_str(), "Novák Jan, Nováková Eva"_cp);
  EXPECT_EQ(owners.areaCode, 612345);
  modaltest::SavePicture(frame, "findings_verified_sheet");
  InstallStandaloneParcelVerifier(previousVerifier);
  InstallParcelOwnerLookup(previousOwners);
}

TEST_F(NalezFrameTest, ThePropertyStateKeepsOneUseAndCopiesTheCurrentState) {
  TFNalezFrame& frame = Open(11, 11, 2);
  TFStavNemovitostiFrame& state = *frame.PropertyState;
  EXPECT_TRUE(Shown(state.FutureBlock));
  EXPECT_TRUE(Shown(state.CurrentHeading));
  EXPECT_TRUE(Shown(state.States[0].longUtilities));
  EXPECT_FALSE(Shown(state.States[0].shortUtilities));
  // Each use is one bit, and a new choice replaces the old one: after both toggles the value is
  // 0x02, not 0x03.
  state.States[0].useBoxes[0]->Toggle();
  state.States[0].useBoxes[1]->Toggle();
  EXPECT_EQ(Findings().GetByte("Druh vyuziti"), 0x02);
  EXPECT_FALSE(state.States[0].useBoxes[0]->GetChecked());
  // Only the data is changed, so the copy has to read the data and not the boxes, and then refresh
  // the boxes of the second state. Bit 10 lies beyond the first byte and shows that the whole
  // number is copied.
  Findings().SetDword("Druh pripojky", 0x1 | 0x8 | (1u << 10));
  state.CopyButton->Click();
  EXPECT_EQ(Findings().GetDword("Druh pripojky BS"), 0x1u | 0x8u | (1u << 10));
  EXPECT_TRUE(state.States[1].longUtilityBoxes[0]->GetChecked());
  EXPECT_EQ(Findings().GetByte("Druh vyuziti BS"), 0x02);
  Findings().SetDword("Poloha v obci", 36);
  // The value was set behind the control's back, so the control has to read it again before its
  // text is compared.
  state.Position->GetData();
  EXPECT_EQ(state.Position->ShownText(), "Okrajová část - samota"_cp);
  modaltest::SavePicture(state, "findings_property_state");
}

TEST_F(NalezFrameTest, TheVerifiedSheetChecksParcelNumbersAndTellsThatTheCadastreIsNotThereYet) {
  AppendListRecord(&Findings(), "Pristupove pozemky")->SetString("PCKmen", "56");
  TFNalezFrame& frame = Open(11, 11);
  TKXSheet& sheet = *frame.VerifiedSheet;
  TKXString message;
  // The handler must write the result itself: before each call it holds the opposite of what is
  // expected, so a handler that does nothing fails the check.
  bool result = true;
  sheet.OnValidateField(nullptr, 0, 0, "123456", "PCKmen", message, result);
  EXPECT_FALSE(result);
  EXPECT_FALSE(message.IsEmpty());
  result = true;
  // The upper bound of the subdivision number lies between the two values tried: 1000 is refused
  // and 999 accepted.
  sheet.OnValidateField(nullptr, 2, 0, "1000", "PCPoddeleni", message, result);
  EXPECT_FALSE(result);
  result = false;
  sheet.OnValidateField(nullptr, 2, 0, "999", "PCPoddeleni", message, result);
  EXPECT_TRUE(result);
  MessageSink messages;
  // This test installs no verifier, so the call ends in a message. The sheet must be enabled on
  // this way out as well, or it would stay locked.
  frame.VerifyLine(0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, AnsiString(kMissingFeatureText));
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_TRUE(sheet.isEnabled());
}

TEST_F(NalezFrameTest, AHelpIconOpensItsTextOfTheLawFolder) {
  TFNalezFrame& frame = Open(11, 11);
  MessageSink messages;
  // The test program's folder holds no law texts: the file the icon asked for is reported.
  Find<TKXButton>(frame, "AccessHelp")->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  // Looks for the file name alone, so the rest of the message, including any folder, does not
  // matter.
  EXPECT_NE(messages.Shown()[0].text.find("help001.rtf"), std::string::npos) << messages.Shown()[0].text;
}

}  // namespace
