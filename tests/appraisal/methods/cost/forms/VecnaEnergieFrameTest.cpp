/*
 * Exercises the energy tab of a cost method: which panels and rows show for a methodology and
 * property type, which entries are refused, and which stored fields follow from others. A test may
 * set prepare to fill the method's data; Open then builds the appraisal, the window and the frame
 * in that order, and Type and Choose store values through the controls. Outcomes are read from the
 * data object, from the state of the controls and from the last message, which a sink collects so
 * that a refusal can be checked by its text.
 */
#include "appraisal/methods/cost/forms/VecnaEnergieFrame.h"

#include "MessageSink.h"
#include "VecnaTabsAppraisal.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Methodology codes of the groups 1, 101 and 2.
constexpr std::uint32_t kEnergieGroup1Code = 11;
// Stands for a methodology in which the certificate, source and recuperation panels stay hidden.
constexpr std::uint32_t kEnergieGroup2Code = 21;

class VecnaEnergieFrameTest : public testing::Test {
 protected:
  // The tests type figures such as 359,9 and dates such as 31.12.2006, so the decimal comma and
  // the dotted date must be in force before an edit reads its text.
  VecnaEnergieFrameTest() { FormatSettings = TFormatSettings::Czech(); }
  TFVecnaEnergieFrame& Open(std::uint32_t methodology, std::uint16_t propertyType) {
    appraisal = std::make_unique<vecnatabs::Appraisal>(methodology, propertyType);
    // Runs before the frame exists, so the tab meets the data as if it had been loaded that way.
    // Anything a test changes after Open needs a control or Refresh to reach the tab.
    prepare(Data());
    window = appraisal->Window();
    frame = new TFVecnaEnergieFrame(window.get());
    frame->SetLayout(appraisal->Codes(), 0);
    window->show();
    QApplication::processEvents();
    return *frame;
  }
  TKXDataObject& Data() { return appraisal->method; }
  void Look(const std::string& name) { vecnatabs::SavePicture(*window, *frame, "vecna_energie_" + name); }

  // Stores the text as a finished entry and returns whether the edit accepted it. A refused figure
  // does not reach the data, and the reason is then found in LastMessage.
  static bool Type(TKXDoubleEdit& edit, const char* text) {
    edit.setFocus();
    edit.SetText(text);
    return edit.SetData(nullptr, setStore);
  }
  static bool Type(TKXStringEdit& edit, const char* text) {
    edit.setFocus();
    edit.SetText(text);
    return edit.SetData(nullptr, setStore);
  }
  // Goes through the selection's own store step and not straight to the data, so that the tab
  // reacts by showing or hiding the dependent rows.
  static void Choose(TKXSelection& selection, std::int32_t value) { selection.SetData(&value, setStore); }
  // Whether the row holding the control shows.
  static bool RowShown(QWidget* control) { return control->parentWidget()->isVisible(); }
  std::string LastMessage() { return messages.Shown().empty() ? "" : messages.Shown().back().text.c_str(); }

  // Does nothing unless a test replaces it, which has to happen before Open. It stays in place for
  // later calls of Open in the same test.
  std::function<void(TKXDataObject&)> prepare = [](TKXDataObject&) {};
  // Declared before window so that the data outlives the frame that shows it when the fixture is
  // destroyed.
  std::unique_ptr<vecnatabs::Appraisal> appraisal;
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFVecnaEnergieFrame* frame = nullptr;
  MessageSink messages;
};

