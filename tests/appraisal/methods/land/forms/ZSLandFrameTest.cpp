/*
 * Tests the frames that value agricultural land, from pricing, splitting and title deeds to the
 * comparables, the easement and the layout. A test builds a method record, adds parcels, opens a
 * frame over it through the shared host and calls the frame's handlers directly after changing the
 * record, as an edit in the sheet would. Results are read from the same record or from the frame's
 * widgets. Message texts collect in boxes and questions get the reply set in answer, while an open
 * comparable window is reached through OpenComparableDialog, which is null when there is none.
 */
#include "appraisal/methods/land/forms/ZSJTCPorovFrame.h"
#include "appraisal/methods/land/forms/ZSJTCSrovPoz.h"
#include "appraisal/methods/land/forms/ZSIndexFrames.h"
#include "appraisal/methods/land/forms/ZSLandFrame.h"

#include "AgriFrameFixture.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "appraisal/document/common/RecordWalk.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "appraisal/methods/cost/forms/VBremenaFrame.h"
#include "appraisal/methods/cost/forms/VPodilFrame.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/agricultural/ForestPrices.h"
#include "appraisal/methods/land/agri/AgriLandMembers.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLabel>
#include <QPointer>

namespace {

using agriframetest::AgriFrameTest;

class ZSLandFrameTest : public AgriFrameTest {
 protected:
  // The host must hold the record before the frame is built, because the constructor gets nothing
  // but the host. As the Qt parent the host also deletes the frame, so a test deletes it only when
  // it has to go earlier.
  template <class Frame>
  Frame* Open(TKXDataClassObject& data) {
    host->SetFrameData(nullptr, &data, nullptr);
    auto* frame = new Frame(host.get());
    frame->setParent(host.get());
    return frame;
  }
  // The deed is the number given to AddDeed and need not exist yet: the first test names deed 7
  // long before adding it.
  TKXDataClassObject& AddParcel(TKXDataObject& method, std::uint32_t index, std::uint32_t deed, const char* stem) {
    TKXDataClassObject& parcel = Append(method, "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetDword("IdxLV", deed);
    parcel.SetString("PCKmen", stem);
    parcel.SetDword("Vymera", 12000);
    return parcel;
  }
  // Finds the column of a role in a member's sheet. The members' sheets differ, so fixed numbers
  // would not do; a negative result means the member has no such column.
  static int Col(AgriLandMember member, AgriColumnRole role) { return AgriColumnOf(member, role); }
};

TEST_F(ZSLandFrameTest, TheArableHrreFramePricesSplitsAndWarnsWithoutTitleDeeds) {
  TKXDataClassObject method(&DC_ZS_HRRE_POZEMKY);
  TKXDataClassObject& parcel = AddParcel(method, 1, 7, "125");
  parcel.SetDword("BPEJ", 12345);
  auto* frame = Open<TZSHRREMainFrame>(method);
  const AgriLandMember member = AgriLandMember::Hrre;
  EXPECT_EQ(frame->Sheet()->Columns.Count(), 13);
  EXPECT_TRUE(frame->VerifyAllButton()->isVisibleTo(frame));
  ASSERT_NE(dynamic_cast<TFZSJTCIndexFrame*>(frame->IndexFrame()), nullptr);

  // No deed has been added yet, so the button can only warn. This has to come before AddDeed
  // below.
  frame->KXSheet3ButtonClick(0, Col(member, AgriColumnRole::Detail));
  EXPECT_EQ(boxes, (std::vector<std::string>{"Nejsou zadány žádné údaje o LV|Upozornění"_cp}));

  // Writing the record does not by itself tell the frame anything; this handler is what prices the
  // parcel from its BPEJ.
  frame->KXSheet3DataChanged(0, Col(member, AgriColumnRole::Bpej));
  EXPECT_DOUBLE_EQ(parcel.GetDouble("HRRE"), 1.2);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("JCHRRE"), 18.53) << "the default arable subsidy 35 270 Kč/ha";

  // The split puts a second record behind the first. They become parts 1 and 2 and share Index 1,
  // by which they still count as one parcel.
  frame->KXSheet3ButtonClick(0, Col(member, AgriColumnRole::Split));
  TKXList& parcels = *method.GetList("Pozemky");
  ASSERT_EQ(parcels.GetCount(), 2);
  EXPECT_EQ(RecordAt(parcels, 0).GetByte("KindOfPart"), 1);
  EXPECT_EQ(RecordAt(parcels, 1).GetByte("KindOfPart"), 2);
  EXPECT_EQ(RecordAt(parcels, 1).GetDword("Index"), 1u);
  // Starts as enabled so that ecHidden can only come from the handler; row 1 is the second part,
  // which offers no detail of its own.
  eEnableCell state = ecEnabled;
  frame->KXSheet3EditControlEnable(1, Col(member, AgriColumnRole::Detail), state);
  EXPECT_EQ(state, ecHidden);