TEST_F(VecnaEnergieFrameTest, ACategoryShowsTheDateAndTheFiguresAndTheirClassLimits) {
  // Category 3 is class C, as the messages below name it, and the class decides the limits for the
  // figures.
  prepare = [](TKXDataObject& data) { data.SetDword("PENB.Energeticky prukaz", 3); };
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 121);
  EXPECT_TRUE(tab.Panel("PanelPENB")->isVisible());
  EXPECT_TRUE(tab.Panel("PanelStav")->isVisible());
  EXPECT_FALSE(tab.Panel("PanelZdroje")->isVisible());
  EXPECT_TRUE(tab.DateEdit()->isVisible());
  EXPECT_TRUE(tab.CalendarButton()->isVisible());
  EXPECT_FALSE(tab.ReasonSelection()->isVisible());
  EXPECT_FALSE(tab.Panel("PanelKomentar")->isVisible());
  ASSERT_TRUE(tab.Panel("PanelEnergie")->isVisible());
  // The figures follow the certificate directly.
  EXPECT_EQ(tab.Panel("PanelEnergie")->y(), tab.Panel("PanelPENB")->geometry().bottom() + 1);
  // Only the category was prepared, so this flag was derived from it by the tab.
  EXPECT_TRUE(Data().GetBool("PENB.Is Energeticky prukaz"));

  // The limit itself is already refused: 360 fails and leaves the field empty, while 359,9 is
  // stored. The delivered energy works the same way with 720.
  EXPECT_FALSE(Type(*tab.PrimaryEdit(), "360"));
  EXPECT_EQ(LastMessage(), "Primární energie z neobnovitelných zdrojů pro třídu C nesmí přesáhnout 360 kWh/(m2*rok)"_cp);
  EXPECT_TRUE(std::isnan(Data().GetDouble("PENB.Primarni energie")));
  EXPECT_TRUE(Type(*tab.PrimaryEdit(), "359,9"));
  EXPECT_DOUBLE_EQ(Data().GetDouble("PENB.Primarni energie"), 359.9);
  EXPECT_FALSE(Type(*tab.DeliveredEdit(), "720"));
  EXPECT_EQ(LastMessage(), "Celková dodaná energie pro třídu C nesmí přesáhnout 720 kWh/(m2*rok)"_cp);
  EXPECT_FALSE(Type(*tab.AreaEdit(), "-3"));
  EXPECT_EQ(LastMessage(), "Celková energeticky vztažná plocha nesmí být záporná"_cp);
  EXPECT_FALSE(Type(*tab.ReferenceEdit(), "0"));
  EXPECT_EQ(LastMessage(), "Referenční primární energie z neobnovitelných zdrojů nesmí být nula"_cp);
  Look("g12_category");
}

TEST_F(VecnaEnergieFrameTest, TheTotalDeliveredEnergyFollowsTheAreaAndTheDeliveredFigureInEitherOrder) {
  prepare = [](TKXDataObject& data) { data.SetDword("PENB.Energeticky prukaz", 7); };
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 121);
  ASSERT_TRUE(Type(*tab.AreaEdit(), "250,4"));
  // One factor alone gives no total, so the field stays empty until the delivered figure is there
  // too.
  EXPECT_TRUE(std::isnan(Data().GetDouble("PENB.Celkova dodana energie")));
  ASSERT_TRUE(Type(*tab.DeliveredEdit(), "80,5"));
  // The total is area times delivered energy divided by 1000: 250.4 * 80.5 / 1000 = 20.1572, and
  // with 100 it becomes 25.04.
  EXPECT_NEAR(Data().GetDouble("PENB.Celkova dodana energie"), 20.1572, 1e-9);
  ASSERT_TRUE(Type(*tab.DeliveredEdit(), "100"));
  EXPECT_NEAR(Data().GetDouble("PENB.Celkova dodana energie"), 25.04, 1e-9);
  // Emptying one factor must also empty the total, or a figure would remain that no longer matches
  // its inputs.
  ASSERT_TRUE(Type(*tab.AreaEdit(), ""));
  EXPECT_TRUE(std::isnan(Data().GetDouble("PENB.Celkova dodana energie")));
}

TEST_F(VecnaEnergieFrameTest, NoCategoryShowsTheReasonBesideItsLabelAndTheComment) {
  prepare = [](TKXDataObject& data) {
    data.SetDword("PENB.Energeticky prukaz", 0);
    data.SetDword("PENB.Duvod nezajisteni", 9);
    // Contradicts the category 0 on purpose: opening the tab has to correct the flag to false.
    data.SetBool("PENB.Is Energeticky prukaz", true);
  };
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 121);
  EXPECT_FALSE(tab.DateEdit()->isVisible());
  EXPECT_FALSE(tab.CalendarButton()->isVisible());
  EXPECT_FALSE(tab.Panel("PanelEnergie")->isVisible());
  ASSERT_TRUE(tab.ReasonSelection()->isVisible());
  EXPECT_TRUE(tab.Panel("PanelKomentar")->isVisible());
  // The reason takes the place of the date, so its label starts at the same x.
  EXPECT_EQ(tab.ReasonLabel()->x(), tab.DateLabel()->x());
  // right() is the last pixel inside the label, so + 1 gives its outer edge and 4 is the gap to
  // the selection.
  EXPECT_EQ(tab.ReasonSelection()->x(), tab.ReasonLabel()->geometry().right() + 1 + 4);
  EXPECT_FALSE(Data().GetBool("PENB.Is Energeticky prukaz"));
  Look("g12_reason");

  // Choosing a category swaps the reason for the date again and stores the category's text beside
  // its number.
  Choose(*tab.CategorySelection(), 2);
  QApplication::processEvents();
  EXPECT_TRUE(tab.DateEdit()->isVisible());
  EXPECT_FALSE(tab.ReasonSelection()->isVisible());
  EXPECT_STREQ(Data().GetString("PENB.Energeticky prukaz txt").c_str(), "Kategorie B");
  // The decree is stored as number and text, and choosing this one also switches on the flag for
  // the reference energy.
  Choose(*tab.DecreeSelection(), 4);
  EXPECT_STREQ(Data().GetString("PENB.Vyhlaska PENB txt").c_str(), "č. 222/2024 Sb."_cp);
  EXPECT_TRUE(Data().GetBool("PENB.IsReferencniEnergie"));
}

TEST_F(VecnaEnergieFrameTest, TheCertificateDateLiesBetween2007AndTodayAndTheButtonOpensTheCalendar) {
  prepare = [](TKXDataObject& data) { data.SetDword("PENB.Energeticky prukaz", 1); };
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 121);
  EXPECT_FALSE(Type(*tab.DateEdit(), "31.12.2006"));
  EXPECT_EQ(LastMessage(), "Chybně zadané datum. Zadané datum musí být po 1.1.2007"_cp);
  // Counted from the current day, so the test does not depend on when it runs. Today itself is
  // still accepted, and so is an empty date.
  const TKXDateTime tomorrow = Today() + 1;
  EXPECT_FALSE(Type(*tab.DateEdit(), tomorrow.DateToString(edfDot).c_str()));
  EXPECT_EQ(LastMessage(), "Uvedené datum ještě nenastalo!"_cp);
  EXPECT_TRUE(Type(*tab.DateEdit(), Today().DateToString(edfDot).c_str()));
  EXPECT_TRUE(Type(*tab.DateEdit(), ""));

  std::vector<TKXStringEdit*> aimed;
  ObjectWindowServices services;
  // Replaces the calendar with a function that notes which edit it was opened for, so no window
  // appears and the target can be compared.
  services.showCalendar = [&aimed](TKXStringEdit* target) { aimed.push_back(target); };
  SetObjectWindowServices(services);
  tab.CalendarButton()->OnClick(tab.CalendarButton());
  // The services are shared beyond this test and the function refers to the local vector, so it
  // has to be removed before the vector goes out of scope.
  SetObjectWindowServices({});
  EXPECT_EQ(aimed, std::vector<TKXStringEdit*>{tab.DateEdit()});
}