  // Deed 7 is the one the parcel has named from the start; with it and "LV mode" 2 column 0
  // appears.
  AddDeed(7, "101", "Lhota");
  Identification().SetByte("LV mode", 2);
  bool shown = false;
  frame->KXSheet3ColumnShow(0, shown);
  EXPECT_TRUE(shown);
  Show(frame, "zs-hrre-frame");
}

TEST_F(ZSLandFrameTest, EveryMemberShowsItsColumnsAndGuidance) {
  struct Case {
    AgriLandMember member;
    TKXDataClass* data;
    int columns;
    bool guidance;
  };
  const Case cases[] = {
      {AgriLandMember::BpejComparison, &DC_ZS_BPEJPOROV_POZEMKY, 12, false},
      {AgriLandMember::HopField, &DC_ZS_CHMELNICE_POZEMKY, 13, true},
      {AgriLandMember::Forest, &DC_ZS_LES_POZEMKY, 14, false},
      {AgriLandMember::Orchard, &DC_ZS_SAD_POZEMKY, 14, true},
      {AgriLandMember::Grassland, &DC_ZS_TRAVA_HRRE_POZEMKY, 14, false},
      {AgriLandMember::Vineyard, &DC_ZS_VINICE_VYNOS_POZEMKY, 13, true},
      {AgriLandMember::Other, &DC_ZS_OSTATNI_POZEMKY, 12, false},
  };
  AddDeed(7, "101", "Lhota");
  for (const Case& c : cases) {
    TKXDataClassObject method(c.data);
    AddParcel(method, 1, 7, "125");
    // Open cannot be used here, since it passes only the host and this constructor needs the
    // member too.
    host->SetFrameData(nullptr, &method, nullptr);
    auto* frame = new TZSLandMainFrame(host.get(), c.member);
    frame->setParent(host.get());
    EXPECT_EQ(frame->Sheet()->Columns.Count(), c.columns) << int(c.member);
    EXPECT_EQ(frame->findChild<QLabel*>("GuidanceMemo") != nullptr, c.guidance) << int(c.member);
    const SelItem* choices = nullptr;
    // The member's own choices hang on the species column if it has one, otherwise on the region
    // column. With neither the index is negative and there is no selection to check.
    const int own = Col(c.member, AgriColumnRole::Species) >= 0 ? Col(c.member, AgriColumnRole::Species)
                                                                : Col(c.member, AgriColumnRole::Region);
    if (own >= 0) {
      frame->KXSheet3SelectionSetParams(0, own, choices);
      // This compares addresses: the frame must hand out the member's own table, not another one
      // with equal entries.
      EXPECT_EQ(choices, AgriOwnChoices(c.member)) << int(c.member);
    }
    Show(frame, (std::string("zs-member-") + std::to_string(int(c.member))).c_str());
    // The method record lives for one turn of the loop, so the frame showing it must go first.
    delete frame;
  }
}

TEST_F(ZSLandFrameTest, TheJtcFrameKeepsItsParcelsAndEditsComparablesOneAtATime) {
  TKXDataClassObject method(&DC_ZS_JTCPOROV_POZEMKY);
  AddParcel(method, 1, 7, "125");
  TKXDataClassObject& first = Append(method, "Srov_pozemky");
  first.SetString("Nazev", "Pole u cesty");
  first.SetDword("BPEJ", 500);
  first.SetDouble("JC", 3.1);
  first.SetDouble("JCS", 1234.5);
  auto* frame = Open<TZSJTCPorovMainFrame>(method);
  EXPECT_FALSE(frame->VerifyAllButton()->isVisibleTo(frame));
  // Starts as true so that the refusal can only come from the handler.
  bool can = true;
  frame->KXSheet3CanInsertLine(can);
  EXPECT_FALSE(can);
  frame->KXSheet3ButtonClick(0, Col(AgriLandMember::JtcComparison, AgriColumnRole::Split));
  EXPECT_EQ(method.GetList("Pozemky")->GetCount(), 1) << "the sheet refuses the split's copy";

  TKXCustomListView* list = frame->ComparableList();
  ASSERT_EQ(list->Count(), 1);
  // A BPEJ is shown with five digits, so 500 gets two leading zeros.
  EXPECT_EQ(list->Item(0)->SubItem(2).toStdString(), "00500");
  // No line is focused yet, and editing needs one.
  EXPECT_FALSE(frame->EditButton()->isEnabled());

  // Adding: a second "Přidat" while the window is open does nothing.
  frame->KXButton1Click();
  TFZSJTCSrovPoz* dialog = OpenComparableDialog;
  ASSERT_NE(dialog, nullptr);
  frame->KXButton1Click();
  EXPECT_EQ(OpenComparableDialog, dialog);
  // The fields are written straight into the dialog's record in place of typing.
  TKXDataObject& added = *dialog->GetDataObject();
  added.SetString("Nazev", "Louka");
  added.SetDword("KKU", 600001);
  added.SetDword("BPEJ", 12345);
  added.SetDouble("Vymera", 3000);
  added.SetDouble("CS", 100000);
  Show(dialog, "zs-jtc-comparable-dialog");
  dialog->KXButton1Click();
  // Closing is finished by the event loop, so the events have to run before the window and the
  // lists are checked.
  QApplication::processEvents();
  EXPECT_EQ(OpenComparableDialog, nullptr);
  ASSERT_EQ(method.GetList("Srov_pozemky")->GetCount(), 2);
  // The unit price comes from the price and the area: 100000 / 3000 = 33.33, rounded to two
  // decimals.
  EXPECT_DOUBLE_EQ(RecordAt(*method.GetList("Srov_pozemky"), 1).GetDouble("JCS"), 33.33);
  EXPECT_EQ(list->Count(), 2);

  // Editing and "Zrušit" bring every field back, coefficients too.
  list->SetItemFocused(list->Item(0));
  EXPECT_TRUE(frame->EditButton()->isEnabled());
  frame->KXButton3Click();
  dialog = OpenComparableDialog;
  ASSERT_NE(dialog, nullptr);
  // The record is changed after the window has opened, so cancelling must bring back the values it
  // had at that moment.
  first.SetString("Nazev", "Jiné"_cp);
  first.SetByte("K_Idx.#0", 255);
  dialog->KXButton2Click();
  QApplication::processEvents();
  EXPECT_EQ(std::string(first.GetString("Nazev").c_str()), "Pole u cesty");
  // The name is compared exactly, but the coefficient was not set beforehand, so it is only
  // checked not to have kept 255.
  EXPECT_NE(first.GetByte("K_Idx.#0"), 255);

  // A new parcel that fails the check and is not corrected is dropped.
  frame->KXButton1Click();
  dialog = OpenComparableDialog;
  // No means that the error will not be corrected. It must be set before close, which runs the
  // input check and asks the question.
  answer = IDNO;
  // Drops earlier messages so that the comparison below sees this question alone.
  boxes.clear();
  dialog->close();
  QApplication::processEvents();
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "Objekt nelze přidat. Musí být zadán kód katastrálního území. Chcete chybu opravit ?|Chyba"_cp}));
  EXPECT_EQ(method.GetList("Srov_pozemky")->GetCount(), 2);

  // "Odebrat" removes at once.
  list->SetItemFocused(list->Item(1));
  frame->KXButton2Click();
  EXPECT_EQ(method.GetList("Srov_pozemky")->GetCount(), 1);
  EXPECT_EQ(list->Count(), 1);
  Show(frame, "zs-jtc-frame");
}