TEST_F(VecnaEnergieFrameTest, AStatedMissingReferenceEmptiesAndLocksItsEdit) {
  prepare = [](TKXDataObject& data) {
    data.SetDword("PENB.Energeticky prukaz", 4);
    // A stored value is needed here to show that ticking the box clears it and does not merely
    // lock the edit.
    data.SetDouble("PENB.Referencni energie", 150);
  };
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 121);
  EXPECT_TRUE(tab.ReferenceEdit()->isEnabled());
  tab.NoReferenceBox()->Toggle();
  EXPECT_TRUE(Data().GetBool("PENB.NoRefEnergy"));
  EXPECT_TRUE(std::isnan(Data().GetDouble("PENB.Referencni energie")));
  EXPECT_FALSE(tab.ReferenceEdit()->isEnabled());
  tab.NoReferenceBox()->Toggle();
  EXPECT_TRUE(tab.ReferenceEdit()->isEnabled());
}

TEST_F(VecnaEnergieFrameTest, CompleteAndPartialReconstructionExcludeEachOther) {
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 121);
  // With no reconstruction chosen, neither the year nor the boxes for the parts can be used.
  EXPECT_FALSE(tab.CompleteYearEdit()->isEnabled());
  EXPECT_FALSE(tab.ReconstructionBox(2)->isEnabled());
  tab.ReconstructionBox(0)->Toggle();
  // The boxes share one number, box n standing for the bit 1 << n: box 0 gives 1, box 1 gives 2
  // and box 3 gives 8.
  EXPECT_EQ(Data().GetDword("TechnickyStav.Rekonstrukce"), 1u);
  EXPECT_TRUE(tab.CompleteYearEdit()->isEnabled());
  // Written straight into the data so that there is a year to lose; changing to a partial
  // reconstruction must empty it together with bit 0.
  Data().SetWord("TechnickyStav.Rok celkove rekonstrukce", 2012);
  tab.ReconstructionBox(1)->Toggle();
  EXPECT_EQ(Data().GetDword("TechnickyStav.Rekonstrukce"), 2u);
  EXPECT_FALSE(tab.ReconstructionBox(0)->GetChecked());
  EXPECT_TRUE(is_NaN(Data().GetWord("TechnickyStav.Rok celkove rekonstrukce")));
  EXPECT_FALSE(tab.CompleteYearEdit()->isEnabled());
  EXPECT_TRUE(tab.PartialYearEdit()->isEnabled());
  // Boxes 2 to 5 describe a partial reconstruction, so they open only once box 1 is ticked.
  for (int bit = 2; bit < 6; ++bit) EXPECT_TRUE(tab.ReconstructionBox(bit)->isEnabled()) << bit;
  tab.ReconstructionBox(3)->Toggle();
  // Adding a part keeps the bit of the partial reconstruction, 2 + 8 = 10.
  EXPECT_EQ(Data().GetDword("TechnickyStav.Rekonstrukce"), 2u | 8u);
}

TEST_F(VecnaEnergieFrameTest, FlatsGetTheShortListsTheBasicDataAndNoSupplementarySource) {
  prepare = [](TKXDataObject& data) { data.SetByte("Strecha", 1); };
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 21);
  EXPECT_TRUE(tab.Panels().shortLists);
  EXPECT_FALSE(tab.Panel("PanelPENB")->isVisible());
  EXPECT_TRUE(tab.Panel("PanelZdroje")->isVisible());
  EXPECT_TRUE(tab.Panel("PanelVetrani")->isVisible());
  EXPECT_TRUE(tab.Panel("PanelZakladniUdaje")->isVisible());
  EXPECT_FALSE(tab.Panel("PanelDoplnkovyZdroj")->isVisible());
  EXPECT_FALSE(tab.Panel("PanelRekuperace")->isVisible());
  // FindSelItem returns null for a value that the list does not offer; these three are left out of
  // the short lists.
  EXPECT_EQ(FindSelItem(3, tab.HotWaterSelection()->GetParams()), nullptr);
  EXPECT_EQ(FindSelItem(2, tab.SolarSelection()->GetParams()), nullptr);
  EXPECT_EQ(FindSelItem(0, tab.PhotovoltaicsUseSelection()->GetParams()), nullptr);
  Look("g2");

  // Created after Open, so signals sent while the tab was being built are not counted; the one
  // expected comes from the change of roof.
  QSignalSpy recalculations(&tab, &TFVecnaEnergieFrame::RecalculateRequested);
  EXPECT_TRUE(RowShown(tab.AtticSelection()));
  // A flat roof has no attic to describe, so the row must go, and it must come back with roof 4.
  Choose(*tab.RoofSelection(), kFlatRoof);
  EXPECT_FALSE(RowShown(tab.AtticSelection()));
  EXPECT_EQ(recalculations.count(), 1);
  Choose(*tab.RoofSelection(), 4);
  EXPECT_TRUE(RowShown(tab.AtticSelection()));
}

TEST_F(VecnaEnergieFrameTest, SolarHeatingShowsThePanelsWithTheLimitsOfThePropertyGroup) {
  // One property type with the limits its edits must carry. The picture names differ so that the
  // passes do not overwrite each other's shots.
  struct Case {
    std::uint32_t methodology;
    std::uint16_t type;
    std::int64_t panels;
    double power;
    double minimumArea;
    double maximumArea;
    const char* picture;
  };
  const Case cases[] = {
      {kEnergieGroup1Code, 11, 8, 50, 0, 0, "g1"},
      {kEnergieGroup1Code, 71, 200, 200, 10, 250000, "g7"},
      {kEnergieGroup1Code, 31, 8, 50, 0, 0, "g3"},
  };
  for (const Case& c : cases) {
    // Photovoltaics are already on when the tab opens, so the power row shows from the start while
    // the solar row still waits for its choice.
    prepare = [](TKXDataObject& data) { data.SetDword("DataENA.Fotovoltaika", 1); };
    TFVecnaEnergieFrame& tab = Open(c.methodology, c.type);
    EXPECT_FALSE(RowShown(tab.SolarPanelsEdit())) << c.type;
    EXPECT_TRUE(RowShown(tab.PhotovoltaicPowerEdit())) << c.type;
    Choose(*tab.SolarSelection(), 1);
    EXPECT_TRUE(RowShown(tab.SolarPanelsEdit())) << c.type;
    EXPECT_TRUE(RowShown(tab.SolarAgeSelection())) << c.type;
    // The limits depend on the property type: type 71 allows 200 panels and an area from 10 to
    // 250000, the other two only 8 panels.
    EXPECT_EQ(tab.SolarPanelsEdit()->MaxValue, c.panels) << c.type;
    EXPECT_EQ(tab.PhotovoltaicPowerEdit()->MaxValue, c.power) << c.type;
    EXPECT_EQ(tab.BuiltUpAreaEdit()->MinValue, c.minimumArea) << c.type;
    EXPECT_EQ(tab.BuiltUpAreaEdit()->MaxValue, c.maximumArea) << c.type;
    Look(c.picture);
    // Taking the choice back must hide the row again, not only leave it unused.
    Choose(*tab.SolarSelection(), 0);
    EXPECT_FALSE(RowShown(tab.SolarPanelsEdit())) << c.type;
  }
}