// Covers the reply Yes: the window stays, the record stays out of the list, and a second
// confirmation with complete input stores it.
TEST_F(ZSLandFrameTest, AnErrorCorrectedKeepsTheComparableWindowOpenUntilItsInputPasses) {
  TKXDataClassObject method(&DC_ZS_JTCPOROV_POZEMKY);
  auto* frame = Open<TZSJTCPorovMainFrame>(method);
  frame->KXButton1Click();
  // A QPointer turns null when its object is destroyed, so the assertion below can tell a window
  // still alive from one already deleted.
  QPointer<TFZSJTCSrovPoz> dialog = OpenComparableDialog;
  TKXDataObject& added = *dialog->GetDataObject();
  // With the cadastral code present the check gets past its first question and stops at the
  // missing area.
  added.SetDword("KKU", 600001);
  answer = IDYES;
  dialog->KXButton1Click();
  QApplication::processEvents();
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "Objekt nelze přidat. Musí být zadána výměra. Chcete chybu opravit ?|Chyba"_cp}));
  ASSERT_TRUE(dialog) << "Yes returns to the field";
  EXPECT_EQ(OpenComparableDialog, dialog.data());
  EXPECT_EQ(method.GetList("Srov_pozemky")->GetCount(), 0);
  // Area, BPEJ and price complete the input, so the same button now stores the record.
  added.SetDouble("Vymera", 3000);
  added.SetDword("BPEJ", 500);
  added.SetDouble("CS", 90000);
  dialog->KXButton1Click();
  QApplication::processEvents();
  EXPECT_EQ(method.GetList("Srov_pozemky")->GetCount(), 1);
  EXPECT_EQ(frame->ComparableList()->Count(), 1);
}

TEST_F(ZSLandFrameTest, TheTitleDeedChosenInTheSheetIsNamedAndADeletedPartKeepsTheParcelsLinks) {
  AddDeed(7, "101", "Lhota");
  // The second deed makes a wrong pick visible: the parcel names deed 8, not the first one.
  AddDeed(8, "102", "Louka");
  Identification().SetByte("LV mode", 1);
  // Ties parcel 1 to building 3; deleting parcel records below decides whether this link survives.
  TKXDataClassObject& link = Append(Identification(), "Vazby");
  link.SetDword("IdxParcela", 1);
  link.SetDword("IdxStavba", 3);
  TKXDataClassObject method(&DC_ZS_LES_POZEMKY);
  TKXDataClassObject& parcel = AddParcel(method, 1, 8, "125");
  auto* frame = Open<TZSLesMainFrame>(method);
  const SelItem* choices = nullptr;
  frame->KXSheet3SelectionSetParams(0, 0, choices);
  ASSERT_NE(choices, nullptr);
  // The choices follow the order in which the deeds were added, so entry 1 is deed 8 with the
  // number 102.
  EXPECT_EQ(std::string(choices[1].text), "LV: 102, k.ú. Louka"_cp);
  // Reporting a change in column 0 is what copies the chosen deed's number into the parcel.
  frame->KXSheet3DataChanged(0, 0);
  EXPECT_EQ(std::string(parcel.GetString("LV txt").c_str()), "102");

  frame->KXSheet3ButtonClick(0, Col(AgriLandMember::Forest, AgriColumnRole::Split));
  TKXList& parcels = *method.GetList("Pozemky");
  ASSERT_EQ(parcels.GetCount(), 2);
  // Extract takes the record out of the list without destroying it. The handler needs it alive to
  // see which parcel went, so the test deletes it only afterwards.
  auto* part = static_cast<TKXDataObject*>(parcels.Extract(std::uint16_t(1)));
  frame->KXSheet3LineDeleted(part);
  EXPECT_EQ(Identification().GetList("Vazby")->GetCount(), 1) << "the parcel that was split keeps its link";
  delete part;
  auto* whole = static_cast<TKXDataObject*>(parcels.Extract(std::uint16_t(0)));
  // The first deletion left a record with Index 1 in the list; now none remains, so the link goes
  // with it.
  frame->KXSheet3LineDeleted(whole);
  EXPECT_EQ(Identification().GetList("Vazby")->GetCount(), 0);
  delete whole;
}

TEST_F(ZSLandFrameTest, AFrameThatGoesKeepsTheValidInputOfItsOpenComparable) {
  TKXDataClassObject method(&DC_ZS_JTCPOROV_POZEMKY);
  auto* frame = Open<TZSJTCPorovMainFrame>(method);
  frame->KXButton1Click();
  TKXDataObject& added = *OpenComparableDialog->GetDataObject();
  // These four fields satisfy the input check. With one of them missing, closing would raise a
  // question instead of storing the record silently.
  added.SetDword("KKU", 600001);
  added.SetDword("BPEJ", 500);
  added.SetDouble("Vymera", 10);
  added.SetDouble("CS", 50);
  // The frame is deleted while the comparable window is still open, which must close the window
  // and keep its record.
  delete frame;
  QApplication::processEvents();
  EXPECT_EQ(OpenComparableDialog, nullptr);
  EXPECT_EQ(method.GetList("Srov_pozemky")->GetCount(), 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ZSLandFrameTest, TheIndexFramesShowTheirCoefficientsAndLimits) {
  TKXDataClassObject method(&DC_ZS_TRAVA_HRRE_POZEMKY);
  auto* frame = Open<TZSTravaHRREMainFrame>(method);
  auto* index = dynamic_cast<TFZSIndexFrame*>(frame->IndexFrame());
  ASSERT_NE(index, nullptr);
  // The caption carries the range of the group's coefficient, from 1.05 down to 0.90.
  EXPECT_EQ(AnsiString(index->Group(0)->Text), "B - Vzdálenost od obce nebo města (1.05 - 0.90)"_cp);
  EXPECT_DOUBLE_EQ(index->OwnValueEdit(0)->MaxValue, 1.03);
  // The reference ties the first group to the first element of the parcel's coefficient array.
  EXPECT_EQ(AnsiString(index->Group(0)->Reference), "K_Idx.#0");
  Show(index, "zs-index-bpej");
}

}  // namespace