TEST_F(VecnaEnergieFrameTest, AFamilyHouseShowsTheSupplementarySourceAndRecuperationOnDemand) {
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 11);
  EXPECT_FALSE(tab.Panels().shortLists);
  // The full list offers hot water value 4 and the supplementary source, in contrast to the flats
  // above.
  EXPECT_NE(FindSelItem(4, tab.HotWaterSelection()->GetParams()), nullptr);
  EXPECT_TRUE(tab.Panel("PanelDoplnkovyZdroj")->isVisible());
  EXPECT_FALSE(tab.Panel("PanelVetrani")->isVisible());
  EXPECT_FALSE(tab.Panel("PanelZakladniUdaje")->isVisible());
  // Each dependent row starts hidden and appears only after its own selection or box is set, so
  // the three are checked one after another.
  EXPECT_FALSE(RowShown(tab.SupplementaryShareSelection()));
  Choose(*tab.SupplementarySelection(), 1);
  EXPECT_TRUE(RowShown(tab.SupplementaryShareSelection()));
  EXPECT_FALSE(RowShown(tab.RecuperationUseSelection()));
  tab.RecuperationBox()->Toggle();
  EXPECT_EQ(Data().GetDword("DataENA.Rekuperace"), 1u);
  EXPECT_TRUE(RowShown(tab.RecuperationUseSelection()));
  EXPECT_FALSE(RowShown(tab.PhotovoltaicsUseSelection()));
  tab.PhotovoltaicsBox()->Toggle();
  EXPECT_TRUE(RowShown(tab.PhotovoltaicsUseSelection()));
  Look("g1_open");
}

TEST_F(VecnaEnergieFrameTest, OtherMethodologiesShowNothingAndGroup101HasNoSupplementarySource) {
  // Property type 11 is used for both tabs, so the differences come from the methodology alone.
  TFVecnaEnergieFrame& other = Open(kEnergieGroup2Code, 11);
  for (const char* panel : {"PanelPENB", "PanelZdroje", "PanelRekuperace", "PanelDoplnkovyZdroj"})
    EXPECT_FALSE(other.Panel(panel)->isVisible()) << panel;
  // Opening again replaces the window, so the first reference must not be used from here on. Under
  // group 1 the same property type does show the supplementary source.
  TFVecnaEnergieFrame& group101 = Open(1011, 11);
  EXPECT_TRUE(group101.Panel("PanelZdroje")->isVisible());
  EXPECT_FALSE(group101.Panel("PanelDoplnkovyZdroj")->isVisible());
}

TEST_F(VecnaEnergieFrameTest, ATabMadeBeforeItsOwnerFrameHadDataTakesItWithItsLayout) {
  appraisal = std::make_unique<vecnatabs::Appraisal>(kEnergieGroup1Code, 121);
  Data().SetDword("PENB.Energeticky prukaz", 6);
  window = appraisal->Window();
  auto* owner = new TKXFrame(window.get());
  auto* tab = new TFVecnaEnergieFrame(owner);
  // The owner has not been loaded yet, so there is no data object for the tab to find.
  EXPECT_EQ(tab->GetDataObject(), nullptr);
  // Loading gives the owner its data but does not set up the tab; SetLayout must come afterwards,
  // as it is the step that lets the tab take the object and show category 6.
  owner->Loaded();
  tab->SetLayout(appraisal->Codes(), 0);
  EXPECT_EQ(tab->GetDataObject(), &Data());
  EXPECT_EQ(tab->CategorySelection()->GetCurrentValue(), 6);
  // The window is never shown here, so isVisible would be false; isVisibleTo tells whether the
  // edit would show with its window.
  EXPECT_TRUE(tab->DateEdit()->isVisibleTo(window.get()));
}

TEST_F(VecnaEnergieFrameTest, RefreshShowsWhatTheDataNowHolds) {
  TFVecnaEnergieFrame& tab = Open(kEnergieGroup1Code, 121);
  // Without a category the tab opens on the reason, which makes the switch to the date below
  // visible.
  EXPECT_TRUE(tab.ReasonSelection()->isVisible());
  // These writes bypass the controls, so Refresh has to bring the visibility, the ticks and the
  // enabled state into line with them.
  Data().SetDword("PENB.Energeticky prukaz", 5);
  Data().SetDword("TechnickyStav.Rekonstrukce", 2);
  tab.Refresh();
  QApplication::processEvents();
  EXPECT_TRUE(tab.DateEdit()->isVisible());
  EXPECT_TRUE(tab.ReconstructionBox(1)->GetChecked());
  EXPECT_TRUE(tab.PartialYearEdit()->isEnabled());
}

}  // namespace