namespace {

// A code or forest row that a shipped table lacks prices the parcel at 0; the frame says so in
// red under the sheet, parcel by parcel, until the parcel's input finds its row.
TEST_F(ZSLandFrameTest, AParcelWhoseRowTheTablesLackIsNamedInRedUnderTheSheet) {
  TKXDataClassObject method(&DC_ZS_HRRE_POZEMKY);
  TKXDataClassObject& parcel = AddParcel(method, 1, 7, "125");
  // This code is not in the official list, so the message speaks of the BPEJ itself, not of its
  // HRRE.
  parcel.SetDword("BPEJ", 99999);
  auto* frame = Open<TZSHRREMainFrame>(method);
  const int bpej = Col(AgriLandMember::Hrre, AgriColumnRole::Bpej);
  // No handler has been called yet: the label must already be filled when the frame opens.
  QLabel* gaps = frame->TableGapsLabel();
  ASSERT_NE(gaps, nullptr);
  EXPECT_TRUE(gaps->isVisibleTo(frame));
  EXPECT_EQ(gaps->text(), "Pozemek 125 (BPEJ 99999): BPEJ nenalezena.");
  EXPECT_EQ(gaps->palette().color(QPalette::WindowText), QColor(Qt::red));
  Show(frame, "zs-hrre-gaps");
  // What follows the label lies below it.
  const int gapsBottom = gaps->mapTo(frame, QPoint(0, gaps->height())).y();
  // Both positions are taken in the frame's coordinates, since y() alone counts from each widget's
  // own parent.
  EXPECT_GE(frame->ShareFrame()->mapTo(frame, QPoint(0, 0)).y(), gapsBottom);
  if (QWidget* guidance = frame->findChild<QWidget*>("GuidanceHeading"))
    EXPECT_GE(guidance->mapTo(frame, QPoint(0, 0)).y(), gapsBottom);

  // In the official list but not in the HRRE table.
  LoadHrreTable(dir.Write("hrre-short.tsv", "12345\t120000\n"));
  // The table just loaded has a row for 12345 only. Code 500 is a valid BPEJ without an HRRE,
  // which gives the second kind of message.
  parcel.SetDword("BPEJ", 500);
  frame->KXSheet3DataChanged(0, bpej);
  EXPECT_EQ(gaps->text(), "Pozemek 125 (BPEJ 500): HRRE nenalezena.");
  // The one code the short table does hold, so the gap closes and the label hides.
  parcel.SetDword("BPEJ", 12345);
  frame->KXSheet3DataChanged(0, bpej);
  EXPECT_FALSE(gaps->isVisibleTo(frame));
}

TEST_F(ZSLandFrameTest, AForestRowTheTableLacksIsNamedUnderTheSheet) {
  // The single row is for species 1 at age 100. The stand of 40 years therefore finds no price,
  // and finds one once its age is set to 100.
  LoadForestPrices(dir.Write("les.tsv", "1\t100\t10\t20\t30\t40\t50\t60\t70\t80\n"));
  TKXDataClassObject method(&DC_ZS_LES_POZEMKY);
  TKXDataClassObject& stand = AddParcel(method, 1, 7, "88");
  stand.SetByte("Druh", 1);
  stand.SetWord("Stari", 40);
  stand.SetByte("Bonita", 2);
  auto* frame = Open<TZSLesMainFrame>(method);
  EXPECT_EQ(frame->TableGapsLabel()->text(),
            QString::fromUtf8("Pozemek 88 (smrk, 40 let, bonita 2): Cena lesního pozemku nenalezena."));
  stand.SetWord("Stari", 100);
  frame->KXSheet3DataChanged(0, Col(AgriLandMember::Forest, AgriColumnRole::Age));
  EXPECT_FALSE(frame->TableGapsLabel()->isVisibleTo(frame));
  // The loaded prices are not part of the fixture, so the usual file is loaded again before other
  // tests need it.
  LoadForestPrices(ForestPriceFile());
}

}  // namespace

namespace {

// The easement the land methods take off the price is entered on every land frame, below the
// share: whether it applies, its yearly benefit and its term.
TEST_F(ZSLandFrameTest, TheEasementIsEnteredBelowTheShare) {
  TKXDataClassObject method(&DC_ZS_LES_POZEMKY);
  AddParcel(method, 1, 7, "88");
  // The easement is part of the method's record from the start and exists before a frame is
  // opened.
  TKXDataObject* easement = method.GetDataObject("VBremena");
  ASSERT_NE(easement, nullptr);
  auto* frame = Open<TZSLesMainFrame>(method);
  TFVBremenaFrame* panel = frame->EasementFrame();
  ASSERT_NE(panel, nullptr);
  EXPECT_GT(panel->y(), frame->ShareFrame()->y());
  EXPECT_FALSE(panel->Details()->isVisibleTo(panel)) << "no easement yet";

  // Toggling writes the flag to the record and opens the details, which stay hidden without an
  // easement.
  panel->EasementCheck()->Toggle();
  EXPECT_TRUE(easement->GetBool("IsBremeno"));
  EXPECT_TRUE(panel->Details()->isVisibleTo(panel));
  const double benefit = 12345.678;
  // With setStore the control also writes the value to its record, after rounding 12345.678 to
  // 12345.68.
  panel->BenefitEdit()->SetData(&benefit, setStore);
  EXPECT_DOUBLE_EQ(easement->GetDouble("Uzitek"), 12345.68) << "two decimals, as the caption gives them";
  EXPECT_FALSE(panel->YearsEdit()->isEnabled()) << "a term for life needs no years";
  // Switches from the initial term for life to a term in years, which is what enables the years
  // edit.
  const std::int32_t ofYears = 1;
  panel->TermKindChoice()->SetData(&ofYears, setStore);
  EXPECT_EQ(easement->GetByte("Druh doba"), 1);
  EXPECT_TRUE(panel->YearsEdit()->isEnabled());
  const std::int32_t three = 3;
  panel->YearsEdit()->SetData(&three, setStore);
  EXPECT_EQ(easement->GetByte("Doba"), 3);
  Show(frame, "zs-les-easement");
}

}  // namespace

namespace {

// Parcels more than the sheet was laid out for push the parts below it down: no parcel lies
// under the verify button or the index frame, and the frame grows to hold them.
TEST_F(ZSLandFrameTest, ManyParcelsPushThePartsBelowTheSheetDown) {
  TKXDataClassObject method(&DC_ZS_HRRE_POZEMKY);
  // The parcels get Index 1 to 12 and the numbers 100 to 111.
  for (int i = 0; i < 12; ++i) AddParcel(method, std::uint32_t(i + 1), 7, std::to_string(100 + i).c_str());
  auto* frame = Open<TZSHRREMainFrame>(method);
  frame->resize(1400, 900);
  frame->show();
  // The sheet and the parts below it get their final places only once the pending events have run.
  QApplication::processEvents();
  TKXSheet& sheet = *frame->Sheet();
  // Twelve parcels and one further line.
  ASSERT_EQ(sheet.GetLineCnt(), 13);
  const TGridLine& last = *sheet.GetLine(sheet.GetLineCnt() - 1);
  // The line must have a real position in the sheet, or the sum below would mean nothing.
  ASSERT_GE(last.GetTop(), 0);
  // The line's top counts from the sheet and the sheet's y from its panel, so the sum is a
  // position in the panel, comparable with the panel's height.
  const int lastBottom = sheet.y() + last.GetTop() + last.GetHeight();
  EXPECT_GT(sheet.height(), 170) << "twelve parcels are taller than the sheet was laid out";
  EXPECT_GT(frame->VerifyAllButton()->y(), sheet.y() + sheet.height() - 1) << "the button lies below the sheet";
  QWidget* panel = sheet.parentWidget();
  EXPECT_LE(lastBottom, panel->height()) << "the panel holds the last line";
  // The panel and the index frame are both mapped to the frame, so their rectangles can be
  // intersected whatever their parents are.
  const QRect panelInFrame(panel->mapTo(frame, QPoint()), panel->size());
  const QRect index(frame->IndexFrame()->mapTo(frame, QPoint()), frame->IndexFrame()->size());
  EXPECT_FALSE(panelInFrame.intersects(index)) << "the index frame follows the panel";
}

}  // namespace
